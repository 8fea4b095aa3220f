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
enum : int { RecordedGames = 3 };  // 八八, 馬鹿っ花 and こいこい, by game − 1
struct MatchRecords {
    GameRecord game[RecordedGames];
    OpponentRecord opponent[RosterSize];
    long long lastMatch = 0;  // the mark of the last match added (match_save.h), 0 for none
};
// The most matches a records file counts, per game and per opponent; the reader refuses more.
// A match beyond them is not counted, so that a file written is always read back.
constexpr long long RecordCountLimit = 1000000000000ll;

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
// Writes the records; a file that cannot be written is said once in a message box. False when
// it was not written.
bool StoreRecords(const MatchRecords& records);
// The match just finished, from MatchTotal and the chosen opponents, added to the file with its
// mark; only then is its save removed, so that a kill at any moment leaves the match either in
// the records or to be played on from its last month. When the records cannot be written the
// save stays.
void RecordFinishedMatch();
// The mark of the last match in the records, read without a word to the player; 0 when there
// is none or the file cannot be read.
long long LastRecordedMatch();
// 記録を消す: no records any more.
void ClearRecords();
