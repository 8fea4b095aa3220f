// Windows, window classes and the message queue of the windowing layer.
//
// One OS window is the screen; every window of the program lives inside it. A window has an
// outer rectangle (frame, caption, menu bar) and a client rectangle inside it, both kept in
// screen coordinates by the layer. Each window owns an off-screen surface for its content; the
// screen is composed from the surfaces in z-order, so moving a window never asks the windows
// below it to paint again.
#pragma once
#include <cstddef>
#include <cstdint>
#include "platform/geometry.h"
#include "platform/keys.h"

struct Window;        // opaque
struct Bitmap;        // platform/canvas.h
struct Cursor;        // platform/canvas.h
struct MenuTemplate;  // platform/menu.h

using WParam = uintptr_t;
using LParam = intptr_t;
using LResult = intptr_t;
using WindowProc = LResult (*)(Window* w, unsigned msg, WParam wp, LParam lp);

// Two signed 16-bit halves in one LParam (sizes, mouse positions).
inline LParam PackLParam(int lo, int hi) { return LParam(uint32_t(uint16_t(lo)) | (uint32_t(uint16_t(hi)) << 16)); }
inline int LowHalf(LParam lp) { return int16_t(uint16_t(uintptr_t(lp) & 0xFFFF)); }
inline int HighHalf(LParam lp) { return int16_t(uint16_t((uintptr_t(lp) >> 16) & 0xFFFF)); }

// clang-format off
enum Message : unsigned {
    MsgNull = 0,
    MsgCreate,            // lp = the createParam of CreateWin
    MsgDestroy,
    MsgMove,              // lp = PackLParam(client left, client top) in screen (top-level) or parent client coords
    MsgSize,              // wp = SizeRestored/SizeMinimised/SizeMaximised, lp = PackLParam(client w, client h)
    MsgPaint,             // call BeginPaint/EndPaint
    MsgEraseBackground,   // wp = Canvas*; return 1 when erased. The default fills with the class brush.
    MsgClose,             // the close box or system-menu close; the default destroys the window
    MsgQuit,              // never dispatched: GetMsg returns false; wp = exit code
    MsgKeyDown,           // wp = Key
    MsgKeyUp,             // wp = Key
    MsgChar,              // wp = one CP932 character: a byte, or lead byte << 8 | trail byte
    MsgTextComposition,   // lp = const char* CP932 text being composed by the input method ("" ends it)
    MsgMouseMove,         // lp = PackLParam(client x, y)
    MsgLButtonDown,       // lp = PackLParam(client x, y)
    MsgLButtonUp,
    MsgLButtonDoubleClick,// only for classes with ClassDoubleClicks; otherwise a second MsgLButtonDown
    MsgTimer,             // wp = timer id
    MsgCommand,           // wp = PackCommand(id, notification), lp = (LParam)control window or 0 for menus
    MsgSysCommand,        // wp = SysMove, SysSize, SysMinimise, SysRestore, SysClose, SysKeyMenu
    MsgSetFocus,
    MsgKillFocus,         // wp = (WParam)window receiving the focus, or 0
    MsgActivate,          // wp = 1 activated, 0 deactivated
    MsgShowWindow,        // wp = 1 shown, 0 hidden
    MsgCaptureLost,
    MsgSetCursor,         // the pointer is over the window; the default sets the class cursor
    MsgNonClientHitTest,  // internal use of the layer
    MsgEndSession,        // the session ends (SIGTERM, SIGHUP, SIGINT) and the program with it; the default destroys the window
    MsgMouseLeave,        // the pointer has left the client area it was over (or that window stopped taking the mouse)
    // Dialog and control messages (platform/dialog.h)
    MsgInitDialog,        // wp = (WParam)control with the first focus, lp = the dialog's init value
    MsgHScroll,           // wp = PackCommand(ScrollAction, thumb position), lp = (LParam)scroll bar
    MsgDrawItem,          // wp = control id, lp = (LParam)const DrawItem*
    MsgControlFirst = 0x100,  // messages to controls, defined in platform/dialog.h
    MsgUser = 0x400,          // the program's own messages
};
// clang-format on

inline WParam PackCommand(int id, int notification) {
    return WParam(uint32_t(uint16_t(id)) | (uint32_t(uint16_t(notification)) << 16));
}
inline int CommandId(WParam wp) { return int(wp & 0xFFFF); }
inline int CommandNotification(WParam wp) { return int((wp >> 16) & 0xFFFF); }

