// The command line: any text gives a card scale of 11 … 20 tenths or none.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "state/app_state.h"
#include "state/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    CardScale = 0;
    ScaledCards = OpenHands = ShowSoundWarnings = false;
    ReadCommandLine(text.c_str());
    if (ScaledCards && (CardScale < 11 || CardScale > 20)) std::abort();
    FixCardSize();
    if (CardWidth < 40 || CardWidth > 80 || CardHeight < 62 || CardHeight > 124) std::abort();
    return 0;
}
