// Message boxes: a text, a caption, an icon and the buttons OK, Yes/No or Retry/Cancel, sized to
// the text and centred on their owner; they return the button pressed.
#include <algorithm>
#include <cstdio>
#include "platform/translate.h"
#include "platform/control_look.h"
#include "platform/cp932.h"
#include "platform/dialog_state.h"
#include "platform/text_walk.h"
#include "platform/message_box_icons.h"
#include "platform/screen.h"
#include "platform/watch.h"

namespace {

// Turns a text, a caption and flags into a dialog template, runs it modally and returns the
// answer. LayOut works out client coordinates, and ShowMessageBox adds the frame and caption to
// place the box. LayOut and ShowMessageBox both call ButtonsFor, so rectangles, labels and answers
// match by index. MessageBoxProc gets a BoxInfo through the init message and keeps it as window
// data for painting and for Esc. Template, controls and BoxInfo sit on ShowMessageBox's stack,
// which lasts as long as the modal run.
const int TextId = 0xFFFF;  // the static holding the text
const int MaxTextWidthCells = 60;

// Entries from count on are fillers and must not be read. With two buttons, the second is the
// answer for a box that goes away unanswered.
struct BoxButtons {
    int count;
    int answers[2];
    const char* labels[2];
};

BoxButtons ButtonsFor(unsigned flags) {
    switch (flags & 0x0F) {
    case BoxYesNo: return {2, {AnswerYes, AnswerNo}, {N_("はい"), N_("いいえ")}};
    case BoxRetryCancel: return {2, {AnswerRetry, AnswerCancel}, {N_("再試行"), N_("キャンセル")}};
    default: return {1, {AnswerOk, 0}, {"OK", nullptr}};
    }
}

bool HasIcon(unsigned flags) { return flags & (BoxIconStop | BoxIconExclamation | BoxIconInformation); }

struct BoxLayout {
    int width = 0, height = 0;  // client size
    Point icon;
    Rect text;
    Rect buttons[2];
};

// The box's layout from its text: margins of one line, the icon at the left, the buttons
// centred under the text.
BoxLayout LayOut(const char* text, const char* caption, unsigned flags) {
    int cw = FontCharWidth(), lh = FontLineHeight();
    int margin = lh;
    // Without an icon both its size and the gap are 0, so the text starts at the margin.
    int iconSize = HasIcon(flags) ? BoxIconSize() : 0;
    int gap = iconSize ? margin : 0;
    Point size = MeasureTextBox(MaxTextWidthCells * cw, text, TextWordWrap);
    BoxButtons b = ButtonsFor(flags);
    int bw = 0;
    // All buttons share the width of the widest label plus 4 cells, and at least 10 cells: a label
    // of 2 cells asks for 6 and gets 10, one of 8 gets 12.
    for (int i = 0; i < b.count; ++i) bw = std::max(bw, (LabelCells(b.labels[i]) + 4) * cw);
    bw = std::max(bw, 10 * cw);
    int bh = lh + 8, spacing = cw;
    int buttonsWidth = b.count * bw + (b.count - 1) * spacing;
    int contentHeight = std::max(size.y, iconSize);
    BoxLayout l;
    // The widest of three wins: icon with text, the row of buttons, or the caption with 6 cells to
    // spare.
    l.width = std::max(
        {margin + iconSize + gap + size.x + margin, buttonsWidth + 2 * margin, (LabelCells(caption) + 6) * cw});
    // With a line height of 16 and a 32-pixel icon beside one line of text: 16 + 32 + 16 + 24 + 12
    // = 100.
    l.height = margin + contentHeight + margin + bh + margin * 3 / 4;
    l.icon = Point{margin, margin + (contentHeight - iconSize) / 2};
    // The shorter of icon and text is centred on the taller: in that example the text starts at 16
    // + (32 - 16) / 2 = 24.
    int textTop = margin + (contentHeight - size.y) / 2;
    l.text = MakeRect(margin + iconSize + gap, textTop, size.x, size.y);
    int x = (l.width - buttonsWidth) / 2, y = margin + contentHeight + margin;
    for (int i = 0; i < b.count; ++i) l.buttons[i] = MakeRect(x + i * (bw + spacing), y, bw, bh);
    return l;
}

struct BoxInfo {
    unsigned flags = 0;
    Point icon;
    int defaultAnswer = 0;  // the button that has the keyboard at opening
};

void PaintBox(Window* dlg, const BoxInfo* info) {
    PaintInfo pi;
    Canvas* c = BeginPaint(dlg, &pi);
    if (!c) return;
    DrawBoxIcon(c, info->icon.x, info->icon.y, info->flags);
    EndPaint(dlg, &pi);
}

bool MessageBoxProc(Window* dlg, unsigned msg, WParam wp, LParam lp) {
    const BoxInfo* info = reinterpret_cast<const BoxInfo*>(WinUserData(dlg));
    switch (msg) {
    case MsgInitDialog: {
        SetWinUserData(dlg, lp);
        const BoxInfo* opened = reinterpret_cast<const BoxInfo*>(lp);
        Window* first = opened && (opened->flags & BoxDefaultSecond) ? DialogItem(dlg, opened->defaultAnswer) : nullptr;
        if (!first) return true;  // the dialog manager gives the first button the keyboard
        SetFocusWin(first);
        return false;
    }
    case MsgPaint:
        if (!info) return false;
        PaintBox(dlg, info);
        return true;
    case MsgCommand: {
        int id = CommandId(wp);
        unsigned buttons = info ? (info->flags & 0x0F) : BoxOk;
        if (id == 2) {  // Esc and the close box: OK, or Cancel; a Yes/No box must be answered
            if (buttons == BoxOk) EndDialog(dlg, AnswerOk);
            else if (buttons == BoxRetryCancel) EndDialog(dlg, AnswerCancel);
            return true;
        }
        if (id == AnswerOk || id == AnswerYes || id == AnswerNo || id == AnswerRetry || id == AnswerCancel)
            EndDialog(dlg, id);
        return true;
    }
    default: return false;
    }
}

// Null stays null, which PlaceBox takes as no owner.
Window* TopLevelOf(Window* w) {
    while (w && WinParent(w)) w = WinParent(w);
    return w;
}

// Centred on the owner, or on the screen, and kept inside the work area.
Point PlaceBox(Window* owner, int outerW, int outerH) {
    Rect area = WorkArea();
    Rect around = owner ? WinRect(owner) : area;
    // An owner from 100 to 500 and a box 200 wide give (600 - 200) / 2 = 200.
    int x = (around.left + around.right - outerW) / 2, y = (around.top + around.bottom - outerH) / 2;
    // The left and top limits are applied last, so a box larger than the work area keeps its top
    // left corner visible.
    x = std::max(area.left, std::min(x, area.right - outerW));
    y = std::max(area.top, std::min(y, area.bottom - outerH));
    return Point{x, y};
}

}  // namespace

