// The settings file and the help file are the executable's path with another extension; the
// program's directory holds the pictures, the sounds and the player's face.
#include <cstdio>
#include "app/paths.h"
#include <cstdlib>
#include <cstring>
#include <string>
#include "app/app_state.h"
#include "app/settings_place.h"
#include "platform/system.h"

// The extension is looked for in the file name only, so a dot in a directory name (as in
// ~/.local/bin/hanafuda) is not taken for it; a name without a dot gets one, so that the
// executable "hanafuda" has its settings in "hanafuda.ini" beside it. When the names would
// not fit the buffers they end in "?", which cannot be opened: the settings then keep their
// defaults and the help cannot be found.
void DerivePaths(const char* executablePath) {
    char path[PathSize] = {};  // room left for an added dot and a "?"
    if (executablePath) std::strncpy(path, executablePath, PathSize - 3);
    size_t length = std::strlen(path);
    char* slash = std::strrchr(path, '/');
    char* dot = std::strrchr(slash ? slash + 1 : path, '.');
    if (dot) {
        dot[1] = 0;
        length = size_t(dot + 1 - path);
    } else {
        path[length++] = '.';
        path[length] = 0;
    }
    std::memcpy(SettingsPath, path, length + 1);
    std::memcpy(HelpPath, path, length + 1);
    bool fits = length + 13 < size_t(PathSize);
    std::strcat(SettingsPath, fits ? "ini" : "?");
    std::strcat(HelpPath, fits ? "hlp" : "?");

    std::memcpy(ProgramDirectory, path, length + 1);
    char* cut = std::strrchr(ProgramDirectory, '/');
    if (cut)
        *cut = 0;
    else
        std::strcpy(ProgramDirectory, ".");  // a bare name lives in the current directory
}

const char* ExecutableOverride = nullptr;
const char* SettingsOverride = nullptr;

void DeriveProgramPaths() {
    if (ExecutableOverride) {
        DerivePaths(ExecutableOverride);
    } else {
        std::string path = ExecutablePath();
        DerivePaths(path.c_str());
    }
    std::string home = HomeDirectory();
    std::string settings = ChooseSettingsPath(SettingsPath, std::getenv("XDG_CONFIG_HOME"), home.c_str());
    // A file moved to the config folder gets its folder on the first write.
    NewSettingsFolder = settings == SettingsPath ? std::string() : settings.substr(0, settings.rfind('/'));
    std::snprintf(SettingsPath, sizeof SettingsPath, "%s", settings.c_str());
    std::string data = ChooseUserDataDirectory(std::getenv("XDG_DATA_HOME"), home.c_str());
    std::snprintf(UserDataDirectory, sizeof UserDataDirectory, "%s", data.c_str());
    if (SettingsOverride) {
        std::snprintf(SettingsPath, sizeof SettingsPath, "%s", SettingsOverride);
        NewSettingsFolder.clear();
    }
}
