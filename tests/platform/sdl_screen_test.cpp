// The screen on an OS window: SDL's events become the layer's input (zoom taken out, keypad told
// apart from the digit row, text as CP932), the OS close button closes the main window, and no
// display gives a clear message instead of a crash. SDL's dummy video driver stands in for a
// display.
#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include "platform/window_state.h"
#include "window_fixture.h"

namespace {

class SdlScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestClasses();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("HANAFUDA_SCREEN");
        unsetenv("HANAFUDA_ZOOM");
        ScreenOptions o;
        o.width = 320;
        o.height = 240;
        o.zoom = 2;
        ASSERT_TRUE(OpenScreen(o));
        SeenLog.clear();
    }
    void TearDown() override {
        CloseScreen();
        unsetenv("SDL_VIDEODRIVER");
    }
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static void PushKey(SDL_Keycode k, bool down, SDL_Scancode s = SDL_SCANCODE_UNKNOWN) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.keysym.scancode = s;
        Push(e);
    }
};

TEST_F(SdlScreenTest, KeysKeepTheKeypadApartFromTheDigitRow) {
    EXPECT_FALSE(ScreenIsHeadless());
    Window* w = CreateWin("TestWin", "", StylePopup | StyleVisible, 0, 0, 100, 100, nullptr, 0);
    SetFocusWin(w);
    struct Case {
        SDL_Keycode sdl;
        SDL_Scancode where;
        unsigned key;
    } cases[] = {
        {SDLK_1, SDL_SCANCODE_1, '1'},
        {SDLK_KP_1, SDL_SCANCODE_KP_1, KeyNum1},
        {SDLK_END, SDL_SCANCODE_KP_1, KeyNum1},  // Num Lock off
        {SDLK_KP_7, SDL_SCANCODE_KP_7, KeyNum7},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, KeyNum0},
        {SDLK_END, SDL_SCANCODE_END, KeyEnd},
        {SDLK_a, SDL_SCANCODE_A, 'A'},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, KeyEnter},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KeyEnter},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, KeyLeft},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KeyShift},
        {SDLK_TAB, SDL_SCANCODE_TAB, KeyTab},
        {SDLK_F10, SDL_SCANCODE_F10, KeyF10},
    };
    for (const Case& c : cases) {
        SeenLog.clear();
        PushKey(c.sdl, true, c.where);
        PushKey(c.sdl, false, c.where);
        DrainMessages();
        auto downs = SeenBy(w, MsgKeyDown);
        ASSERT_EQ(downs.size(), 1u) << c.sdl;
        EXPECT_EQ(downs[0].wp, WParam(c.key)) << c.sdl;
    }
}

TEST_F(SdlScreenTest, ShiftIsHeldWhileItsKeyIsDown) {
    Window* w = CreateWin("TestWin", "", StylePopup | StyleVisible, 0, 0, 100, 100, nullptr, 0);
    SetFocusWin(w);
    DrainMessages();
    PushKey(SDLK_LSHIFT, true);
    DrainMessages();
    EXPECT_TRUE(IsKeyHeld(KeyShift));
    PushKey(SDLK_LSHIFT, false);
    DrainMessages();
    EXPECT_FALSE(IsKeyHeld(KeyShift));
}

