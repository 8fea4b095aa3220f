// The state dump: the game's tables as numbers, one kind a line.
#include <string>

#include "app/app_state.h"
#include "app/settings.h"
#include "bitmap/background.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "opponents/roster.h"
#include "cards/month_state.h"
#include "rules/field_class.h"
#include "rules/hand_combinations.h"
#include "rules/made_combinations.h"
#include "rules/participation.h"
#include "rules/dealer.h"
#include "runner/runner.h"
#include "runner/transcript.h"
#include "platform/window.h"
#include "table/window_set.h"

static std::string Num(long v) { return " " + std::to_string(v); }

static std::string ListLine(const char* name, const CardList& list) {
    std::string s = std::string(name) + Num(list.count);
    for (int i = 0; i < list.count; ++i) s += Num(list.entry[i].state) + ":" + std::to_string(list.entry[i].card);
    return s;
}

static std::string SeatLine(const char* name, const int* values) {
    std::string s = name;
    for (int seat = 0; seat <= ChosenCount; ++seat) s += Num(values[seat]);
    return s;
}

void DumpState() {
    PrintLine("state mode=" + std::to_string(GameMode) + " game=" + std::to_string(CurrentGame) +
              " month=" + std::to_string(MonthIndex) + " dealer=" + std::to_string(Dealer) +
              " class=" + std::to_string(FieldClass) + " carried=" + std::to_string(CarriedClass) +
              " ended=" + std::to_string(MonthEnded) + " hand=" + std::to_string(HumanHandCount) +
              " humanplays=" + std::to_string(HumanPlays) + " fee=" + std::to_string(CurrentFoldFee) +
              " rng=" + std::to_string(RandomState()));
    std::string s = "places";
    for (int c = 0; c < CardCount; ++c) s += Num(CardRecord[c].place);
    PrintLine(s);
    s = "slots";
    for (int i = 0; i < FieldSlotCount; ++i) s += Num(FieldSlot[i].card);
    PrintLine(s);
    s = "stock";
    for (int i = 0; i <= Stock.top; ++i) s += Num(Stock.card[i]);
    PrintLine(s);
    PrintLine(ListLine("player", PlayerCardList));
    PrintLine(ListLine("seat0", SeatCardList[0]));
    PrintLine(ListLine("seat1", SeatCardList[1]));
    PrintLine("seating" + Num(TableOpponent[1]) + Num(TableSeat[1]) + Num(TableOpponent[2]) + Num(TableSeat[2]));
    s = "chosen" + Num(ChosenCount);
    for (int k = 0; k < ChosenCount; ++k) s += Num(ChosenOpponent[k]);
    PrintLine(s);
    s = "takes";
    for (int k = 0; k < ChosenCount; ++k) s += Num(TakesPart[k]);
    PrintLine(s);
    PrintLine(SeatLine("foldfee", FoldFee));
    int month[MatchSeatLimit];
    for (int seat = 0; seat < MatchSeatLimit; ++seat)
        month[seat] = MonthScore[seat][MonthIndex < MatchMonths ? MonthIndex : MatchMonths - 1];
    PrintLine(SeatLine("monthscore", month));
    PrintLine(SeatLine("total", MatchTotal));
    s = "handcombo";
    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < ComboRows; ++r) s += Num(HandComboCount[p][r]);
    PrintLine(s);
    s = "madecombo";
    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < ComboRows; ++r) s += Num(MadeComboCount[p][r]);
    PrintLine(s);
    s = "dice";
    for (int p = 0; p < 3; ++p) s += Num(DiceRoll[p][0]) + Num(DiceRoll[p][1]);
    PrintLine(s);
    s = "settings name=" + Quoted(PlayerName) + " speed=" + std::to_string(Speed) +
        " back=" + std::to_string(CardBack) + " plain=" + std::to_string(PlainBackground) +
        " picture=" + Quoted(BackgroundFile) + " tile=" + std::to_string(BackgroundBitmap ? BackgroundWidth : 0) + "x" +
        std::to_string(BackgroundBitmap ? BackgroundHeight : 0) + " colours=";
    for (int i = 0; i < 6; ++i) s += (i ? "," : "") + std::to_string(AreaColours[i]);
    PrintLine(s);
    // The screen, then each of the table's windows: shown (1) or not, and its screen rectangle.
    s = "windows" + Num(ScreenWidth) + Num(ScreenHeight);
    Window* windows[] = {MainWindow(), PlayerArea, OpponentPanel[0], OpponentPanel[1]};
    for (Window* w : windows) {
        Rect r = w && IsWin(w) ? WinRect(w) : Rect{};
        s += Num(w && IsWin(w) && IsWinShown(w)) + Num(r.left) + Num(r.top) + Num(r.right) + Num(r.bottom);
    }
    PrintLine(s);
}
