// Inside the layer only: what a mouse pointer shape is.
#pragma once
#include "platform/canvas.h"

struct Cursor {
    Bitmap image;  // owns its pixels
    int hotX = 0, hotY = 0;
    void* os = nullptr;  // the OS cursor made from it, once the screen needed it
    int osZoom = 0;      // the zoom it was made for
};
