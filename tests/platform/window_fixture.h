// A headless screen with recording window classes, for the window core's tests.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/window.h"

// One message as a window procedure saw it.
struct Seen {
    Window* w;
    unsigned msg;
    WParam wp;
    LParam lp;
};
extern std::vector<Seen> SeenLog;

// What the test classes do with some messages, set per test.
extern Rgb PaintColour;  // MsgPaint fills the paint area with it unless the window's user data says otherwise
enum PaintMode { PaintFill, PaintDefault, PaintNothing };
extern PaintMode Painting;  // fill (above), leave MsgPaint to the layer, or answer it without painting

// Classes: "TestWin" (white brush), "TestDouble" (with ClassDoubleClicks), "TestHollow"
// (hollow background, paints nothing).
void RegisterTestClasses();

// Pixels of the composed screen.
uint32_t ScreenPixel(int x, int y);
inline uint32_t Pixel(Rgb c) { return 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

// Messages of one kind that one window got, in order.
std::vector<Seen> SeenBy(Window* w, unsigned msg);
int CountSeen(Window* w, unsigned msg);

// Runs the message loop until nothing is left to do (timers are not waited for).
void DrainMessages();

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // An overlapped window with caption, system menu and minimise box.
    Window* Overlapped(int x, int y, int w, int h, Window* owner = nullptr, const char* cls = "TestWin");
    // A window with no frame: a popup when parent is null or a child of parent.
    Window* Plain(int x, int y, int w, int h, Window* parent = nullptr, const char* cls = "TestWin");
    // A frameless pop-up owned by `owner`.
    Window* Owned(int x, int y, int w, int h, Window* owner, const char* cls = "TestWin");
    static constexpr Rgb Desktop{0, 128, 128};
};
