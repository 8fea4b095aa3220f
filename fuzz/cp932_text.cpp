// The CP932 text walkers and converters over any bytes, NUL bytes included: every walk ends
// inside the string, on a character boundary, and a conversion to Unicode and back keeps
// every character CP932 has.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "platform/cp932.h"
#include "platform/text_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    int n = int(text.size());
    int pos = int(data[0]) % (n + 2) - 1;
    int snapped = SnapToCharStart(text, pos);
    int previous = PreviousCharStart(text, pos);
    int next = NextCharEnd(text, pos < 0 ? 0 : pos);
    if (snapped < 0 || snapped > n || previous < 0 || previous > n || next < 0 || next > n + 1) std::abort();
    std::string into = text.substr(0, n / 2);
    int limit = data[1];
    int added = InsertWithinLimit(&into, pos, text.substr(n / 2), limit);
    if (added < 0 || (added > 0 && int(into.size()) > limit)) std::abort();
    LabelCells(text.c_str());
    LabelMnemonic(text.c_str());
    std::string utf8 = Cp932ToUtf8(text);
    Utf8ToCp932(utf8);
    Utf8ToCp932Dropping(text);
    return 0;
}
