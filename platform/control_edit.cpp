// The single-line edit field: a byte limit that counts a double-byte character as two and never
// splits one, a caret, a selection, the editing keys, and text from the input method.
#include <algorithm>
#include <string>
#include "platform/control_look.h"
#include "platform/control_state.h"
#include "platform/dialog_state.h"
#include "platform/text_walk.h"

namespace {

const int DefaultLimit = 32767;
const int TextInset = 4;  // from the left edge of the field to the first character

// Caret, anchor and scroll are byte offsets into the window's own text, which is not kept here.
// Whatever changes the text or an offset has to bring them back onto character boundaries, which
// Normalise does.
struct EditState {
    int limit = DefaultLimit;
    int caret = 0;  // byte offset; the selection runs between anchor and caret
    int anchor = 0;
    int scroll = 0;  // first byte shown
    bool dragging = false;
    std::string composition;  // text the input method is composing, shown at the caret
};

EditState* StateOf(Window* w) { return ControlStateOf<EditState>(w); }
// Hands out a copy, with a missing text read as empty, so a caller can edit it freely and nothing
// changes until SetText stores it.
std::string TextOf(Window* w) { return WinText(w) ? WinText(w) : ""; }
void Repaint(Window* w) { InvalidateWin(w, nullptr, true); }

// Caret, anchor and scroll on character boundaries inside the text.
void Normalise(Window* w, EditState* s) {
    std::string text = TextOf(w);
    s->caret = SnapToCharStart(text, std::max(0, s->caret));
    s->anchor = SnapToCharStart(text, std::max(0, s->anchor));
    // Comes after the caret is snapped, because the caret in its final place is the upper bound
    // for scroll.
    s->scroll = SnapToCharStart(text, std::max(0, std::min(s->scroll, s->caret)));
}

// One cell holds one byte, so a double-byte character takes two. With 8-pixel characters and a
// client width of 100, (100 - 8) / 8 gives 11 cells.
int VisibleCells(Window* w) {
    return std::max(1, (ClientRect(w).Width() - 2 * TextInset) / std::max(1, FontCharWidth()));
}

// Scrolls so that the caret (and the composition after it) can be seen.
void KeepCaretVisible(Window* w, EditState* s) {
    std::string text = TextOf(w);
    int cells = VisibleCells(w);
    int extra = int(s->composition.size());
    // A caret left of the view pulls scroll back to it; otherwise the loop drops whole characters
    // from the left until the caret fits with one cell to spare. With 11 cells, single-byte text
    // and the caret at 15, scroll goes from 0 to 5. It stops at the caret even when the
    // composition alone is wider than the field.
    if (s->caret < s->scroll) s->scroll = s->caret;
    while (s->scroll < s->caret && s->caret + extra - s->scroll > cells - 1) s->scroll = NextCharEnd(text, s->scroll);
}

// The text is stored first because Normalise and KeepCaretVisible read it back from the window.
// The parent hears of the change last, when offsets and text agree again.
void SetText(Window* w, EditState* s, const std::string& text) {
    SetWinText(w, text.c_str());
    Normalise(w, s);
    KeepCaretVisible(w, s);
    Repaint(w);
    NotifyParent(w, NotifyEditChange);
}

// Types `chars` over the selection, as much of it as the limit allows.
void ReplaceSelection(Window* w, EditState* s, const std::string& chars) {
    std::string text = TextOf(w);
    int from = std::min(s->caret, s->anchor), to = std::max(s->caret, s->anchor);
    text.erase(size_t(from), size_t(to - from));
    // The selection is already gone from the local copy, so its bytes count as free room. With
    // limit 4, "abcd" and "bc" selected, typing "x" gives "axd" and the caret at 2.
    int added = InsertWithinLimit(&text, from, chars, s->limit);
    if (added < int(chars.size())) SignalRefusal();
    // Nothing inserted and nothing selected means the text is unchanged, so the parent gets no
    // notice. An empty `chars` over a selection passes this test, which is how PressKey deletes.
    if (added == 0 && from == to) return;
    s->caret = s->anchor = from + added;
    SetText(w, s, text);
}

// With `extend` the anchor stays put and the selection stretches to the new caret; without it both
// meet and the selection is dropped.
void MoveCaret(Window* w, EditState* s, int to, bool extend) {
    s->caret = to;
    if (!extend) s->anchor = to;
    Normalise(w, s);
    KeepCaretVisible(w, s);
    Repaint(w);
}

void PressKey(Window* w, EditState* s, unsigned key) {
    std::string text = TextOf(w);
    bool shift = IsKeyHeld(KeyShift);
    int from = std::min(s->caret, s->anchor), to = std::max(s->caret, s->anchor);
    switch (key) {
    // Without shift, an arrow key first collapses a selection to its near end instead of moving by
    // a character: with bytes 1 to 3 selected, Left goes to 1 and Right to 3.
    case KeyLeft: MoveCaret(w, s, from != to && !shift ? from : PreviousCharStart(text, s->caret), shift); break;
    case KeyRight: MoveCaret(w, s, from != to && !shift ? to : NextCharEnd(text, s->caret), shift); break;
    case KeyHome: MoveCaret(w, s, 0, shift); break;
    case KeyEnd: MoveCaret(w, s, int(text.size()), shift); break;
    case KeyBackspace:
    case KeyDelete:
        // With no selection, the one character before or after the caret becomes the selection, so
        // both keys delete through ReplaceSelection and a double-byte character goes as a whole.
        if (from == to) {
            if (key == KeyBackspace) from = PreviousCharStart(text, s->caret);
            else to = NextCharEnd(text, s->caret);
        }
        // Still equal at the start of the text for Backspace or at its end for Delete: there is
        // nothing to remove.
        if (from == to) return;
        s->anchor = from;
        s->caret = to;
        ReplaceSelection(w, s, "");
        break;
    default: break;
    }
}

void TypeChar(Window* w, EditState* s, WParam ch) {
    std::string bytes;
    // A double-byte character arrives in one message with its lead byte in the high half: 0x82A0
    // becomes the bytes 0x82 0xA0.
    if (ch > 0xFF) {
        bytes += char((ch >> 8) & 0xFF);
        bytes += char(ch & 0xFF);
        if (!Cp932IsLeadByte(static_cast<unsigned char>(bytes[0]))) return;
    } else {
        if (ch < 0x20 || ch == 0x7F) return;                     // control characters are keys, not text
        if (Cp932IsLeadByte(static_cast<unsigned char>(ch))) return;  // half a character
        bytes += char(ch);
    }
    ReplaceSelection(w, s, bytes);
}

// The character boundary nearest to x; the middle of a double-byte character goes left.
int ByteAt(Window* w, EditState* s, int x) {
    std::string text = TextOf(w);
    int cw = std::max(1, FontCharWidth());
    // Adding half a character width rounds to the nearer boundary. With 8-pixel characters, x = 15
    // gives cell 1 and x = 16 gives cell 2.
    int cell = std::max(0, (x - TextInset + cw / 2) / cw);
    return SnapToCharStart(text, std::min(int(text.size()), s->scroll + cell));
}

void Paint(Window* w, EditState* s) {
    PaintInfo info;
    Canvas* c = BeginPaint(w, &info);
    if (!c) return;
    Rect r = ClientRect(w);
    bool enabled = IsWinEnabled(w), focused = FocusWin() == w;
    FillRect(c, r, enabled ? ColourField : ColourFace);
    std::string text = TextOf(w);
    // The offsets must fit the current text before drawing: substr throws when scroll lies past
    // the end.
    Normalise(w, s);
    int cw = FontCharWidth(), ink = FontLineHeight() - FontLeading();  // glyph rows of the line
    int top = CentredLineTop(r.Height());
    // Multiplying bytes by the character width relies on a double-byte character being exactly two
    // cells wide.
    auto xOf = [&](int byte) { return TextInset + (byte - s->scroll) * cw; };
    std::string shown = text.substr(size_t(s->scroll));
    SetTextBackground(c, ColourField, false);
    SetTextColour(c, enabled ? ColourText : ColourGreyText);
    bool composing = !s->composition.empty();
    if (composing) {
        // Text before the caret, the composition underlined, then the rest moved right.
        int before = s->caret - s->scroll;
        DrawText(c, TextInset, top, shown.c_str(), before);
        int cx = xOf(s->caret);
        DrawText(c, cx, top, s->composition.c_str());
        int len = int(s->composition.size());
        DrawHLine(c, cx, cx + len * cw, top + ink - 1, ColourText);
        DrawText(c, cx + len * cw, top, shown.c_str() + before);
    } else {
        DrawText(c, TextInset, top, shown.c_str());
        // The selected part is drawn again over the plain text, its opaque background covering the
        // first glyphs. Its start is held at scroll because earlier bytes are not on show. During
        // a composition no selection is drawn.
        int from = std::max(std::min(s->caret, s->anchor), s->scroll), to = std::max(s->caret, s->anchor);
        if (focused && to > from) {
            SetTextColour(c, ColourSelectionText);
            SetTextBackground(c, ColourSelection, true);
            DrawText(c, xOf(from), top, text.c_str() + from, to - from);
        }
    }
    if (focused) {
        int x = xOf(s->caret) + (composing ? int(s->composition.size()) * cw : 0);
        DrawVLine(c, x - 1, top, top + ink, ColourDark);
    }
    // Drawn last, so that text reaching the side of the field cannot cover the border.
    DrawSunkenEdge(c, r);
    EndPaint(w, &info);
}

// These are the keys PressKey acts on, and EditProc reports them as wanted; the two lists have to
// stay in step.
bool EditKey(WParam key) {
    return key == KeyLeft || key == KeyRight || key == KeyHome || key == KeyEnd || key == KeyDelete ||
        key == KeyBackspace;
}

}  // namespace

