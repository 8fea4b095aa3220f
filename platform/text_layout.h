// Inside the layer only: text broken into lines for DrawTextBox and MeasureTextBox.
#pragma once
#include <vector>

// One line of a text box: bytes [start, end) of the text, `cells` character cells wide (the
// '&' of a mnemonic takes no cell).
struct TextLine {
    int start = 0, end = 0, cells = 0;
};
// Breaks the text into lines: at "\n" unless TextSingleLine, and with TextWordWrap so that no
// line is wider than maxCells (a single character wider than that still gets a line).
std::vector<TextLine> LayOutText(const char* text, unsigned flags, int maxCells);
// The cells of bytes [start, end) of the text as drawn with these flags.
int TextCells(const char* text, int start, int end, unsigned flags);
