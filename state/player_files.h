// The player's own files beside the settings file: the records of finished matches and the
// match left unfinished. Both are short texts of numbered lines, rewritten whole and safely.
#pragma once
#include <map>
#include <string>
#include <vector>

// The path with the extension of its file name replaced by `extension`, or with ".extension"
// added when the file name has none (a dot in a folder's name is no extension).
std::string WithExtension(const char* path, const char* extension);
// The settings file's path with its extension replaced by `extension` ("rec", "sav"); empty
// when there is no settings file.
std::string BesideSettings(const char* settingsPath, const char* extension);

// Lines "KEY=n,n,…" under a first line `header`. False when the header is missing, a line is
// not of that form or a key comes twice; an empty text is no file and gives true with no keys.
using NumberLines = std::map<std::string, std::vector<long long>>;
bool ParseNumberLines(const std::string& text, const char* header, NumberLines* lines);
// The numbers of `key` when there are exactly `count` of them, each within [low, high].
bool TakeNumbers(const NumberLines& lines, const char* key, int count, long long low, long long high, long long* out);
// "KEY=n,n,…\n".
std::string NumberLine(const char* key, const long long* values, int count);

// Save and records files larger than this are no file of the game's and are not read.
constexpr size_t PlayerFileLimit = 1 << 20;
// The whole text of a player's file; false when it cannot be read, is no regular file or is
// larger than PlayerFileLimit.
bool ReadPlayerFile(const char* path, std::string* text);
// Writes the file through a temporary file and a rename, making the settings folder first
// when it is still missing. False when it cannot be written.
bool WritePlayerFile(const char* path, const std::string& text);
// Moves a file that cannot be read aside, to the first free name of path.broken, path.broken2,
// …, and returns that name; empty when it could not be moved.
std::string SetFileAside(const char* path);
