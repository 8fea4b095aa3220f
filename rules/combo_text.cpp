// The announcement lines of combinations, built into fixed buffers.
#include "rules/combo_text.h"
#include "platform/translate.h"

#include <cstdio>
#include <cstring>
#include "platform/cp932.h"

// `text` must already hold a terminated string, since its length gives the append position; a
// `size` of 0 returns before anything is read.
void AppendText(char* text, size_t size, const char* more) {
    if (size == 0) return;
    size_t used = std::strlen(text);
    size_t i = 0;
    while (more[i] != '\0') {
        size_t len = Cp932IsLeadByte((unsigned char)more[i]) && more[i + 1] != '\0' ? 2 : 1;
        // One byte stays free for the terminator: with size 8 and 5 bytes used, one two-byte
        // character fits and the next ends the copy.
        if (used + len >= size) break;
        std::memcpy(text + used, more + i, len);
        used += len;
        i += len;
    }
    text[used] = '\0';
}

int AppendComboLines(char* text, size_t size, const ComboRow table[ComboRows], const int count[ComboRows],
                     bool perUnit) {
    int lines = 0;
    for (int row = 0; row < ComboRows; row++) {
        // A count of 3 gives three lines with perUnit and one without; zero or a negative count
        // gives none.
        int times = count[row] <= 0 ? 0 : perUnit ? count[row] : 1;
        for (int i = 0; i < times; i++) {
            char line[64];
            std::snprintf(line, sizeof line, Tr("「%s（%d文）」\n"), Tr(table[row].name), table[row].value);
            AppendText(text, size, line);
            // Counted even when AppendText had no room left for the line.
            lines++;
        }
    }
    return lines;
}

int AppendComboNames(char* text, size_t size, const ComboRow table[ComboRows], const int count[ComboRows]) {
    int names = 0;
    for (int row = 0; row < ComboRows; row++) {
        if (count[row] <= 0) continue;
        char name[32];
        std::snprintf(name, sizeof name, Tr("「%8s」"), Tr(table[row].name));
        AppendText(text, size, name);
        names++;
    }
    return names;
}
