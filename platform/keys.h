// Key codes of key-down messages. Letters are 'A'..'Z' and the digit row '0'..'9';
// the numeric keypad has codes of its own so the two can be told apart.
#pragma once

// clang-format off
enum Key : unsigned {
    KeyNone = 0,
    KeyBackspace = 8, KeyTab = 9, KeyEnter = 13, KeyShift = 16, KeyControl = 17, KeyAlt = 18,
    KeyEscape = 27, KeySpace = 32, KeyPageUp = 33, KeyPageDown = 34, KeyEnd = 35, KeyHome = 36,
    KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeyInsert = 45, KeyDelete = 46,
    // '0'..'9' = 48..57, 'A'..'Z' = 65..90
    KeyNum0 = 96, KeyNum1, KeyNum2, KeyNum3, KeyNum4, KeyNum5, KeyNum6, KeyNum7, KeyNum8, KeyNum9,
    KeyF1 = 112, KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10, KeyF11, KeyF12,
};
// clang-format on

// Whether a key is held at the moment the current message was generated (Shift, Control, Alt).
bool IsKeyHeld(unsigned key);
