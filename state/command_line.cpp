// The start-up switches and the card size they fix.
#include "state/command_line.h"
#include <cstring>
#include "state/app_state.h"

static constexpr int CommandLineLimit = 254;

static bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
static bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// F takes the next two characters as a decimal number; only 11 … 20 scales the cards.
static void ReadCardScale(char d1, char d2) {
    if (!IsAsciiDigit(d1) || !IsAsciiDigit(d2)) return;
    int scale = 10 * (d1 - '0') + (d2 - '0');
    if (scale < 11 || scale > 20) return;
    CardScale = scale;
    ScaledCards = true;
}

// A switch is '/' or '-' and a letter, case-insensitive; everything else is skipped. After a
// switch the walk goes on right after its letter (after F, at the second of its two
// characters), so /T/F12 gives both switches and /TF12 only T.
void ReadCommandLine(const char* commandLine) {
    char copy[CommandLineLimit + 1] = {};
    if (commandLine) std::strncpy(copy, commandLine, CommandLineLimit);
    int length = int(std::strlen(copy));
    int i = 0;
    while (i < length) {
        if ((copy[i] != '/' && copy[i] != '-') || !IsAsciiLetter(copy[i + 1])) {
            i++;
            continue;
        }
        i++;  // at the letter
        switch (copy[i] & ~0x20) {
        case 'F':
            if (copy[i + 1] && copy[i + 2]) {  // the copy is zero-filled past its end
                ReadCardScale(copy[i + 1], copy[i + 2]);
                i += 2;
                continue;
            }
            break;
        case 'O': OpenHands = true; break;
        case 'T': ShowSoundWarnings = true; break;
        default: break;
        }
        i++;
    }
}

void FixCardSize() {
    if (ScaledCards) {
        CardWidth = CardScale * 40 / 10;
        CardHeight = CardScale * 62 / 10;
    } else {
        CardWidth = 40;
        CardHeight = 62;
    }
}
