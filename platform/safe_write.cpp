// Writing a whole file so that it is never left half written: the bytes go to a temporary file
// beside it, which then takes the file's place in one rename.
#include "platform/system.h"
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
constexpr const char* TemporaryMark = ".new";

// The file a path names: a symbolic link is written through, so that the link stays a link.
std::string Target(const char* path) {
    char resolved[PATH_MAX];
    if (realpath(path, resolved)) return resolved;
    return path;
}

bool WriteAll(int fd, const unsigned char* bytes, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= size_t(n);
    }
    return true;
}

void SyncFolder(const std::string& target) {
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}
}  // namespace

bool WriteFileSafely(const char* path, const void* bytes, size_t size) {
    if (!path || !*path || (size > 0 && !bytes)) return false;
    std::string target = Target(path);
    struct stat old;
    bool existed = stat(target.c_str(), &old) == 0;
    // A folder is not replaced, nor a file made read-only (the rename alone would not ask).
    if (existed && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0)) return false;
    std::string temporary = target + TemporaryMark + std::to_string(getpid());
    unlink(temporary.c_str());  // one of an earlier copy that had our process number
    mode_t mode = existed ? (old.st_mode & 07777) : 0666;  // a new file gets the umask's say
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, static_cast<const unsigned char*>(bytes), size);
    if (ok && existed) ok = fchmod(fd, old.st_mode & 07777) == 0 || errno == EPERM;
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (ok && rename(temporary.c_str(), target.c_str()) == 0) {
        SyncFolder(target);
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

// A temporary file is the target's name, ".new" and the writer's process number; it is left
// over only when its writer died, so one whose process is gone (or is this one) is removed.
int RemoveLeftoverTemporaryFiles(const char* path) {
    if (!path || !*path) return 0;
    std::string target = Target(path);
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + TemporaryMark;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0) continue;
        const char* digits = name + prefix.size();
        if (!*digits || std::strspn(digits, "0123456789") != std::strlen(digits) || std::strlen(digits) > 9)
            continue;
        pid_t pid = pid_t(std::atol(digits));
        bool alive = pid != getpid() && pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
        if (alive) continue;
        if (unlink((folder + "/" + name).c_str()) == 0) removed++;
    }
    closedir(dir);
    return removed;
}
