// The screen both backends share: its bitmap, opening and closing, screenshots, and the calls
// that reach the OS window when there is one.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/os_screen.h"
#include "platform/screen.h"
#include "platform/window_state.h"

void ForgetDirtyAreas();
void ForgetTaskBar();
void ForgetQueues();
void CloseAudio();
void ReleaseAllKeys();

Bitmap* ScreenSurface = nullptr;
Rgb DesktopColour{0, 128, 128};
static bool Headless = true;
static bool Open = false;
int RefusalCount = 0;             // how often a click was refused (tests read it)
Cursor* CurrentCursor = nullptr;  // the class cursor last set

bool ScreenOpen() { return Open; }
bool ScreenIsHeadless() { return !Open || Headless; }
static bool OsScreen() { return Open && !Headless; }

bool OpenScreen(const ScreenOptions& options) {
    if (Open) CloseScreen();
    int width = std::clamp(options.width, 1, MaxSurfaceSize), height = std::clamp(options.height, 1, MaxSurfaceSize);
    Headless = options.headless;
    if (!Headless && !SdlOpenScreen(options, &width, &height)) return false;
    if (Headless && !VirtualClockInUse()) UseVirtualClock(0);
    if (!Headless) UseRealClock();
    ScreenPixelsWide = width;
    ScreenPixelsHigh = height;
    DesktopColour = options.desktop;
    // Composing fills every dirty area from the desktop up, and the whole screen is dirty now.
    ScreenSurface = CreateUnsetBitmap(width, height);
    if (!ScreenSurface) {
        fprintf(stderr, "hanafuda: no memory for a screen of %d x %d pixels\n", width, height);
        if (!Headless) SdlCloseScreen();
        return false;
    }
    Open = true;
    CatchStopSignals();
    MarkTaskBarDirty();
    MarkScreenDirty(Rect{0, 0, width, height});
    return true;
}

// Closing the screen takes every window with it and empties the queues.
void CloseScreen() {
    ReleaseStopSignals();  // before SDL, which then takes its own handlers back
    while (!TopLevels.empty()) DestroyWin(TopLevels.back());
    CloseAudio();
    ForgetQueues();
    DropAllInput();
    ReleaseAllKeys();
    ForgetDirtyAreas();
    ForgetTaskBar();
    DestroyBitmap(ScreenSurface);
    ScreenSurface = nullptr;
    if (OsScreen()) {
        CloseRefusalBeep();
        SdlCloseScreen();
    }
    Open = false;
    CurrentCursor = nullptr;
}

const Bitmap* ScreenBitmap() {
    ComposeScreenNow();
    return ScreenSurface;
}

bool SaveScreenshot(const char* pngPath) {
    const Bitmap* b = ScreenBitmap();
    return b && pngPath && SaveBitmapPng(b, pngPath);
}

void PresentRects(const Rect* rects, int count) {
    if (OsScreen()) SdlPresent(rects, count);
}

bool OsScreenShown() { return OsScreen() && SdlScreenShown(); }

void ShowOsScreen() {
    if (OsScreen()) SdlShowScreen();
}

// While a beep sounds the wait is cut short, to give its audio device back soon after.
bool WaitForEvents(int timeoutMs) {
    if (!OsScreen()) return false;
    if (RefusalBeepSounding()) timeoutMs = timeoutMs < 0 ? 50 : std::min(timeoutMs, 50);
    SdlWait(timeoutMs);
    FinishRefusalBeep();
    return true;
}

void PumpOsEvents() {
    if (OsScreen()) SdlPump();
}

void WarpOsPointer(Point p) {
    if (OsScreen()) SdlWarpPointer(p);
}

void SetOsCursor(Cursor* c) {
    CurrentCursor = c;
    if (OsScreen()) SdlSetCursor(c);
}

void SetOsSystemCursor(HitPart part) {
    if (OsScreen()) SdlSetSystemCursor(part);
}

void ToggleFullScreen() {
    if (OsScreen()) SdlToggleFullScreen();
}

void SignalRefusal() {
    RefusalCount++;
    if (OsScreen()) PlayRefusalBeep();
}
