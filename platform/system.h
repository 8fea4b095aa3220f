// The operating system as the program needs it: its own path, files, directory listings,
// the settings file, and the check for a second running copy.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Full path of the running executable (file-system form, '/' separated).
std::string ExecutablePath();

// Opens a regular file for reading (through symbolic links) without ever waiting on it: a FIFO,
// a device, a folder or a socket is refused at once, as a file that is not there. Null when
// it cannot be opened.
FILE* OpenRegularFile(const char* path);
// True when `path` is a regular file that can be opened for reading.
bool IsReadableRegularFile(const char* path);
// Whole-file reading; false when the file cannot be read or is no regular file.
bool ReadWholeFile(const char* path, std::vector<unsigned char>* out);
// The first `limit` bytes of a file (all of a shorter one); false when it cannot be read or is
// no regular file.
bool ReadFileStart(const char* path, size_t limit, std::vector<unsigned char>* out);
// Names of the regular files in `directory` that match `pattern` ('*' and '?', case-insensitive),
// sorted by name.
std::vector<std::string> ListDirectory(const char* directory, const char* pattern);

// Makes the folder `path` and each missing folder on the way to it (mode for the new ones);
// true when the folder is there at the end.
bool MakeFolders(const char* path, unsigned mode);

// Replaces the file at `path` (or the file a symbolic link there names) with `size` bytes,
// through a temporary file in the same folder and a rename, so that the file is either the old
// one or the new one whatever happens meanwhile. False, with the old file untouched, when
// that cannot be done (a read-only folder, a full disk).
bool WriteFileSafely(const char* path, const void* bytes, size_t size);
// Removes the temporary files that writers of `path` left when they were killed; returns how
// many were removed.
int RemoveLeftoverTemporaryFiles(const char* path);

// INI files: a section line "[name]" and lines "key=value". Values are bytes, kept as they are.
// A file is read once and then served from memory (read again only when it was changed on
// disk); a write rewrites it whole with WriteFileSafely, every other line as it was, each with
// its own line end.
// Reading copies at most size − 1 bytes of the value into buffer, terminated, and returns the
// length copied; a missing file, section or key copies the default. Section and key names
// compare case-insensitively.
int ReadProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
                      const char* path);
// Reads the file into memory for the run: from then on reading and writing `path` work on that
// copy (read again only when the file on disk is no longer the one read). Other paths are read
// from disk at each call.
void OpenProfile(const char* path);
// Replaces the key's line or adds it, creating the file and the section when needed. False
// when the file cannot be written.
bool WriteProfileString(const char* section, const char* key, const char* value, const char* path);
// Several keys of one section in one rewrite of the file: it holds all the new values or,
// when it cannot be written, none. A key whose line already reads so costs no write.
struct ProfileKey {
    const char* key;
    const char* value;
};
bool WriteProfileStrings(const char* section, const ProfileKey* keys, int count, const char* path);

// True when another copy of the program is running for this user; the first call takes the
// claim for this copy, and it is released when the process ends. `name` identifies the
// program; the claim is a file in `directory` named after it and the user's id.
bool AnotherInstanceRunning(const char* name, const char* directory);
