// The help file's bytes as the viewer's text.
#include "platform/help_text.h"

// Copies byte by byte, dropping the CR of a CR LF pair and turning a lone CR into LF: "a\r\nb\rc"
// becomes "a\nb\nc".
std::string TextOfFile(const std::vector<unsigned char>& bytes) {
    std::string t;
    t.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        unsigned char b = bytes[i];
        if (b == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
            b = '\n';
        }
        if (b == '\t' || b == 0) b = ' ';
        t.push_back(char(b));
    }
    return t;
}
