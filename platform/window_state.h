// Inside the layer only: what a window is, the window table, and the helpers the window files share.
#pragma once
#include <string>
#include <vector>
#include "platform/window.h"

struct Bitmap;

// At most this many windows exist at once; the game needs about two hundred with its dialogs.
constexpr int MaxWindows = 1024;

struct Window {
    bool alive = false;
    bool destroying = false;
    bool createFailed = false;
    unsigned createOrder = 0;  // windows made earlier have smaller numbers
    int classIndex = -1;
    std::string text;  // CP932
    unsigned style = 0;
    Window* parent = nullptr;  // children only
    Window* owner = nullptr;   // owned top-level windows only
    int id = 0;
    LParam userData = 0;
    Rect rect;    // outer rectangle, screen coordinates
    Rect client;  // client rectangle, screen coordinates
    bool minimised = false;
    unsigned minimiseOrder = 0;     // orders the task bar buttons
    std::vector<Window*> children;  // bottom of the z-order first
    Bitmap* surface = nullptr;      // outer size: frame, caption, menu bar and client area
    unsigned surfaceSerial = 0;     // a new number whenever the surface is made anew
    bool frameUnset = false;        // the frame's pixels on the surface are not written yet
    // What the frame painted last on this surface was drawn from; see PaintFrame.
    struct FrameLook {
        unsigned surface = 0;  // the surface's number; 0: none painted yet
        unsigned text = 0;     // the window's textSerial
        int pressedBox = 0;
        bool active = false;
        bool operator==(const FrameLook&) const = default;
    } frameShown;
    unsigned textSerial = 0;  // counts the changes of `text`
    Rect invalid;             // client coordinates; empty when valid
    bool eraseNeeded = false;
    bool frameDirty = false;      // the frame needs painting into the surface
    bool paintBelow = false;      // a descendant may have a frame or an area to paint (see NotePaintBelow)
    Window* lastFocus = nullptr;  // top-level windows: the window that had the focus inside it
    int paints = 0;               // BeginPaint calls so far
    int pressedBox = 0;           // the caption box held down with the mouse (a HitPart), or 0
};

// The table of windows and the top-level z-order (bottom first).
extern Window WindowTable[MaxWindows];
extern std::vector<Window*> TopLevels;

// IsWin, inline for the layer's own paths that ask it at every step.
inline bool LiveWin(const Window* w) { return w && w >= WindowTable && w < WindowTable + MaxWindows && w->alive; }

// The screen size in logical pixels (the metrics of the screen).
extern int ScreenPixelsWide, ScreenPixelsHigh;

// Classes.
const WindowClass* ClassOf(const Window* w);

// Tree helpers.
bool IsChild(const Window* w);                             // a child window (drawn inside its parent)
Window* TopLevelOf(Window* w);                             // w or its outermost parent
bool IsAncestor(const Window* ancestor, const Window* w);  // w lies inside ancestor (or is it)
bool OwnerMinimised(const Window* w);                      // some owner up the chain is minimised
std::vector<Window*>& SiblingsOf(Window* w);               // its parent's children or the top-level list
Window* FirstOverlappedWin();                              // the program's main window, or null

// Terminating signals (stop_signals.cpp): caught while the screen is open.
void CatchStopSignals();
void ReleaseStopSignals();
void DeliverStopSignal();  // the first caught signal becomes MsgEndSession

// Geometry: the frame of a window given its style, and the screen rectangles of a subtree.
struct FrameInsets {
    int left = 0, top = 0, right = 0, bottom = 0;  // top includes the caption and the menu bar
    int border = 0;                                // thickness of the border itself
    int caption = 0;                               // caption strip height (0: none)
    int menu = 0;                                  // menu bar strip height (0: none)
};
FrameInsets FrameOf(Window* w);
// Recomputes the client rectangle of w and the screen rectangles of its descendants after
// w->rect changed by (dx, dy) or its frame changed.
void UpdateSubtreeRects(Window* w, int dx, int dy);
// The part of the screen where w can be seen through its ancestors' client areas (empty when
// hidden), for marking the screen dirty.
Rect VisibleScreenRect(Window* w);