int ShowMessageBox(Window* owner, const char* text, const char* caption, unsigned flags) {
    text = text ? Tr(text) : "";
    caption = caption ? Tr(caption) : "";
    BoxButtons b = ButtonsFor(flags);
    const int defaultButton = (flags & BoxDefaultSecond) && b.count > 1 ? 1 : 0;
    // Nobody can see it or answer it: at a logout nobody waits for it either, and its text goes
    // to standard error.
    if (SessionEnding() && !DisplayLost())
        std::fprintf(stderr, "hanafuda: %s: %s\n", Cp932ToUtf8(caption).c_str(), Cp932ToUtf8(text).c_str());
    if (DisplayLost() || SessionEnding()) return b.answers[defaultButton];
    if (!owner) owner = TopLevelOf(FocusWin());
    BoxLayout l = LayOut(text, caption, flags);
    DialogControl controls[3];
    controls[0] = DialogControl{ControlStatic, TextId,     text,           StaticLeft | StaticNoPrefix,
                                l.text.left,   l.text.top, l.text.Width(), l.text.Height()};
    for (int i = 0; i < b.count; ++i) {
        unsigned style = StyleTabStop | (i == defaultButton ? ButtonDefault : ButtonPush);
        const Rect& r = l.buttons[i];
        controls[1 + i] =
            DialogControl{ControlButton, b.answers[i], b.labels[i], style, r.left, r.top, r.Width(), r.Height()};
    }
    int outerW = l.width + 2 * GetMetric(MetricDialogFrameWidth);
    int outerH = l.height + 2 * GetMetric(MetricDialogFrameHeight) + GetMetric(MetricCaptionHeight);
    Point at = PlaceBox(owner, outerW, outerH);
    DialogTemplate tpl;
    tpl.name = nullptr;  // a message box has no template of the program
    tpl.caption = caption;
    tpl.style = DialogCaption | DialogModalFrame | (b.answers[b.count - 1] == AnswerNo ? 0u : unsigned(DialogSysMenu));
    tpl.x = at.x;
    tpl.y = at.y;
    tpl.w = l.width;
    tpl.h = l.height;
    tpl.controls = controls;
    tpl.controlCount = 1 + b.count;
    BoxInfo info;
    info.flags = flags;
    info.icon = l.icon;
    info.defaultAnswer = b.answers[defaultButton];
    if (Watcher && Watcher->messageBoxShown) Watcher->messageBoxShown(caption, text);
    LResult answer = RunModalDialog(tpl, owner, MessageBoxProc, LParam(&info), ModalMessageBox);
    if (answer <= 0) return b.count == 2 ? b.answers[1] : AnswerOk;  // the box went away unanswered
    return int(answer);
}
