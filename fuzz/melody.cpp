// The beep melody parser over any text: no more notes than asked for, each a sane tone.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "state/settings.h"
#include "sound/beep_melody.h"

// The parser's neighbours in the game, which the parser itself never calls.
char Melodies[MelodySlotCount][MelodySize];
void PlayTone(int, uint32_t) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    int capacity = data[0] % 80;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    MelodyNote notes[80];
    int count = ParseMelody(text.c_str(), notes, capacity);
    if (count < 0 || count > capacity) std::abort();
    for (int i = 0; i < count; i++)
        if (notes[i].hz < 0 || notes[i].ms < 0) std::abort();
    return 0;
}
