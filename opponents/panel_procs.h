// The window procedures of the opponent panels, their speech balloons and their faces.
#pragma once
#include "platform/window.h"

LResult PanelProc(Window* w, unsigned msg, WParam wp, LParam lp);    // AiteWClass
LResult BalloonProc(Window* w, unsigned msg, WParam wp, LParam lp);  // AiteTextWClass
LResult FaceProc(Window* w, unsigned msg, WParam wp, LParam lp);     // AiteFaceWClass

// Whether the window's surface shows, over its whole client area, what a paint would draw now:
// the panel its colour (and row of card backs), the balloon its text, the face its picture.
bool PanelShowsItsLook(Window* w);
bool BalloonShowsItsText(Window* w);
bool FaceShowsItsPicture(Window* w);
