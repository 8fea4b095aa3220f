// The program's built-in resources: pictures embedded in the executable, found by name.
#pragma once
#include <cstddef>

struct Resource {
    const char* name;           // e.g. "HANA010", "FACE024", "GARA003", "SAI001", "TITLE", "HanaIcon"
    const unsigned char* data;  // the bytes of a BMP file
    size_t size;
};
// Case-insensitive lookup; null when there is no such resource.
const Resource* FindResource(const char* name);

// The mouse pointer "Hanacur" points with the tip of its arrow: this pixel is its hot spot
// (the position given to CreateCursor).
constexpr int HanacurHotX = 1;
constexpr int HanacurHotY = 1;
