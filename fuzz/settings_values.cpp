// Every settings key's parser over any text: the numbers, the window places (and the place a
// window is then put on, which must lie on the screen at a usable size), the colours and the
// screen size, and the こいこい options.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "state/app_state.h"
#include "state/settings.h"
#include "platform/screen.h"
#include "rules/koikoi_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    ScreenWidth = 320 + data[0] * 16;
    ScreenHeight = 240 + data[1] * 16;
    CardWidth = 40 + data[2] % 41;
    CardHeight = CardWidth * 62 / 40;
    std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
    text = text.substr(0, text.find('\0'));
    if (ReadNumber(text.c_str()) > 10009) std::abort();  // above 1000 it starts again: at most 1000·10 + 9
    WindowMemoryRecord memory = ReadWindowRect(text.c_str());
    for (int i = 0; i < 4; i++)
        if (memory.v[i] < -1000000 || memory.v[i] > 1000000) std::abort();
    for (bool moved : {false, true}) {
        memory.moved = moved;
        for (bool withMenu : {false, true}) {
            Rect place;
            if (!UsableRememberedPlace(memory, withMenu, &place)) continue;
            if (place.left < 0 || place.top < 0 || place.right > ScreenWidth || place.bottom > ScreenHeight ||
                place.Width() < 2 * CardWidth || place.Height() < CardHeight)
                std::abort();
        }
    }
    int colours[6];
    ReadAreaColours(text.c_str(), colours);
    int w = 0, h = 0;
    if (ParseScreenSize(text.c_str(), &w, &h) && (w < 0 || w > 99999 || h < 0 || h > 99999)) std::abort();
    for (int option = 0; option < KoikoiOptionCount; option++) {
        int choice = ReadKoikoiChoice(option, text.c_str());
        if (choice < 0 || choice >= KoikoiChoiceCount(option)) std::abort();
    }
    return 0;
}
