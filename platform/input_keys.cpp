// Keyboard and text input to messages: keys to the focus window, the menu bar keys, the
// layer's own full-screen key, and text from the input method as CP932 characters.
#include <string>
#include "platform/cp932.h"
#include "platform/menu_bar.h"
#include "platform/window_state.h"

void ToggleFullScreen();

static bool Held[256];
static bool AltAlone = false;  // Alt went down and nothing else since

bool IsKeyHeld(unsigned key) { return key < 256 && Held[key]; }

void ReleaseAllKeys() {
    for (bool& h : Held) h = false;
    AltAlone = false;
}

static Window* KeyTarget() {
    Window* w = FocusWin();
    if (!w) w = ActiveWin();
    return w && ClickAllowed(w) ? w : nullptr;
}

// A window without a menu bar (a pop-up kept beside the main window, its child windows) opens
// the menu of the nearest owner that has one, while that owner takes input.
static bool MenuKey(unsigned key, bool altHeld) {
    Window* a = ActiveWin();
    if (!a || !IsWinEnabled(a)) return false;
    while (a && !HasMenuBar(a)) a = a->owner;
    return a && IsWinEnabled(a) && MenuBarKey(a, key, altHeld);
}

void ConvertKey(const InputEvent& e) {
    bool down = e.kind == InputEvent::KeyDown;
    if (e.key < 256) Held[e.key] = down;
    PointerAtMessage = e.p;
    if (TrackKey(e)) return;
    if (down) {
        AltAlone = e.key == KeyAlt;
        if (e.key == KeyF11) {
            ToggleFullScreen();
            return;
        }
        Window* active = ActiveWin();
        if (e.key == KeyF4 && Held[KeyAlt] && active && (active->style & StyleSysMenu) && IsWinEnabled(active)) {
            PostMsg(active, MsgSysCommand, SysClose);
            return;
        }
        bool letter = (e.key >= 'A' && e.key <= 'Z') || (e.key >= '0' && e.key <= '9');
        if ((e.key == KeyF10 || (letter && Held[KeyAlt])) && MenuKey(e.key, Held[KeyAlt])) return;
    } else if (e.key == KeyAlt && AltAlone) {
        AltAlone = false;
        if (MenuKey(KeyAlt, false)) return;
    } else if (e.key == KeyF11 || (e.key == KeyF4 && Held[KeyAlt])) {
        return;
    }
    if (Window* w = KeyTarget()) PushInputMsg(w, down ? MsgKeyDown : MsgKeyUp, e.key, 0, e.time);
}

// Text being composed is kept here until the next composition replaces it, so the pointer in
// MsgTextComposition stays good while the message waits in the queue.
static std::string ComposingText[4];
static int ComposingSlot = 0;

void ConvertText(const InputEvent& e) {
    PointerAtMessage = e.p;
    Window* w = KeyTarget();
    if (!w) return;
    std::string cp = Utf8ToCp932Dropping(e.text);
    if (e.kind == InputEvent::Composition) {
        ComposingSlot = (ComposingSlot + 1) % 4;
        ComposingText[ComposingSlot] = cp;
        PushInputMsg(w, MsgTextComposition, 0, LParam(ComposingText[ComposingSlot].c_str()), e.time);
        return;
    }
    for (size_t i = 0; i < cp.size();) {
        int n = Cp932CharLength(cp.data() + i, cp.size() - i) == 2 ? 2 : 1;
        unsigned code = (unsigned char)cp[i];
        if (n == 2) code = code << 8 | (unsigned char)cp[i + 1];
        PushInputMsg(w, MsgChar, code, 0, e.time);
        i += n;
    }
}
