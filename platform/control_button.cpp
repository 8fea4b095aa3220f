// The button control: push, default push, automatic radio button, check box, group box and
// owner-drawn button; a push button can show a check mark or a picture.
#include "platform/control_look.h"
#include "platform/control_state.h"
#include "platform/dialog_state.h"
#include "platform/text_walk.h"

namespace {

// What a button keeps between messages. `tracking` and `spaceDown` record a press in progress,
// while `pressed` is only how the button looks, so dragging off it can lift the face without
// ending the press.
struct ButtonState {
    bool checked = false;
    bool pressed = false;   // drawn pushed in
    bool tracking = false;  // the mouse button went down on it
    bool spaceDown = false;
    // Stored just as ControlSetImage hands it over and not freed here, so the bitmap must outlive
    // its use by the button.
    Bitmap* image = nullptr;
};

enum ButtonKind { KindPush, KindRadio, KindCheck, KindGroup, KindOwnerDraw };

ButtonState* StateOf(Window* w) { return ControlStateOf<ButtonState>(w); }

// The first matching bit wins: a style with both ButtonGroupBox and ButtonRadio is a group box.
// ButtonDefault is not looked at, so a default button is still KindPush.
ButtonKind KindOf(Window* w) {
    unsigned s = WinStyle(w);
    if (s & ButtonGroupBox) return KindGroup;
    if (s & ButtonRadio) return KindRadio;
    if (s & ButtonCheckBox) return KindCheck;
    if (s & ButtonOwnerDraw) return KindOwnerDraw;
    return KindPush;
}

const int MarkSize = 13;  // radio circle and check box

void Repaint(Window* w) { InvalidateWin(w, nullptr, true); }

// A push button wears the thick default border while it has the focus, and the default button
// wears it while no other push button has the focus.
bool LooksDefault(Window* w) {
    Window* focus = FocusWin();
    if (focus == w) return true;
    if (!(WinStyle(w) & ButtonDefault)) return false;
    // Only a push button with the same parent takes the border away: with the focus in an edit
    // field, the default button keeps it.
    return !(focus && WinParent(focus) == WinParent(w) && IsPushButton(focus));
}

// Needed whenever a push button gains or loses the focus, because LooksDefault then changes its
// answer for the default button, which gets no message of its own.
void RepaintDefaultButtons(Window* w) {
    Window* order[MaxDialogControls * 2];
    int n = ControlOrder(WinParent(w), order, MaxDialogControls * 2);
    for (int i = 0; i < n; ++i)
        if (IsPushButton(order[i]) && (WinStyle(order[i]) & ButtonDefault)) Repaint(order[i]);
}

void DrawRadioMark(Canvas* c, int x, int y, bool checked) {
    // Rings of a 12-pixel circle: shadow and dark above-left, light and face below-right.
    for (int py = 0; py < 12; ++py)
        for (int px = 0; px < 12; ++px) {
            // Distances are doubled to keep the centre between pixels 5 and 6 in whole numbers: px
            // 0 to 11 gives dx -11 to 11 in steps of 2. The limits are doubled radii squared, so
            // 144, 100 and 64 mean radii 6, 5 and 4. The dot's limit of 20 takes in (3, 3) with 18
            // but not (1, 5) with 26, which makes it 4 by 4 pixels.
            int dx = 2 * px - 11, dy = 2 * py - 11, d2 = dx * dx + dy * dy;
            bool upperLeft = px + py < 11;
            Rgb colour;
            // Pixels outside the circle are not touched, so the background shows at the corners.
            if (d2 >= 144) continue;
            if (d2 >= 100) colour = upperLeft ? ColourShadow : ColourLight;
            else if (d2 >= 64) colour = upperLeft ? ColourDark : ColourFace;
            else colour = checked && d2 < 20 ? ColourDark : ColourField;
            SetPixel(c, x + px, y + py, colour);
        }
}

void DrawCheckBoxMark(Canvas* c, int x, int y, bool checked, bool enabled) {
    Rect box = MakeRect(x, y, MarkSize, MarkSize);
    FillRect(c, box, enabled ? ColourField : ColourFace);
    DrawSunkenEdge(c, box);
    // The offset of 2 puts the tick on columns 3 to 9 and rows 4 to 10 of the 13-pixel box, clear
    // of the two-pixel edge on each side.
    if (checked) DrawCheckMark(c, x + 2, y + 2, enabled ? ColourDark : ColourShadow);
}

const unsigned LabelFlags = TextSingleLine | TextVCentre | TextMnemonic;

void PaintGroupBox(Window* w, Canvas* c, const Rect& r) {
    int lh = FontLineHeight(), cw = FontCharWidth();
    // The frame starts half a line down so that its top edge runs behind the middle of the
    // caption. It has to come first, as the caption's fill then cuts the gap in it.
    DrawEtchedFrame(c, Rect{r.left, r.top + lh / 2, r.right, r.bottom});
    const char* text = WinText(w);
    if (text && *text) {
        // One cell more than the text leaves half a cell free on each side: with 8-pixel cells and
        // a two-cell caption the gap is 8 to 32 and the text 12 to 28.
        Rect label = MakeRect(cw, 0, (LabelCells(text) + 1) * cw, lh);
        FillRect(c, label, ColourFace);
        DrawLabel(c, Rect{label.left + cw / 2, 0, label.right, lh}, text, LabelFlags, IsWinEnabled(w));
    }
}

void PaintMarkedButton(Window* w, Canvas* c, const Rect& r, ButtonKind kind, ButtonState* s) {
    bool enabled = IsWinEnabled(w);
    int y = (r.Height() - MarkSize) / 2;
    if (kind == KindRadio) DrawRadioMark(c, 0, y, s->checked);
    else DrawCheckBoxMark(c, 0, y, s->checked, enabled);
    const char* text = WinText(w);
    Rect label{MarkSize + 5, 0, r.right, r.bottom};
    DrawLabel(c, label, text, LabelFlags, enabled);
    if (FocusWin() == w && text && *text) {
        int width = LabelCells(text) * FontCharWidth();
        int ink = FontLineHeight() - FontLeading();  // the focus hugs the glyphs, not the leading
        int top = CentredLineTop(r.Height());
        Rect focus{label.left - 2, top - 1, label.left + width + 2, top + ink + 1};
        // Intersecting moves the sides in rather than losing them: a label too long for the
        // control still gets a right edge.
        DrawFocusRect(c, IntersectRects(focus, r));
    }
}

void PaintPushButton(Window* w, Canvas* c, const Rect& r, ButtonState* s) {
    FillRect(c, r, ColourFace);
    Rect inner = r;
    // The default border takes one pixel on every side, and the edge, content and focus rectangle
    // all move inwards with it.
    if (LooksDefault(w)) {
        FrameRect(c, r, ColourDark);
        inner = Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    int shift = s->pressed ? 1 : 0;
    if (s->pressed) DrawPressedEdge(c, inner);
    else DrawRaisedEdge(c, inner);
    // The 2 pixels are the thickness of the edge. Only the content shifts when pressed; the edge
    // and the focus rectangle are placed from `inner` and stay put.
    Rect content = OffsetRect(Rect{inner.left + 2, inner.top + 2, inner.right - 2, inner.bottom - 2}, shift, shift);
    const char* text = WinText(w);
    bool hasText = text && *text;
    if (s->image) {
        int x = hasText ? content.left + 2 : (content.left + content.right - s->image->width) / 2;
        DrawBitmap(c, s->image, x, (content.top + content.bottom - s->image->height) / 2, true);
        // The label is centred in what the picture leaves: with content.left at 4 and a 16-pixel
        // picture, x is 6 and the text area starts at 22. A check mark moves along with it.
        if (hasText) content.left = x + s->image->width;
    }
    if (s->checked) DrawCheckMark(c, content.left + 3, (content.top + content.bottom - 9) / 2, ColourDark);
    DrawLabel(c, content, text, LabelFlags | TextCentre, IsWinEnabled(w));
    if (FocusWin() == w) DrawFocusRect(c, Rect{inner.left + 3, inner.top + 3, inner.right - 3, inner.bottom - 3});
}

void PaintOwnerDrawn(Window* w, Canvas* c, const Rect& r, ButtonState* s) {
    DrawItem item;
    item.id = WinId(w);
    item.control = w;
    item.canvas = c;
    item.area = r;
    item.pressed = s->pressed;
    item.focused = FocusWin() == w;
    Window* parent = WinParent(w);
    // The parent draws during this call, so `item` can live on the stack and its address must not
    // be kept. Without a parent, or when the answer is 0, the button becomes a plain face.
    if (!parent || !SendMsg(parent, MsgDrawItem, WParam(item.id), LParam(&item))) FillRect(c, r, ColourFace);
}

void Paint(Window* w) {
    PaintInfo info;
    Canvas* c = BeginPaint(w, &info);
    if (!c) return;
    ButtonState* s = StateOf(w);
    Rect r = ClientRect(w);
    switch (KindOf(w)) {
    case KindGroup: PaintGroupBox(w, c, r); break;
    case KindRadio: PaintMarkedButton(w, c, r, KindRadio, s); break;
    case KindCheck: PaintMarkedButton(w, c, r, KindCheck, s); break;
    case KindOwnerDraw: PaintOwnerDrawn(w, c, r, s); break;
    case KindPush: PaintPushButton(w, c, r, s); break;
    }
    EndPaint(w, &info);
}

// What a click does: radio buttons check themselves and clear the rest of their group, check
// boxes toggle; then the parent hears of it.
void Click(Window* w) {
    ButtonState* s = StateOf(w);
    ButtonKind kind = KindOf(w);
    if (kind == KindGroup) return;
    if (kind == KindRadio) {
        Window* group[MaxDialogControls];
        int n = RadioGroup(w, group, MaxDialogControls);
        // The others are cleared by message, so each one repaints itself only if it was checked.
        // ControlSetCheck neither clears a group nor notifies the parent, so this cannot start
        // another round.
        for (int i = 0; i < n; ++i)
            if (group[i] != w) SendMsg(group[i], ControlSetCheck, 0);
        s->checked = true;
        Repaint(w);
    } else if (kind == KindCheck) {
        s->checked = !s->checked;
        Repaint(w);
    }
    // Comes last so that a parent asking for ControlGetCheck in its handler gets the new state.
    NotifyParent(w, NotifyClicked);
}

void SetPressed(Window* w, bool pressed) {
    ButtonState* s = StateOf(w);
    // Mouse moves and repeated key-downs call this over and over; without the test each would
    // cause a repaint.
    if (s->pressed == pressed) return;
    s->pressed = pressed;
    Repaint(w);
}

}  // namespace

LResult ButtonProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (KeepControlState<ButtonState>(w, msg)) return 0;
    ButtonState* s = StateOf(w);
    // Messages KeepControlState takes stop above. A window without a state gets default handling,
    // so the cases below can use `s` unchecked.
    if (!s) return DefaultWindowProc(w, msg, wp, lp);
    switch (msg) {
    case MsgPaint: Paint(w); return 0;
    case MsgLButtonDown:
    case MsgLButtonDoubleClick:
        if (KindOf(w) == KindGroup) return 0;
        SetFocusWin(w);
        // With the capture, moves and the button's release still arrive when the pointer has left
        // the button.
        SetCaptureWin(w);
        s->tracking = true;
        SetPressed(w, true);
        return 0;
    case MsgMouseMove:
        if (s->tracking) SetPressed(w, ClientRect(w).Contains(Point{LowHalf(lp), HighHalf(lp)}));
        return 0;
    case MsgLButtonUp: {
        if (!s->tracking) return 0;
        // Read before anything else, since SetPressed clears it, as would a MsgCaptureLost during
        // the release. Letting go outside the button leaves it false, and no click follows.
        bool clicked = s->pressed;
        s->tracking = false;
        ReleaseCaptureWin();
        SetPressed(w, false);
        if (clicked) Click(w);
        return 0;
    }
    case MsgCaptureLost:
        s->tracking = false;
        SetPressed(w, false);
        return 0;
    case MsgKeyDown:
        if (wp == KeySpace && KindOf(w) != KindGroup) {
            s->spaceDown = true;
            SetPressed(w, true);
        }
        return 0;
    case MsgKeyUp:
        // The click waits for the key to come up, so holding space clicks once. `spaceDown` keeps
        // out a space that was pressed while another control had the focus.
        if (wp == KeySpace && s->spaceDown) {
            s->spaceDown = false;
            SetPressed(w, false);
            Click(w);
        }
        return 0;
    case MsgSetFocus:
    case MsgKillFocus:
        if (msg == MsgSetFocus) NoteControlFocus(w);
        else s->spaceDown = false;
        Repaint(w);
        if (IsPushButton(w)) RepaintDefaultButtons(w);
        return 0;
    case ControlSetCheck:
        if (s->checked != (wp != 0)) {
            s->checked = wp != 0;
            Repaint(w);
        }
        return 0;
    case ControlGetCheck: return s->checked ? 1 : 0;
    case ControlSetImage:
        s->image = reinterpret_cast<Bitmap*>(lp);
        Repaint(w);
        return 0;
    case ControlTextChanged: Repaint(w); return 0;
    // Runs the same action as a user's click, parent notification included, but without moving the
    // focus or showing the button pushed in.
    case ControlClick: Click(w); return 0;
    case ControlWantsKey: return 0;
    default: return DefaultWindowProc(w, msg, wp, lp);
    }
}
