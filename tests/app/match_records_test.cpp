// The records of finished matches: what a match adds, the file read back or refused, a file
// never left half written, and the 成績 dialog with its 記録を消す.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <random>
#include <string>
#include <vector>
#include "state/match_records.h"
#include "state/player_files.h"
#include "headless_game.h"

namespace {

// Tests match records as values in memory, as the text of a file and through the dialog that shows
// them. Results go in with AddMatchResult, become text with FormatRecords and come back with
// ParseRecords; several tests alter that text to see that the parser refuses it. One test kills a
// forked process in the middle of its writing and reads what is left on disk. The dialog tests
// prepare the file first, then queue steps with Then for Run to play in order, and the steps share
// static strings because they capture nothing.
struct ResultCase {
    const char* name;
    int game;
    int human;
    std::vector<int> opponents, totals;
    bool won;
    std::vector<int> above;  // the opponents the human finished above
};

// The game is 1 or 2 here, since the test finds the other game's record as 2 - game. A win needs a
// total above every opponent's: 40 against 40 and -80 is a loss, with only the second opponent
// finished below.
const ResultCase ResultCases[] = {
    {"a win", 1, 120, {3, 5}, {-20, -100}, true, {3, 5}},
    {"a loss", 1, -60, {3, 5}, {100, -40}, false, {}},
    {"a tie for first is a loss", 2, 40, {0, 1}, {40, -80}, false, {1}},
    {"four opponents, two of them below", 1, 30, {7, 6, 2, 4}, {-12, 50, 29, -67}, false, {7, 2, 4}},
    {"four opponents, one sitting out most months", 2, 5, {7, 6, 2, 4}, {-96, -12, 4, 99 - 100}, true, {7, 6, 2, 4}},
};

TEST(MatchRecords, AMatchAddsItsResult) {
    for (const ResultCase& c : ResultCases) {
        SCOPED_TRACE(c.name);
        MatchRecords r;
        // Starts from records that already hold matches, so adding is told apart from overwriting.
        // With a total of 120 the best goes from 80 to 120, the worst stays -30 and the sum
        // becomes 170; with -60 the best stays 80 and the worst becomes -60.
        r.game[c.game - 1] = GameRecord{2, 1, 1, 80, -30, 50};
        // Only the first opponent has a past, 4 matches and 1 finished above; this is why the
        // checks below add to the expected counts when k is 0.
        r.opponent[c.opponents[0]] = OpponentRecord{4, 1};
        AddMatchResult(&r, c.game, c.human, c.opponents.data(), c.totals.data(), int(c.opponents.size()));
        const GameRecord& g = r.game[c.game - 1];
        EXPECT_EQ(g.played, 3);
        EXPECT_EQ(g.won, c.won ? 2 : 1);
        EXPECT_EQ(g.lost, c.won ? 1 : 2);
        EXPECT_EQ(g.best, std::max(80, c.human));
        EXPECT_EQ(g.worst, std::min(-30, c.human));
        EXPECT_EQ(g.sum, 50 + c.human);
        EXPECT_EQ(r.game[2 - c.game].played, 0) << "the other game";
        for (size_t k = 0; k < c.opponents.size(); k++) {
            int id = c.opponents[k];
            bool above = std::find(c.above.begin(), c.above.end(), id) != c.above.end();
            EXPECT_EQ(r.opponent[id].matches, (k == 0 ? 4 : 0) + 1) << id;
            EXPECT_EQ(r.opponent[id].above, (k == 0 ? 1 : 0) + (above ? 1 : 0)) << id;
        }
    }
}

// The first match of a game is its best and its worst.
TEST(MatchRecords, TheFirstMatchIsBestAndWorst) {
    MatchRecords r;
    int opponents[] = {0, 1}, totals[] = {-10, -20};
    // The total is negative so that a best compared with an initial zero would show up as 0
    // instead of -5.
    AddMatchResult(&r, 2, -5, opponents, totals, 2);
    EXPECT_EQ(r.game[1].best, -5);
    EXPECT_EQ(r.game[1].worst, -5);
}

TEST(MatchRecords, TheFileReadsBackOrIsRefused) {
    MatchRecords r;
    // The broken texts below search for rows these two matches produce. The total of 30 beats all
    // three opponents, giving GAME1=1,1,0; opponent 3 is met twice and beaten once, giving
    // OPPONENT3=2,1; opponent 0 is never met and stays 0,0. Change the totals and those searches
    // no longer find their text.
    int opponents[] = {3, 5, 1}, totals[] = {-10, 20, 7};
    AddMatchResult(&r, 1, 30, opponents, totals, 3);
    AddMatchResult(&r, 2, -300, opponents, totals, 3);
    std::string text = FormatRecords(r);
    MatchRecords back;
    ASSERT_TRUE(ParseRecords(text, &back));
    EXPECT_EQ(FormatRecords(back), text);
    EXPECT_TRUE(ParseRecords("", &back)) << "no file yet";
    // The same object held a played match from the parse above, so empty text must also clear what
    // was there.
    EXPECT_EQ(back.game[0].played, 0);

    struct Broken {
        const char* name;
        std::string text;
    };
    // clang-format off
    const Broken broken[] = {
        {"half written", text.substr(0, text.size() / 2)},
        {"another header", "HANAFUDA MATCH 1\n" + text.substr(text.find('\n') + 1)},
        {"wins and losses beyond the matches", [&] {
             // The replaced length, 11, is that of the text searched for. One win and one loss now
             // stand against a single match.
             std::string t = text;
             return t.replace(t.find("GAME1=1,1,0"), 11, "GAME1=1,1,1");
         }()},
        {"wins and losses short of the matches", [&] {
             std::string t = text;
             // Two matches with one win and no loss: the wins and losses must add up to the
             // matches exactly.
             return t.replace(t.find("GAME1=1,1,0"), 11, "GAME1=2,1,0");
         }()},
        {"finished above more often than met", [&] {
             std::string t = text;
             return t.replace(t.find("OPPONENT3=2,1"), 13, "OPPONENT3=1,2");
         }()},
        {"text in place of a number", [&] {
             std::string t = text;
             return t.replace(t.find("OPPONENT0=0,0"), 13, "OPPONENT0=a,0");
         }()},
        {"only the header", "HANAFUDA RECORDS 1\n"},
    };
    // clang-format on
    for (const Broken& b : broken) {
        SCOPED_TRACE(b.name);
        EXPECT_FALSE(ParseRecords(b.text, &back)) << b.text;
    }
}

// The mark of the last match added reads back; a mark no match has is refused.
TEST(MatchRecords, TheLastMatchsMarkReadsBack) {
    MatchRecords r;
    r.lastMatch = 4611686018427387904ll;  // the largest mark
    MatchRecords back;
    ASSERT_TRUE(ParseRecords(FormatRecords(r), &back)) << FormatRecords(r);
    EXPECT_EQ(back.lastMatch, r.lastMatch);
    r.lastMatch = 0;
    // The base text must be accepted by itself, so that each refusal below comes from the line
    // added to it: zero, one past the largest mark, two values, and the line given twice.
    ASSERT_TRUE(ParseRecords(FormatRecords(r), &back));
    EXPECT_EQ(back.lastMatch, 0) << "records of before the marks";
    const std::string base = FormatRecords(r);
    for (const char* line : {"LAST=0\n", "LAST=4611686018427387905\n", "LAST=1,2\n", "LAST=1\nLAST=1\n"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(ParseRecords(base + line, &back));
    }
}

// The counts never grow past what the reader takes: a match beyond them is left out, so the
// file written is read back.
TEST(MatchRecords, CountsStayWithinWhatTheFileReadsBack) {
    // A match is added whole or not at all: when opponent 2 is at the limit, neither the game's
    // count nor opponent 3's may move.
    struct Case {
        const char* name;
        long long played, opponentMatches, sum;
        bool added;
    };
    const long long L = RecordCountLimit;
    const Case cases[] = {
        {"one match below the limit", L - 1, 0, 0, true},
        {"at the limit", L, 0, 0, false},
        {"an opponent one below its limit", 5, L - 1, 0, true},
        {"an opponent at its limit", 5, L, 0, false},
        {"the summed totals at their limit", 5, 0, L * 1000 - 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRecords r;
        // Every match is entered as won, because the reader refuses wins and losses that do not
        // add up to the matches. In the last case the new total of 50 would carry the sum to L *
        // 1000 + 40.
        r.game[0] = GameRecord{c.played, c.played, 0, 100, 0, c.sum};
        r.opponent[2] = OpponentRecord{c.opponentMatches, 0};
        int opponents[] = {2, 3}, totals[] = {-10, -20};
        AddMatchResult(&r, 1, 50, opponents, totals, 2);
        EXPECT_EQ(r.game[0].played, c.played + (c.added ? 1 : 0));
        EXPECT_EQ(r.opponent[3].matches, c.added ? 1 : 0);
        MatchRecords back;
        EXPECT_TRUE(ParseRecords(FormatRecords(r), &back)) << FormatRecords(r);
    }
    // One past the limit is no file the game wrote.
    MatchRecords r;
    // Set directly, since AddMatchResult would leave such a match out. Wins equal matches, so the
    // count alone is what the reader can object to.
    r.game[0] = GameRecord{L + 1, L + 1, 0, 1, 1, 1};
    MatchRecords back;
    EXPECT_FALSE(ParseRecords(FormatRecords(r), &back));
    // Cleared so that the second refusal is due to the opponent's count and not to the game's.
    r = MatchRecords{};
    r.opponent[0] = OpponentRecord{L + 1, 0};
    EXPECT_FALSE(ParseRecords(FormatRecords(r), &back));
}

// こいこい has its own row, and a file written before it (without the row) still reads.
TEST(MatchRecords, KoikoiHasItsRowAndOlderFilesRead) {
    MatchRecords r;
    int opponent[] = {6}, total[] = {30};
    AddMatchResult(&r, GameKoikoi, 30, opponent, total, 1);  // a draw is no win
    EXPECT_EQ(r.game[GameKoikoi - 1].played, 1);
    EXPECT_EQ(r.game[GameKoikoi - 1].lost, 1);
    EXPECT_EQ(r.opponent[6].above, 0);
    int first[] = {1, 2}, totals[] = {-4, -9};
    AddMatchResult(&r, GameHachiHachi, 12, first, totals, 2);
    std::string text = FormatRecords(r);
    MatchRecords back;
    ASSERT_TRUE(ParseRecords(text, &back));
    EXPECT_EQ(back.game[GameKoikoi - 1].sum, 30);
    size_t at = text.find("GAME3=");
    ASSERT_NE(at, std::string::npos);
    // Cuts the row together with its line break, leaving the rows around it untouched.
    std::string older = text.substr(0, at) + text.substr(text.find('\n', at) + 1);
    ASSERT_TRUE(ParseRecords(older, &back)) << older;
    EXPECT_EQ(back.game[GameHachiHachi - 1].played, 1);
    EXPECT_EQ(back.game[GameKoikoi - 1].played, 0);
    std::string twice = text.substr(0, at) + "GAME3=0,0,0,0,0,0\n" + text.substr(at);
    EXPECT_FALSE(ParseRecords(twice, &back)) << "a row twice";
}

// A writer killed at any moment leaves the old file or the new one, never a part.
TEST(MatchRecords, AKilledWriterLeavesAWholeFile) {
    // A writable array, because mkdtemp puts the chosen name in place of the X characters.
    char pattern[] = "/tmp/hanafuda-records-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::string path = dir + "/hanafuda.rec";
    std::mt19937 pick(15);
    for (int round = 0; round < 40; round++) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child writes without end and leaves only by SIGKILL, so it never goes on into the
        // test code after the loop.
        if (child == 0) {
            MatchRecords r;
            int opponents[] = {0, 1, 2, 3}, totals[] = {1, 2, 3, 4};
            for (;;) {
                AddMatchResult(&r, 1 + int(r.game[0].played % 2), int(r.game[0].played), opponents, totals, 4);
                WritePlayerFile(path.c_str(), FormatRecords(r));
            }
        }
        // Waits 0 to 2999 microseconds, so the kill falls at differing points of the writing. The
        // file stays between rounds, so later children replace an existing one.
        usleep(useconds_t(pick() % 3000));
        kill(child, SIGKILL);
        int status;
        // Waits until the child is gone before the directory is touched; nothing is then still
        // writing while the file is read.
        waitpid(child, &status, 0);
        RemoveLeftoverTemporaryFiles(path.c_str());
        std::vector<unsigned char> bytes;
        if (!ReadWholeFile(path.c_str(), &bytes)) continue;  // killed before the first rename
        MatchRecords back;
        // Emptiness is checked separately, since ParseRecords accepts empty text as no records and
        // would let a truncated file pass.
        EXPECT_TRUE(!bytes.empty() && ParseRecords(std::string(bytes.begin(), bytes.end()), &back)) << round;
    }
    // The directory must be emptied first, as remove fails on one that still has files.
    for (const std::string& name : ListDirectory(dir.c_str(), "*")) std::remove((dir + "/" + name).c_str());
    std::remove(dir.c_str());
}

using RecordsDialog = HeadlessGame;

// Gives "(none)" when the file can't be read, which keeps a missing file distinct from an empty
// one.
std::string FileText(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path.c_str(), &bytes)) return "(none)";
    return std::string(bytes.begin(), bytes.end());
}