LResult EditProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (KeepControlState<EditState>(w, msg)) return 0;
    EditState* s = StateOf(w);
    if (!s) return DefaultWindowProc(w, msg, wp, lp);
    switch (msg) {
    case MsgPaint: Paint(w, s); return 0;
    case MsgKeyDown: PressKey(w, s, unsigned(wp)); return 0;
    case MsgChar: TypeChar(w, s, wp); return 0;
    case MsgTextComposition:
        // The composition stays apart from the window text, so it neither counts towards the limit
        // nor notifies the parent. A null pointer clears it.
        s->composition = lp ? reinterpret_cast<const char*>(lp) : "";
        KeepCaretVisible(w, s);
        Repaint(w);
        return 0;
    case MsgLButtonDown:
    case MsgLButtonDoubleClick:
        SetFocusWin(w);
        // With the capture held, the drag goes on when the mouse leaves the field. The press sets
        // the anchor, unless shift is held, and later moves extend from there.
        SetCaptureWin(w);
        s->dragging = true;
        MoveCaret(w, s, ByteAt(w, s, LowHalf(lp)), IsKeyHeld(KeyShift));
        return 0;
    case MsgMouseMove:
        if (s->dragging) MoveCaret(w, s, ByteAt(w, s, LowHalf(lp)), true);
        return 0;
    case MsgLButtonUp:
        if (s->dragging) ReleaseCaptureWin();
        s->dragging = false;
        return 0;
    case MsgCaptureLost: s->dragging = false; return 0;
    case MsgSetFocus:
        NoteControlFocus(w);
        Repaint(w);
        NotifyParent(w, NotifyEditSetFocus);
        return 0;
    case MsgKillFocus:
        // An unfinished composition is discarded on losing focus, not typed into the text.
        s->composition.clear();
        Repaint(w);
        NotifyParent(w, NotifyEditKillFocus);
        return 0;
    // Zero or anything above 32767 means the default limit. Text already longer than a new limit
    // is left as it is; the limit is applied on typing.
    case EditSetLimit: s->limit = wp == 0 || wp > WParam(DefaultLimit) ? DefaultLimit : int(wp); return 0;
    case EditGetLimit: return s->limit;
    case EditSetSelection: {
        int size = int(TextOf(w).size());
        // wp is the anchor and lp the caret, with a negative lp meaning the end: 0 and -1 select
        // the whole text.
        s->anchor = std::min(int(wp), size);
        s->caret = lp < 0 ? size : std::min(int(lp), size);
        Normalise(w, s);
        KeepCaretVisible(w, s);
        Repaint(w);
        return 0;
    }
    case ControlTextChanged:
        // Offsets into the old text may lie past the end of the new one or inside a character,
        // while 0 is valid in any text.
        s->caret = s->anchor = s->scroll = 0;
        Repaint(w);
        return 0;
    case ControlWantsKey: return EditKey(wp) ? 1 : 0;
    default: return DefaultWindowProc(w, msg, wp, lp);
    }
}
