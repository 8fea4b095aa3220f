// The score table of こいこい (TOKUTEN): each player's combinations with their points and its
// こいこい calls, the month's result with the multipliers that applied, the options that
// changed it, then both players' faces with the month's score and the running total.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "bitmap/picture_sets.h"
#include "platform/translate.h"
#include "characters/roster.h"
#include "dialogs/koikoi_rules_dialog.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "rules/combo_text.h"
#include "rules/koikoi_month.h"
#include "rules/settlement.h"
#include "scores/score_table.h"
#include "state/app_state.h"
#include "state/koikoi_state.h"
#include "state/settings.h"
#include "table/card_picture.h"
#include "table/game_dialog.h"
#include "table/message_dialog.h"

enum : int { IdOk = 10, ComboLines = 8 };  // no pile holds more combinations at once

static const char* OpponentNameShown() { return ChosenCount > 0 ? OpponentName(ChosenOpponent[0]) : ""; }
static const char* PlayerOf(int p) { return p == KoikoiHuman ? ShownPlayerName() : OpponentNameShown(); }

// The combination lines of one player: "猪鹿蝶      5点", at most ComboLines.
static int ComboTexts(int player, char lines[ComboLines][40]) {
    KoikoiCombos c = KoikoiPileCombos(KoikoiTable, player, KoikoiRulesInForce);
    int n = 0;
    for (int row = 0; row < KoikoiComboRows && n < ComboLines; row++) {
        if (c.points[row] <= 0) continue;
        std::snprintf(lines[n++], 40, Tr("%-12s%3d点"), Tr(KoikoiComboTable[row].name), c.points[row]);
    }
    if (n == 0) std::snprintf(lines[n++], 40, "%s", Tr("役なし"));
    return n;
}

// "勝負：太鼓の松の勝ち", "手四：貴方の勝ち", "流れ（誰も勝たない）", "親権：貴方の勝ち".
void FormatKoikoiResult(const KoikoiSettlement& r, char* text, size_t size) {
    const char* who = r.winner >= 0 ? PlayerOf(r.winner) : "";
    switch (r.end) {
    case EndStopped: std::snprintf(text, size, Tr("勝負：%sの勝ち"), who); break;
    case EndDealtHand:
        std::snprintf(text, size, Tr("%s：%sの勝ち"),
                      KoikoiDealtHandName(KoikoiTable.dealtHand[r.winner >= 0 ? r.winner : 0]), who);
        break;
    case EndHandsEmpty:
        if (r.winner >= 0) std::snprintf(text, size, Tr("手札が尽きて親権：%sの勝ち"), who);
        else std::snprintf(text, size, "%s", Tr("手札が尽きて流れ（誰も勝たない）"));
        break;
    default: std::snprintf(text, size, "%s", Tr("この月はまだ続いています")); break;
    }
}

// "6点 ×2（７点以上） ×2（相手のこいこい） ＝ 24点".
void FormatKoikoiPoints(const KoikoiSettlement& r, char* text, size_t size) {
    if (r.winner < 0) {
        std::snprintf(text, size, "%s", Tr("得点なし"));
        return;
    }
    std::snprintf(text, size, Tr("%d点"), r.base);
    char more[48];
    if (r.sevenMultiplier > 1) {
        std::snprintf(more, sizeof more, Tr(" ×%d（７点以上）"), r.sevenMultiplier);
        AppendText(text, size, more);
    }
    if (r.callMultiplier > 1) {
        std::snprintf(more, sizeof more, Tr(" ×%d（相手のこいこい）"), r.callMultiplier);
        AppendText(text, size, more);
    }
    std::snprintf(more, sizeof more, Tr(" ＝ %d点"), r.points);
    AppendText(text, size, more);
}

