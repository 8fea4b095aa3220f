// The stop, exclamation and information pictures of the message boxes, drawn pixel by pixel.
#include "platform/message_box_icons.h"
#include "platform/control_look.h"

namespace {

const int Size = 32;

// A filled circle of the icon's size with a dark rim.
void DrawDisc(Canvas* c, int x, int y, Rgb fill, Rgb rim) {
    for (int py = 0; py < Size; ++py)
        for (int px = 0; px < Size; ++px) {
            int dx = 2 * px - (Size - 1), dy = 2 * py - (Size - 1), d2 = dx * dx + dy * dy;
            if (d2 >= Size * Size) continue;
            SetPixel(c, x + px, y + py, d2 >= (Size - 4) * (Size - 4) ? rim : fill);
        }
}

void DrawStop(Canvas* c, int x, int y) {
    DrawDisc(c, x, y, Rgb{255, 0, 0}, Rgb{128, 0, 0});
    // A white cross three pixels thick.
    for (int i = 9; i < 23; ++i)
        for (int t = -1; t <= 1; ++t) {
            SetPixel(c, x + i + t, y + i, ColourLight);
            SetPixel(c, x + (Size - 1 - i) + t, y + i, ColourLight);
        }
}

void DrawExclamation(Canvas* c, int x, int y) {
    // A yellow triangle, point up, with a black rim, and a black exclamation mark.
    for (int py = 1; py < Size - 1; ++py) {
        int half = py / 2 + 1;
        int cx = x + Size / 2;
        DrawHLine(c, cx - half, cx + half, y + py, ColourDark);
        if (py > 2 && py < Size - 3) DrawHLine(c, cx - half + 2, cx + half - 2, y + py, Rgb{255, 255, 0});
    }
    FillRect(c, MakeRect(x + Size / 2 - 2, y + 10, 4, 11), ColourDark);
    FillRect(c, MakeRect(x + Size / 2 - 2, y + 23, 4, 3), ColourDark);
}

void DrawInformation(Canvas* c, int x, int y) {
    DrawDisc(c, x, y, ColourLight, ColourDark);
    Rgb blue{0, 0, 255};
    FillRect(c, MakeRect(x + 14, y + 6, 4, 4), blue);
    FillRect(c, MakeRect(x + 12, y + 12, 6, 2), blue);
    FillRect(c, MakeRect(x + 14, y + 12, 4, 13), blue);
    FillRect(c, MakeRect(x + 11, y + 24, 10, 2), blue);
}

}  // namespace

int BoxIconSize() { return Size; }

void DrawBoxIcon(Canvas* c, int x, int y, unsigned flags) {
    if (flags & BoxIconStop) DrawStop(c, x, y);
    else if (flags & BoxIconExclamation) DrawExclamation(c, x, y);
    else if (flags & BoxIconInformation) DrawInformation(c, x, y);
}
