// The check for a second running copy: an exclusive lock on a file named after the program
// and the user, held until the process ends. The file lies in one fixed folder whatever the
// environment says, so that two copies of one user always meet at the same file.
#include "platform/system.h"
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string>

namespace {
int LockFile = -1;
pid_t LockOwner = 0;
std::string LockName;

// Only letters, digits, '.', '_' and '-' of the name go into the file name.
std::string LockPath(const char* directory, const char* name) {
    std::string safe;
    for (const char* p = name && *name ? name : "program"; *p; p++) {
        char c = *p;
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        safe += plain || (c == '.' && !safe.empty()) ? c : '_';
    }
    return std::string(directory) + "/" + safe + "-" + std::to_string(getuid()) + ".lock";
}
}  // namespace

// A lock that cannot be made (no writable directory, or a file of that name that is not this
// user's own, which another user may have put there) lets the program run: it cannot tell.
// The file is the user's alone (mode 0600), so no other user can hold its lock.
bool AnotherInstanceRunning(const char* name, const char* directory) {
    std::string path = LockPath(directory, name);
    if (LockFile >= 0 && LockOwner == getpid() && LockName == path) return false;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
        close(fd);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool held = errno == EWOULDBLOCK;
        close(fd);
        return held;
    }
    // A lock inherited from the parent process is the parent's; this one is our own.
    LockFile = fd;
    LockOwner = getpid();
    LockName = path;
    return false;
}
