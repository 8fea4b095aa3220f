// The score table (TOKUTEN): the month's settlement for the three players at the table above,
// and every seat's name, face, month score and running total below. Each paint settles the
// month anew, so the figures are always those of the piles as they lie.
#include "scores/score_table.h"
#include "platform/translate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "state/settings.h"
#include "characters/roster.h"
#include "rules/settlement.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "rules/participation.h"
#include "scores/score_rows.h"
#include "table/card_picture.h"
#include "table/game_dialog.h"
#include "table/message_dialog.h"

// The layout quantities, from the font and the card size.
struct ScoreLayout {
    // cw is a character, h half of one, t the gap between blocks and p the padding above a row's
    // text. R is a row, L the label column and W5 a column of the lower table.
    int cw, h, t, p, R, L, W5, colw, W3, cardH;
};
static const char* SeatName(int seat);

// A column of the match table is ten cells wide, or as wide as the longest name it heads (the
// names of another language may be longer); a CP932 byte is one cell.
static int NameCells() {
    size_t cells = 10;
    for (int s = 0; s < MatchSeats(); ++s) cells = std::max(cells, std::strlen(SeatName(s)));
    return int(cells);
}

static int ShownMonth() { return MonthIndex >= 0 && MonthIndex < MatchMonths ? MonthIndex : MatchMonths - 1; }

// What the table shows, settled and written out once as it opens.
static MonthSection Section;
// A column of the month table is five thirds of a match column. Another language's combination
// names are longer: there it is as wide as its widest line, where the Japanese lines keep the
// width they have always had (a 馬鹿っ花 count may touch the column's line).
static int MonthCellWidth = 0;

static void SettleShownMonth() {
    if (HumanPlays) SettleMonth();
    BuildMonthSection(&Section);
    ComputeMatchTotals(ShownMonth());
    MonthCellWidth = 0;
    if (!CurrentCatalogue()) return;
    for (int j = 0; j < ScoreColumns; ++j)
        for (int row = 0; row < ScoreRows; ++row)
            MonthCellWidth = std::max(MonthCellWidth, MeasureTextBox(0, Section.cell[j][row], TextSingleLine).x);
}

static ScoreLayout Layout() {
    ScoreLayout l;
    l.cw = CharWidth;
    l.h = l.cw / 2;
    l.t = LineHeight / 4;
    l.p = LineHeight / 8;
    l.R = LineHeight + 2 * l.p;
    l.L = 6 * l.cw + 2 * l.h;
    l.W5 = NameCells() * l.cw + 2 * l.h;
    l.colw = l.W5 > CardWidth ? l.W5 : CardWidth;
    l.W3 = 5 * l.colw / 3;
    // A month table widened by its lines takes the match table along to its width.
    if (MonthCellWidth + 2 * l.h > l.W3) {
        l.W3 = MonthCellWidth + 2 * l.h;
        l.W5 = std::max(l.W5, 3 * l.W3 / 5);
    }
    l.cardH = CardHeight;
    return l;
}

enum : int { IdOk = 10 };

static void Line(Canvas* c, int x0, int y0, int x1, int y1) { DrawLine(c, Point{x0, y0}, Point{x1, y1}); }

static const char* SeatName(int seat) {
    if (seat == 0) return ShownPlayerName();
    int k = seat - 1;
    return k < ChosenCount && ChosenOpponent[k] >= 0 && ChosenOpponent[k] < RosterSize
        ? Tr(Roster[ChosenOpponent[k]].name)
        : "";
}

static const Bitmap* SeatFace(int seat) {
    if (seat == 0) return FacePicture(PlayerFaceIndex);
    // Relies on seat - 1 being below ChosenCount, which holds for seats below Seats().
    int id = ChosenOpponent[seat - 1];
    if (id < 0 || id >= RosterSize) return nullptr;
    // Reads the running total, so ComputeMatchTotals must have run before; a total of 0 still gets
    // the normal face.
    return FacePicture(MatchTotal[seat] < 0 ? LosingFace(id) : NormalFace(id));
}

