// The month start kept for a match left unfinished, and its save file.
#include "state/match_save.h"

#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <vector>
#include "state/app_state.h"
#include "state/player_files.h"
#include "cards/random.h"
#include "platform/system.h"
#include "rules/dealer.h"
#include "rules/field_class.h"
#include "rules/participation.h"

// Copies the game's globals at a month's start into a MonthStart, writes it as text, and can check
// such a text and put the state back. CaptureMonthStart and ApplyMonthStart mirror each other, as
// do FormatMonthStart and ParseMonthStart, so a new field has to go through all four. Kept,
// Written and Left decide what the exit still has to do. Once SaveMatchAtExit has run, nothing
// here writes or removes the save until ResetMatchSave clears the flags.
static const char SaveHeader[] = "HANAFUDA MATCH 1";
// No month of a match scores this much; a larger number is no saved match.
static const long long ScoreLimit = 100000000;

static MonthStart KeptStart;
static bool Kept = false;
static bool Written = false;  // the kept start is in SavePath
static bool Left = false;
// 0 until a match has been marked or a saved one applied.
static long long MatchMark = 0;

void MarkNewMatch() {
    unsigned long long bits = 0;
    // GRND_NONBLOCK makes the call fail rather than wait for the entropy pool; a failed or short
    // read takes the fallback.
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != ssize_t(sizeof bits)) {
        // No entropy yet so early in a boot: the process and a place on its stack.
        int here = 0;
        // The shift binds tighter than ^, so the process id fills the upper half. The previous
        // mark is mixed in so that a second match of the same run starts from other bits.
        bits =
            (unsigned long long)getpid() << 32 ^ (unsigned long long)(uintptr_t)&here ^ (unsigned long long)MatchMark;
        // Multiplying by an odd number is one-to-one modulo 2^64, so different inputs stay
        // different here while low bits spread upwards.
        bits = bits * 0x9E3779B97F4A7C15ull + 1;
    }
    // The remainder is 0 … 2^62 - 1, so the mark is 1 … 2^62 and 0 stays free to mean no mark.
    MatchMark = (long long)(bits % (unsigned long long)MatchMarkLimit) + 1;
}

long long CurrentMatchMark() { return MatchMark; }

MonthStart CaptureMonthStart() {
    MonthStart s;
    s.game = CurrentGame;
    s.chosenCount = ChosenCount;
    for (int k = 0; k < MaxChosen; k++) s.chosen[k] = ChosenOpponent[k];
    s.monthIndex = MonthIndex;
    for (int seat = 0; seat < MatchSeatLimit; seat++) {
        for (int m = 0; m < MatchMonths; m++) s.monthScore[seat][m] = MonthScore[seat][m];
        s.matchTotal[seat] = MatchTotal[seat];
        s.foldFee[seat] = FoldFee[seat];
    }
    s.carriedClass = CarriedClass;
    s.fieldClass = FieldClass;
    s.currentFoldFee = CurrentFoldFee;
    s.dealer = Dealer;
    for (int p = 0; p < 3; p++) {
        s.tableOpponent[p] = TableOpponent[p];
        s.tableSeat[p] = TableSeat[p];
        s.dice[p][0] = DiceRoll[p][0];
        s.dice[p][1] = DiceRoll[p][1];
        s.diceSum[p] = DiceSum[p];
    }
    // ApplyMonthStart hands this to SeedRandom, so that the month's set-up goes on from the same
    // point of the random numbers.
    s.random = RandomState();
    s.match = MatchMark;
    // Captured for every game, but FormatMonthStart writes the choices for こいこい only.
    for (int o = 0; o < KoikoiOptionCount; o++) s.koikoi[o] = KoikoiChoice(KoikoiRulesInForce, o);
    return s;
}

void ApplyMonthStart(const MonthStart& s) {
    CurrentGame = s.game;
    ChosenCount = s.chosenCount;
    for (int k = 0; k < MaxChosen; k++) ChosenOpponent[k] = s.chosen[k];
    MonthIndex = s.monthIndex;
    for (int seat = 0; seat < MatchSeatLimit; seat++) {
        for (int m = 0; m < MatchMonths; m++) MonthScore[seat][m] = s.monthScore[seat][m];
        MatchTotal[seat] = s.matchTotal[seat];
        FoldFee[seat] = s.foldFee[seat];
    }
    CarriedClass = s.carriedClass;
    FieldClass = s.fieldClass;
    CurrentFoldFee = s.currentFoldFee;
    Dealer = s.dealer;
    for (int p = 0; p < 3; p++) {
        TableOpponent[p] = s.tableOpponent[p];
        TableSeat[p] = s.tableSeat[p];
        DiceRoll[p][0] = s.dice[p][0];
        DiceRoll[p][1] = s.dice[p][1];
        DiceSum[p] = s.diceSum[p];
    }
    SeedRandom(s.random);
    // A resumed match keeps its mark, so it can still be matched with the one in the records.
    if (s.match) MatchMark = s.match;
    else MarkNewMatch();  // a save of before the marks
    // The other games have no RULES line, so their choices read back as zeros and must not replace
    // the options in force.
    if (s.game == GameKoikoi)
        for (int o = 0; o < KoikoiOptionCount; o++) SetKoikoiChoice(KoikoiRulesInForce, o, s.koikoi[o]);
}

