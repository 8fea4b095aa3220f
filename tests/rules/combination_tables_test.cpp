// Every row of the three combination tables: its name and value as the announcements show
// them, and what the settlement pays for it, in 八八 times the field class.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include "rules/field_class.h"
#include "rules/hand_combinations.h"
#include "rules/made_combinations.h"
#include "rules/settlement.h"

namespace {

// Holds an expected name and value for each named combination and compares them with the program's
// tables from two sides. The parameterised test feeds one row at a time to AppendComboLines and
// compares the announced line. The settlement test runs SettleMonth with and without a row and
// looks only at the difference in scores. The enum's values also index the label and counter
// arrays, so its order matters to them.
enum Table { Hand, HachiHachiMade, BakappanaMade };

// value is the amount before any field class multiplier; row is the index into the table that
// TableOf returns.
struct RowCase {
    Table table;
    int row;
    const char* name;
    int value;
};

// GoogleTest finds this by its name and the argument's type and uses it to print a failing
// parameter. The labels must stand in the order of Table.
void PrintTo(const RowCase& c, std::ostream* os) {
    static const char* const tables[] = {"hand", "hachi-hachi made", "bakappana made"};
    *os << tables[c.table] << " row " << c.row;
}

const ComboRow* TableOf(Table t) {
    return t == Hand ? HandComboTable : t == HachiHachiMade ? HachiHachiMadeTable : BakappanaMadeTable;
}

const RowCase Rows[] = {
    {Hand, HandSanbon, "三本", 10},
    {Hand, HandTateSanbon, "立三本", 15},
    {Hand, HandAka, "赤", 15},
    {Hand, HandTanIchi, "短一", 20},
    {Hand, HandJuIchi, "十一", 20},
    {Hand, HandHikariIchi, "光一", 20},
    {Hand, HandKuttsuki, "喰付", 20},
    {Hand, HandKarasu, "空巣", 25},
    {Hand, HandTeshi, "手四", 30},
    {Hand, HandHaneken, "はねけん", 30},
    {Hand, HandIchiNiShi, "一二四", 35},
    {Hand, HandShiSan, "四三", 50},
    {HachiHachiMade, MadeAkatan, "赤短", 35},
    {HachiHachiMade, MadeAotan, "青短", 35},
    {HachiHachiMade, MadeInoshikacho, "猪鹿蝶", 35},
    {HachiHachiMade, MadeShichitan, "七短", 50},
    {HachiHachiMade, MadeSouhachi, "総八", 50},
    {HachiHachiMade, MadeNihachi, "二八", 50},
    {HachiHachiMade, MadeShiko, "四光", 50},
    {HachiHachiMade, MadeGoko, "五光", 75},
    {HachiHachiMade, MadeSu16, "素十六", 50},
    {HachiHachiMade, MadeSu17, "素十七", 60},
    {HachiHachiMade, MadeSu18, "素十八", 75},
    {HachiHachiMade, MadeSu19, "素十九", 100},
    {BakappanaMade, BakaGoko, "五光", 60},
    {BakappanaMade, BakaShiko, "四光", 40},
    {BakappanaMade, BakaMatsuKiriSusuki, "松桐芒", 20},
    {BakappanaMade, BakaAkatan, "赤短", 20},
    {BakappanaMade, BakaAotan, "青短", 20},
    {BakappanaMade, BakaAmezoro, "雨ぞろ", 20},
    {BakappanaMade, BakaShichitan, "七短", 10},
    {BakappanaMade, BakaShichito, "七頭", 10},
    {BakappanaMade, BakaJuniKasu, "十二カス", 10},
    {BakappanaMade, BakaSoukasu, "総カス", 80},
    {BakappanaMade, BakaFuke, "フケ役", 80},
};

class ComboTableRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(ComboTableRows, AreAnnouncedWithTheirNameAndValue) {
    const RowCase& c = GetParam();
    // Only the tested row has a count, so exactly one line may be appended; for the first case it
    // is 「三本（10文）」.
    int count[ComboRows] = {};
    count[c.row] = 1;
    char text[64] = "", expected[64];
    ASSERT_EQ(AppendComboLines(text, sizeof text, TableOf(c.table), count, false), 1);
    std::snprintf(expected, sizeof expected, "「%s（%d文）」\n", c.name, c.value);
    EXPECT_STREQ(text, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, ComboTableRows, ::testing::ValuesIn(Rows));

// Every table has its rows and no more: 12, 12 and 11 (the last 馬鹿っ花 row is empty).
TEST(ComboTables, HoldTheirRowsAndNoMore) {
    // Counts the expected rows per table, so a row added to or dropped from the list above shows
    // up here even though every single row passes.
    int rows[3] = {};
    for (const RowCase& c : Rows) rows[c.table]++;
    EXPECT_EQ(rows[Hand], ComboRows);
    EXPECT_EQ(rows[HachiHachiMade], ComboRows);
    EXPECT_EQ(rows[BakappanaMade], ComboRows - 1);
    EXPECT_STREQ(BakappanaMadeTable[ComboRows - 1].name, "");
    EXPECT_EQ(BakappanaMadeTable[ComboRows - 1].value, 0);
}

// A month of 八八 settled twice, once with position 1 holding the row: the difference is what
// the row pays, twice its value times the field class to the holder, its value from each other.
TEST(ComboTables, HachiHachiPaysEachRowTimesTheFieldClass) {
    // Indexed by field class, so the order must follow those constants.
    const int multiplier[FieldClassCount] = {1, 2, 4};
    for (const RowCase& c : Rows) {
        // The multiplier applies to 八八 alone, so the 馬鹿っ花 rows have no place in this settlement.
        if (c.table == BakappanaMade) continue;
        for (int fieldClass = FieldSmall; fieldClass < FieldClassCount; fieldClass++) {
            int with[3], without[3];
            // Both runs start from a full reset and differ in one count only, so whatever else the
            // settlement adds to a score cancels out in the subtraction.
            for (int held = 1; held >= 0; held--) {
                ResetCardModel();
                ResetMatch();
                ChosenCount = 2;
                // Seating each player at the position of the same number lets the scores, which
                // are kept by seat, be compared by position.
                for (int p = 0; p < TablePositions; p++) TableSeat[p] = p;
                CurrentGame = GameHachiHachi;
                FieldClass = fieldClass;
                // Set for made combinations in both runs, held or not, so that the way the month
                // ended does not itself enter the difference.
                MonthEnded = c.table == HachiHachiMade;
                // Both count arrays are cleared in each run, or the row of the previous run would
                // still be paid.
                std::memset(HandComboCount, 0, sizeof HandComboCount);
                std::memset(MadeComboCount, 0, sizeof MadeComboCount);
                (c.table == Hand ? HandComboCount : MadeComboCount)[1][c.row] = held;
                SettleMonth();
                for (int s = 0; s < 3; s++) (held ? with : without)[s] = MonthScore[s][0];
            }
            // 赤短 is worth 35; at multiplier 4 pay is 140, so the holder gains 280 and the other
            // two lose 140 each, which sums to zero.
            int pay = c.value * multiplier[fieldClass];
            EXPECT_EQ(with[1] - without[1], 2 * pay) << c.name << ", field class " << fieldClass;
            EXPECT_EQ(with[0] - without[0], -pay) << c.name << ", field class " << fieldClass;
            EXPECT_EQ(with[2] - without[2], -pay) << c.name << ", field class " << fieldClass;
        }
    }
}

}  // namespace
