// The capture summary: a pile grouped by class, and the combinations it holds or lacks one card
// of, in each game's terms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/game_state.h"
#include "cards/table_state.h"
#include "rules/capture_summary.h"
#include "rules/koikoi_rules.h"
#include "rules/made_combinations.h"

namespace {

// clang-format off
const std::vector<int> Chaff = {2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 26, 27, 30, 31, 34, 35, 38, 39, 43, 45, 46, 47};
// clang-format on
std::vector<int> FirstChaff(int n) { return std::vector<int>(Chaff.begin(), Chaff.begin() + n); }
// The first list is taken by value, so the caller's vector stays as it was and only the copy
// grows.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The names of the rows, joined by spaces.
std::string Names(int game, const int* rows, int count) {
    // The names keep the order of the rows, so the expected strings in the cases pin down the
    // order in which combinations are reported as well as which ones are.
    std::string names;
    for (int i = 0; i < count; i++) names += std::string(i ? " " : "") + TermsOfGame(game)->rowName(rows[i]);
    return names;
}

// The texts in made and oneShort are compared with what Names returns, so they list row names in
// reporting order with single spaces between them.
struct SummaryCase {
    const char* what;
    int game;
    std::vector<int> pile;    // table position 1's pile
    std::vector<int> others;  // in position 2's pile, out of reach
    const char* made;
    const char* oneShort;
};

// A combination counts as one short only while the missing card can still be won: cards 1 and 5
// wait for 9, and once 9 lies in position 2's pile nothing is reported. The 163 points of the two
// long piles are three cards of 20, eight of 10, two of 5 and thirteen 0-point cards at one point
// each: 60 + 80 + 10 + 13.
TEST(CaptureSummary, CombinationsHeldAndOneCardShort) {
    // clang-format off
    const SummaryCase cases[] = {
        {"八八: empty pile", GameHachiHachi, {}, {}, "", ""},
        {"八八: two poem ribbons", GameHachiHachi, {1, 5}, {}, "", "赤短"},
        {"八八: the third poem ribbon taken by another", GameHachiHachi, {1, 5}, {9}, "", ""},
        {"八八: boar and deer", GameHachiHachi, {20, 24}, {}, "", "猪鹿蝶"},
        {"八八: three bright cards and the rain man", GameHachiHachi, {0, 8, 40}, {}, "", ""},
        {"八八: four bright cards with the rain man", GameHachiHachi, {0, 8, 28, 40}, {}, "", "五光"},
        {"八八: 四光 lacks only the rain man for 五光", GameHachiHachi, {0, 8, 28, 44}, {}, "四光", "五光"},
        {"八八: five ribbons and the rain ribbon", GameHachiHachi, {13, 17, 25, 1, 21, 42}, {}, "", ""},
        {"八八: six ribbons", GameHachiHachi, {13, 17, 25, 1, 21, 33}, {}, "", "青短 七短"},
        {"八八: six ribbons, every other ribbon taken", GameHachiHachi, {13, 17, 25, 1, 21, 33}, {5, 9, 37}, "", ""},
        {"八八: fifteen 0-point cards", GameHachiHachi, FirstChaff(15), {}, "", "素十六"},
        {"八八: sixteen 0-point cards", GameHachiHachi, FirstChaff(16), {}, "素十六", "素十七"},
        {"八八: 163 points, any card of ten points or more makes 二八", GameHachiHachi,
         Join({0, 8, 28, 4, 12, 16, 20, 24, 29, 32, 41, 1, 5}, FirstChaff(13)), {}, "", "赤短 猪鹿蝶 二八 四光"},
        {"八八: 163 points, those cards taken by another", GameHachiHachi,
         Join({0, 8, 28, 4, 12, 16, 20, 24, 29, 32, 41, 1, 5}, FirstChaff(13)), {9, 36, 40, 44}, "", ""},
        {"馬鹿っ花: 四光 and two rain cards", GameBakappana, {0, 8, 28, 44, 41, 42}, {}, "四光", "五光"},
        {"馬鹿っ花: 松桐芒 and the cherry's bright", GameBakappana, {0, 28, 44}, {}, "松桐芒", "四光"},
        {"馬鹿っ花: three rain cards", GameBakappana, {40, 41, 43}, {}, "", "雨ぞろ"},
        {"馬鹿っ花: three rain cards, the fourth taken", GameBakappana, {40, 41, 43}, {42}, "", ""},
        {"馬鹿っ花: six 10-point cards", GameBakappana, {4, 12, 16, 20, 24, 29}, {}, "", "七頭"},
        {"馬鹿っ花: seven ribbons", GameBakappana, {1, 5, 9, 13, 17, 21, 25}, {}, "赤短 七短", ""},
        {"馬鹿っ花: eleven 0-point cards and the blue ribbons", GameBakappana, Join(FirstChaff(11), {21, 33, 37}), {},
         "青短", "十二カス"},
        {"こいこい: four animals", GameKoikoi, {4, 12, 16, 41}, {}, "", "タネ"},
        {"こいこい: the curtain and the moon", GameKoikoi, {8, 28}, {}, "", "三光 花見で一杯 月見で一杯"},
        {"こいこい: the curtain and the moon, the cup taken", GameKoikoi, {8, 28}, {32}, "", "三光"},
    };
    // clang-format on
    KoikoiRulesInForce = KoikoiRules{};
    for (const SummaryCase& c : cases) {
        // Without the reset, cards placed by the case before would still lie in the piles and
        // change the result.
        ResetCardModel();
        // Setting the place is all it takes to put a card in a pile here; the stock and the seat
        // lists are not touched. The order of the cards in a case therefore has no effect.
        for (int card : c.pile) CardRecord[card].place = PilePlace(1);
        for (int card : c.others) CardRecord[card].place = PilePlace(2);
        PileSummary s;
        SummarisePile(c.game, 1, &s);
        // Only the first madeCount entries of madeRow are read, and likewise shortCount entries of
        // shortRow below.
        EXPECT_EQ(Names(c.game, s.madeRow, s.madeCount), c.made) << c.what;
        EXPECT_EQ(Names(c.game, s.shortRow, s.shortCount), c.oneShort) << c.what;
    }
}

// Each group lists its cards by ascending number, whatever order the pile is written in: 43 comes
// before 2 in the pile, yet the last group is 2, 43.
struct GroupCase {
    const char* what;
    int game;
    std::vector<int> pile;
    std::vector<std::vector<int>> groups;  // 20, 10, 5 and 0 points
    int points;
};

// The same five cards are worth 20 + 10 + 5 in both games. The two 0-point cards add one each in
// the first, giving 37, and nothing in the second, giving 35.
TEST(CaptureSummary, GroupsByClassAndPoints) {
    // clang-format off
    const GroupCase cases[] = {
        {"八八: a 0-point card counts one", GameHachiHachi, {43, 40, 42, 41, 2}, {{40}, {41}, {42}, {2, 43}}, 37},
        {"馬鹿っ花: a 0-point card counts nothing", GameBakappana, {43, 40, 42, 41, 2}, {{40}, {41}, {42}, {2, 43}}, 35},
        {"八八: nothing captured", GameHachiHachi, {}, {{}, {}, {}, {}}, 0},
    };
    // clang-format on
    for (const GroupCase& c : cases) {
        ResetCardModel();
        for (int card : c.pile) CardRecord[card].place = PilePlace(0);
        CardRecord[47].place = PilePlace(1);  // another pile's card is in no group of this one
        PileSummary s;
        SummarisePile(c.game, 0, &s);
        // The pointer pair covers just the classCount[k] cards filled in for that class, so stale
        // entries behind them cannot disturb the comparison.
        for (int k = 0; k < CaptureClasses; k++)
            EXPECT_EQ(std::vector<int>(s.classCards[k], s.classCards[k] + s.classCount[k]), c.groups[k])
                << c.what << ", class " << TermsOfGame(c.game)->className[k];
        EXPECT_EQ(s.points, c.points) << c.what;
    }
}

TEST(CaptureSummary, NoGameNoCombinations) {
    ResetCardModel();
    CardRecord[1].place = PilePlace(0);
    CardRecord[5].place = PilePlace(0);
    PileSummary s;
    SummarisePile(GameNone, 0, &s);
    // Grouping by class works without a game: cards 1 and 5 still land in the 5-point class. Only
    // the combinations depend on which game is played.
    EXPECT_EQ(s.classCount[2], 2);
    EXPECT_EQ(s.madeCount + s.shortCount, 0);
    // The summary from the call above is reused on purpose of the check: its class count of 2 must
    // be overwritten with 0, even for a position that does not exist.
    SummarisePile(GameHachiHachi, 3, &s);  // no such table position
    EXPECT_EQ(s.classCount[2], 0);
}

}  // namespace
