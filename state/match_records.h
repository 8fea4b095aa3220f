// The records of finished matches, kept beside the settings file: per game the matches played,
// won and lost with the best, worst and summed final totals of the human; per opponent
// character the matches against it and how often the human finished above it.
#pragma once
#include <string>
#include "characters/roster.h"

struct GameRecord {
    long long played = 0, won = 0, lost = 0;
    long long best = 0, worst = 0, sum = 0;  // the human's final totals; best and worst once played
};
struct OpponentRecord {
    long long matches = 0, above = 0;  // matches against the character, and finished above it
};
enum : int { RecordedGames = 2 };  // 八八 and 馬鹿っ花, by game − 1
struct MatchRecords {
    GameRecord game[RecordedGames];
    OpponentRecord opponent[RosterSize];
};

// Adds a finished match: the game, the human's total, and each opponent's character and total
// in seat order. The human wins by finishing strictly above every opponent; anything else,
// a tie for the lead too, is a loss.
void AddMatchResult(MatchRecords* records, int game, int humanTotal, const int* opponents, const int* opponentTotals,
                    int count);

// The records file's text, and reading it back: an empty text is no records yet; false for a
// text that is no records file.
std::string FormatRecords(const MatchRecords& records);
bool ParseRecords(const std::string& text, MatchRecords* records);

// RecordsPath: beside the settings file, "rec" for "ini".
// Reads the records; a file that cannot be read or is broken is moved aside (the player is
// told its new name) and the records start afresh.
MatchRecords LoadRecords();
// Writes the records; a file that cannot be written is said once in a message box.
void StoreRecords(const MatchRecords& records);
// The match just finished, from MatchTotal and the chosen opponents, added to the file.
void RecordFinishedMatch();
// 記録を消す: no records any more.
void ClearRecords();
