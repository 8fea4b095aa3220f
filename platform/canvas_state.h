// Inside the layer only: what a canvas is. The window code makes canvases on window surfaces,
// the drawing code draws through them.
#pragma once
#include "platform/canvas.h"

struct Window;

struct Canvas {
    Bitmap* target = nullptr;  // the pixels drawn on
    Point origin;              // target position of the canvas's (0, 0)
    Rect clip;                 // target coordinates; nothing is drawn outside
    Rgb pen{0, 0, 0};
    int penWidth = 1;
    Rgb brush{255, 255, 255};
    bool hollowBrush = false;
    Rgb textColour{0, 0, 0};
    Rgb textBackground{255, 255, 255};
    bool textOpaque = false;
    bool ownedByBitmap = false;  // made by CanvasOnBitmap
    Window* window = nullptr;    // the window whose client area it paints, if any
};
