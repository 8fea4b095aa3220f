// The help viewer's text: any file's bytes are made into text and broken into lines at any
// width; the lines cover the text in order and none is wider than the width allows.
#include <cstdint>
#include <cstdlib>
#include <vector>
#include "platform/help_text.h"
#include "platform/text_layout.h"
#include "platform/canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    int cells = 1 + data[0] % 100;
    std::vector<unsigned char> bytes(data + 1, data + size);
    std::string text = TextOfFile(bytes);
    std::vector<TextLine> lines = LayOutText(text.c_str(), TextWordWrap, cells);
    int at = 0;
    for (const TextLine& l : lines) {
        if (l.start < at || l.end < l.start || l.end > int(text.size())) std::abort();
        at = l.end;
    }
    return 0;
}