enum SizeType : unsigned { SizeRestored = 0, SizeMinimised = 1, SizeMaximised = 2 };
enum SysCommand : unsigned { SysMove = 1, SysSize, SysMinimise, SysRestore, SysClose, SysKeyMenu };

// Class styles.
// clang-format off
enum : unsigned {
    ClassRedrawOnSize = 1,   // the whole window is invalidated when its size changes
    ClassDoubleClicks = 2,   // receives MsgLButtonDoubleClick
};
// clang-format on

struct WindowClass {
    const char* name = nullptr;  // compared case-insensitively
    WindowProc proc = nullptr;
    unsigned style = 0;
    Cursor* cursor = nullptr;            // null: the pointer shape is left as it is
    bool hollowBackground = false;       // true: erasing leaves the surface untouched
    Rgb background{255, 255, 255};       // the class brush
    const MenuTemplate* menu = nullptr;  // menu bar of overlapped windows of this class
    Bitmap* icon = nullptr;              // shown in the caption and the task bar
};
bool RegisterWindowClass(const WindowClass& wc);

// Window styles.
// clang-format off
enum : unsigned {
    StyleChild = 1u << 0,
    StylePopup = 1u << 1,         // owned top-level window
    StyleOverlapped = 1u << 2,    // top-level window with a frame
    StyleCaption = 1u << 3,
    StyleSysMenu = 1u << 4,       // the system menu box and close box in the caption
    StyleMinimiseBox = 1u << 5,
    StyleSizingBorder = 1u << 6,  // a thick border the user drags to resize; BorderWidth otherwise
    StyleBorder = 1u << 7,        // a thin one-pixel border
    StyleDialogFrame = 1u << 8,   // DialogFrameWidth × DialogFrameHeight frame, not resizable
    StyleVisible = 1u << 9,
    StyleDisabled = 1u << 10,
    StyleClipSiblings = 1u << 11, // children always clip their siblings here; kept for clarity
    StyleTabStop = 1u << 12,      // controls: reached by Tab
    StyleGroup = 1u << 13,        // controls: starts a group (radio buttons)
    StyleControlBase = 1u << 16,  // bits from here on belong to the control class (dialog.h)
};
// clang-format on

// Creates a window. `parent` is the parent of a child, the owner of a pop-up or overlapped
// window, or null. For children x, y are in the parent's client coordinates; otherwise in
// screen coordinates. w and h are the outer size. MsgCreate is sent before CreateWin returns,
// then MsgSize and MsgMove with the first size and place; a window procedure that answers
// MsgCreate with -1 makes creation fail (null is returned, and no MsgDestroy is sent).
Window* CreateWin(const char* className, const char* text, unsigned style, int x, int y, int w, int h, Window* parent,
                  int id, LParam createParam = 0);
// Destroys the window, its children and the windows it owns (they first, each with MsgDestroy).
void DestroyWin(Window* w);
bool IsWin(Window* w);  // still alive

// Moves and sizes the outer rectangle (same coordinates as CreateWin); sends MsgMove and MsgSize
// as they change. With repaint, the window is invalidated with erase.
void MoveWin(Window* w, int x, int y, int width, int height, bool repaint = true);
void SetWinPos(Window* w, int x, int y);  // moves without sizing
void ShowWin(Window* w, bool show);
bool IsWinVisible(Window* w);  // its own flag
bool IsWinShown(Window* w);    // it and every ancestor visible, and not minimised
void MinimiseWin(Window* w);   // top-level windows: to the task bar; owned windows hide with it
void RestoreWin(Window* w);
bool IsMinimised(Window* w);
void BringToTop(Window* w);  // top of its siblings (top-level: owned windows stay above their owner)
void EnableWin(Window* w, bool enable);
bool IsWinEnabled(Window* w);

Window* WinParent(Window* w);
Window* WinOwner(Window* w);
int WinId(Window* w);
Window* ChildById(Window* parent, int id);
unsigned WinStyle(Window* w);
const char* WinClassName(Window* w);
// Children of a window from the top of the z-order down; returns how many there are.
int ListChildren(Window* parent, Window** out, int max);

void SetWinText(Window* w, const char* cp932);  // the caption repaints
const char* WinText(Window* w);
// The pixels a window's caption bar has for its text (0 without a caption); a longer caption is cut.
int CaptionTextWidth(Window* w);

