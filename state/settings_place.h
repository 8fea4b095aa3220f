// Where the player's files live when the program's own folder cannot be written: the settings
// file and the player's own pictures under the user's home, in the freedesktop places.
#pragma once
#include <string>

// The settings file: `besideProgram` (the executable's path with "ini") when it can be written
// there, that is the file is writable or, when there is none yet, its folder is; otherwise
// hanafuda/hanafuda.ini under the user's config folder, `configHome` ($XDG_CONFIG_HOME) when it
// is an absolute path, else `home`/.config. With neither, or a path too long for the settings
// buffer, the file beside the program stays.
std::string ChooseSettingsPath(const char* besideProgram, const char* configHome, const char* home);

// The folder of the player's own pictures: hanafuda under `dataHome` ($XDG_DATA_HOME) when it is
// absolute, else `home`/.local/share; empty without a home.
std::string ChooseUserDataDirectory(const char* dataHome, const char* home);

// The user's home: $HOME, else the home of the password database, else empty.
std::string HomeDirectory();

// The folder that the first write of the settings makes when it is missing (a fresh home has no
// ~/.config/hanafuda): set when the settings file is in the user's config folder, else empty.
extern std::string NewSettingsFolder;
// Makes NewSettingsFolder and the folders above it that are missing, readable by the user
// only. Called before the settings are written.
void MakeSettingsFolder();