// Widens the ints for NumberLine. A smaller count writes only the first values and must not exceed
// N.
template <int N>
static std::string Line(const char* key, const int (&values)[N], int count = N) {
    long long v[N];
    for (int i = 0; i < count; i++) v[i] = values[i];
    return NumberLine(key, v, count);
}
static std::string Line(const char* key, long long value) { return NumberLine(key, &value, 1); }

std::string FormatMonthStart(const MonthStart& s) {
    std::string text = std::string(SaveHeader) + "\n";
    text += Line("GAME", s.game);
    // The opponents' count has no key of its own: ParseMonthStart takes it from how many numbers
    // stand here.
    text += Line("OPPONENTS", s.chosen, s.chosenCount);
    text += Line("MONTH", s.monthIndex);
    for (int seat = 0; seat < MatchSeatLimit; seat++) {
        char key[16];
        std::snprintf(key, sizeof key, "SCORES%d", seat);
        text += Line(key, s.monthScore[seat]);
    }
    text += Line("TOTALS", s.matchTotal);
    text += Line("CARRIED", s.carriedClass);
    text += Line("FIELD", s.fieldClass);
    text += Line("FEE", s.currentFoldFee);
    text += Line("FEES", s.foldFee);
    text += Line("DEALER", s.dealer);
    text += Line("OPPONENTAT", s.tableOpponent);
    text += Line("SEATAT", s.tableSeat);
    // Position by position, two dice each, which is the memory order of dice[3][2] that the parser
    // fills from its first element.
    int dice[6] = {s.dice[0][0], s.dice[0][1], s.dice[1][0], s.dice[1][1], s.dice[2][0], s.dice[2][1]};
    text += Line("DICE", dice);
    text += Line("DICESUM", s.diceSum);
    text += Line("RANDOM", s.random);
    if (s.match) text += Line("MATCH", s.match);
    if (s.game == GameKoikoi) text += Line("RULES", s.koikoi);
    return text;
}

// Reads `count` numbers of a key into ints.
static bool Take(const NumberLines& lines, const char* key, int count, long long low, long long high, int* out) {
    // The numbers go through a buffer, so out stays untouched unless all of them were present and
    // in range.
    std::vector<long long> v(size_t(count > 0 ? count : 1));
    if (!TakeNumbers(lines, key, count, low, high, v.data())) return false;
    for (int i = 0; i < count; i++) out[i] = int(v[size_t(i)]);
    return true;
}

// Each total is the sum of its seat's month scores up to one month before the saved one, the
// same for every seat: the score table adds them up as it shows a month, and a month the human
// sat out shows none, so the totals may lag behind.
static bool TotalsAddUp(const MonthStart& s) {
    long long sum[MatchSeatLimit] = {};
    // Month -1 compares with sums of zero, for totals not yet added up. A seat with scores 5, -3,
    // 4 and monthIndex 3 may have the total 0, 5, 2 or 6, but all seats must agree at the same
    // month.
    for (int month = -1; month < s.monthIndex; month++) {
        bool equal = true;
        for (int seat = 0; seat < MatchSeatLimit; seat++) {
            if (month >= 0) sum[seat] += s.monthScore[seat][month];
            // A seat that differs does not end the loop, since the remaining sums must take in
            // this month before the next round.
            equal = equal && sum[seat] == s.matchTotal[seat];
        }
        if (equal) return true;
    }
    return false;
}