TEST_F(SdlScreenTest, MousePositionsAreScreenPixelsWithTheZoomTakenOut) {
    Window* w = CreateWin("TestWin", "", StylePopup | StyleVisible, 50, 40, 100, 100, nullptr, 0);
    DrainMessages();
    SeenLog.clear();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 2 * 60 + 1;  // screen pixel (60, 45), zoom 2
    e.button.y = 2 * 45;
    Push(e);
    DrainMessages();
    auto downs = SeenBy(w, MsgLButtonDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(LowHalf(downs[0].lp), 10);
    EXPECT_EQ(HighHalf(downs[0].lp), 5);
    EXPECT_EQ(PointerPos(), (Point{60, 45}));
}

TEST_F(SdlScreenTest, TextArrivesAsCp932CharactersAndWhatCp932LacksIsDropped) {
    Window* w = CreateWin("TestWin", "", StylePopup | StyleVisible, 0, 0, 100, 100, nullptr, 0);
    SetFocusWin(w);
    DrainMessages();
    SeenLog.clear();
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    snprintf(e.text.text, sizeof e.text.text, "%s", reinterpret_cast<const char*>(u8"a花\U0001F600ｱ"));
    Push(e);
    DrainMessages();
    std::vector<WParam> chars;
    for (const Seen& s : SeenBy(w, MsgChar)) chars.push_back(s.wp);
    EXPECT_EQ(chars, (std::vector<WParam>{'a', 0x89D4, 0xB1}));
}

TEST_F(SdlScreenTest, TheOsCloseButtonClosesTheFirstOverlappedWindow) {
    Window* first = CreateWin("TestWin", "", StyleOverlapped | StyleCaption | StyleVisible, 0, 0, 100, 100, nullptr, 0);
    Window* popup = CreateWin("TestWin", "", StylePopup | StyleVisible, 0, 0, 100, 100, nullptr, 0);
    Window* second =
        CreateWin("TestWin", "", StyleOverlapped | StyleCaption | StyleVisible, 0, 0, 100, 100, nullptr, 0);
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    DrainMessages();
    EXPECT_EQ(CountSeen(first, MsgClose), 1);
    EXPECT_FALSE(IsWin(first));
    EXPECT_TRUE(IsWin(popup));
    EXPECT_TRUE(IsWin(second));
    // While a modal window holds the main window, the close is refused and the modal window
    // comes forward.
    Window* modal = CreateWin("TestWin", "", StylePopup | StyleVisible, 0, 0, 50, 50, second, 0);
    EnableWin(second, false);
    SetFocusWin(popup);
    Push(e);
    DrainMessages();
    EXPECT_TRUE(IsWin(second));
    EXPECT_EQ(CountSeen(second, MsgClose), 0);
    EXPECT_EQ(ActiveWin(), modal);
}

// A refused click beeps when there is audio, and passes silently when there is none.
TEST_F(SdlScreenTest, ARefusedClickBeepsWhereThereIsAudio) {
    Window* w = CreateWin("TestWin", "", StylePopup | StyleVisible, 0, 0, 100, 100, nullptr, 0);
    EnableWin(w, false);
    DrainMessages();
    for (const char* driver : {"no-such-driver", "dummy"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        CloseScreen();
        ScreenOptions o;
        o.width = 320;
        o.height = 240;
        ASSERT_TRUE(OpenScreen(o));
        w = CreateWin("TestWin", "", StylePopup | StyleVisible, 0, 0, 100, 100, nullptr, 0);
        EnableWin(w, false);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = e.button.y = 20;
        SDL_PushEvent(&e);
        DrainMessages();
        EXPECT_EQ(RefusalBeepSounding(), std::string(driver) == "dummy") << driver;
    }
    CloseScreen();
    EXPECT_FALSE(RefusalBeepSounding());
    unsetenv("SDL_AUDIODRIVER");
    ScreenOptions o;
    ASSERT_TRUE(OpenScreen(o));  // for TearDown
}

// The OS window shows the composed screen, each pixel as a zoom × zoom block.
// The OS window stays hidden while the first screen is being made, and appears with it drawn
// when the program first waits.
TEST_F(SdlScreenTest, TheOsWindowShowsTheScreenZoomed) {
    Window* w = CreateWin("TestWin", "", StylePopup | StyleVisible, 10, 10, 20, 20, nullptr, 0);
    SetWinUserData(w, 0xFF0000);
    UpdateWin(w);
    SDL_Window* os = nullptr;
    for (Uint32 id = 1; id < 100 && !os; id++) os = SDL_GetWindowFromID(id);
    ASSERT_NE(os, nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(os) & SDL_WINDOW_HIDDEN);
    DrainMessages();
    EXPECT_FALSE(SDL_GetWindowFlags(os) & SDL_WINDOW_HIDDEN);
    SDL_Surface* s = SDL_GetWindowSurface(os);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    auto at = [s](int x, int y) {
        Uint32 p = 0;
        memcpy(&p, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
               s->format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(p, s->format, &r, &g, &b);
        return Rgb{r, g, b};
    };
    EXPECT_EQ(at(20, 20), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(59, 59), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(60, 60), (Rgb{0, 128, 128}));  // the desktop
    EXPECT_EQ(at(19, 19), (Rgb{0, 128, 128}));
}

// The zoom fits the display unless told, and the environment can change the size; values that
// make no sense are reported and passed over. SDL's dummy display is 1024 × 768.
TEST(SdlScreenSize, ZoomAndSizeFromTheOptionsAndTheEnvironment) {
    // clang-format off
    struct Case {
        const char* screen;
        const char* zoom;
        int width, height;    // screen pixels
        int osWidth;          // pixels of the OS window
        bool complaint;
    } cases[] = {
        {nullptr, nullptr, 320, 240, 960, false},
        {nullptr, "2", 320, 240, 640, false},
        {"400x300", nullptr, 400, 300, 800, false},
        {"banana", nullptr, 320, 240, 960, true},
        {"100x100", nullptr, 320, 240, 960, true},
        {nullptr, "0", 320, 240, 960, true},
    };
    // clang-format on
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const Case& c : cases) {
        if (c.screen) setenv("HANAFUDA_SCREEN", c.screen, 1);
        else unsetenv("HANAFUDA_SCREEN");
        if (c.zoom) setenv("HANAFUDA_ZOOM", c.zoom, 1);
        else unsetenv("HANAFUDA_ZOOM");
        ScreenOptions o;
        o.width = 320;
        o.height = 240;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(OpenScreen(o));
        std::string err = testing::internal::GetCapturedStderr();
        SDL_Window* os = nullptr;
        for (Uint32 id = 1; id < 100 && !os; id++) os = SDL_GetWindowFromID(id);
        int w = 0, h = 0;
        if (os) SDL_GetWindowSize(os, &w, &h);
        EXPECT_EQ(GetMetric(MetricScreenWidth), c.width) << c.screen << " " << c.zoom;
        EXPECT_EQ(GetMetric(MetricScreenHeight), c.height) << c.screen << " " << c.zoom;
        EXPECT_EQ(w, c.osWidth) << c.screen << " " << c.zoom;
        EXPECT_EQ(!err.empty(), c.complaint) << err;
        CloseScreen();
    }
    unsetenv("HANAFUDA_SCREEN");
    unsetenv("HANAFUDA_ZOOM");
    unsetenv("SDL_VIDEODRIVER");
}

// Without a display, opening fails with a message, whether SDL is told to use X or left to
// choose (it would fall back to drawing into memory, and the game would run unseen).
TEST(SdlScreenWithoutDisplay, OpeningFailsWithAMessage) {
    const char* display = getenv("DISPLAY");
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    for (const char* driver : {"x11", static_cast<const char*>(nullptr)}) {
        if (driver) setenv("SDL_VIDEODRIVER", driver, 1);
        else unsetenv("SDL_VIDEODRIVER");
        ScreenOptions o;
        testing::internal::CaptureStderr();
        bool opened = OpenScreen(o);
        std::string err = testing::internal::GetCapturedStderr();
        if (opened) CloseScreen();
        EXPECT_FALSE(opened) << (driver ? driver : "SDL's own choice");
        EXPECT_NE(err.find("no display"), std::string::npos) << err;
    }
    unsetenv("SDL_VIDEODRIVER");
    if (display) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
