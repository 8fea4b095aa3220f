// The records of finished matches and their file.
#include "state/match_records.h"
#include "platform/translate.h"

#include <sys/stat.h>
#include <cstdio>
#include "state/app_state.h"
#include "state/match_save.h"
#include "state/player_files.h"
#include "platform/cp932.h"
#include "state/warnings.h"

// Keeps the tallies of finished matches as a text file of a header and KEY=numbers lines.
// LoadRecords reads and checks the file, AddMatchResult changes the struct in memory, and
// StoreRecords formats the whole struct again and replaces the file. RecordFinishedMatch runs the
// three in that order and touches the month save only after the store has succeeded. The records
// themselves are not held between calls.
static const char RecordsHeader[] = "HANAFUDA RECORDS 1";
static const long long CountLimit = RecordCountLimit;
// 10^15, far below the long long maximum of about 9.2 × 10^18, so adding one match's total to a
// sum within the limit can be compared without overflow.
static const long long TotalLimit = CountLimit * 1000;  // the summed totals

void AddMatchResult(MatchRecords* records, int game, int humanTotal, const int* opponents, const int* opponentTotals,
                    int count) {
    if (game < 1 || game > RecordedGames) return;
    GameRecord& g = records->game[game - 1];
    // Both limit checks, for the game and for the opponents, come before the first change, so a
    // match is counted whole or not at all.
    if (g.played >= CountLimit || g.sum + humanTotal > TotalLimit || g.sum + humanTotal < -TotalLimit) return;
    for (int k = 0; k < count; k++) {
        int id = opponents[k];
        if (id >= 0 && id < RosterSize && records->opponent[id].matches >= CountLimit) return;
    }
    bool won = true;
    // One opponent level or ahead loses the match, but each is still tallied alone: 30 against 20
    // and 30 adds to "above" for the first only, and the match is lost.
    for (int k = 0; k < count; k++) {
        bool above = humanTotal > opponentTotals[k];
        if (!above) won = false;
        int id = opponents[k];
        if (id < 0 || id >= RosterSize) continue;
        records->opponent[id].matches++;
        if (above) records->opponent[id].above++;
    }
    // The first match sets both values whatever they were: with best still 0, a first total of -12
    // would otherwise never be taken as the best.
    if (g.played == 0 || humanTotal > g.best) g.best = humanTotal;
    if (g.played == 0 || humanTotal < g.worst) g.worst = humanTotal;
    g.played++;
    (won ? g.won : g.lost)++;
    g.sum += humanTotal;
}

std::string FormatRecords(const MatchRecords& r) {
    std::string text = std::string(RecordsHeader) + "\n";
    for (int g = 0; g < RecordedGames; g++) {
        const GameRecord& x = r.game[g];
        // ParseRecords assigns these six by position, so the order must be the same in both.
        long long v[] = {x.played, x.won, x.lost, x.best, x.worst, x.sum};
        text += NumberLine(("GAME" + std::to_string(g + 1)).c_str(), v, 6);
    }
    for (int k = 0; k < RosterSize; k++) {
        long long v[] = {r.opponent[k].matches, r.opponent[k].above};
        text += NumberLine(("OPPONENT" + std::to_string(k)).c_str(), v, 2);
    }
    if (r.lastMatch) text += NumberLine("LAST", &r.lastMatch, 1);
    return text;
}