bool ParseMonthStart(const std::string& text, MonthStart* out) {
    NumberLines lines;
    // ParseNumberLines accepts an empty text as no lines, so it is refused here.
    if (text.empty() || !ParseNumberLines(text, SaveHeader, &lines)) return false;
    MonthStart s;
    auto opponents = lines.find("OPPONENTS");
    if (opponents == lines.end() || !Take(lines, "GAME", 1, GameHachiHachi, GameKoikoi, &s.game)) return false;
    // こいこい is played against one opponent, with its options; its first month may still have
    // to draw for the dealer (-1).
    const bool koikoi = s.game == GameKoikoi;
    // Checked before the characters are read, because s.chosen has room for MaxChosen only.
    s.chosenCount = int(opponents->second.size());
    if (koikoi ? s.chosenCount != 1 : s.chosenCount < 2 || s.chosenCount > MaxChosen) return false;
    int seats = s.chosenCount + 1;
    int months = MatchMonths;
    if (koikoi) {
        // A scratch copy: the number of months depends on the saved options, so they are read
        // before MONTH, and the rules in force stay as they are.
        KoikoiRules rules;
        if (!Take(lines, "RULES", KoikoiOptionCount, 0, 2, s.koikoi)) return false;
        for (int o = 0; o < KoikoiOptionCount; o++) {
            // Take allows 0 … 2 for every option; this narrows it to the choices the option really
            // has.
            if (s.koikoi[o] >= KoikoiChoiceCount(o)) return false;
            SetKoikoiChoice(rules, o, s.koikoi[o]);
        }
        months = KoikoiMatchMonths(rules);
    }
    // Values up to 0xFFFFFFFF do not fit an int, so this one bypasses Take and is narrowed at the
    // end.
    long long random = 0;
    // The chain stops at the first line that is missing, has the wrong count or is out of range.
    // The limits follow the game: one opponent makes two seats, so SEATAT takes 0 … 1 and DEALER
    // -1 … 1.
    bool ok = Take(lines, "OPPONENTS", s.chosenCount, 0, RosterSize - 1, s.chosen) &&
        Take(lines, "MONTH", 1, 0, months - 1, &s.monthIndex) &&
        Take(lines, "TOTALS", MatchSeatLimit, -ScoreLimit, ScoreLimit, s.matchTotal) &&
        Take(lines, "CARRIED", 1, 0, FieldClassCount - 1, &s.carriedClass) &&
        Take(lines, "FIELD", 1, 0, FieldClassCount - 1, &s.fieldClass) &&
        Take(lines, "FEE", 1, 0, ScoreLimit, &s.currentFoldFee) &&
        Take(lines, "FEES", MatchSeatLimit, -ScoreLimit, 0, s.foldFee) && Take(lines, "DEALER", 1, koikoi ? -1 : 0, koikoi ? 1 : 2, &s.dealer) &&
        Take(lines, "OPPONENTAT", 3, -1, RosterSize - 1, s.tableOpponent) &&
        Take(lines, "SEATAT", 3, 0, seats - 1, s.tableSeat) && Take(lines, "DICE", 6, 0, 5, &s.dice[0][0]) &&
        Take(lines, "DICESUM", 3, 0, 10, s.diceSum) && TakeNumbers(lines, "RANDOM", 1, 0, 0xFFFFFFFFll, &random);
    for (int seat = 0; ok && seat < MatchSeatLimit; seat++) {
        char key[16];
        std::snprintf(key, sizeof key, "SCORES%d", seat);
        ok = Take(lines, key, MatchMonths, -ScoreLimit, ScoreLimit, s.monthScore[seat]);
    }
    // The 14 are the keys every save has, from GAME to RANDOM. The SCORES lines, RULES and MATCH
    // are added as they apply, so an unknown key, or RULES in another game, makes the count wrong.
    // A new key must be counted here.
    size_t keys = size_t(14 + MatchSeatLimit + (koikoi ? 1 : 0));
    if (lines.count("MATCH")) {
        if (!TakeNumbers(lines, "MATCH", 1, 1, MatchMarkLimit, &s.match)) return false;
        keys++;
    }
    if (!ok || lines.size() != keys) return false;
    // The opponents of a match are different characters, and the seats beyond them are empty.
    for (int a = 0; a < s.chosenCount; a++)
        for (int b = a + 1; b < s.chosenCount; b++)
            if (s.chosen[a] == s.chosen[b]) return false;
    // The file names no characters for these places, so each gets its own index as a filler.
    for (int k = s.chosenCount; k < MaxChosen; k++) s.chosen[k] = k;
    for (int seat = seats; seat < MatchSeatLimit; seat++) {
        if (s.matchTotal[seat] != 0 || s.foldFee[seat] != 0) return false;
        for (int m = 0; m < MatchMonths; m++)
            if (s.monthScore[seat][m] != 0) return false;
    }
    if (!TotalsAddUp(s)) return false;
    s.random = uint32_t(random);
    *out = s;
    return true;
}

// Clears the flags only; the file at SavePath and the current mark stay.
void ResetMatchSave() {
    Kept = false;
    Written = false;
    Left = false;
}

void KeepMonthStart() {
    KeptStart = CaptureMonthStart();
    Kept = true;
    // Stays false when the write fails, which is what makes SaveMatchAtExit try again.
    Written = !Left && *SavePath && WritePlayerFile(SavePath, FormatMonthStart(KeptStart));
}

void ForgetMonthStart() {
    if (!Left) Kept = false;
}

bool MonthStartKept() { return Kept; }

bool MatchLeft() { return Left; }

void SaveMatchAtExit() {
    if (Left) return;
    // Set before the checks below, so that the match counts as left even when there is nothing to
    // write, and a second call does nothing.
    Left = true;
    if (!Kept || Written || !*SavePath) return;
    WritePlayerFile(SavePath, FormatMonthStart(KeptStart));
}

bool SavedMatchWaiting() {
    struct stat st;
    // A missing or empty file, or something that is no regular file, is not offered at all.
    return *SavePath && stat(SavePath, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

SavedMatch ReadSavedMatch(MonthStart* start) {
    if (!SavedMatchWaiting()) return SavedMatch::None;
    std::string text;
    // Broken covers a file that cannot be read as well as one that fails the checks; start is
    // filled only for Found.
    return ReadPlayerFile(SavePath, &text) && ParseMonthStart(text, start) ? SavedMatch::Found : SavedMatch::Broken;
}

void RemoveSavedMatch() {
    // After the exit the file must outlast a game flow that still runs to the match's end.
    if (*SavePath && !Left) std::remove(SavePath);
}
