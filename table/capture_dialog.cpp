// The capture window (TORIFUDA, 取り札): for each of the three players at the table, its name and
// card points, its captured cards in the game's four classes, every card whole, and the lines of
// the combinations it holds and those one more card would make. The cards are drawn in the
// table's size, or smaller when the three piles would not fit on the screen so.
#include "table/capture_dialog.h"

#include <cstdio>
#include <cstring>

#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "state/settings.h"
#include "cards/month_state.h"
#include "characters/roster.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "platform/translate.h"
#include "rules/capture_summary.h"
#include "table/game_dialog.h"
#include "table/message_dialog.h"
#include "table/window_set.h"

enum : int { CaptureWindowKey = 'V', IdOk = 10, PictureWidth = 40, PictureHeight = 62, SmallestCard = 20 };

// The sizes of one layout: the cards, the gaps between them and between groups, and the widest
// the client area may be.
struct CaptureLayout {
    int cardW, cardH, gap, groupGap, maxWidth;
};

static int TextWidth(const char* text) { return int(std::strlen(text)) * CharWidth; }

static const char* PositionName(int p) { return p == 0 ? ShownPlayerName() : OpponentName(TableOpponent[p]); }

// "名前　　45点（八八の88点より−43）": the pile's points against the game's average.
static void FormatHeading(char* text, size_t size, int p, const PileSummary& s, const CaptureTerms* terms) {
    int average = terms ? terms->average : 0;
    int diff = s.points - average;
    if (average == 0) {
        std::snprintf(text, size, "%s%s", PositionName(p), p == Dealer ? Tr("（親）") : "");
        return;
    }
    const char* format =
        TrN("%s%s　　%d点（%d点より%s%d）", "%s%s　　%d点（%d点より%s%d）", s.points < 0 ? -s.points : s.points);
    std::snprintf(text, size, format, PositionName(p), p == Dealer ? Tr("（親）") : "", s.points, average,
                  diff < 0 ? Tr("−") : Tr("＋"), diff < 0 ? -diff : diff);
}

// "出来役：赤短　七短" or "あと一枚：猪鹿蝶", with なし when there is none.
static void FormatRows(char* text, size_t size, const char* label, const int* rows, int count,
                       const CaptureTerms* terms) {
    std::snprintf(text, size, "%s", Tr(label));
    if (count == 0 || !terms) AppendText(text, size, Tr("なし"));
    for (int i = 0; i < count && terms; i++) {
        if (i > 0) AppendText(text, size, Tr("　"));
        AppendText(text, size, Tr(terms->rowName(rows[i])));
    }
}

static void DrawCard(Canvas* c, int card, int x, int y, const CaptureLayout& l) {
    const Bitmap* picture = CardFacePicture(card);
    if (!c || !picture) return;
    StretchBitmapPart(c, picture, MakeRect(0, 0, PictureWidth, PictureHeight), MakeRect(x, y, l.cardW, l.cardH));
}

static void DrawLabel(Canvas* c, int x, int y, const char* text) {
    if (c) DrawText(c, x, y, text);
}

