// Inside the layer only: CP932 text walked one whole character (one or two bytes) at a time,
// as the edit field and the labels of controls and menus need it.
#pragma once
#include <string>
#include "platform/cp932.h"

// Bytes of the character at s[0]: 2 for a lead byte followed by a trail byte, else 1 (0 at the end).
inline int CharBytesAt(const char* s) {
    if (!s[0]) return 0;
    return Cp932IsLeadByte(static_cast<unsigned char>(s[0])) && s[1] ? 2 : 1;
}
// The character boundary at or before pos.
int SnapToCharStart(const std::string& text, int pos);
// The start of the character before pos, and the end of the character at pos.
int PreviousCharStart(const std::string& text, int pos);
int NextCharEnd(const std::string& text, int pos);
// Inserts as many whole characters of `chars` at pos as fit in `limit` bytes; returns the
// number of bytes inserted.
int InsertWithinLimit(std::string* text, int pos, const std::string& chars, int limit);
// The width in character cells of a label without its mnemonic marks ("&&" is one '&').
int LabelCells(const char* label);
// The single-byte mnemonic of a label ("&G"), upper-cased, or 0.
int LabelMnemonic(const char* label);
