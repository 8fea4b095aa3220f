// The rows of the score table's month section for both games.
#include "scores/score_rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "state/app_state.h"
#include "cards/table_state.h"
#include "characters/roster.h"
#include "cards/month_state.h"
#include "rules/field_class.h"
#include "rules/hand_combinations.h"
#include "rules/made_combinations.h"
#include "rules/participation.h"
#include "platform/translate.h"

namespace {

// A month of three players, seats 0, 1 and 2 at the table, nothing held, every card still in
// the stock, no fees.
class ScoreRowsTest : public ::testing::Test {
protected:
    // The score table reads global state that outlives a test, so everything it depends on is set
    // again here; a value left by the test before would otherwise show up in the rows.
    void SetUp() override {
        CurrentGame = GameHachiHachi;
        FieldClass = FieldSmall;
        MonthEnded = 0;
        // The tests write their scores to MonthScore[seat][3], so this index and theirs have to
        // change together.
        MonthIndex = 3;
        ChosenCount = 2;
        HumanPlays = 1;
        TableSeat[0] = 0;
        TableSeat[1] = 1;
        TableSeat[2] = 2;
        std::memset(HandComboCount, 0, sizeof HandComboCount);
        std::memset(MadeComboCount, 0, sizeof MadeComboCount);
        std::memset(MonthScore, 0, sizeof MonthScore);
        std::memset(FoldFee, 0, sizeof FoldFee);
        for (CardRecordEntry& r : CardRecord) r.place = PlaceStock;
    }
    // The cards from..to (inclusive) into table position p's pile.
    static void Capture(int p, int from, int to) {
        // A card has a single place, so this also takes it out of the stock.
        for (int c = from; c <= to; ++c) CardRecord[c].place = PilePlace(p);
    }
    MonthSection Build() {
        MonthSection s;
        BuildMonthSection(&s);
        return s;
    }
    // A row without a caption may have a null label, which std::string must not be built from; it
    // reads as empty here.
    static std::string Label(const MonthSection& s, int row) { return s.label[row] ? s.label[row] : ""; }
};

TEST_F(ScoreRowsTest, AMonthWithoutCombinationsShowsCardPointsInRowOne) {
    Capture(0, 0, 47);  // 264 points with chaff counting 1
    // The card points row is worked out from the piles, the total row from MonthScore. The two
    // agree because these scores are what the piles give: 264 - 88 = 176 for position 0 and 0 - 88
    // = -88 for the empty piles.
    MonthScore[0][3] = 176;
    MonthScore[1][3] = MonthScore[2][3] = -88;
    MonthSection s = Build();
    // The row for hand combinations stays even when nobody holds one, so card points start no
    // higher than row 1.
    EXPECT_EQ(Label(s, 0), "手  役");
    EXPECT_STREQ(s.cell[0][0], "");
    EXPECT_EQ(Label(s, 1), "札  点");
    // Numbers are right-aligned to ten characters, so the spaces in the expected texts count.
    EXPECT_STREQ(s.cell[0][1], "       176");
    EXPECT_STREQ(s.cell[1][1], "       -88");
    EXPECT_EQ(Label(s, ScoreFeeRow), "");
    EXPECT_STREQ(s.cell[0][ScoreFeeRow], "");
    EXPECT_EQ(Label(s, ScoreTotalRow), "合  計");
    EXPECT_STREQ(s.cell[0][ScoreTotalRow], "       176");
    EXPECT_STREQ(s.cell[2][ScoreTotalRow], "       -88");
}

TEST_F(ScoreRowsTest, HandCombinationsShowTheirValueTimesTheClass) {
    struct {
        int fieldClass, count;
        const char* line;
    } cases[] = {
        {FieldLarge, 1, "三本 (20 x2)"},
        {FieldLarge, 2, "三本(2組) (20 x2)"},
        {FieldSmall, 2, "三本(2組) (10 x2)"},
        {FieldSupreme, 1, "三本 (40 x2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        FieldClass = c.fieldClass;
        // The bracket gives the value of one set for each of the two payers: 10 times the class,
        // 1, 2 or 4. The number of sets appears only in the name, so two sets in a large field
        // still read 20 x2.
        HandComboCount[0][HandSanbon] = c.count;
        MonthSection s = Build();
        EXPECT_STREQ(s.cell[0][0], c.line);
        EXPECT_EQ(Label(s, 1), "札  点");
        // The pile is empty, so the points are -88 times the class: -176, -88 or -352.
        EXPECT_STREQ(s.cell[0][1],
                     FieldClass == FieldLarge       ? "      -176"
                         : FieldClass == FieldSmall ? "       -88"
                                                    : "      -352");
    }
}

// In English a combination held more than once counts its sets in the plural.
TEST_F(ScoreRowsTest, EnglishCountsTheSetsOfACombination) {
    UseCatalogue(FindCatalogue("en"));
    FieldClass = FieldLarge;
    for (auto [count, line] : {std::pair{1, "Triplet (20 x2)"}, {2, "Triplet (2 sets) (20 x2)"}, {3, "Triplet (3 sets) (20 x2)"}}) {
        HandComboCount[0][HandSanbon] = count;
        EXPECT_STREQ(Build().cell[0][0], line) << count;
    }
    // The catalogue is global too, and SetUp does not reset it; left in English, it would break
    // the Japanese texts expected by later tests.
    UseCatalogue(nullptr);
}

TEST_F(ScoreRowsTest, CardPointsStartBelowTheLongestListOfCombinations) {
    // Position 1 fills two rows and position 2 one. The longest list decides for all columns, so
    // card points stand in row 2 throughout.
    HandComboCount[1][HandSanbon] = 1;
    HandComboCount[1][HandAka] = 1;
    HandComboCount[2][HandKuttsuki] = 1;
    MonthSection s = Build();
    EXPECT_STREQ(s.cell[1][0], "三本 (10 x2)");
    EXPECT_STREQ(s.cell[1][1], "赤 (15 x2)");
    EXPECT_STREQ(s.cell[2][0], "喰付 (20 x2)");
    EXPECT_EQ(Label(s, 1), "");
    EXPECT_EQ(Label(s, 2), "札  点");
    EXPECT_STREQ(s.cell[0][2], "       -88");
    EXPECT_STREQ(s.cell[2][2], "       -88");

    // More combinations than rows: the card points keep row 3, the rest is left out.
    HandComboCount[1][HandTeshi] = 1;
    // Combinations are listed in the order of their table, not in the order set here: 空巣 comes
    // before 手四, takes the last free row and leaves 手四 out.
    HandComboCount[1][HandKarasu] = 1;
    s = Build();
    EXPECT_EQ(Label(s, 3), "札  点");
    EXPECT_STREQ(s.cell[1][2], "空巣 (25 x2)");
    EXPECT_STREQ(s.cell[1][3], "       -88");
    EXPECT_STREQ(s.cell[1][ScoreFeeRow], "");
}

TEST_F(ScoreRowsTest, AMonthEndedByACombinationShowsItInsteadOfPoints) {
    FieldClass = FieldLarge;
    // In 八八 a made combination is shown in place of the points only when it ended the month. 赤短 is
    // worth 35, doubled to 70 by the large field.
    MonthEnded = 1;
    MadeComboCount[1][MadeAkatan] = 1;
    MonthSection s = Build();
    EXPECT_EQ(Label(s, 1), "出来役");
    EXPECT_STREQ(s.cell[1][1], "赤短 (70 x2)");
    EXPECT_STREQ(s.cell[0][1], "");
}

TEST_F(ScoreRowsTest, BakappanaCountingCombinationsShowHowManyCards) {
    // MonthEnded stays 0: this game lists made combinations without it.
    CurrentGame = GameBakappana;
    FieldClass = FieldSmall;
    // The stored count is not the number of cards. The bracket adds 5 for ribbons and tens and 10
    // for chaff, giving 3 + 5 = 8, 1 + 5 = 6 and 2 + 10 = 12, while each count is worth 10.
    MadeComboCount[0][BakaShichitan] = 3;  // eight ribbons
    MadeComboCount[0][BakaAkatan] = 1;
    MadeComboCount[1][BakaJuniKasu] = 2;  // twelve chaff cards
    MadeComboCount[2][BakaShichito] = 1;
    MadeComboCount[2][BakaFuke] = 1;
    MonthSection s = Build();
    EXPECT_EQ(Label(s, 0), "出来役");
    EXPECT_STREQ(s.cell[0][0], "赤短 (20 x2)");
    EXPECT_STREQ(s.cell[0][1], "七短[ 8](30x2)");
    EXPECT_STREQ(s.cell[1][0], "十二カス[12](20x2)");
    EXPECT_STREQ(s.cell[2][0], "七頭[ 6](10x2)");
    EXPECT_STREQ(s.cell[2][1], "フケ役 (80 x2)");
    EXPECT_EQ(Label(s, 2), "札  点");
    EXPECT_STREQ(s.cell[1][2], "       -80");  // against 80, chaff counting nothing
}

TEST_F(ScoreRowsTest, TheFeePoolGoesToTheMonthsBestPlayers) {
    ChosenCount = 4;
    // Columns follow table positions, but scores and fees are indexed by seat. Seats 0, 2 and 4
    // play, and seats 1 and 3 sat out at 12 each, which makes a pool of 24.
    TableSeat[1] = 2;
    TableSeat[2] = 4;
    FoldFee[1] = FoldFee[3] = -12;
    // The scores already contain the share of the pool, so each case sums to zero with the two
    // fees. The pool is split evenly among those tied for the highest score: 24, 12 or 8 each.
    struct {
        int human, first, second;
        const char* shown[3];
    } cases[] = {
        {44, -10, -10, {"        24", "", ""}},
        {20, 20, -16, {"        12", "        12", ""}},
        {8, 8, 8, {"         8", "         8", "         8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.human);
        MonthScore[0][3] = c.human;
        MonthScore[2][3] = c.first;
        MonthScore[4][3] = c.second;
        MonthScore[1][3] = MonthScore[3][3] = -12;
        MonthSection s = Build();
        EXPECT_EQ(Label(s, ScoreFeeRow), "下り賃");
        for (int col = 0; col < 3; ++col) EXPECT_STREQ(s.cell[col][ScoreFeeRow], c.shown[col]) << "column " << col;
    }
}

TEST_F(ScoreRowsTest, TheCaptionNamesTheFieldClassIn88Only) {
    char caption[64];
    struct {
        int game, fieldClass;
        const char* caption;
    } cases[] = {
        {GameHachiHachi, FieldSmall, "得点表：小場"},
        {GameHachiHachi, FieldLarge, "得点表：大場（２倍付）"},
        {GameHachiHachi, FieldSupreme, "得点表：絶場（４倍付）"},
        {GameBakappana, FieldSmall, "得点表"},
    };
    // A small field pays single, so its caption names the class without a multiple.
    for (const auto& c : cases) {
        CurrentGame = c.game;
        FieldClass = c.fieldClass;
        FormatScoreCaption(caption, sizeof caption);
        EXPECT_STREQ(caption, c.caption);
    }
}

}  // namespace
