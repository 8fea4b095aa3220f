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

// When the process with that number started, in seconds since the epoch; -1 when it cannot be
// told (no /proc).
double ProcessStart(pid_t pid) {
    char name[32];
    std::snprintf(name, sizeof name, "/proc/%d/stat", int(pid));
    FILE* f = std::fopen(name, "r");
    if (!f) return -1;
    char line[1024];
    size_t n = std::fread(line, 1, sizeof line - 1, f);
    std::fclose(f);
    line[n] = 0;
    // The fields after the command's closing parenthesis begin with the third; the start, in
    // clock ticks after the boot, is the 22nd.
    const char* p = std::strrchr(line, ')');
    if (!p) return -1;
    unsigned long long ticks = 0;
    for (int field = 3; field <= 22; field++) {
        while (*++p == ' ') {
        }
        if (!*p) return -1;
        if (field == 22) ticks = std::strtoull(p, nullptr, 10);
        while (p[1] && p[1] != ' ') p++;
    }
    f = std::fopen("/proc/stat", "r");
    if (!f) return -1;
    long long boot = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "btime %lld", &boot) == 1) break;
    std::fclose(f);
    long perSecond = sysconf(_SC_CLK_TCK);
    if (boot < 0 || perSecond <= 0) return -1;
    return double(boot) + double(ticks) / double(perSecond);
}

// The temporary file's writer is still at work: a process with its number runs, and it started
// before the file was last written (a later one only took the number of a writer that died).
bool WriterAlive(pid_t pid, const std::string& file) {
    if (pid <= 0 || pid == getpid()) return false;
    if (kill(pid, 0) != 0 && errno != EPERM) return false;
    struct stat st;
    double start = ProcessStart(pid);
    if (start < 0 || lstat(file.c_str(), &st) != 0) return true;
    double written = double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9;
    return start <= written + 2;  // the boot time is told in whole seconds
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
    unlink(temporary.c_str());                             // one of an earlier copy that had our process number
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
// over only when its writer died, so one whose process is gone (or is this one, or started only
// after the file was written) is removed.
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
        if (!*digits || std::strspn(digits, "0123456789") != std::strlen(digits) || std::strlen(digits) > 9) continue;
        std::string file = folder + "/" + name;
        if (WriterAlive(pid_t(std::atol(digits)), file)) continue;
        if (unlink(file.c_str()) == 0) removed++;
    }
    closedir(dir);
    return removed;
}
