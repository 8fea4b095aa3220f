// The records dialog (SEISEKI): a table of the two games (matches, wins, losses, the best,
// worst and summed final totals) above a table of the eight characters (matches against each,
// and how often the player finished above it). 記録を消す asks first, then empties both.
#include "scores/records_dialog.h"
#include "platform/translate.h"

#include <cstring>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "state/app_state.h"
#include "state/match_records.h"
#include "platform/dialog.h"
#include "table/game_dialog.h"
#include "table/message_dialog.h"

// Builds the records dialog in memory, fills its cells from a loaded copy of the records and
// handles its two buttons. ShowRecordsDialog loads the copy into Shown, lays out both tables with
// empty number cells and runs the dialog; on MsgInitDialog the procedure has FillRecords write the
// numbers. Layout and filling meet only in the cell ids, so both sides take them from GameCell and
// OpponentCell. Clearing empties the stored records and the copy, then fills the same cells again.
enum : int { IdOk = 10, IdClear = 11, GameCellBase = 200, OpponentCellBase = 300 };
enum : int { GameColumns = 6, OpponentColumns = 2 };

static const char* const GameNames[RecordedGames] = {N_("八八"), N_("馬鹿っ花"), N_("こいこい")};
static const char* const GameHeadings[GameColumns] = {N_("試合"), N_("勝ち"), N_("負け"),
                                                      N_("最高"), N_("最低"), N_("合計")};
static const char* const OpponentHeadings[OpponentColumns] = {N_("対戦"), N_("上回った")};

// What the open dialog displays; it is loaded before RunDialog because the dialog procedure reads
// it during initialisation.
static MatchRecords Shown;

// Ten ids are set aside for a row: game 1, column 4 is 200 + 10 + 4 = 214. Columns must stay below
// ten, and the game cells below 300, where the opponent cells begin.
static int GameCell(int game, int column) { return GameCellBase + game * 10 + column; }
static int OpponentCell(int k, int column) { return OpponentCellBase + k * 10 + column; }

// The cells' sizes from the font: a name column of five double-byte characters and number
// columns of nine digits, rows a line and a little.
struct RecordsLayout {
    int margin, nameW, numberW, rowH, okW, clearW, buttonH;
};
static RecordsLayout Layout() {
    RecordsLayout l;
    l.margin = CharWidth * 2;
    // Twelve cells, or the longest name of a row (another language's names may be longer).
    size_t nameCells = 12;
    for (int k = 0; k < RosterSize; k++) nameCells = std::max(nameCells, std::strlen(OpponentName(k)));
    for (const char* game : GameNames) nameCells = std::max(nameCells, std::strlen(Tr(game)));
    l.nameW = int(nameCells) * CharWidth;
    l.numberW = 9 * CharWidth;
    l.rowH = LineHeight + LineHeight / 4;
    l.okW = 8 * CharWidth + 2 * BorderWidth;
    l.clearW = 16 * CharWidth + 2 * BorderWidth;
    l.buttonH = GameButtonHeight();
    return l;
}

static void Put(Window* dlg, int id, long long value) {
    // The longest long long takes 19 digits, a sign and the final null, 21 bytes in all.
    char text[24];
    std::snprintf(text, sizeof text, "%lld", value);
    SetDialogItemText(dlg, id, text);
}

static void FillRecords(Window* dlg) {
    for (int g = 0; g < RecordedGames; g++) {
        const GameRecord& r = Shown.game[g];
        long long values[GameColumns] = {r.played, r.won, r.lost, r.best, r.worst, r.sum};
        for (int c = 0; c < GameColumns; c++) {
            if (r.played == 0 && c >= 3 && c <= 4) SetDialogItemText(dlg, GameCell(g, c), Tr("－"));
            else Put(dlg, GameCell(g, c), values[c]);
        }
    }
    for (int k = 0; k < RosterSize; k++) {
        Put(dlg, OpponentCell(k, 0), Shown.opponent[k].matches);
        Put(dlg, OpponentCell(k, 1), Shown.opponent[k].above);
    }
}

static void AskToClear(Window* dlg) {
    if (ShowMessageBox(dlg, Tr("成績の記録をすべて消しますか"), Tr("花札：お知らせ"),
                       BoxYesNo | BoxIconInformation | BoxDefaultSecond) == AnswerYes) {
        ClearRecords();
        Shown = MatchRecords{};
        FillRecords(dlg);
    }
    SetFocusWin(DialogItem(dlg, IdOk));
}

static bool RecordsProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        FillRecords(dlg);
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    case MsgCommand:
        if (CommandId(wp) == IdOk) EndWithPointerBack(dlg);
        else if (CommandId(wp) == IdClear) AskToClear(dlg);
        return true;
    }
    return false;
}

// One row of a table: its name and its number cells, right-aligned under their headings.
static void AddRow(std::vector<DialogControl>* controls, const RecordsLayout& l, int y, const char* name,
                   const char* const* cells, int firstId, int count) {
    // Heading rows pass a null name, as their title has already been added at the same y.
    if (name)
        controls->push_back({ControlStatic, -1, name, StaticLeft | StaticNoPrefix, l.margin, y, l.nameW, LineHeight});
    for (int c = 0; c < count; c++) {
        int x = l.margin + l.nameW + c * l.numberW;
        // Given cells are fixed headings with id -1; without them the cells start empty and take
        // consecutive ids from firstId for FillRecords to find. The width stops one character
        // short of the column, which keeps right-aligned neighbours apart.
        controls->push_back({ControlStatic, cells ? -1 : firstId + c, cells ? cells[c] : "", StaticRight, x, y,
                             l.numberW - CharWidth, LineHeight});
    }
}

void ShowRecordsDialog(Window* owner) {
    Shown = LoadRecords();
    RecordsLayout l = Layout();
    std::vector<DialogControl> controls;
    int y = l.margin / 2;
    controls.push_back({ControlStatic, -1, N_("ゲーム別"), StaticLeft, l.margin, y, l.nameW, LineHeight});
    AddRow(&controls, l, y, nullptr, GameHeadings, 0, GameColumns);
    y += l.rowH;
    for (int g = 0; g < RecordedGames; g++, y += l.rowH)
        AddRow(&controls, l, y, GameNames[g], nullptr, GameCell(g, 0), GameColumns);
    y += l.rowH / 2;
    controls.push_back({ControlStatic, -1, N_("相手別"), StaticLeft, l.margin, y, l.nameW, LineHeight});
    AddRow(&controls, l, y, nullptr, OpponentHeadings, 0, OpponentColumns);
    y += l.rowH;
    for (int k = 0; k < RosterSize; k++, y += l.rowH)
        AddRow(&controls, l, y, OpponentName(k), nullptr, OpponentCell(k, 0), OpponentColumns);

    int width = 2 * l.margin + l.nameW + GameColumns * l.numberW;
    y += l.rowH / 2;
    // 了解 first: it has the focus when the dialog opens.
    controls.push_back(
        {ControlButton, IdOk, N_("了解"), ButtonDefault | StyleTabStop, width - l.margin - l.okW, y, l.okW, l.buttonH});
    controls.push_back({ControlButton, IdClear, N_("記録を消す(&C)"), StyleTabStop,
                        width - l.margin - l.okW - CharWidth - l.clearW, y, l.clearW, l.buttonH});
    RunDialog(SizedGameDialog("SEISEKI", N_("成績"), width, y + l.buttonH + l.margin / 2, controls.data(),
                              int(controls.size())),
              owner, RecordsProc);
}
