// The headless screen and recording window classes of the window core's tests.
#include "window_fixture.h"

// Gives tests a fresh headless screen and window classes whose procedures log each message they
// get. SetUp must run before any window is made: it registers the classes, opens the screen and
// resets the log, paint colour and paint mode that tests and procedures share. DrainMessages then
// makes the procedures run, after which a test looks at the log or at the composed pixels.
std::vector<Seen> SeenLog;
Rgb PaintColour{255, 255, 255};
PaintMode Painting = PaintFill;

static LResult TestProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    SeenLog.push_back(Seen{w, msg, wp, lp});
    if (msg == MsgPaint && Painting == PaintFill) {
        PaintInfo pi;
        Canvas* c = BeginPaint(w, &pi);
        LParam data = WinUserData(w);
        // User data of 0 selects PaintColour, so black cannot be asked for this way. The shifted
        // values are not masked: for red, 0xFF0000, the green argument is 0xFF00, of which MakeRgb
        // must keep just the low byte.
        Rgb colour = data ? MakeRgb(int(data >> 16), int(data >> 8), int(data)) : PaintColour;
        FillRect(c, pi.area, colour);
        EndPaint(w, &pi);
        return 0;
    }
    if (msg == MsgPaint && Painting == PaintNothing) return 0;
    return DefaultWindowProc(w, msg, wp, lp);
}

static LResult HollowProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    SeenLog.push_back(Seen{w, msg, wp, lp});
    return DefaultWindowProc(w, msg, wp, lp);
}

void RegisterTestClasses() {
    static bool done = false;
    // The flag is never reset, so the classes are registered once per process and must outlast the
    // closing of each test's screen.
    if (done) return;
    done = true;
    WindowClass wc;
    wc.name = "TestWin";
    wc.proc = TestProc;
    RegisterWindowClass(wc);
    wc.name = "TestDouble";
    wc.style = ClassDoubleClicks;
    RegisterWindowClass(wc);
    wc.name = "TestHollow";
    // The same wc is used for all three classes, so the double-click style has to be taken off
    // again.
    wc.style = 0;
    wc.proc = HollowProc;
    wc.hollowBackground = true;
    RegisterWindowClass(wc);
}

uint32_t ScreenPixel(int x, int y) {
    const Bitmap* b = ScreenBitmap();
    // There is no range check: the point must lie on the screen.
    return b->pixels[size_t(y) * b->width + x];
}

std::vector<Seen> SeenBy(Window* w, unsigned msg) {
    std::vector<Seen> out;
    for (const Seen& s : SeenLog)
        if (s.w == w && s.msg == msg) out.push_back(s);
    return out;
}

int CountSeen(Window* w, unsigned msg) { return int(SeenBy(w, msg).size()); }

void DrainMessages() {
    Msg m;
    while (PeekMsg(&m, true)) {
        if (m.message == MsgQuit) {
            // Puts the quit message back for an outer loop; returning at once keeps this loop from
            // taking it again forever.
            PostQuit(int(m.wp));
            return;
        }
        TranslateMsg(m);
        DispatchMsg(m);
    }
}

void WindowTest::SetUp() {
    RegisterTestClasses();
    ScreenOptions o;
    o.width = 640;
    o.height = 480;
    o.headless = true;
    o.desktop = Desktop;
    UseVirtualClock(1000);
    ASSERT_TRUE(OpenScreen(o));
    SeenLog.clear();
    PaintColour = Rgb{255, 255, 255};
    Painting = PaintFill;
    SetIdleHook(nullptr);
}

void WindowTest::TearDown() {
    CloseScreen();
    SetIdleHook(nullptr);
}

Window* WindowTest::Overlapped(int x, int y, int w, int h, Window* owner, const char* cls) {
    return CreateWin(cls, "win", StyleOverlapped | StyleCaption | StyleSysMenu | StyleMinimiseBox | StyleVisible, x, y,
                     w, h, owner, 0);
}

Window* WindowTest::Plain(int x, int y, int w, int h, Window* parent, const char* cls) {
    unsigned style = StyleVisible | (parent ? StyleChild : StylePopup);
    return CreateWin(cls, "", style, x, y, w, h, parent, 0);
}

Window* WindowTest::Owned(int x, int y, int w, int h, Window* owner, const char* cls) {
    return CreateWin(cls, "", StylePopup | StyleVisible, x, y, w, h, owner, 0);
}