// Painting and composition.
void MarkScreenDirty(const Rect& screen);
void MarkWindowDirty(Window* w);  // its visible screen area
void MarkFrameDirty(Window* w);
// w has a frame or an area to paint, or was shown with some in its tree: its ancestors learn
// that there is painting below them, so that the walks need not look into clean subtrees.
void NotePaintBelow(Window* w);
// Whether w itself, or something below it, may have a frame or an area to paint.
inline bool NeedsPaintHereOrBelow(const Window* w) { return w->frameDirty || !w->invalid.Empty() || w->paintBelow; }
void PaintFrame(Window* w);    // frame, caption and menu bar into the surface
Window* NextWindowToPaint();   // a shown window with an invalid area, or null
void PaintFramesNow();         // paints every dirty frame
void PaintTreeNow(Window* w);  // w and its shown descendants: frames and MsgPaint
void ComposeDirtyAreas();      // recomposes and presents the dirty parts of an OS screen
void ComposeScreenNow();       // paints the dirty frames and recomposes, on any screen
void ComposeAtIdle();          // the program waits: shows the OS window, composes
bool OsScreenShown();          // the OS window is open and shown
void ShowOsScreen();           // shows the OS window with its first screen (once)
// Surfaces are at most this many pixels each way; a larger window shows only that much.
constexpr int MaxSurfaceSize = 4096;
// A new surface for w, numbered; it reads as black (transparent for a hollow class) before
// anything is drawn on it, though its pixels are only written when first drawn or read.
Bitmap* CreateSurface(Window* w, int width, int height);
void SettleFrame(Window* w);  // a frame never painted gets its black before it is read
void ResizeSurface(Window* w, int width, int height, bool keepContent);
void ValidateWin(Window* w);

// Focus, activation and capture upkeep.
void ActivateWin(Window* w);          // top-level window: brings it forward and activates it
void ForgetWindow(Window* w);         // focus, activation and capture leave a dying window
void FocusLeavesHidden(Window* w);    // w was hidden or minimised: focus and activation move
Window* PopupToForward(Window* top);  // the enabled window a disabled top-level's click goes to
bool ClickAllowed(Window* w);         // w and its top-level window are enabled

// Messages and timers.
void DropMessagesFor(Window* w);
void KillTimersOf(Window* w);
bool NextTimerDue(uint32_t* due);        // the earliest due time of any timer
bool TakeDueTimer(Msg* m, bool remove);  // a MsgTimer for a due timer; taking it reschedules it

// Input, converted to messages when taken from the raw queue.
struct InputEvent {
    enum Kind { MouseMove, MouseButton, KeyDown, KeyUp, Text, Composition } kind = MouseMove;
    Point p;
    bool down = false;
    unsigned key = 0;
    std::string text;  // UTF-8
    uint32_t time = 0;
};
void QueueInput(const InputEvent& e);
bool TakeInput(InputEvent* e);
void DropAllInput();
// Turns a raw event into zero or more messages, appended to the input message queue.
void ConvertMouse(const InputEvent& e);
void ConvertKey(const InputEvent& e);
void ConvertText(const InputEvent& e);
void PushInputMsg(Window* w, unsigned msg, WParam wp, LParam lp, uint32_t time);
extern Point PointerNow;        // where the pointer is, as far as the layer knows
extern Point PointerAtMessage;  // where it was when the current input event was made

// Hit testing (the MsgNonClientHitTest answers).
// clang-format off
enum HitPart : int {
    HitNowhere = 0, HitClient, HitCaption, HitMenuBar, HitMinimiseBox, HitCloseBox, HitSysMenuBox,
    HitLeft, HitRight, HitTop, HitBottom, HitTopLeft, HitTopRight, HitBottomLeft, HitBottomRight,
    HitBorder,
};
// clang-format on
HitPart FrameHitTest(Window* w, Point screen);
Rect CaptionBoxRect(Window* w, HitPart box);  // screen rectangle of a caption box, empty when none
Window* WindowAt(Point screen);               // deepest shown window under the point

// Moving and sizing windows by mouse or keyboard.
bool TrackingActive();
bool TrackMouse(const InputEvent& e);  // true when the event was taken by the tracking
bool TrackKey(const InputEvent& e);
void StartMouseTracking(Window* w, HitPart part, Point screen);
void StartKeyboardTracking(Window* w, bool size);
void StopTracking(Window* w);  // ends any tracking of w (it is going away)

// The OS cursor, and what the tests look at.
extern Cursor* CurrentCursor;  // the class cursor last set
extern int RefusalCount;       // clicks refused so far
bool RefusalBeepSounding();    // the beep of a refused click holds an audio device
void SetOsCursor(Cursor* c);
void SetOsSystemCursor(HitPart part);  // arrows for the frame parts

// Task bar.
Rect TaskBarRect();
void MarkTaskBarDirty();
void ComposeTaskBar(Bitmap* screen, const Rect& area);
Window* TaskBarButtonAt(Point screen);

// The screen: bitmap and backend.
extern Bitmap* ScreenSurface;
extern Rgb DesktopColour;
bool ScreenOpen();
void PresentRects(const Rect* rects, int count);  // puts composed areas on the OS window
// Waits for input or until `timeoutMs` passed (-1: no limit), feeding raw input. False in
// headless mode, where waiting is not possible.
bool WaitForEvents(int timeoutMs);
void PumpOsEvents();  // takes what the OS has queued, without waiting
void WarpOsPointer(Point screen);