void SetWinUserData(Window* w, LParam data);
LParam WinUserData(Window* w);

Rect WinRect(Window* w);     // outer rectangle, screen coordinates
Rect ClientRect(Window* w);  // (0, 0, width, height) of the client area
Point ClientToScreen(Window* w, Point p);
Point ScreenToClient(Window* w, Point p);
// The outer rectangle in the coordinates MoveWin takes (parent client for children, else screen).
Rect WinPlacement(Window* w);

// Focus, activation and capture.
Window* SetFocusWin(Window* w);  // returns the window that had it
Window* FocusWin();
Window* ActiveWin();  // top-level window that has or contains the focus
void SetCaptureWin(Window* w);
void ReleaseCaptureWin();
Window* CaptureWin();

// Painting. Invalidating marks an area to paint at the next MsgPaint; UpdateWin paints it now
// and puts the result on the screen at once.
void InvalidateWin(Window* w, const Rect* clientArea, bool erase);
void UpdateWin(Window* w);
struct Canvas;  // platform/canvas.h
struct PaintInfo {
    Canvas* canvas = nullptr;
    Rect area;           // client coordinates of the invalid area
    bool erase = false;  // the background still needs erasing (MsgEraseBackground answered 0)
};
// Erases the invalid area (MsgEraseBackground) when asked, clips the canvas to it and validates it.
Canvas* BeginPaint(Window* w, PaintInfo* info);
void EndPaint(Window* w, PaintInfo* info);
// A number that changes whenever the window's pixels are made anew (as at a resize), so that
// a painter can tell a fresh surface from one that still holds what it painted.
unsigned WinSurfaceSerial(Window* w);
// A canvas on the client area outside of MsgPaint; drawing on it shows at the next update.
Canvas* WinCanvas(Window* w);
void ReleaseWinCanvas(Window* w, Canvas* c);

// Messages.
struct Msg {
    Window* window = nullptr;
    unsigned message = 0;
    WParam wp = 0;
    LParam lp = 0;
    uint32_t time = 0;
    Point pointer;  // screen position of the pointer when the message was made
};
LResult SendMsg(Window* w, unsigned msg, WParam wp = 0, LParam lp = 0);
bool PostMsg(Window* w, unsigned msg, WParam wp = 0, LParam lp = 0);
void PostQuit(int code);
// Waits for the next message (blocking, no CPU while idle). False when it is MsgQuit.
bool GetMsg(Msg* m);
// Takes (remove) or looks at the next message without waiting. False when there is none.
bool PeekMsg(Msg* m, bool remove);
// True from the first terminating signal on (a logout, a shutdown, a hang-up): the program is
// ending, and nothing should wait any more (pauses are skipped, message boxes answer at once).
bool SessionEnding();
// Waits until a message is there to be taken, without taking it and without the idle hook:
// headless, the clock goes on to the next timer or the end of the playing sound.
void WaitMsg();
// Printable characters arrive as MsgChar from the text input (the OS's or InjectText), so this
// only adds MsgChar for the key-downs of Enter, Tab, Backspace and Escape, right after them.
void TranslateMsg(const Msg& m);
LResult DispatchMsg(const Msg& m);
LResult DefaultWindowProc(Window* w, unsigned msg, WParam wp, LParam lp);

// Window timers: MsgTimer to w every `ms` milliseconds of the layer's clock. False when no more
// timers can be made (the layer allows 32).
bool SetTimerWin(Window* w, unsigned id, uint32_t ms);
void KillTimerWin(Window* w, unsigned id);

// The mouse pointer, in screen coordinates. Setting it really moves the OS pointer.
Point PointerPos();
void SetPointerPos(Point p);

// Metrics of the screen and the window frames, fixed for the run.
// clang-format off
enum Metric {
    MetricScreenWidth, MetricScreenHeight,
    MetricBorderWidth, MetricBorderHeight,            // thin border of a frame
    MetricSizingBorderWidth, MetricSizingBorderHeight,
    MetricCaptionHeight, MetricMenuHeight,
    MetricDialogFrameWidth, MetricDialogFrameHeight,
    MetricIconWidth, MetricIconHeight,
    MetricTaskBarHeight,
};
// clang-format on
int GetMetric(Metric m);
// The rectangle of the screen that windows may use: the screen without the task bar strip.
Rect WorkArea();

// Beeps like a desktop does on a refused action (a click on a disabled window).
void SignalRefusal();