// A broken file is moved aside with a notice, and the dialog shows empty records.
TEST_F(RecordsDialog, ABrokenFileIsKeptAside) {
    static std::string records, aside;
    records = dir + "/hanafuda.rec";
    aside = records + ".broken";
    {
        FILE* f = std::fopen(records.c_str(), "wb");
        std::fputs("HANAFUDA RECORDS 1\nGAME1=3,", f);
        std::fclose(f);
    }
    Then([] { Command(130); });
    Then([] {
        ASSERT_TRUE(ActiveDialog());
        EXPECT_EQ(DialogTemplateName(ActiveDialog()), nullptr) << "the notice comes first";
        // The move has already happened while the notice is still open, and the broken text is
        // kept byte for byte.
        EXPECT_EQ(FileText(aside), "HANAFUDA RECORDS 1\nGAME1=3,");
        EXPECT_EQ(FileText(records), "(none)");
        Click(DialogButton("OK"));
    });
    Then([] {
        ASSERT_TRUE(ActiveDialog());
        EXPECT_STREQ(DialogTemplateName(ActiveDialog()), "SEISEKI");
        char text[32];
        DialogItemText(ActiveDialog(), 200, text, sizeof text);
        EXPECT_STREQ(text, "0");
        EndDialog(ActiveDialog(), 1);
    });
    Run();
}