bool ParseRecords(const std::string& text, MatchRecords* out) {
    NumberLines lines;
    if (!ParseNumberLines(text, RecordsHeader, &lines)) return false;
    MatchRecords r;
    // The map is empty for an empty text and also for a header with nothing after it; only the
    // former is accepted.
    if (lines.empty()) {
        *out = r;
        return text.empty();
    }
    size_t keys = RosterSize;
    if (lines.count("LAST")) {
        if (!TakeNumbers(lines, "LAST", 1, 1, MatchMarkLimit, &r.lastMatch)) return false;
        keys++;
    }
    // A file written before こいこい was played holds only the first two games.
    const int games = lines.count("GAME" + std::to_string(RecordedGames)) ? RecordedGames : RecordedGames - 1;
    // Keys are unique in the map, so the right number of lines, together with finding every
    // expected key, rules out an unknown one.
    if (lines.size() != keys + size_t(games)) return false;
    for (int g = 0; g < games; g++) {
        long long v[6];
        std::string key = "GAME" + std::to_string(g + 1);
        if (!TakeNumbers(lines, key.c_str(), 6, -TotalLimit, TotalLimit, v)) return false;
        GameRecord& x = r.game[g];
        x = GameRecord{v[0], v[1], v[2], v[3], v[4], v[5]};
        if (x.played < 0 || x.won < 0 || x.lost < 0 || x.won + x.lost != x.played || x.played > CountLimit)
            return false;
        if (x.played == 0 ? (x.best || x.worst || x.sum) : x.best < x.worst) return false;
    }
    for (int k = 0; k < RosterSize; k++) {
        long long v[2];
        std::string key = "OPPONENT" + std::to_string(k);
        if (!TakeNumbers(lines, key.c_str(), 2, 0, CountLimit, v) || v[1] > v[0]) return false;
        r.opponent[k] = OpponentRecord{v[0], v[1]};
    }
    *out = r;
    return true;
}

static void Tell(const std::string& text, const char* caption) { ShowWarning(text.c_str(), caption, WarningOverTable); }

// False for a file that cannot be read, is no regular file, is too large or is broken.
static bool ReadRecords(MatchRecords* records) {
    std::string text;
    return ReadPlayerFile(RecordsPath, &text) && ParseRecords(text, records);
}

MatchRecords LoadRecords() {
    MatchRecords records;
    struct stat st;
    // No file yet is the ordinary case before the first match, so nothing is said.
    if (!*RecordsPath || stat(RecordsPath, &st) != 0) return records;
    if (ReadRecords(&records)) return records;
    std::string aside = SetFileAside(RecordsPath);
    if (aside.empty())
        Tell(Tr("成績の記録が読めません。新しい記録は保存されません\n") + Utf8ToCp932(RecordsPath), Tr("花札：警告"));
    else
        Tell(Tr("成績の記録が読めないので、次の名前で残しました。記録は新しく始めます\n") + Utf8ToCp932(aside),
             Tr("花札：注意"));
    return MatchRecords{};
}

static bool StoreWarned = false;

bool StoreRecords(const MatchRecords& records) {
    // Without a path there is nothing to write and this counts as success, so RecordFinishedMatch
    // still clears the save.
    if (!*RecordsPath || WritePlayerFile(RecordsPath, FormatRecords(records))) return true;
    if (StoreWarned) return false;
    StoreWarned = true;
    Tell(Tr("成績を保存できません\n") + Utf8ToCp932(RecordsPath), Tr("花札：警告"));
    return false;
}

long long LastRecordedMatch() {
    MatchRecords records;
    return *RecordsPath && ReadRecords(&records) ? records.lastMatch : 0;
}

void RecordFinishedMatch() {
    if (MatchLeft()) return;
    MatchRecords records = LoadRecords();
    int opponents[MaxChosen], totals[MaxChosen];
    int count = ChosenInMatch();
    for (int k = 0; k < count; k++) {
        opponents[k] = ChosenOpponent[k];
        totals[k] = MatchTotal[k + 1];
    }
    AddMatchResult(&records, CurrentGame, MatchTotal[0], opponents, totals, count);
    // Set even when AddMatchResult refused the match at a limit, so its save still counts as
    // played out.
    records.lastMatch = CurrentMatchMark();
    if (!StoreRecords(records)) return;  // the save stays: the last month can be played again
    // With the kept start forgotten, SaveMatchAtExit has nothing to write back after the file is
    // removed.
    ForgetMonthStart();
    RemoveSavedMatch();
}

void ClearRecords() {
    if (*RecordsPath) std::remove(RecordsPath);
}
