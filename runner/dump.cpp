// The state dump: the game's tables as numbers, one kind a line.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "state/app_state.h"
#include "state/settings.h"
#include "bitmap/background.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "characters/roster.h"
#include "cards/month_state.h"
#include "rules/field_class.h"
#include "rules/hand_combinations.h"
#include "rules/made_combinations.h"
#include "rules/participation.h"
#include "rules/dealer.h"
#include "rules/koikoi_month.h"
#include "rules/koikoi_rules.h"
#include "platform/help.h"
#include "runner/runner.h"
#include "runner/transcript.h"
#include "platform/window.h"
#include "table/window_set.h"

// The lines of the help viewer's view the dump shows, from its first.
static constexpr int HelpDumpLines = 3;

// The dump's lines so far; they are printed together, at one write, when it is complete.
static std::string DumpText;

// One line of the dump, built in place: a name, then numbers each after a space. The
// characters gather in a buffer on the stack; a line longer than it goes on in a string.
namespace {
// The line's text is `longer` followed by the used part of the buffer, so whatever goes straight
// into `longer` must first have the buffer emptied into it. Nothing reaches the dump until Print
// is called.
struct DumpLine {
    // The longest case for a 64-bit long is -9223372036854775808: 19 digits and the sign.
    static constexpr size_t MaxDigits = 20;  // a long in decimal, with its sign
    char buffer[1024];
    size_t used = 0;
    std::string longer;
    explicit DumpLine(std::string_view name) { Put(name); }
    // Makes room for n more characters in the buffer.
    void Room(size_t n) {
        // The buffer is moved out whole, never split. With 1020 characters used, a request for 21
        // would need 1041, so the 1020 move to `longer` and writing restarts at 0. A request above
        // 1024 could not be met even then.
        if (used + n <= sizeof buffer) return;
        longer.append(buffer, used);
        used = 0;
    }
    void Put(std::string_view s) {
        if (s.size() > sizeof buffer) {
            // Asking for the whole buffer forces out anything already in it, which keeps the long
            // text behind what was written earlier.
            Room(sizeof buffer);
            longer.append(s);
            return;
        }
        Room(s.size());
        std::memcpy(buffer + used, s.data(), s.size());
        used += s.size();
    }
    // Writes without making room, so callers must have reserved MaxDigits first; the conversion
    // result is then used without an error test.
    void Digits(long v) {
        if (v >= 0 && v < 10) buffer[used++] = char('0' + v);  // most numbers of the dump
        else used = size_t(std::to_chars(buffer + used, buffer + sizeof buffer, v).ptr - buffer);
    }
    DumpLine& Num(long v) {
        // One reservation covers the space and the digits together.
        Room(1 + MaxDigits);
        buffer[used++] = ' ';
        Digits(v);
        return *this;
    }
    DumpLine& Field(std::string_view name, long v) {
        Put(name);
        Room(MaxDigits);
        Digits(v);
        return *this;
    }
    DumpLine& Text(std::string_view s) {
        Put(s);
        return *this;
    }
    void Print() {
        DumpText.append(longer).append(buffer, used).push_back('\n');
        // Emptied after printing, so a second Print would add only a line break and not repeat the
        // text.
        longer.clear();
        used = 0;
    }
};
}  // namespace

static void ListLine(const char* name, const CardList& list) {
    DumpLine line(name);
    line.Num(list.count);
    // Each entry becomes state:card. Two entries with states 1 and 0 and cards 5 and 9 give
    // "player 2 1:5 0:9".
    for (int i = 0; i < list.count; ++i) line.Num(list.entry[i].state).Field(":", list.entry[i].card);
    line.Print();
}

// Prints ChosenCount + 1 values, the human's seat 0 first and then one per chosen opponent, so the
// array must hold that many.
static void SeatLine(const char* name, const int* values) {
    DumpLine line(name);
    for (int seat = 0; seat <= ChosenCount; ++seat) line.Num(values[seat]);
    line.Print();
}

// こいこい: this month's calls and the points of the combinations on each pile before the
// multipliers, the human first; then the options in force, each by its settings key without
// its prefix, lower case, with the value the settings file would hold.
static void KoikoiLines() {
    DumpLine calls("koikoi calls");
    calls.Num(KoikoiTable.calls[0]).Num(KoikoiTable.calls[1]).Text(" points");
    for (int p = 0; p < KoikoiPlayers; ++p) calls.Num(KoikoiPileCombos(KoikoiTable, p, KoikoiRulesInForce).total);
    calls.Print();
    DumpLine rules("rules");
    for (int o = 0; o < KoikoiOptionCount; ++o) {
        std::string key = KoikoiOptionKey(o);
        if (key.rfind("KOIKOI_", 0) == 0) key = key.substr(7);
        for (char& ch : key) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        char value[4];
        FormatKoikoiChoice(KoikoiRulesInForce, o, value);
        rules.Text(" ").Text(key).Text("=").Text(value);
    }
    rules.Print();
}

