// Inside the layer only: libraries opened when first needed rather than at start-up, so that a
// program that never plays a MIDI piece (or, on the headless screen, a wave) never loads them.
#pragma once
#include <cstring>

// The library by its versioned name, or null (said once on standard error) when it is missing.
void* OpenSharedLibrary(const char* soname);
void* FindSharedSymbol(void* library, const char* soname, const char* name);

// Looks up the function `name` in the library into `slot`; false when it is missing.
template <class Function>
bool FindFunction(void* library, const char* soname, const char* name, Function*& slot) {
    void* address = library ? FindSharedSymbol(library, soname, name) : nullptr;
    std::memcpy(&slot, &address, sizeof slot);
    return address != nullptr;
}