static void PaintMonthTable(Canvas* c, const ScoreLayout& l) {
    const int left = l.cw + l.L;
    Line(c, l.cw, l.t + l.R, l.cw, l.t + 7 * l.R);
    for (int i = 0; i <= 3; ++i) Line(c, left + i * l.W3, l.t, left + i * l.W3, l.t + 7 * l.R);
    Line(c, left, l.t, left + 3 * l.W3, l.t);
    Line(c, l.cw, l.t + l.R, left + 3 * l.W3, l.t + l.R);
    Line(c, l.cw, l.t + 7 * l.R, left + 3 * l.W3, l.t + 7 * l.R);

    DrawText(c, left + l.h, l.t + l.p, ShownPlayerName());
    if (HumanPlays)
        for (int j = 1; j <= 2; ++j) DrawText(c, left + l.h + j * l.W3, l.t + l.p, SeatName(TableSeat[j]));

    for (int row = 0; row < ScoreRows; ++row) {
        int y = l.t + l.R + l.p + row * l.R;
        if (Section.label[row]) DrawText(c, l.cw + l.h, y, Tr(Section.label[row]));
        for (int j = 0; j < ScoreColumns; ++j) DrawText(c, left + l.h + j * l.W3, y, Section.cell[j][row]);
    }
}

static void PaintMatchTable(Canvas* c, const ScoreLayout& l) {
    const int left = l.cw + l.L;
    const int top = 7 * l.R + 3 * l.t;
    const int rows = l.cardH + 8 * l.R + 5 * l.t;
    const int bottom = l.cardH + 10 * l.R + 5 * l.t;
    Line(c, l.cw, rows, l.cw, bottom);
    for (int k = 0; k <= 5; ++k) Line(c, left + k * l.W5, top, left + k * l.W5, bottom);
    Line(c, left, top, left + 5 * l.W5, top);
    Line(c, left, top + l.R, left + 5 * l.W5, top + l.R);
    for (int y : {rows, rows + l.R, bottom}) Line(c, l.cw, y, left + 5 * l.W5, y);
    DrawText(c, l.cw + l.h, rows + l.p, Tr("今  月"));
    DrawText(c, l.cw + l.h, rows + l.R + l.p, Tr("合  計"));

    const int month = ShownMonth();
    for (int s = 0; s < MatchSeats(); ++s) {
        int x = left + l.h + s * l.W5;
        char figure[16];
        DrawText(c, x, top + l.p, SeatName(s));
        DrawCardPicture(c, SeatFace(s), x, 8 * l.R + 4 * l.t);
        std::snprintf(figure, sizeof figure, "%10d", MonthScore[s][month]);
        DrawText(c, x, rows + l.p, figure);
        std::snprintf(figure, sizeof figure, "%10d", MatchTotal[s]);
        DrawText(c, x, rows + l.R + l.p, figure);
    }
}

static void PaintScoreTable(Window* dlg) {
    PaintInfo pi;
    Canvas* c = BeginPaint(dlg, &pi);
    SetPen(c, Rgb{0, 0, 0}, 1);
    SetTextColour(c, Rgb{0, 0, 0});
    SetTextBackground(c, Rgb{255, 255, 255}, false);
    ScoreLayout l = Layout();
    PaintMonthTable(c, l);
    PaintMatchTable(c, l);
    EndPaint(dlg, &pi);
}

static void InitScoreTable(Window* dlg) {
    char caption[64];
    FormatScoreCaption(caption, sizeof caption);
    SetWinText(dlg, caption);
    // The button is placed again from the real client area, keeping its size, so it sits in the
    // corner whatever the frame takes.
    Rect client = ClientRect(dlg);
    PlaceDialog(dlg);
    if (Window* ok = DialogItem(dlg, IdOk)) {
        Rect b = WinPlacement(ok);
        MoveWin(ok, client.Width() - CharWidth - b.Width(), client.Height() - Layout().t - b.Height(), b.Width(),
                b.Height());
    }
    // Comes last, once dialog and button have their final places; RestorePointer is its
    // counterpart on closing.
    PointAtOk(dlg);
}

static bool ScoreTableProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog: InitScoreTable(dlg); return true;
    case MsgPaint: PaintScoreTable(dlg); return true;
    case MsgCommand:
        if (CommandId(wp) == IdOk) EndWithPointerBack(dlg);
        return true;
    }
    return false;
}

void ShowScoreTable() {
    if (CurrentGame == GameKoikoi) {
        ShowKoikoiScoreTable();
        return;
    }
    SettleShownMonth();
    ScoreLayout l = Layout();
    const int width = std::max({5 * l.colw, 5 * l.W5, 3 * l.W3}) + 8 * l.cw + 2 * l.h;
    const int height = l.cardH + 10 * l.R + 7 * l.t + GameButtonHeight();
    const DialogControl ok = OkButtonInCorner(width, height, l.t);
    RunGameDialog(SizedGameDialog("TOKUTEN", N_("成績表"), width, height, &ok, 1), MainWindow(), ScoreTableProc);
}
