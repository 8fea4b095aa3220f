// The window procedures of the opponent panels, their speech balloons and their faces.
#pragma once
#include "platform/window.h"

LResult PanelProc(Window* w, unsigned msg, WParam wp, LParam lp);    // AiteWClass
LResult BalloonProc(Window* w, unsigned msg, WParam wp, LParam lp);  // AiteTextWClass
LResult FaceProc(Window* w, unsigned msg, WParam wp, LParam lp);     // AiteFaceWClass
