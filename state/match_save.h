// The match left unfinished: the state a month's set-up starts from, kept and saved beside the
// settings at every month's start (and again at the exit when that write failed), and offered
// again at the next start.
#pragma once
#include <cstdint>
#include <string>
#include "cards/game_state.h"
#include "characters/roster.h"
#include "rules/koikoi_rules.h"

// Everything the set-up of a month reads from the months before it.
struct MonthStart {
    int game = 0;
    int chosenCount = 0;
    int chosen[MaxChosen] = {};
    int monthIndex = 0;
    int monthScore[MatchSeatLimit][MatchMonths] = {};
    int matchTotal[MatchSeatLimit] = {};
    int carriedClass = 0;
    int fieldClass = 0;
    int currentFoldFee = 0;
    int foldFee[MatchSeatLimit] = {};
    int dealer = 0;
    int tableOpponent[3] = {};
    int tableSeat[3] = {};
    int dice[3][2] = {};  // the last throw of each table position, shown again while seating
    int diceSum[3] = {};
    uint32_t random = 0;
    long long match = 0;  // the match's mark, shared by all its months; 0 in a save without one
    int koikoi[KoikoiOptionCount] = {};  // こいこい: the choice of each option in force
};

// The game's state now, as the next month's set-up will read it.
MonthStart CaptureMonthStart();
// Puts the state back; the match then goes on with the set-up of that month, kept again by
// KeepMonthStart.
void ApplyMonthStart(const MonthStart& start);

// The save file's text, and reading it back: false for a text that is no saved match or one
// whose numbers no match can have.
std::string FormatMonthStart(const MonthStart& start);
bool ParseMonthStart(const std::string& text, MonthStart* start);

// A new match gets a mark of its own, told apart from every other match's (not drawn from the
// game's random numbers, so that a seeded game goes on the same). The records remember the
// mark of the last match they added, so that a save left beside them is known as played out.
void MarkNewMatch();
long long CurrentMatchMark();
// The marks are 1 … MatchMarkLimit, within what the save and records files read back.
constexpr long long MatchMarkLimit = 1ll << 62;
// Kept and written to SavePath at the start of every month of a match, so that a match ended
// by a kill, a crash or a lost display can be played on from the start of its month; forgotten
// when the match is over, so that a finished match leaves no save.
void KeepMonthStart();
// A run starts with nothing kept.
void ResetMatchSave();
void ForgetMonthStart();
bool MonthStartKept();

// SavePath: beside the settings file, "sav" for "ini".
// At exit: the kept month start is written to SavePath when a match is under way and its
// month-start write failed.
void SaveMatchAtExit();
// True once the exit has saved: the game's flow may still run on while its dialogs close (the
// last month's score table ending the match), and then changes neither the save nor the records.
bool MatchLeft();
// True when SavePath holds something to offer (or to refuse as broken).
bool SavedMatchWaiting();
enum class SavedMatch { None, Broken, Found };
SavedMatch ReadSavedMatch(MonthStart* start);
void RemoveSavedMatch();