// The options whose other choice would have changed the result, each with the choice in force.
int FormatKoikoiOptions(const KoikoiSettlement& r, const KoikoiRules& rules, char* text, size_t size) {
    if (size) text[0] = '\0';
    int n = 0;
    for (int o = 0; o < KoikoiOptionCount; o++) {
        if (!(r.options & (1u << o))) continue;
        char line[96];
        std::snprintf(line, sizeof line, Tr("%s%s：%s"), n ? "\n" : "", Tr(KoikoiOptionName(o)),
                      Tr(KoikoiChoiceName(o, KoikoiChoice(rules, o))));
        AppendText(text, size, line);
        n++;
    }
    return n;
}

static void Line(Canvas* c, int x0, int y0, int x1, int y1) { DrawLine(c, Point{x0, y0}, Point{x1, y1}); }

// A player's column: the name with the role, the combinations and the calls under it.
struct PlayerColumn {
    char title[64];
    char lines[ComboLines][40];
    int count;
    char calls[32];
};
static void FillColumn(int p, PlayerColumn* col) {
    std::snprintf(col->title, sizeof col->title, "%s%s", PlayerOf(p), KoikoiTable.dealer == p ? Tr("（親）") : "");
    col->count = ComboTexts(p, col->lines);
    std::snprintf(col->calls, sizeof col->calls, Tr("こいこい %d回"), KoikoiTable.calls[p]);
}

// What the table shows, made as it opens: both players' columns; the lines of combinations it
// has room for, the longer list of the two, two at least; the options that changed the result
// and their lines; and the cells of a player's column.
static PlayerColumn Columns[KoikoiPlayers];
static int ShownComboRows = 2;
static char ShownOptions[256];
static int ShownOptionLines = 0;
static int ColumnCells = 30;

struct KoikoiLayout {
    int cw, lh, col, top, faces, rows;
};
static KoikoiLayout Layout() {
    KoikoiLayout l;
    l.cw = CharWidth;
    l.lh = LineHeight;
    l.col = ColumnCells * l.cw;
    l.top = l.lh / 2;
    l.faces = l.top + (ShownComboRows + 2) * l.lh + (4 + ShownOptionLines) * l.lh;
    l.rows = l.faces + CardHeight + 2 * l.lh;
    return l;
}

// Thirty cells, or the widest text of a column and two cells of room before the next (the
// combination names of another language may be longer).
static int ColumnCellsNeeded() {
    int width = 0;
    auto widen = [&](const char* text, int indent) {
        width = std::max(width, MeasureTextBox(0, text, TextSingleLine).x + indent * CharWidth);
    };
    for (const PlayerColumn& col : Columns) {
        widen(col.title, 0);
        for (int i = 0; i < col.count; i++) widen(col.lines[i], 1);
        widen(col.calls, 1);
    }
    return std::max(30, (width + CharWidth - 1) / CharWidth + 2);
}

static void PaintPlayers(Canvas* c, const KoikoiLayout& l) {
    for (int p = 0; p < KoikoiPlayers; p++) {
        int x = l.cw + p * l.col;
        const PlayerColumn& col = Columns[p];
        DrawText(c, x, l.top, col.title);
        for (int i = 0; i < col.count; i++) DrawText(c, x + l.cw, l.top + (i + 1) * l.lh, col.lines[i]);
        DrawText(c, x + l.cw, l.top + (ShownComboRows + 1) * l.lh, col.calls);
    }
    int y = l.top + (ShownComboRows + 2) * l.lh + l.lh / 4;
    Line(c, l.cw, y, l.cw + 2 * l.col, y);
}

static void PaintResult(Canvas* c, const KoikoiLayout& l) {
    const KoikoiSettlement& r = KoikoiResult;
    int y = l.top + (ShownComboRows + 2) * l.lh + l.lh / 2;
    char text[256];
    FormatKoikoiResult(r, text, sizeof text);
    DrawText(c, l.cw, y, text);
    FormatKoikoiPoints(r, text, sizeof text);
    DrawText(c, l.cw, y + l.lh, text);
    const int n = ShownOptionLines;
    DrawText(c, l.cw, y + 2 * l.lh, Tr(n ? N_("結果を変えたルール：") : N_("結果を変えたルールはありません")));
    const char* p = ShownOptions;
    for (int i = 0; i < n; i++) {
        const char* end = std::strchr(p, '\n');
        int len = end ? int(end - p) : int(std::strlen(p));
        DrawText(c, 2 * l.cw, y + (3 + i) * l.lh, p, len);
        p = end ? end + 1 : p + len;
    }
}

