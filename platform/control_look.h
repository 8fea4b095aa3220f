// Inside the layer only: the classic grey look shared by controls, message boxes and menus.
#pragma once
#include "platform/canvas.h"

inline constexpr Rgb ColourFace{192, 192, 192};
inline constexpr Rgb ColourLight{255, 255, 255};
inline constexpr Rgb ColourShadow{128, 128, 128};
inline constexpr Rgb ColourDark{0, 0, 0};
inline constexpr Rgb ColourText{0, 0, 0};
inline constexpr Rgb ColourGreyText{128, 128, 128};
inline constexpr Rgb ColourSelection{0, 0, 128};
inline constexpr Rgb ColourSelectionText{255, 255, 255};
inline constexpr Rgb ColourField{255, 255, 255};

// Lines of the 3-D edges: one pixel wide, drawn inside r.
void DrawHLine(Canvas* c, int x1, int x2, int y, Rgb colour);
void DrawVLine(Canvas* c, int x, int y1, int y2, Rgb colour);
// Two-pixel edges: raised (buttons, pop-ups), pressed (a button held down), sunken (fields).
void DrawRaisedEdge(Canvas* c, const Rect& r);
void DrawPressedEdge(Canvas* c, const Rect& r);
void DrawSunkenEdge(Canvas* c, const Rect& r);
// One-pixel sunken line pair (group boxes, menu separators): shadow then light.
void DrawEtchedFrame(Canvas* c, const Rect& r);
void DrawEtchedHLine(Canvas* c, int x1, int x2, int y);
// The dotted rectangle of the control with the focus.
void DrawFocusRect(Canvas* c, const Rect& r);
// A check mark in a 9 × 9 cell at (x, y).
void DrawCheckMark(Canvas* c, int x, int y, Rgb colour);
// A small solid triangle pointing left, right, up or down, centred in r.
enum ArrowDirection { ArrowLeft, ArrowRight, ArrowUp, ArrowDown };
void DrawArrow(Canvas* c, const Rect& r, ArrowDirection d, Rgb colour);
// Text of a control label; greyed labels are drawn embossed as on a classic desktop.
void DrawLabel(Canvas* c, const Rect& r, const char* text, unsigned flags, bool enabled, Rgb colour = ColourText);
