// The settings file beside the program while that can be written (a build folder, a game copied
// into a folder of the player's), else in the user's config folder; the player's pictures also
// in the user's data folder.
#include "state/settings_place.h"
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include "state/app_state.h"
#include "platform/system.h"

namespace {
bool Absolute(const char* path) { return path && path[0] == '/'; }

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The file can be written, or made in its folder.
bool CanWrite(const std::string& path) {
    if (Exists(path)) return access(path.c_str(), W_OK) == 0;
    return access(FolderOf(path).c_str(), W_OK | X_OK) == 0;
}

// `base` when absolute, else `home` + `fallback`; empty when there is neither.
std::string BaseFolder(const char* base, const char* home, const char* fallback) {
    if (Absolute(base)) return base;
    if (Absolute(home)) return std::string(home) + fallback;
    return std::string();
}
}  // namespace

std::string ChooseSettingsPath(const char* besideProgram, const char* configHome, const char* home) {
    std::string beside = besideProgram ? besideProgram : "";
    // A name that did not fit ends in "?": the settings keep their defaults, as with any name
    // that cannot be opened.
    if (beside.empty() || beside.back() == '?' || CanWrite(beside)) return beside;
    std::string config = BaseFolder(configHome, home, "/.config");
    if (config.empty()) return beside;
    std::string path = config + "/hanafuda/hanafuda.ini";
    return path.size() < size_t(PathSize) ? path : beside;
}

std::string ChooseUserDataDirectory(const char* dataHome, const char* home) {
    std::string data = BaseFolder(dataHome, home, "/.local/share");
    if (data.empty()) return data;
    std::string path = data + "/hanafuda";
    return path.size() < size_t(PathSize) ? path : std::string();
}

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (Absolute(home)) return home;
    struct passwd* entry = getpwuid(getuid());
    if (entry && Absolute(entry->pw_dir)) return entry->pw_dir;
    return std::string();
}

// Each missing folder on the way is made, so that an unset XDG_CONFIG_HOME in a home without
// ~/.config works too.
std::string NewSettingsFolder;

void MakeSettingsFolder() {
    const std::string& folder = NewSettingsFolder;
    if (folder.empty() || Exists(folder)) return;
    MakeFolders(folder.c_str(), 0700);
}