void DumpState() {
    DumpLine("state")
        .Field(" mode=", GameMode)
        .Field(" game=", CurrentGame)
        .Field(" month=", MonthIndex)
        .Field(" dealer=", Dealer)
        .Field(" class=", FieldClass)
        .Field(" carried=", CarriedClass)
        .Field(" ended=", MonthEnded)
        .Field(" hand=", HumanHandCount)
        .Field(" humanplays=", HumanPlays)
        .Field(" fee=", CurrentFoldFee)
        .Field(" rng=", long(RandomState()))
        .Print();
    DumpLine places("places");
    for (int c = 0; c < CardCount; ++c) places.Num(CardRecord[c].place);
    places.Print();
    DumpLine slots("slots");
    for (int i = 0; i < FieldSlotCount; ++i) slots.Num(FieldSlot[i].card);
    slots.Print();
    DumpLine stock("stock");
    for (int i = 0; i <= Stock.top; ++i) stock.Num(Stock.card[i]);
    stock.Print();
    ListLine("player", PlayerCardList);
    ListLine("seat0", SeatCardList[0]);
    ListLine("seat1", SeatCardList[1]);
    DumpLine("seating").Num(TableOpponent[1]).Num(TableSeat[1]).Num(TableOpponent[2]).Num(TableSeat[2]).Print();
    DumpLine chosen("chosen");
    chosen.Num(ChosenCount);
    for (int k = 0; k < ChosenCount; ++k) chosen.Num(ChosenOpponent[k]);
    chosen.Print();
    DumpLine takes("takes");
    for (int k = 0; k < ChosenCount; ++k) takes.Num(TakesPart[k]);
    takes.Print();
    SeatLine("foldfee", FoldFee);
    int month[MatchSeatLimit];
    for (int seat = 0; seat < MatchSeatLimit; ++seat)
        month[seat] = MonthScore[seat][MonthIndex < MatchMonths ? MonthIndex : MatchMonths - 1];
    SeatLine("monthscore", month);
    SeatLine("total", MatchTotal);
    DumpLine hand("handcombo");
    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < ComboRows; ++r) hand.Num(HandComboCount[p][r]);
    hand.Print();
    DumpLine made("madecombo");
    for (int p = 0; p < 3; ++p)
        for (int r = 0; r < ComboRows; ++r) made.Num(MadeComboCount[p][r]);
    made.Print();
    if (CurrentGame == GameKoikoi) KoikoiLines();
    DumpLine dice("dice");
    for (int p = 0; p < 3; ++p) dice.Num(DiceRoll[p][0]).Num(DiceRoll[p][1]);
    dice.Print();
    DumpLine settings("settings name=");
    settings.Text(Quoted(PlayerName))
        .Field(" speed=", Speed)
        .Field(" back=", CardBack)
        .Field(" plain=", PlainBackground)
        .Text(" picture=")
        .Text(Quoted(BackgroundFile))
        .Field(" tile=", BackgroundBitmap ? BackgroundWidth : 0)
        .Field("x", BackgroundBitmap ? BackgroundHeight : 0)
        .Text(" colours=");
    for (int i = 0; i < 6; ++i) settings.Field(i ? "," : "", AreaColours[i]);
    settings.Print();
    // The screen, then each of the table's windows: shown (1) or not, and its screen rectangle.
    DumpLine windows("windows");
    windows.Num(ScreenWidth).Num(ScreenHeight);
    Window* shown[] = {MainWindow(), PlayerArea, OpponentPanel[0], OpponentPanel[1]};
    for (Window* w : shown) {
        Rect r = w && IsWin(w) ? WinRect(w) : Rect{};
        windows.Num(w && IsWin(w) && IsWinShown(w)).Num(r.left).Num(r.top).Num(r.right).Num(r.bottom);
    }
    windows.Print();
    // While the help viewer is open: where its view stands and the first lines it shows.
    const HelpViewState help = HelpView();
    if (help.lineCount > 0) {
        DumpLine lines("help");
        lines.Field(" first=", help.firstLine).Field(" lines=", help.lineCount).Field(" shown=", help.linesShown);
        for (int i = 0; i < std::min(HelpDumpLines, help.linesShown); ++i)
            lines.Text(" ").Text(Quoted(HelpViewLine(help.firstLine + i).c_str()));
        lines.Print();
    }
    PrintLines(DumpText);
    DumpText.clear();
}
