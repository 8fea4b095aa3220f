// The saved month start: what is written reads back the same, and a text that no match can
// have is refused.
#include <gtest/gtest.h>
#include <string>
#include "state/match_save.h"
#include "state/player_files.h"

namespace {

MonthStart SampleStart() {
    MonthStart s;
    s.game = 1;
    s.chosenCount = 3;
    s.chosen[0] = 4;
    s.chosen[1] = 0;
    s.chosen[2] = 7;
    s.chosen[3] = 3;  // beyond the chosen: whatever the last match left
    s.monthIndex = 5;
    for (int m = 0; m < 5; m++)
        for (int seat = 0; seat < 4; seat++) s.monthScore[seat][m] = (seat - 1) * 37 + m - 12 * (seat == 3);
    // The totals of the months before the last: the last was sat out, with no score table to add it.
    for (int m = 0; m < 4; m++)
        for (int seat = 0; seat < 4; seat++) s.matchTotal[seat] += s.monthScore[seat][m];
    s.carriedClass = 2;
    s.fieldClass = 1;
    s.currentFoldFee = 24;
    s.foldFee[3] = -24;
    s.dealer = 2;
    s.tableOpponent[0] = -1;
    s.tableOpponent[1] = 4;
    s.tableOpponent[2] = 0;
    s.tableSeat[1] = 1;
    s.tableSeat[2] = 2;
    s.random = 0xFEDCBA98u;
    return s;
}

TEST(MatchSave, ReadsBackWhatItWrites) {
    MonthStart s = SampleStart();
    MonthStart back;
    ASSERT_TRUE(ParseMonthStart(FormatMonthStart(s), &back)) << FormatMonthStart(s);
    EXPECT_EQ(FormatMonthStart(back), FormatMonthStart(s));
    EXPECT_EQ(back.random, 0xFEDCBA98u);
    EXPECT_EQ(back.chosenCount, 3);
    EXPECT_EQ(back.monthScore[3][4], 2 * 37 + 4 - 12);
    // The totals are added up to the last month whose score table was shown, if any.
    for (int shown : {-1, 0, 4}) {
        SCOPED_TRACE(shown);
        for (int seat = 0; seat < 4; seat++) {
            s.matchTotal[seat] = 0;
            for (int m = 0; m <= shown; m++) s.matchTotal[seat] += s.monthScore[seat][m];
        }
        EXPECT_TRUE(ParseMonthStart(FormatMonthStart(s), &back));
    }
}

// Each case changes one line of a good save; none of them can be played on.
TEST(MatchSave, RefusesWhatNoMatchCanHave) {
    const std::string good = FormatMonthStart(SampleStart());
    struct Case {
        const char* name;
        const char* line;         // the line replaced (its key and '=')
        const char* replacement;  // the whole new line, or "" to drop it
    };
    const Case cases[] = {
        {"no game", "GAME=", "GAME=0"},
        {"one opponent", "OPPONENTS=", "OPPONENTS=4"},
        {"the same opponent twice", "OPPONENTS=", "OPPONENTS=4,0,4"},
        {"the same opponent in the next seat", "OPPONENTS=", "OPPONENTS=4,4,7"},
        {"a character outside the roster", "OPPONENTS=", "OPPONENTS=4,0,8"},
        {"month twelve", "MONTH=", "MONTH=12"},
        {"a score of an empty seat", "SCORES4=", "SCORES4=1,0,0,0,0,0,0,0,0,0,0,0"},
        {"eleven months of scores", "SCORES0=", "SCORES0=0,0,0,0,0,0,0,0,0,0,0"},
        {"a positive fold fee", "FEES=", "FEES=0,0,0,12,0"},
        {"a dealer outside the table", "DEALER=", "DEALER=3"},
        {"a seat beyond the match", "SEATAT=", "SEATAT=0,1,4"},
        {"a random state beyond 32 bits", "RANDOM=", "RANDOM=4294967296"},
        {"no random state", "RANDOM=", ""},
        {"letters", "TOTALS=", "TOTALS=-180,24,x,0,0"},
        {"totals that are no months' sum", "TOTALS=", "TOTALS=-142,6,154,255,0"},
        {"totals of one seat a month ahead", "TOTALS=", "TOTALS=-175,6,154,254,0"},
        {"a key twice", "FIELD=", "FIELD=1\nFIELD=1"},
        {"an unknown key", "FIELD=", "FIELD=1\nEXTRA=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t at = good.find(std::string("\n") + c.line);
        ASSERT_NE(at, std::string::npos);
        size_t end = good.find('\n', at + 1);
        std::string text = good.substr(0, at + 1) + c.replacement + good.substr(end + (*c.replacement ? 0 : 1));
        MonthStart back;
        EXPECT_FALSE(ParseMonthStart(text, &back)) << text;
    }
    MonthStart back;
    // One opponent, in a save that holds together otherwise.
    MonthStart one = SampleStart();
    one.chosenCount = 1;
    for (int seat = 2; seat < MatchSeatLimit; seat++) {
        one.matchTotal[seat] = one.foldFee[seat] = 0;
        for (int& score : one.monthScore[seat]) score = 0;
    }
    one.tableOpponent[2] = 4;
    one.tableSeat[2] = 1;
    EXPECT_FALSE(ParseMonthStart(FormatMonthStart(one), &back)) << FormatMonthStart(one);
    EXPECT_FALSE(ParseMonthStart("", &back));
    EXPECT_FALSE(ParseMonthStart(good.substr(0, good.size() / 2), &back)) << "a half-written file";
    EXPECT_FALSE(ParseMonthStart("HANAFUDA RECORDS 1\n" + good.substr(good.find('\n') + 1), &back));
}

// A こいこい match: one opponent, its options, a dealer still to be drawn in the first month.
MonthStart KoikoiStart() {
    MonthStart s;
    s.game = GameKoikoi;
    s.chosenCount = 1;
    s.chosen[0] = 5;
    s.monthIndex = 4;
    s.monthScore[1][2] = 14;
    s.matchTotal[1] = 14;
    s.dealer = 1;
    s.tableOpponent[0] = -1;
    s.tableOpponent[1] = 5;
    s.tableOpponent[2] = -1;
    s.tableSeat[1] = 1;
    s.koikoi[OptionMonths] = 1;  // six months
    s.koikoi[OptionAfterCall] = 2;
    return s;
}

TEST(MatchSave, KeepsAKoikoiMatchWithItsOptions) {
    MonthStart s = KoikoiStart();
    MonthStart back;
    ASSERT_TRUE(ParseMonthStart(FormatMonthStart(s), &back)) << FormatMonthStart(s);
    EXPECT_EQ(back.koikoi[OptionMonths], 1);
    EXPECT_EQ(back.koikoi[OptionAfterCall], 2);
    EXPECT_EQ(back.chosenCount, 1);
    s.dealer = -1;
    EXPECT_TRUE(ParseMonthStart(FormatMonthStart(s), &back)) << "the first month before the draw";

    const std::string good = FormatMonthStart(KoikoiStart());
    struct Case {
        const char* name;
        const char* line;
        const char* replacement;
    };
    const Case cases[] = {
        {"two opponents", "OPPONENTS=", "OPPONENTS=5,2"},
        {"the sixth month of six", "MONTH=", "MONTH=6"},
        {"a third position dealing", "DEALER=", "DEALER=2"},
        {"a choice the option lacks", "RULES=", "RULES=0,2,0,0,0,0,0"},
        {"no options", "RULES=", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t at = good.find(std::string("\n") + c.line);
        ASSERT_NE(at, std::string::npos);
        size_t end = good.find('\n', at + 1);
        std::string text = good.substr(0, at + 1) + c.replacement + good.substr(end + (*c.replacement ? 0 : 1));
        EXPECT_FALSE(ParseMonthStart(text, &back)) << text;
    }
    // The other games carry no options.
    EXPECT_EQ(FormatMonthStart(SampleStart()).find("RULES="), std::string::npos);
}

TEST(PlayerFiles, LieBesideTheSettings) {
    EXPECT_EQ(BesideSettings("/home/a/.config/hanafuda/hanafuda.ini", "sav"), "/home/a/.config/hanafuda/hanafuda.sav");
    // The dot belongs to a directory, not to the file name, so the ending is appended and the path
    // is not cut at "v1". An empty settings path gives an empty result.
    EXPECT_EQ(BesideSettings("/opt/v1.2/hanafuda", "rec"), "/opt/v1.2/hanafuda.rec");
    EXPECT_EQ(BesideSettings("", "rec"), "");
}

}  // namespace