// Lays out (and with a canvas draws) the three piles from the top of the client area; returns
// the size used. A group keeps its label above its cards; a group that does not fit beside the
// one before starts a new line, and a group wider than a line breaks between its cards.
static Point WalkCaptures(Canvas* c, const CaptureLayout& l) {
    const int game = CurrentGame;
    const CaptureTerms* terms = TermsOfGame(game);
    const int margin = CharWidth;
    const int perLine = (l.maxWidth - 2 * margin + l.gap) / (l.cardW + l.gap);
    int y = LineHeight / 2, widest = 0;
    const int players = terms ? terms->players : TablePositions;
    for (int p = 0; p < players && p < TablePositions; p++) {
        PileSummary s;
        SummarisePile(game, p, &s);
        char text[160];
        FormatHeading(text, sizeof text, p, s, terms);
        DrawLabel(c, margin, y, text);
        if (c) DrawLine(c, Point{margin, y + LineHeight}, Point{l.maxWidth - margin, y + LineHeight});
        y += LineHeight + LineHeight / 2;
        int x = margin, lineBottom = y;
        for (int k = 0; k < CaptureClasses; k++) {
            int n = s.classCount[k];
            char label[48];
            std::snprintf(label, sizeof label, Tr("%s %d枚"), terms ? Tr(terms->className[k]) : "", n);
            int cardsW = n > 0 ? n * (l.cardW + l.gap) - l.gap : l.cardW;
            int width = cardsW > TextWidth(label) ? cardsW : TextWidth(label);
            if (x > margin && x + width > l.maxWidth - margin) {
                x = margin;
                y = lineBottom;
            }
            DrawLabel(c, x, y, label);
            int cy = y + LineHeight, cx = x, inLine = 0, right = x + TextWidth(label);
            for (int i = 0; i < n; i++) {
                if (inLine == perLine || cx + l.cardW > l.maxWidth - margin) {
                    cx = margin;
                    cy += l.cardH + l.gap;
                    inLine = 0;
                }
                DrawCard(c, s.classCards[k][i], cx, cy, l);
                if (cx + l.cardW > right) right = cx + l.cardW;
                cx += l.cardW + l.gap;
                inLine++;
            }
            if (right > widest) widest = right;
            int bottom = n > 0 ? cy + l.cardH + l.gap : y + LineHeight + LineHeight / 2;  // an empty class: its label
            if (bottom > lineBottom) lineBottom = bottom;
            if (cy > y + LineHeight) {  // the group broke over lines: the next one starts under it
                x = margin;
                y = lineBottom;
            } else {
                x += width + l.groupGap;
            }
        }
        y = lineBottom;
        FormatRows(text, sizeof text, Tr("出来役："), s.madeRow, s.madeCount, terms);
        DrawLabel(c, margin, y, text);
        if (TextWidth(text) + margin > widest) widest = TextWidth(text) + margin;
        y += LineHeight;
        FormatRows(text, sizeof text, Tr("あと一枚："), s.shortRow, s.shortCount, terms);
        DrawLabel(c, margin, y, text);
        if (TextWidth(text) + margin > widest) widest = TextWidth(text) + margin;
        y += LineHeight + LineHeight / 2;
    }
    return Point{widest + margin, y};
}

// The largest card size, down from the table's, at which the piles, the button and the frame fit
// the screen.
static CaptureLayout FitLayout() {
    CaptureLayout l;
    l.maxWidth = ScreenWidth - 2 * DialogFrameWidth;
    const int maxHeight = ScreenHeight - 2 * DialogFrameHeight - CaptionHeight - GameButtonHeight() - LineHeight;
    for (int w = CardWidth;; w = w * 5 / 6) {
        if (w < SmallestCard) w = SmallestCard;
        l.cardW = w;
        l.cardH = w * CardHeight / (CardWidth > 0 ? CardWidth : 1);
        l.gap = w / 10 > 2 ? w / 10 : 2;
        l.groupGap = 2 * CharWidth;
        if (w == SmallestCard || WalkCaptures(nullptr, l).y <= maxHeight) return l;
    }
}

static CaptureLayout Shown;

static void PaintCaptures(Window* dlg) {
    PaintInfo pi;
    Canvas* c = BeginPaint(dlg, &pi);
    SetPen(c, Rgb{0, 0, 0}, 1);
    SetTextColour(c, Rgb{0, 0, 0});
    SetTextBackground(c, Rgb{255, 255, 255}, false);
    CaptureLayout l = Shown;
    l.maxWidth = ClientRect(dlg).Width();
    WalkCaptures(c, l);
    EndPaint(dlg, &pi);
}

static bool CaptureProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    case MsgPaint: PaintCaptures(dlg); return true;
    case MsgCommand:
        if (CommandId(wp) == IdOk) EndWithPointerBack(dlg);
        return true;
    }
    return false;
}

bool CapturesToShow() { return CurrentGame != GameNone && GameMode >= ModeDealing && GameMode <= ModeStockEmpty; }

bool CaptureKey(unsigned key) {
    if (key != CaptureWindowKey) return false;
    CaptureClick();
    return true;
}

void CaptureClick() {
    if (ModalOpen == 0 && !ActiveDialog()) ShowCaptures();
}

void ShowCaptures() {
    if (!CapturesToShow()) return;
    Shown = FitLayout();
    Point used = WalkCaptures(nullptr, Shown);
    int width = used.x > 4 * OkButtonWidth() ? used.x : 4 * OkButtonWidth();
    Shown.maxWidth = width;
    used = WalkCaptures(nullptr, Shown);
    const int height = used.y + GameButtonHeight() + LineHeight / 2;
    const DialogControl ok = OkButtonInCorner(width, height, LineHeight / 4);
    RunGameDialog(SizedGameDialog("TORIFUDA", N_("取り札"), width, height, &ok, 1), MainWindow(), CaptureProc);
}