// 記録を消す asks before it removes the file.
TEST_F(RecordsDialog, ClearingAsksFirst) {
    static std::string records;
    records = dir + "/hanafuda.rec";
    MatchRecords r;
    int opponents[] = {0, 1}, totals[] = {-10, -20};
    AddMatchResult(&r, 1, 40, opponents, totals, 2);
    // The file must be on disk before the command opens the dialog, which shows its figures.
    ASSERT_TRUE(WritePlayerFile(records.c_str(), FormatRecords(r)));
    static std::string written;
    written = FormatRecords(r);
    Then([] { Command(130); });
    Then([] {
        char text[32];
        DialogItemText(ActiveDialog(), 200, text, sizeof text);  // 八八's matches
        EXPECT_STREQ(text, "1");
        DialogItemText(ActiveDialog(), 203, text, sizeof text);  // its best
        EXPECT_STREQ(text, "40");
        DialogItemText(ActiveDialog(), 213, text, sizeof text);  // 馬鹿っ花's best: none yet
        EXPECT_STREQ(text, "－");
        Click(DialogItem(ActiveDialog(), 11));
    });
    Then([] {
        EXPECT_EQ(DialogTemplateName(ActiveDialog()), nullptr) << "a question";
        Click(DialogButton("いいえ"));
    });
    Then([] {
        // Answering いいえ leaves the file as written and the dialog open, so the same button can be
        // clicked again.
        EXPECT_EQ(FileText(records), written);
        Click(DialogItem(ActiveDialog(), 11));
    });
    Then([] { Click(DialogButton("はい")); });
    Then([] {
        // はい removes the file instead of writing empty records, and the open dialog changes its
        // count to 0 without being opened anew.
        EXPECT_EQ(FileText(records), "(none)");
        char text[32];
        DialogItemText(ActiveDialog(), 200, text, sizeof text);
        EXPECT_STREQ(text, "0");
        Click(DialogItem(ActiveDialog(), 10));
    });
    Then([] { EXPECT_FALSE(ActiveDialog()); });
    Run();
}

}  // namespace
