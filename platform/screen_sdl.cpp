// The screen on an OS window through SDL: zoomed by a whole factor, full screen on F11, the OS
// pointer and cursor, and the OS events turned into the layer's raw input.
#include <SDL.h>
#include <dlfcn.h>
#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>
#include "platform/clock.h"
#include "platform/cursor_state.h"
#include "platform/os_screen.h"
#include "platform/screen.h"
#include "platform/window_state.h"

void ReleaseAllKeys();
static void Handle(const SDL_Event& ev);

static SDL_Window* OsWindow = nullptr;
static int Zoom = 1;
static int FixedZoom = 0;             // asked for by the options or HANAFUDA_ZOOM; 0: fit the display
static int OffsetX = 0, OffsetY = 0;  // where the screen starts inside the OS window (full screen)
static bool FullScreen = false;
static std::vector<uint32_t> ScaledRow;  // one zoomed row, for a window surface of another layout
static bool Shown = false;               // the OS window is shown once the first screen is ready
static bool WholeWindowPending = false;  // the next present updates the whole OS window (after a layout)
static SDL_Cursor* SystemCursors[SDL_NUM_SYSTEM_CURSORS];
static SDL_Cursor* ShownCursor = nullptr;

// "WxH" with sane bounds; false leaves the values alone.
static bool ParseSize(const char* s, int* w, int* h) {
    int a = 0, b = 0;
    if (!ParseScreenSize(s, &a, &b)) return false;
    if (a < 320 || b < 240 || a > 4096 || b > 4096) return false;
    *w = a;
    *h = b;
    return true;
}

static constexpr int TitleBarRoom = 40;  // for the OS's own title bar

// Xlib calls its handler of a broken connection (the X server gone) from within SDL's event
// pumping, and ends the program when it returns; ours gives the program its last word first.
// Xlib is SDL's, already loaded: only its handler is set.
static int OnXConnectionLost(void*) {
    LoseDisplay();
    return 0;
}

static void CatchDisplayLoss(const char* driver) {
    if (!driver || strcmp(driver, "x11") != 0) return;
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    using Handler = int (*)(void*);
    using SetHandler = Handler (*)(Handler);
    void* address = dlsym(xlib, "XSetIOErrorHandler");
    SetHandler set;
    std::memcpy(&set, &address, sizeof set);
    if (set) set(OnXConnectionLost);
    dlclose(xlib);  // SDL keeps it loaded
}

static int DisplayZoom(int w, int h) {
    SDL_Rect r;
    int display = OsWindow ? std::max(0, SDL_GetWindowDisplayIndex(OsWindow)) : 0;
    if (SDL_GetDisplayUsableBounds(display, &r) != 0) return 1;
    const int decoration = FullScreen ? 0 : TitleBarRoom;
    return std::max(1, std::min(r.w / w, (r.h - decoration) / h));
}

// Where the screen lies in the OS window, after opening, resizing or switching full screen.
static void Layout() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(OsWindow, &ww, &wh);
    if (FullScreen) {
        Zoom = std::max(1, std::min(ww / ScreenPixelsWide, wh / ScreenPixelsHigh));
        if (FixedZoom) Zoom = std::min(Zoom, FixedZoom);
    }
    OffsetX = std::max(0, (ww - ScreenPixelsWide * Zoom) / 2);
    OffsetY = std::max(0, (wh - ScreenPixelsHigh * Zoom) / 2);
    // Black around the screen where the window is larger (full screen); the screen covers the rest.
    SDL_Surface* s = SDL_GetWindowSurface(OsWindow);
    if (s && (s->w > ScreenPixelsWide * Zoom || s->h > ScreenPixelsHigh * Zoom))
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    WholeWindowPending = true;
    MarkScreenDirty(Rect{0, 0, ScreenPixelsWide, ScreenPixelsHigh});
}

