// The search of the こいこい call: it decides alike whatever lies where it cannot see, and in the
// match's last month it stops when stopping wins the match.
#include <gtest/gtest.h>

#include "cards/game_state.h"
#include "cards/random.h"
#include "characters/koikoi_search.h"

namespace {

// A month dealt from `seed` and played by the judgement up to the first decision that is due
// with cards left in the hand; false when the month ends without one.
bool UpToADecision(uint32_t seed, KoikoiMonth* m) {
    SeedRandom(seed);
    *m = KoikoiMonth{};
    DealKoikoiMonth(*m, KoikoiHuman, KoikoiRules{});
    while (m->phase != PhaseOver) {
        KoikoiPlay play = ChooseKoikoiPlay(KoikoiSightOf(*m, m->turn, {}), {});
        CardId taken[3];
        if (KoikoiPlayCard(*m, play.card, play.take, taken) < 0) return false;
        KoikoiTurnStock(*m);
        KoikoiTakeTurned(*m, -1, taken);
        if (KoikoiEndTurn(*m, {})) {
            if (KoikoiHandCount(*m, m->turn) >= 2) return true;
            KoikoiDecide(*m, false);
        }
    }
    return false;
}

class KoikoiSearch : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentGame = GameKoikoi;
        MonthIndex = 0;
        for (int& t : MatchTotal) t = 0;
    }
};

TEST_F(KoikoiSearch, MonthsThatDifferOnlyInUnseenCardsGiveTheSameCall) {
    int checked = 0;
    for (uint32_t seed = 1; seed < 400 && checked < 5; seed++) {
        KoikoiMonth m;
        if (!UpToADecision(seed, &m)) continue;
        // The other hand and the stock exchange a card: the player cannot tell the difference.
        KoikoiMonth other = m;
        int them = HandPlace(1 - m.turn), a = -1;
        for (CardId c = 0; c < CardCount && a < 0; c++)
            if (other.place[c] == them) a = c;
        int s = other.stockNext;
        ASSERT_GE(a, 0);
        ASSERT_LT(s, KoikoiStockSize);
        int b = other.stock[s];
        other.stock[s] = a;
        other.place[a] = PlaceStock;
        other.place[b] = them;
        KoikoiSight x = KoikoiSightOf(m, m.turn, {}), y = KoikoiSightOf(other, other.turn, {});
        EXPECT_EQ(SearchKoikoiCall(x, {}, 9), SearchKoikoiCall(y, {}, 9)) << "seed " << seed;
        checked++;
    }
    EXPECT_EQ(checked, 5);
}

// The other hand and the stock exchange a card: the player cannot tell the difference.
void SwapUnseen(KoikoiMonth& m) {
    int them = HandPlace(1 - m.turn), a = -1;
    for (CardId c = 0; c < CardCount && a < 0; c++)
        if (m.place[c] == them) a = c;
    if (a < 0 || m.stockNext >= KoikoiStockSize) return;
    int b = m.stock[m.stockNext];
    m.stock[m.stockNext] = a;
    m.place[a] = PlaceStock;
    m.place[b] = them;
}

TEST_F(KoikoiSearch, LateHandCardsAreSearchedAlikeWhateverIsUnseen) {
    int checked = 0;
    for (uint32_t seed = 1; seed < 100 && checked < 5; seed++) {
        SeedRandom(seed);
        KoikoiMonth m{};
        DealKoikoiMonth(m, KoikoiHuman, KoikoiRules{});
        // Played by the judgement until the player to play holds three cards.
        while (m.phase != PhaseOver && !(m.phase == PhasePlayCard && KoikoiHandCount(m, m.turn) == 3)) {
            if (m.phase == PhaseDecide) {
                KoikoiDecide(m, true);
                continue;
            }
            KoikoiPlay play = ChooseKoikoiPlay(KoikoiSightOf(m, m.turn, {}), {});
            CardId taken[3];
            if (KoikoiPlayCard(m, play.card, play.take, taken) < 0) break;
            KoikoiTurnStock(m);
            KoikoiTakeTurned(m, -1, taken);
            KoikoiEndTurn(m, {});
        }
        if (m.phase != PhasePlayCard) continue;
        KoikoiMonth other = m;
        SwapUnseen(other);
        KoikoiPlay a = SearchKoikoiPlay(KoikoiSightOf(m, m.turn, {}), {}, 4);
        KoikoiPlay b = SearchKoikoiPlay(KoikoiSightOf(other, other.turn, {}), {}, 4);
        EXPECT_EQ(a.card, b.card) << "seed " << seed;
        EXPECT_EQ(a.take, b.take) << "seed " << seed;
        EXPECT_EQ(m.place[a.card], HandPlace(m.turn));
        checked++;
    }
    EXPECT_EQ(checked, 5);
}

TEST_F(KoikoiSearch, StopsInTheLastMonthWhenStoppingWinsTheMatch) {
    for (uint32_t seed = 1; seed < 400; seed++) {
        KoikoiMonth m;
        if (!UpToADecision(seed, &m)) continue;
        KoikoiSight s = KoikoiSightOf(m, m.turn, {});
        s.monthIndex = s.months - 1;
        s.matchLead = 0;  // level before the month: 勝負 takes the match
        EXPECT_FALSE(SearchKoikoiCall(s, {}, 3)) << "seed " << seed;
        s.handCount[s.me] = 0;
        EXPECT_FALSE(SearchKoikoiCall(s, {}, 3));
        return;
    }
    FAIL() << "no decision in 400 months";
}

}  // namespace
