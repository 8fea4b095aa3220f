// The help viewer: a modal window with the help file's text word-wrapped in a scrolling pane,
// a bar at the pane's right that shows where the view stands, and a 閉じる button.
#include <algorithm>
#include <string>
#include <vector>
#include "platform/control_look.h"
#include "platform/translate.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/help_text.h"
#include "platform/system.h"
#include "platform/text_layout.h"

namespace {

const char* const PaneClass = "HelpText";
enum : int { IdPane = 300, IdClose = 10, IdCancel = 2 };
// The view is at most this many character cells wide and lines high; a smaller screen gets less.
const int WantedCells = 78, WantedLines = 28;
const int Margin = 8;     // around the pane and the button, dialog pixels
const int Inset = 2 + 4;  // the pane's sunken edge and the space inside it
const int BarWidth = 16;

const DialogControl HelpControls[] = {
    {PaneClass, IdPane, "", StyleTabStop, 0, 0, 10, 10},
    {ControlButton, IdClose, N_("閉じる"), ButtonDefault | StyleTabStop, 0, 0, 10, 10},
};
// clang-format off
const DialogTemplate HelpTemplate = {
    "HELPVIEW", N_("花札：ヘルプ"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 100, 100,
    HelpControls, int(sizeof HelpControls / sizeof HelpControls[0]),
};
// clang-format on

// The one open viewer: its text, the text broken into lines for the pane's width, and the view.
std::string Text;
std::vector<TextLine> Lines;
Window* Pane = nullptr;
int FirstLine = 0;
int LinesShown = 1;

int LastFirstLine() { return std::max(0, int(Lines.size()) - LinesShown); }

Rect TextArea(Window* pane) {
    Rect r = ClientRect(pane);
    return Rect{Inset, Inset, r.right - BarWidth - 2 - 4, r.bottom - Inset};
}
Rect BarArea(Window* pane) {
    Rect r = ClientRect(pane);
    return Rect{r.right - 2 - BarWidth, 2, r.right - 2, r.bottom - 2};
}
// The thumb stands for the lines shown, at the place of the first of them.
Rect ThumbArea(Window* pane) {
    Rect bar = BarArea(pane);
    int total = std::max(int(Lines.size()), 1);
    int height = bar.Height();
    if (int(Lines.size()) > LinesShown)
        height = std::max(BarWidth / 2, int((long long)bar.Height() * LinesShown / total));
    int room = bar.Height() - height;
    int last = LastFirstLine();
    int top = bar.top + (last > 0 ? int((long long)room * FirstLine / last) : 0);
    return Rect{bar.left, top, bar.right, top + height};
}

void LayOutPane(Window* pane) {
    Rect text = TextArea(pane);
    int cells = std::max(1, text.Width() / FontCharWidth());
    Lines = LayOutText(Text.c_str(), TextWordWrap, cells);
    LinesShown = std::max(1, text.Height() / FontLineHeight());
    FirstLine = std::clamp(FirstLine, 0, LastFirstLine());
}

void ScrollTo(Window* pane, int line) {
    line = std::clamp(line, 0, LastFirstLine());
    if (line == FirstLine) return;
    FirstLine = line;
    InvalidateWin(pane, nullptr, false);
}

bool IsScrollKey(unsigned key) {
    return key == KeyUp || key == KeyDown || key == KeyPageUp || key == KeyPageDown || key == KeyHome || key == KeyEnd;
}

void ScrollByKey(Window* pane, unsigned key) {
    int page = std::max(1, LinesShown - 1);  // a page keeps one line of the last one in view
    switch (key) {
    case KeyUp: ScrollTo(pane, FirstLine - 1); break;
    case KeyDown: ScrollTo(pane, FirstLine + 1); break;
    case KeyPageUp: ScrollTo(pane, FirstLine - page); break;
    case KeyPageDown: ScrollTo(pane, FirstLine + page); break;
    case KeyHome: ScrollTo(pane, 0); break;
    case KeyEnd: ScrollTo(pane, LastFirstLine()); break;
    default: break;
    }
}

// A click on the bar above or below the thumb turns a page.
void ClickPane(Window* pane, Point p) {
    SetFocusWin(pane);
    if (!BarArea(pane).Contains(p)) return;
    Rect thumb = ThumbArea(pane);
    if (p.y < thumb.top) ScrollByKey(pane, KeyPageUp);
    else if (p.y >= thumb.bottom) ScrollByKey(pane, KeyPageDown);
}

void PaintPane(Window* pane) {
    PaintInfo info;
    Canvas* c = BeginPaint(pane, &info);
    if (!c) return;
    Rect r = ClientRect(pane);
    DrawSunkenEdge(c, r);
    FillRect(c, Rect{2, 2, r.right - 2, r.bottom - 2}, ColourField);
    Rect text = TextArea(pane);
    SetTextColour(c, ColourText);
    SetTextBackground(c, ColourField, false);
    int lh = FontLineHeight();
    for (int i = 0; i < LinesShown && FirstLine + i < int(Lines.size()); ++i) {
        const TextLine& line = Lines[size_t(FirstLine + i)];
        DrawText(c, text.left, text.top + i * lh, Text.c_str() + line.start, line.end - line.start);
    }
    if (FocusWin() == pane) DrawFocusRect(c, Rect{text.left - 2, text.top - 2, text.right + 2, text.bottom + 2});
    FillRect(c, BarArea(pane), ColourFace);
    Rect thumb = ThumbArea(pane);
    FillRect(c, thumb, ColourFace);
    DrawRaisedEdge(c, thumb);
    EndPaint(pane, &info);
}

LResult PaneProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    switch (msg) {
    case MsgCreate: Pane = w; return 0;
    case MsgDestroy:
        if (Pane == w) Pane = nullptr;
        return 0;
    case MsgSize:
        LayOutPane(w);
        InvalidateWin(w, nullptr, false);
        return 0;
    case MsgPaint: PaintPane(w); return 0;
    case MsgEraseBackground: return 1;  // the paint fills everything
    case ControlWantsKey: return IsScrollKey(unsigned(wp)) ? 1 : 0;
    case MsgKeyDown: ScrollByKey(w, unsigned(wp)); return 0;
    case MsgLButtonDown:
    case MsgLButtonDoubleClick: ClickPane(w, Point{LowHalf(lp), HighHalf(lp)}); return 0;
    case MsgSetFocus:
    case MsgKillFocus: InvalidateWin(w, nullptr, false); return 0;
    default: return DefaultWindowProc(w, msg, wp, lp);
    }
}

// The viewer takes the wanted size, or what the work area leaves, centred on its owner.
void PlaceViewer(Window* dlg) {
    int cw = FontCharWidth(), lh = FontLineHeight();
    int fw = GetMetric(MetricDialogFrameWidth), fh = GetMetric(MetricDialogFrameHeight);
    int caption = GetMetric(MetricCaptionHeight);
    int buttonW = 10 * cw, buttonH = lh + 10;
    Rect work = WorkArea();
    int w = std::min(2 * Margin + 2 * Inset + BarWidth + 4 + WantedCells * cw, work.Width() - 2 * fw);
    int h = std::min(3 * Margin + 2 * Inset + WantedLines * lh + buttonH, work.Height() - 2 * fh - caption);
    w = std::max(w, buttonW + 2 * Margin);
    h = std::max(h, buttonH + 2 * Margin + 2 * Inset + lh);
    int outerW = w + 2 * fw, outerH = h + 2 * fh + caption;
    Window* owner = WinOwner(dlg);
    Rect around = owner ? WinRect(owner) : work;
    int x = std::clamp((around.left + around.right - outerW) / 2, work.left, std::max(work.left, work.right - outerW));
    int y = std::clamp((around.top + around.bottom - outerH) / 2, work.top, std::max(work.top, work.bottom - outerH));
    MoveWin(dlg, x, y, outerW, outerH, false);
    Rect client = ClientRect(dlg);
    MoveWin(DialogItem(dlg, IdClose), client.right - Margin - buttonW, client.bottom - Margin - buttonH, buttonW,
            buttonH, false);
    MoveWin(DialogItem(dlg, IdPane), Margin, Margin, client.Width() - 2 * Margin,
            client.Height() - 3 * Margin - buttonH, false);
}

bool HelpProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        PlaceViewer(dlg);
        return true;  // the pane, the first tab stop, takes the focus: the keys scroll at once
    case MsgCommand:
        if (CommandId(wp) == IdClose || CommandId(wp) == IdCancel) EndDialog(dlg, 1);
        return true;
    }
    return false;
}

}  // namespace