// The player's face, or the opponent's, which looks beaten while it is behind.
static const Bitmap* SeatFace(int seat) {
    if (seat == 0) return FacePicture(PlayerFaceIndex);
    if (ChosenCount <= 0) return nullptr;
    int id = ChosenOpponent[0];
    return FacePicture(MatchTotal[1] < MatchTotal[0] ? LosingFace(id) : NormalFace(id));
}

static int ShownMonth() { return MonthIndex >= 0 && MonthIndex < MatchMonths ? MonthIndex : MatchMonths - 1; }

// Both players: face, name, the month's score and the total.
static void PaintTotals(Canvas* c, const KoikoiLayout& l) {
    const int month = ShownMonth();
    Line(c, l.cw, l.faces - l.lh / 4, l.cw + 2 * l.col, l.faces - l.lh / 4);
    for (int s = 0; s < KoikoiPlayers; s++) {
        int x = l.cw + s * l.col;
        const Bitmap* face = SeatFace(s);
        DrawCardPicture(c, face, x, l.faces);
        char figure[48];
        DrawText(c, x + CardWidth + l.cw, l.faces, PlayerOf(s));
        std::snprintf(figure, sizeof figure, Tr("今月 %5d点"), MonthScore[s][month]);
        DrawText(c, x + CardWidth + l.cw, l.faces + l.lh + l.lh / 2, figure);
        std::snprintf(figure, sizeof figure, Tr("合計 %5d点"), MatchTotal[s]);
        DrawText(c, x + CardWidth + l.cw, l.faces + 2 * l.lh + l.lh / 2, figure);
    }
}

static void PaintKoikoiTable(Window* dlg) {
    PaintInfo pi;
    Canvas* c = BeginPaint(dlg, &pi);
    SetPen(c, Rgb{0, 0, 0}, 1);
    SetTextColour(c, Rgb{0, 0, 0});
    SetTextBackground(c, Rgb{255, 255, 255}, false);
    KoikoiLayout l = Layout();
    PaintPlayers(c, l);
    PaintResult(c, l);
    PaintTotals(c, l);
    EndPaint(dlg, &pi);
}

static bool KoikoiTableProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog: {
        char caption[64];
        std::snprintf(caption, sizeof caption, Tr("得点表　%d／%d月"), MonthIndex + 1,
                      KoikoiMatchMonths(KoikoiRulesInForce));
        SetWinText(dlg, caption);
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    }
    case MsgPaint: PaintKoikoiTable(dlg); return true;
    case MsgCommand:
        if (CommandId(wp) == IdOk) EndWithPointerBack(dlg);
        return true;
    }
    return false;
}

void ShowKoikoiScoreTable() {
    ComputeMatchTotals(ShownMonth());
    ShownComboRows = 2;
    for (int p = 0; p < KoikoiPlayers; p++) {
        FillColumn(p, &Columns[p]);
        ShownComboRows = std::max(ShownComboRows, Columns[p].count);
    }
    ShownOptionLines = FormatKoikoiOptions(KoikoiResult, KoikoiRulesInForce, ShownOptions, sizeof ShownOptions);
    ColumnCells = ColumnCellsNeeded();
    KoikoiLayout l = Layout();
    const int width = std::max(2 * l.col, 2 * (CardWidth + 16 * l.cw)) + 2 * l.cw;
    const int height = l.rows + GameButtonHeight() + l.lh / 2;
    const DialogControl ok = OkButtonInCorner(width, height, l.lh / 2);
    RunGameDialog(SizedGameDialog("TOKUTEN", N_("得点表"), width, height, &ok, 1), MainWindow(), KoikoiTableProc);
}
