// Whether the tests that play MIDI have a soundfont: one named by HANAFUDA_SOUNDFONT, or
// Debian's default one.
#pragma once
#include <cstdlib>
#include <vector>
#include "platform/system.h"

inline bool SoundfontThere() {
    std::vector<unsigned char> probe;
    return std::getenv("HANAFUDA_SOUNDFONT") || ReadFileStart("/usr/share/sounds/sf2/default-GM.sf2", 1, &probe);
}
