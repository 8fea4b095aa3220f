// Building the announcement texts of hand and made combinations.
#pragma once
#include <cstddef>
#include "cards/month_state.h"

// A combination table: name and value in 文 by row.
struct ComboRow {
    const char* name;
    int value;
};

// Appends "「name（value文）」\n" to `text` for every row with a count of 1 or more, in row order:
// once per unit of the count with `perUnit`, once per row otherwise. Returns how many lines were
// appended. The text is cut, never overrun, at `size`.
int AppendComboLines(char* text, size_t size, const ComboRow table[ComboRows], const int count[ComboRows],
                     bool perUnit);
// Appends "「name」" with the name right-aligned in eight bytes, once per row held. Returns how
// many names were appended.
int AppendComboNames(char* text, size_t size, const ComboRow table[ComboRows], const int count[ComboRows]);
// Appends `more` to `text`, cut at `size` on a character boundary of code page 932.
void AppendText(char* text, size_t size, const char* more);
