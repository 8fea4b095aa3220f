// Inside the layer only: the OS side of the screen (screen_sdl.cpp and refusal_beep.cpp), which
// the shared screen code calls while the screen is an OS window. A program that plays only on
// the headless screen (the script runner) brings its own, which opens no OS window.
#pragma once
#include "platform/screen.h"
#include "platform/window_state.h"

bool SdlOpenScreen(const ScreenOptions& options, int* width, int* height);
void SdlCloseScreen();
void SdlPresent(const Rect* rects, int count);
bool SdlScreenShown();
void SdlShowScreen();
void SdlWait(int timeoutMs);
void SdlPump();
void SdlWarpPointer(Point p);
void SdlSetCursor(Cursor* c);
void SdlSetSystemCursor(HitPart part);
void SdlToggleFullScreen();

void PlayRefusalBeep();
void FinishRefusalBeep();
void CloseRefusalBeep();
