// Opening a shared library when it is first needed.
#include "platform/shared_library.h"
#include <dlfcn.h>
#include <cstdio>

void* OpenSharedLibrary(const char* soname) {
    // RTLD_NOW binds the library's undefined functions here, so a missing one fails the opening
    // and not a later call; RTLD_LOCAL keeps its names from libraries loaded afterwards.
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) std::fprintf(stderr, "hanafuda: cannot open %s: %s\n", soname, dlerror());
    return library;
}

void* FindSharedSymbol(void* library, const char* soname, const char* name) {
    void* address = dlsym(library, name);
    if (!address) std::fprintf(stderr, "hanafuda: %s has no %s\n", soname, name);
    return address;
}
