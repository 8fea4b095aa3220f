// The beep melody player: its note language and the tones that sound it.
#include "sound/beep_melody.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include "platform/audio.h"
#include "state/settings.h"

// Hertz of the indices 0 … 35, the nearest whole number to 440 × 2^((i − 21) / 12): C at 131 Hz
// up to B at 988 Hz, with A at 440 Hz on index 21.
// clang-format off
static const int NoteHz[36] = {
    131, 139, 147, 156, 165, 175, 185, 196, 208, 220, 233, 247,
    262, 277, 294, 311, 330, 349, 370, 392, 415, 440, 466, 494,
    523, 554, 587, 622, 659, 698, 740, 784, 831, 880, 932, 988,
};
// clang-format on
// Index of the letters A … G without octave shift or accidental.
static const int LetterIndex[7] = {21, 23, 12, 14, 16, 17, 19};

constexpr int NumberDigits = 23;
constexpr int StartTempo = 500;  // milliseconds a quarter note
constexpr int StartLength = 4;

static char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of digits as a number; only the first 23 digits count, the rest are passed over. A
// value too large for 32 bits stays at the largest one; an empty run is 0.
static int ReadDigitRun(const char*& p) {
    int64_t value = 0;
    for (int digits = 0; IsDigit(*p); p++, digits++)
        if (digits < NumberDigits && value <= INT32_MAX) value = 10 * value + (*p - '0');
    return value > INT32_MAX ? INT32_MAX : int(value);
}

int ParseMelody(const char* text, MelodyNote* notes, int capacity) {
    int tempo = StartTempo, length = StartLength, shift = 0, count = 0;
    for (const char* p = text ? text : ""; *p;) {
        char c = Upper(*p);
        if (c == '<' || c == '>') {
            shift = std::clamp(shift + (c == '<' ? -12 : 12), -12, 12);
            p++;
        } else if (c == 'T') {
            int n = ReadDigitRun(++p);
            tempo = n >= 1 ? 60000 / n : StartTempo;
        } else if (c == 'L') {
            int n = ReadDigitRun(++p);
            length = n >= 1 ? n : StartLength;
        } else if (c >= 'A' && c <= 'G') {
            int n = ReadDigitRun(++p);
            // The accidental comes after the length: + or #, then -, and - wins.
            int accidental = 0;
            if (*p == '+' || *p == '#') accidental = 1, p++;
            if (*p == '-') accidental = -1, p++;
            bool dotted = *p == '.';
            if (dotted) p++;
            int ms = 4 * tempo / (n >= 1 ? n : length);
            if (dotted) ms = ms * 3 / 2;
            int index = std::clamp(LetterIndex[c - 'A'] + shift + accidental, 0, 35);
            if (count < capacity) notes[count++] = MelodyNote{NoteHz[index], ms};
        } else {
            p++;  // O, R, digits, spaces, double-byte characters: no effect
        }
    }
    return count;
}

void PlayBeepMelody(int slot) {
    if (slot < 0 || slot >= MelodySlotCount) return;
    MelodyNote notes[MelodySize];
    int count = ParseMelody(Melodies[slot], notes, MelodySize);
    for (int i = 0; i < count; i++) PlayTone(notes[i].hz, uint32_t(notes[i].ms));
}
