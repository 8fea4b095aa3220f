// The executable's path, whole-file reading and directory listings.
#include "platform/system.h"
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <new>

namespace {
// Finds the program's own path, reads regular files, lists directories by wildcard and creates
// chains of folders. Reading goes through OpenRegular, which turns down anything but a regular
// file; OpenRegularFile makes a stream of its descriptor, and ReadFileStart reads that up to a
// limit. ListDirectory filters names with Matches and sorts them with FoldedLess, and both ignore
// the case of ASCII letters only.
char Folded(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Length of the UTF-8 character at s[0] (file names are UTF-8): '?' matches one character.
size_t NameCharLength(const char* s) {
    unsigned char b = static_cast<unsigned char>(*s);
    size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    // A broken sequence ends at the first byte that does not continue it. The terminating zero is
    // such a byte, so a cut-off name is never read past its end.
    for (size_t k = 1; k < n; k++)
        if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return k;
    return n;
}

// '*' matches any run, '?' one character; letters of the ASCII range compare without case.
bool Matches(const char* pattern, const char* name) {
    // The place after the latest star and the name position it is tried from. For "*ab" and "aab"
    // the b fails on the second a, so the match restarts there and succeeds.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = ++pattern;
            resume = name;
        } else if (*pattern == '?') {
            pattern++;
            name += NameCharLength(name);
        } else if (*pattern && Folded(*pattern) == Folded(*name)) {
            pattern++;
            name++;
        } else if (star) {
            pattern = star;
            resume += NameCharLength(resume);
            name = resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') pattern++;
    // The name is used up, so whatever the pattern still holds besides stars has nothing to match.
    return !*pattern;
}

bool FoldedLess(const std::string& a, const std::string& b) {
    auto less = [](char x, char y) { return (unsigned char)Folded(x) < (unsigned char)Folded(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less)) return false;
    // Names equal but for case are ordered by their bytes, "A.TXT" before "a.txt", which keeps the
    // sort order definite.
    return a < b;
}
}  // namespace

std::string ExecutablePath() {
    std::string path(256, '\0');
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0) return std::string();
        // readlink cuts a long path without an error and adds no terminator. A completely filled
        // buffer may thus be a cut path, and is doubled and tried again.
        if (size_t(n) < path.size()) {
            path.resize(size_t(n));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The open does not wait for a FIFO's writer (nor a device's readiness), and the file's kind is
// asked of what was opened, so that nothing can be swapped in between.
static int OpenRegular(const char* path) {
    if (!path || !*path) return -1;
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    int flags = fcntl(fd, F_GETFL);
    // Non-blocking mode was wanted for the open only; later reads are ordinary ones.
    if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

FILE* OpenRegularFile(const char* path) {
    int fd = OpenRegular(path);
    if (fd < 0) return nullptr;
    FILE* f = fdopen(fd, "rb");
    // On success the stream owns the descriptor and fclose closes it; on failure it is still ours.
    if (!f) close(fd);
    return f;
}

bool IsReadableRegularFile(const char* path) {
    int fd = OpenRegular(path);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool ReadWholeFile(const char* path, std::vector<unsigned char>* out) { return ReadFileStart(path, SIZE_MAX, out); }

bool ReadFileStart(const char* path, size_t limit, std::vector<unsigned char>* out) {
    if (!path || !out) return false;
    FILE* f = OpenRegularFile(path);
    if (!f) return false;
    struct stat st;
    if (fstat(fileno(f), &st) != 0) {
        std::fclose(f);
        return false;
    }
    // Failures before this point leave the caller's data alone; later ones leave it empty.
    out->clear();
    bool ok = true;
    try {
        // The size is only a hint for the allocation. The loop reads to the end or the limit, even
        // if the file grows meanwhile.
        out->reserve(std::min(size_t(st.st_size), limit));
        unsigned char chunk[65536];
        size_t n;
        // With a limit of 100000 the first read asks for 65536 bytes and the second for 34464.
        while (out->size() < limit && (n = std::fread(chunk, 1, std::min(sizeof chunk, limit - out->size()), f)) > 0)
            out->insert(out->end(), chunk, chunk + n);
        ok = !std::ferror(f);
    } catch (const std::bad_alloc&) {
        ok = false;  // a file larger than memory is as good as unreadable
    }
    std::fclose(f);
    if (!ok) out->clear();
    return ok;
}

std::vector<std::string> ListDirectory(const char* directory, const char* pattern) {
    std::vector<std::string> names;
    if (!directory || !pattern) return names;
    DIR* dir = opendir(*directory ? directory : ".");
    if (!dir) return names;
    std::string base = std::string(*directory ? directory : ".") + "/";
    while (dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        // Hidden files stay hidden unless the pattern asks for a leading dot.
        if (name[0] == '.' && pattern[0] != '.') continue;
        if (!Matches(pattern, name)) continue;
        struct stat st;
        // stat follows links, so a link to a regular file is listed as well.
        if (stat((base + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), FoldedLess);
    return names;
}

bool MakeFolders(const char* path, unsigned mode) {
    std::string folder = path ? path : "";
    if (folder.empty()) return false;
    // The search starts at 1 to pass over a leading slash: "/a/b" makes "/a", then "/a/b".
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), mode_t(mode)) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat st;
    // EEXIST is also reported for a plain file of that name, so the last part is checked to be a
    // folder.
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
