// The screen: one OS window (SDL2) showing every window of the program, or the same screen in
// memory with a virtual clock (headless). The game cannot tell the two apart.
#pragma once
#include <cstdint>
#include "platform/geometry.h"
#include "platform/keys.h"

struct Bitmap;

struct ScreenOptions {
    int width = 1024;  // logical pixels; HANAFUDA_SCREEN=WxH overrides
    int height = 768;
    int zoom = 0;  // 0: the largest integer factor that fits the display; HANAFUDA_ZOOM overrides
    bool headless = false;
    bool fullScreen = false;
    Rgb desktop{0, 128, 128};
    // The OS screen calls it before its window opens, with the display's usable size less the
    // OS title bar; it may change the width and height asked for.
    void (*fitToDisplay)(int displayWidth, int displayHeight, int* width, int* height) = nullptr;
};
// Opens the screen; false with a message on standard error when no display can be opened.
bool OpenScreen(const ScreenOptions& options);
void CloseScreen();
bool ScreenIsHeadless();
// When the connection to the display is lost (where the OS screen can tell, on X11), the hook
// runs without the display: no window is drawn and no box is shown any more (a message box
// answers at once with its default button), and then the program ends with status 1.
void SetDisplayLostHook(void (*hook)());
bool DisplayLost();
void LoseDisplay();  // inside the layer: the OS screen's word that the display is gone
// The composed screen as it is now (desktop, windows, task bar); owned by the layer.
const Bitmap* ScreenBitmap();
bool SaveScreenshot(const char* pngPath);

// Headless input, delivered exactly as the OS would deliver it. Positions are screen coordinates.
void InjectMouseMove(Point p);
void InjectMouseButton(Point p, bool down);
void InjectKey(unsigned key, bool down);  // Key codes; KeyShift/KeyAlt/KeyControl change the held state
void InjectText(const char* utf8);
void InjectComposition(const char* utf8);  // the input method's text being composed; "" ends it

// Called whenever the program is about to wait for input with an empty queue (in the main loop
// or any nested loop). The script runner feeds its next line from here. Returns true when it
// made something to do (posted input or advanced the clock); false lets the layer wait.
using IdleHook = bool (*)();
void SetIdleHook(IdleHook hook);
// Headless: processes everything due until `ms` of virtual time have passed, firing timers.
void RunFor(uint32_t ms);

// Reads "WxH" (digits, 'x', digits, nothing else, at most five digits a side); false otherwise.
bool ParseScreenSize(const char* text, int* width, int* height);
