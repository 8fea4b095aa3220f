// The file paths derived from the executable's path: the settings file, the help file and the
// program's directory.
#pragma once

// Fills SettingsPath, HelpPath and ProgramDirectory from the executable's full path.
void DerivePaths(const char* executablePath);

// The paths of the running program; with ExecutableOverride set (tests, the script runner),
// of a program at that path instead. The settings file moves to the user's config folder when
// the program's folder cannot be written, and UserDataDirectory is set.
extern const char* ExecutableOverride;
// A settings file to use instead of the one beside the executable (the script runner's).
extern const char* SettingsOverride;
// Records and save files to use instead of those beside the settings file (the script runner's).
extern const char* RecordsOverride;
extern const char* SaveOverride;
// A help file to use instead of the one beside the executable (the script runner's).
extern const char* HelpOverride;
void DeriveProgramPaths();
