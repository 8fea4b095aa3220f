// The check for a second running copy: an exclusive lock on a file named after the program
// and the user, held until the process ends.
#include "platform/system.h"
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace {
int LockFile = -1;
pid_t LockOwner = 0;
std::string LockName;

// $XDG_RUNTIME_DIR when it is a usable directory of this user, else /tmp.
std::string LockDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st;
    if (runtime && runtime[0] == '/' && stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid())
        return runtime;
    return "/tmp";
}

// Only letters, digits, '.', '_' and '-' of the name go into the file name.
std::string LockPath(const char* name) {
    std::string safe;
    for (const char* p = name && *name ? name : "program"; *p; p++) {
        char c = *p;
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        safe += plain || (c == '.' && !safe.empty()) ? c : '_';
    }
    return LockDirectory() + "/" + safe + "-" + std::to_string(getuid()) + ".lock";
}
}  // namespace

// A lock that cannot be made (no writable directory) lets the program run: it cannot tell.
bool AnotherInstanceRunning(const char* name) {
    std::string path = LockPath(name);
    if (LockFile >= 0 && LockOwner == getpid() && LockName == path) return false;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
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