bool ShowHelpContents(Window* owner, const char* path) {
    if (Pane) {  // already open: it comes to the front
        BringToTop(WinParent(Pane));
        return true;
    }
    std::vector<unsigned char> bytes;
    if (!path || !ReadWholeFile(path, &bytes)) {
        ShowMessageBox(owner, Tr("ヘルプファイルが見つかりません"), Tr("花札：警告"), BoxOk | BoxIconExclamation);
        return false;
    }
    WindowClass pane;
    pane.name = PaneClass;
    pane.proc = PaneProc;
    pane.background = ColourField;
    RegisterWindowClass(pane);  // refused, harmlessly, when it is already known
    Text = TextOfFile(bytes);
    Lines.clear();
    FirstLine = 0;
    LinesShown = 1;
    RunDialog(HelpTemplate, owner, HelpProc);
    Text.clear();
    Lines.clear();
    return true;
}

HelpViewState HelpView() {
    if (!Pane) return {};
    return HelpViewState{FirstLine, int(Lines.size()), LinesShown};
}

std::string HelpViewLine(int line) {
    if (!Pane || line < 0 || line >= int(Lines.size())) return {};
    const TextLine& l = Lines[size_t(line)];
    return Text.substr(size_t(l.start), size_t(l.end - l.start));
}
