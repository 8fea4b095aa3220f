// The settings file and the help file are the executable's path with another extension; the
// program's directory holds the pictures, the sounds and the player's face.
#include <cstdio>
#include "state/paths.h"
#include <cstdlib>
#include <cstring>
#include <string>
#include "state/app_state.h"
#include "state/player_files.h"
#include "state/settings_place.h"
#include "platform/system.h"

// The extension is looked for in the file name only, so a dot in a directory name (as in
// ~/.local/bin/hanafuda) is not taken for it; a name without a dot gets one, so that the
// executable "hanafuda" has its settings in "hanafuda.ini" beside it. When the names would
// not fit the buffers, they stay empty: no settings file (the settings keep their defaults and
// are not saved) and no help file, rather than a name cut short that may be another file.
void DerivePaths(const char* executablePath) {
    const char* executable = executablePath ? executablePath : "";
    size_t whole = std::strlen(executable);
    SettingsPath[0] = HelpPath[0] = 0;
    if (whole + 5 < size_t(PathSize)) {  // room for ".ini" or ".hlp" and the terminator
        std::snprintf(SettingsPath, PathSize, "%s", WithExtension(executable, "ini").c_str());
        std::snprintf(HelpPath, PathSize, "%s", WithExtension(executable, "hlp").c_str());
    } else {
        std::fprintf(stderr,
                     "hanafuda: the program's path is too long (%zu bytes) for its settings file: "
                     "the settings keep their defaults and are not saved.\n",
                     whole);
    }

    const char* cut = std::strrchr(executable, '/');
    size_t folder = cut ? size_t(cut - executable) : 0;
    if (!cut || folder >= size_t(PathSize))
        std::strcpy(ProgramDirectory, ".");  // a bare name lives in the current directory
    else std::snprintf(ProgramDirectory, PathSize, "%.*s", int(folder), executable);
}

const char* ExecutableOverride = nullptr;
const char* SettingsOverride = nullptr;
const char* RecordsOverride = nullptr;
const char* SaveOverride = nullptr;
const char* HelpOverride = nullptr;

// The records and the save lie beside the settings file, wherever that is.
static void DerivePlayerFiles() {
    std::string records = RecordsOverride ? RecordsOverride : BesideSettings(SettingsPath, "rec");
    std::string save = SaveOverride ? SaveOverride : BesideSettings(SettingsPath, "sav");
    if (records.size() >= sizeof RecordsPath) records.clear();
    if (save.size() >= sizeof SavePath) save.clear();
    std::snprintf(RecordsPath, sizeof RecordsPath, "%s", records.c_str());
    std::snprintf(SavePath, sizeof SavePath, "%s", save.c_str());
}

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
    if (HelpOverride) std::snprintf(HelpPath, sizeof HelpPath, "%s", HelpOverride);
    DerivePlayerFiles();
}