bool SdlOpenScreen(const ScreenOptions& options, int* width, int* height) {
    // SDL's threads (the audio device's above all, where the synthesiser loads its instruments)
    // allocate from the program's one heap: a heap of each thread's own would hold on to what
    // the synthesiser frees, apart from everything else.
    mallopt(M_ARENA_MAX, 1);
    if (const char* env = getenv("HANAFUDA_SCREEN"))
        if (!ParseSize(env, width, height))
            fprintf(stderr, "hanafuda: HANAFUDA_SCREEN=%s is not a size like 1024x768; using %dx%d\n", env, *width,
                    *height);
    FixedZoom = options.zoom > 0 ? options.zoom : 0;
    if (const char* env = getenv("HANAFUDA_ZOOM")) {
        int z = atoi(env);
        if (z >= 1 && z <= 16) FixedZoom = z;
        else fprintf(stderr, "hanafuda: HANAFUDA_ZOOM=%s is not a zoom of 1 to 16; fitting the display\n", env);
    }
    // The window surface is written directly; going through an OpenGL texture instead costs
    // milliseconds per update on a software OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "hanafuda: no display can be opened: %s\n", SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to drawing into memory, and the game would run unseen;
    // such a driver is taken only when it was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = getenv("SDL_VIDEODRIVER");
    if (driver && (!strcmp(driver, "offscreen") || !strcmp(driver, "dummy")) && !(asked && *asked)) {
        std::string named;
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
            if (const char* value = getenv(variable); value && *value)
                named += std::string(named.empty() ? "" : " nor ") + variable + "=" + value;
        if (!named.empty()) fprintf(stderr, "hanafuda: the display %s cannot be opened\n", named.c_str());
        else fprintf(stderr, "hanafuda: no display can be opened (DISPLAY or WAYLAND_DISPLAY is not set)\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    CatchDisplayLoss(driver);
    SDL_Rect usable;
    if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        options.fitToDisplay(usable.w, usable.h - TitleBarRoom, width, height);
    ScreenPixelsWide = *width;
    ScreenPixelsHigh = *height;
    FullScreen = options.fullScreen;
    Zoom = FixedZoom ? FixedZoom : DisplayZoom(*width, *height);
    // The window appears when the program first waits, with its first screen drawn.
    Uint32 flags = SDL_WINDOW_HIDDEN | (FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Shown = false;
    OsWindow = SDL_CreateWindow(reinterpret_cast<const char*>(u8"花札"), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                *width * Zoom, *height * Zoom, flags);
    if (!OsWindow) {
        fprintf(stderr, "hanafuda: the game's window cannot be opened: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_StartTextInput();
    Layout();
    return true;
}

void SdlCloseScreen() {
    for (SDL_Cursor*& c : SystemCursors) {
        if (c) SDL_FreeCursor(c);
        c = nullptr;
    }
    ShownCursor = nullptr;
    if (OsWindow) SDL_DestroyWindow(OsWindow);
    OsWindow = nullptr;
    Shown = false;
    ScaledRow = std::vector<uint32_t>();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Whether the window surface holds pixels as the screen does (the alpha byte, if any, unused).
static bool SameLayout(const SDL_Surface* s) {
    return s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888;
}

// One rectangle of the screen into the window surface at `target`, each pixel Zoom × Zoom: a
// screen row is widened straight into the surface (or through one row in another layout),
// then the widened row is copied down to the rows below it.
static void PresentRect(SDL_Surface* s, const Rect& r, uint8_t* target) {
    const int w = r.Width(), h = r.Height(), wide = w * Zoom;
    const size_t rowBytes = size_t(wide) * s->format->BytesPerPixel;
    const bool direct = SameLayout(s);
    if (!direct) ScaledRow.resize(size_t(wide));
    for (int y = 0; y < h; y++) {
        const uint32_t* src = ScreenSurface->pixels + size_t(r.top + y) * ScreenSurface->width + r.left;
        uint8_t* row = target + size_t(y) * Zoom * s->pitch;
        if (direct && Zoom == 1) {
            std::memcpy(row, src, rowBytes);
            continue;
        }
        uint32_t* out = direct ? reinterpret_cast<uint32_t*>(row) : ScaledRow.data();
        if (Zoom == 1) std::copy_n(src, w, out);
        else
            for (int x = 0; x < w; x++) std::fill_n(out + size_t(x) * Zoom, Zoom, src[x]);
        if (!direct)
            SDL_ConvertPixels(wide, 1, SDL_PIXELFORMAT_ARGB8888, out, wide * 4, s->format->format, row, s->pitch);
        for (int k = 1; k < Zoom; k++) std::memcpy(row + size_t(k) * s->pitch, row, rowBytes);
    }
}

void SdlPresent(const Rect* rects, int count) {
    SDL_Surface* s = OsWindow && Shown ? SDL_GetWindowSurface(OsWindow) : nullptr;
    if (!s || !ScreenSurface) return;
    SDL_Rect out[16];
    int n = 0;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int i = 0; i < count; i++) {
        const Rect& r = rects[i];
        int w = r.Width() * Zoom, h = r.Height() * Zoom;
        SDL_Rect d{OffsetX + r.left * Zoom, OffsetY + r.top * Zoom, w, h};
        if (d.x + w > s->w || d.y + h > s->h || w <= 0 || h <= 0) continue;
        PresentRect(s, r,
                    static_cast<uint8_t*>(s->pixels) + size_t(d.y) * s->pitch + size_t(d.x) * s->format->BytesPerPixel);
        if (n < 16) out[n++] = d;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (WholeWindowPending || n == 16) SDL_UpdateWindowSurface(OsWindow);
    else if (n > 0) SDL_UpdateWindowSurfaceRects(OsWindow, out, n);
    WholeWindowPending = false;
}

bool SdlScreenShown() { return Shown; }

// The window is shown with the first screen the program waits on, drawn once: the drawing
// waits (briefly) for the display to say the window is on it, so it need not be drawn again.
void SdlShowScreen() {
    if (!OsWindow || Shown) return;
    SDL_ShowWindow(OsWindow);
    Shown = true;
    Layout();
    SDL_Event ev;
    uint32_t until = TickCount() + 100;
    while (int32_t(until - TickCount()) > 0 && SDL_WaitEventTimeout(&ev, int(int32_t(until - TickCount())))) {
        bool exposed = ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_EXPOSED;
        Handle(ev);
        if (exposed) break;
    }
}

// The keypad is recognised by where its keys sit, so Num Lock does not turn 1 into End.
static unsigned KeypadKey(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return KeyNum1 + unsigned(s - SDL_SCANCODE_KP_1);
    if (s == SDL_SCANCODE_KP_0) return KeyNum0;
    if (s == SDL_SCANCODE_KP_ENTER) return KeyEnter;
    return KeyNone;
}

static unsigned KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return unsigned('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return unsigned('0' + (k - SDLK_0));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return KeyNum1 + unsigned(k - SDLK_KP_1);
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyF1 + unsigned(k - SDLK_F1);
    // clang-format off
    switch (k) {
    case SDLK_KP_0: return KeyNum0;
    case SDLK_BACKSPACE: return KeyBackspace;
    case SDLK_TAB: return KeyTab;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyEnter;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return KeyShift;
    case SDLK_LCTRL: case SDLK_RCTRL: return KeyControl;
    case SDLK_LALT: case SDLK_RALT: return KeyAlt;
    case SDLK_ESCAPE: return KeyEscape;
    case SDLK_SPACE: return KeySpace;
    case SDLK_PAGEUP: return KeyPageUp;
    case SDLK_PAGEDOWN: return KeyPageDown;
    case SDLK_END: return KeyEnd;
    case SDLK_HOME: return KeyHome;
    case SDLK_LEFT: return KeyLeft;
    case SDLK_UP: return KeyUp;
    case SDLK_RIGHT: return KeyRight;
    case SDLK_DOWN: return KeyDown;
    case SDLK_INSERT: return KeyInsert;
    case SDLK_DELETE: return KeyDelete;
    default: return KeyNone;
    }
    // clang-format on
}

static Point ScreenPoint(int x, int y) {
    return Point{std::clamp((x - OffsetX) / Zoom, 0, ScreenPixelsWide - 1),
                 std::clamp((y - OffsetY) / Zoom, 0, ScreenPixelsHigh - 1)};
}

// The OS window's close button asks the program's main window, the first overlapped window
// made, to close; while a modal window holds it, the close is refused like a click on it.
static void CloseRequested() {
    Window* main = FirstOverlappedWin();
    if (!main) {
        PostQuit(0);
    } else if (!IsWinEnabled(main)) {
        SignalRefusal();
        if (Window* modal = PopupToForward(main)) ActivateWin(modal);
    } else {
        PostMsg(main, MsgSysCommand, SysClose);
    }
}

static void Handle(const SDL_Event& ev) {
    InputEvent e;
    e.time = TickCount();
    e.p = PointerNow;
    switch (ev.type) {
    case SDL_QUIT:  // also SDL's news of a terminating signal, which the layer delivers itself
        if (!SessionEnding()) CloseRequested();
        return;
    case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Layout();
        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) MarkScreenDirty(Rect{0, 0, ScreenPixelsWide, ScreenPixelsHigh});
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAllKeys();
        return;
    case SDL_MOUSEMOTION:
        e.kind = InputEvent::MouseMove;
        e.p = ScreenPoint(ev.motion.x, ev.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (ev.button.button != SDL_BUTTON_LEFT) return;
        e.kind = InputEvent::MouseButton;
        e.down = ev.type == SDL_MOUSEBUTTONDOWN;
        e.p = ScreenPoint(ev.button.x, ev.button.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        e.key = KeypadKey(ev.key.keysym.scancode);
        if (e.key == KeyNone) e.key = KeyOf(ev.key.keysym.sym);
        if (e.key == KeyNone) return;
        e.kind = ev.type == SDL_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp;
        break;
    case SDL_TEXTINPUT:
        e.kind = InputEvent::Text;
        e.text = ev.text.text;
        break;
    case SDL_TEXTEDITING:
        e.kind = InputEvent::Composition;
        e.text = ev.edit.text;
        break;
    default: return;
    }
    QueueInput(e);
}

void SdlPump() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) Handle(ev);
}

// Blocks in the OS until an event comes or the time is up; no polling.
void SdlWait(int timeoutMs) {
    SDL_Event ev;
    int got = timeoutMs < 0 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, timeoutMs);
    if (got) Handle(ev);
    SdlPump();
}

void SdlWarpPointer(Point p) {
    if (OsWindow) SDL_WarpMouseInWindow(OsWindow, OffsetX + p.x * Zoom + Zoom / 2, OffsetY + p.y * Zoom + Zoom / 2);
}

static void Show(SDL_Cursor* c) {
    if (c && c != ShownCursor) SDL_SetCursor(c);
    ShownCursor = c;
}

void SdlSetCursor(Cursor* c) {
    if (!c) return;
    if (!c->os || c->osZoom != Zoom) {
        int w = c->image.width * Zoom, h = c->image.height * Zoom;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return;
        for (int y = 0; y < h; y++) {
            uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
            for (int x = 0; x < w; x++) row[x] = c->image.pixels[size_t(y / Zoom) * c->image.width + x / Zoom];
        }
        SDL_Cursor* made = SDL_CreateColorCursor(s, c->hotX * Zoom, c->hotY * Zoom);
        SDL_FreeSurface(s);
        if (!made) return;
        if (c->os) SDL_FreeCursor(static_cast<SDL_Cursor*>(c->os));
        c->os = made;
        c->osZoom = Zoom;
    }
    Show(static_cast<SDL_Cursor*>(c->os));
}

void SdlSetSystemCursor(HitPart part) {
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    // clang-format off
    switch (part) {
    case HitLeft: case HitRight: id = SDL_SYSTEM_CURSOR_SIZEWE; break;
    case HitTop: case HitBottom: id = SDL_SYSTEM_CURSOR_SIZENS; break;
    case HitTopLeft: case HitBottomRight: id = SDL_SYSTEM_CURSOR_SIZENWSE; break;
    case HitTopRight: case HitBottomLeft: id = SDL_SYSTEM_CURSOR_SIZENESW; break;
    default: break;
    }
    // clang-format on
    if (!SystemCursors[id]) SystemCursors[id] = SDL_CreateSystemCursor(id);
    Show(SystemCursors[id]);
}

void SdlToggleFullScreen() {
    FullScreen = !FullScreen;
    if (!FullScreen) Zoom = FixedZoom ? FixedZoom : DisplayZoom(ScreenPixelsWide, ScreenPixelsHigh);
    SDL_SetWindowFullscreen(OsWindow, FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!FullScreen) {
        SDL_SetWindowSize(OsWindow, ScreenPixelsWide * Zoom, ScreenPixelsHigh * Zoom);
        SDL_SetWindowPosition(OsWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    Layout();
}
