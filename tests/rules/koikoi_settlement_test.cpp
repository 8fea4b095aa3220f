// The result of a こいこい month with its multipliers, the match records and the first dealer.
#include <gtest/gtest.h>

#include <vector>
#include "cards/game_state.h"
#include "cards/month_state.h"
#include "cards/random.h"
#include "rules/koikoi_month.h"

namespace {

// A month the winner ended with 勝負, holding `pile`, after `calls` こいこい of its own and
// `otherCalls` of the other player.
KoikoiMonth Stopped(int winner, std::vector<CardId> pile, int calls, int otherCalls) {
    KoikoiMonth m{};
    for (int& p : m.place) p = PlaceStock;
    for (CardId c : pile) m.place[c] = PilePlace(winner);
    m.place[47] = PilePlace(1 - winner);
    m.calls[winner] = calls;
    m.calls[1 - winner] = otherCalls;
    m.phase = PhaseOver;
    m.end = EndStopped;
    m.winner = winner;
    return m;
}

KoikoiRules With(int option, int choice) {
    KoikoiRules r;
    SetKoikoiChoice(r, option, choice);
    return r;
}

const std::vector<CardId> Akatan = {1, 5, 9};                   // 5
const std::vector<CardId> AkatanAndRibbon = {1, 5, 9, 13, 17};  // 6
const std::vector<CardId> RainFour = {0, 8, 40, 44};            // 雨四光 7
const std::vector<CardId> Four = {0, 8, 28, 44};                // 四光 8
const std::vector<CardId> Cups = {8, 32, 1, 5, 9};              // 花見で一杯 and 赤短 10

TEST(KoikoiSettlement, Multipliers) {
    const unsigned Seven = 1u << OptionDoubleAtSeven, After = 1u << OptionAfterCall, Cup = 1u << OptionCupCombos;
    struct {
        const char* what;
        std::vector<CardId> pile;
        int calls, otherCalls;
        KoikoiRules rules;
        int base, seven, call, points;
        unsigned options;
    } cases[] = {
        {"5 points as they are", Akatan, 0, 0, {}, 5, 1, 1, 5, 0},
        {"6 are below 7", AkatanAndRibbon, 0, 0, {}, 6, 1, 1, 6, 0},
        {"7 double", RainFour, 0, 0, {}, 7, 2, 1, 14, Seven},
        {"7 with no doubling", RainFour, 0, 0, With(OptionDoubleAtSeven, 1), 7, 1, 1, 7, Seven},
        {"the winner's own calls count nothing", Akatan, 2, 0, {}, 5, 1, 1, 5, 0},
        {"after one call of the other", Akatan, 0, 1, {}, 5, 1, 2, 10, After},
        {"after two calls: still ×2", Akatan, 1, 2, {}, 5, 1, 2, 10, After},
        {"after two calls: ×3 by the count", Akatan, 0, 2, With(OptionAfterCall, AfterCallPerCall), 5, 1, 3, 15, After},
        {"after two calls: no multiplier", Akatan, 0, 2, With(OptionAfterCall, AfterCallNone), 5, 1, 1, 5, After},
        {"both together", Four, 0, 2, With(OptionAfterCall, AfterCallPerCall), 8, 2, 3, 48, Seven | After},
        {"一杯 counted makes 10", Cups, 0, 0, {}, 10, 2, 1, 20, Cup | Seven},
        {"一杯 not counted", Cups, 0, 0, With(OptionCupCombos, 1), 5, 1, 1, 5, Cup},
    };
    for (const auto& c : cases) {
        for (int winner : {KoikoiHuman, KoikoiComputer}) {
            KoikoiSettlement s = SettleKoikoiMonth(Stopped(winner, c.pile, c.calls, c.otherCalls), c.rules);
            EXPECT_EQ(s.winner, winner) << c.what;
            EXPECT_EQ(s.end, EndStopped) << c.what;
            EXPECT_EQ(s.base, c.base) << c.what;
            EXPECT_EQ(s.sevenMultiplier, c.seven) << c.what;
            EXPECT_EQ(s.callMultiplier, c.call) << c.what;
            EXPECT_EQ(s.points, c.points) << c.what;
            EXPECT_EQ(s.options, c.options) << c.what;
        }
    }
}

TEST(KoikoiSettlement, TheOtherGetsNothingWhateverTheyHold) {
    KoikoiMonth m = Stopped(KoikoiComputer, Akatan, 0, 0);
    for (CardId c : {0, 8, 28, 44, 40}) m.place[c] = PilePlace(KoikoiHuman);  // 五光 on the loser's pile
    KoikoiSettlement s = SettleKoikoiMonth(m, {});
    EXPECT_EQ(s.winner, KoikoiComputer);
    EXPECT_EQ(s.points, 5);
    // A month still being played has no result.
    m.phase = PhasePlayCard;
    EXPECT_EQ(SettleKoikoiMonth(m, {}).winner, -1);
}

TEST(KoikoiMatch, MonthsTotalsAndTheNextDealer) {
    ChosenCount = 1;
    StartKoikoiMatch();
    KoikoiSettlement won;
    won.winner = KoikoiComputer;
    won.points = 14;
    RecordKoikoiMonth(won, KoikoiHuman);
    EXPECT_EQ(Dealer, KoikoiComputer);  // the winner deals next
    EXPECT_EQ(MonthScore[1][0], 14);
    EXPECT_EQ(MonthScore[0][0], 0);
    MonthIndex = 1;
    KoikoiSettlement nobody;
    RecordKoikoiMonth(nobody, KoikoiComputer);
    EXPECT_EQ(Dealer, KoikoiComputer);  // nobody won: the same 親
    MonthIndex = 2;
    won.winner = KoikoiHuman;
    won.points = 9;
    RecordKoikoiMonth(won, KoikoiComputer);
    EXPECT_EQ(Dealer, KoikoiHuman);
    EXPECT_EQ(MatchTotal[0], 9);
    EXPECT_EQ(MatchTotal[1], 14);
    EXPECT_EQ(KoikoiMatchWinner(), KoikoiComputer);
    MonthIndex = 3;
    won.points = 5;
    RecordKoikoiMonth(won, KoikoiHuman);
    EXPECT_EQ(KoikoiMatchWinner(), -1);  // 14 to 14: a draw
    // Running a month's record twice gives the same totals.
    RecordKoikoiMonth(won, KoikoiHuman);
    EXPECT_EQ(MatchTotal[0], 14);
}

TEST(KoikoiFirstDealer, EarlierMonthThenHigherClass) {
    struct {
        CardId human, computer;
        int dealer;
    } cases[] = {
        {0, 4, KoikoiHuman},       // 松 before 梅
        {47, 3, KoikoiComputer},   // 松's カス before 桐's 鳳凰
        {40, 41, KoikoiHuman},     // 柳: 光 over タネ
        {42, 41, KoikoiComputer},  // タネ over 短冊
        {42, 43, KoikoiHuman},     // 短冊 over カス
        {30, 29, KoikoiComputer},  // 芒: the 雁 is タネ
        {45, 46, -1},              // two カス of 桐: draw again
        {2, 3, -1},
        {-1, 3, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstDealerOf(c.human, c.computer), c.dealer) << c.human << " " << c.computer;
}

TEST(KoikoiFirstDealer, TheComputerTakesAnotherCard) {
    SeedRandom(3);
    CardId cards[DealerDrawCards];
    DrawDealerCards(cards, DealerDrawCards);
    for (int i = 0; i < DealerDrawCards; i++)
        for (int j = 0; j < i; j++) EXPECT_NE(cards[i], cards[j]);
    int seen[DealerDrawCards] = {};
    for (int round = 0; round < 400; round++) {
        int human = round % DealerDrawCards;
        int pick = ComputerDealerPick(human, DealerDrawCards);
        ASSERT_NE(pick, human);
        ASSERT_GE(pick, 0);
        ASSERT_LT(pick, DealerDrawCards);
        seen[pick]++;
    }
    for (int n : seen) EXPECT_GT(n, 0);  // every other card can be taken
}

}  // namespace
