// The stacked deal of the computer players: when a deal is favoured, which pattern it gets, the
// pattern's cards, and how cards no longer in the stock are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cards/game_state.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "characters/roster.h"
#include "cards/month_state.h"
#include "rules/computer_deal.h"
#include "rules/participation.h"

namespace {

// The numbers the generator gives after SeedRandom(seed).
std::vector<int> Draws(uint32_t seed, int n) {
    // Seeding again after the draws rewinds the generator, so code called straight afterwards
    // receives exactly the numbers returned here. The tests predict results from this vector and
    // rely on that.
    SeedRandom(seed);
    std::vector<int> r;
    for (int i = 0; i < n; i++) r.push_back(Random());
    SeedRandom(seed);
    return r;
}

class StackedDeal : public ::testing::Test {
protected:
    // Several tests also call this directly inside their loops, because a deal uses up stock cards
    // and the next seed needs a full stock and the default scores and fee.
    void SetUp() override {
        ResetCardModel();
        SeatCardList[0].count = SeatCardList[1].count = 7;
        MonthIndex = 0;
        CurrentFoldFee = 0;
        CurrentGame = GameHachiHachi;
        ChosenCount = 2;
        ChosenOpponent[0] = 6;  // 後輩の天野, strength 90
        ChosenOpponent[1] = 2;  // 作者の岩城, strength 20
        // The deal functions number the computer players 0 and 1, while this table is indexed by
        // position, so computer 0 is found at index 1 and computer 1 at index 2.
        TableOpponent[1] = 6;
        TableOpponent[2] = 2;
        for (int& t : MatchTotal) t = 0;
    }
    // Cards come back in the order of the hand entries. Pattern cards are dealt before the random
    // ones, so tests look for them at the front.
    std::vector<int> Hand(int k) {
        std::vector<int> cards;
        for (int i = 0; i < 7; i++) cards.push_back(SeatCardList[k].entry[i].card);
        return cards;
    }
    // A seed whose draws satisfy `want`.
    template <class Want>
    uint32_t FindSeed(int n, Want want) {
        // The last call of Draws leaves the generator rewound to the seed that is returned, so a
        // caller may deal at once without seeding. The search is bounded, and a condition no seed
        // meets fails the test instead of hanging it.
        for (uint32_t seed = 1; seed < 100000; seed++)
            if (want(Draws(seed, n))) return seed;
        ADD_FAILURE() << "no seed found";
        return 0;
    }
};

TEST_F(StackedDeal, WhenADealIsFavoured) {
    const struct {
        const char* what;
        // Months count from zero, so 2 is the third month and 3 the fourth.
        int month, fee;
        std::vector<int> totals;  // human first
        // The expected answer before the strength draw is taken into account; the loop below
        // combines the two.
        bool beforeStrength;
    } cases[] = {
        {"the first three months, no fee", 2, 0, {100, -50, -50}, false},
        {"from the fourth month the human leads", 3, 0, {10, 9, -19}, true},
        {"a tie with one opponent", 5, 0, {10, 10, -20}, false},
        {"the human behind", 5, 0, {-10, 20, -10}, false},
        {"行く pressed once: fee 24", 0, 24, {-10, 20, -10}, true},
        {"the first fee of 12", 0, 12, {0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        MonthIndex = c.month;
        CurrentFoldFee = c.fee;
        for (size_t s = 0; s < c.totals.size(); s++) MatchTotal[s] = c.totals[s];
        for (uint32_t seed = 1; seed <= 40; seed++) {
            std::vector<int> r = Draws(seed, 2);
            bool stays = Roster[6].strength >= r[0] % 100;  // strength 90: lost when r % 100 ≥ 91
            EXPECT_EQ(ComputerDealFavoured(0), c.beforeStrength && stays) << c.what << ", r " << r[0];
            // The next number must be r[1] in every case, so the strength number is drawn even
            // when month, scores and fee have already ruled the favour out.
            EXPECT_EQ(Random(), r[1]) << "exactly one number drawn";
        }
    }
}

TEST_F(StackedDeal, AllOpponentsOfTheMatchCountNotOnlyThoseAtTheTable) {
    ChosenCount = 4;
    MonthIndex = 6;
    const int totals[5] = {50, 10, 20, 30, 60};  // the fourth chosen opponent leads
    std::copy(totals, totals + 5, MatchTotal);
    // A first number divisible by 100 gives 0 in the strength test, which any strength passes. The
    // two answers below can then differ only through the scores.
    uint32_t seed = FindSeed(1, [](const std::vector<int>& r) { return r[0] % 100 == 0; });
    EXPECT_FALSE(ComputerDealFavoured(0));
    // At 49 against the human's 50 the fourth opponent no longer leads, although he has no place
    // at the table.
    MatchTotal[4] = 49;
    // The first call used up its number, so the generator is put back to give the second the same
    // one.
    SeedRandom(seed);
    EXPECT_TRUE(ComputerDealFavoured(0));
}

TEST_F(StackedDeal, PatternsByGame) {
    for (uint32_t seed = 1; seed <= 30; seed++) {
        int r = Draws(seed, 1)[0];
        EXPECT_EQ(ChooseDealPattern(true, GameHachiHachi), r % 6);
        SeedRandom(seed);
        EXPECT_EQ(ChooseDealPattern(true, GameBakappana), r % 3);
        uint32_t state = RandomState();
        EXPECT_EQ(ChooseDealPattern(false, GameHachiHachi), 5);
        EXPECT_EQ(RandomState(), state) << "an unfavoured deal draws nothing for its pattern";
    }
}

TEST_F(StackedDeal, PatternCards) {
    const struct {
        int pattern;
        // The number of possible starting points, and so the number of lists in byStart.
        int modulus;
        // Each list is a window sliding along one fixed row of cards. Pattern 0 has the row 9, 5,
        // 1, 2, 6: start 0 gives 9, 5, 1 and start 1 gives 5, 1, 2.
        std::vector<std::vector<int>> byStart;
    } runs[] = {
        {0, 3, {{9, 5, 1}, {5, 1, 2}, {1, 2, 6}}},
        {1, 3, {{33, 37, 21}, {37, 21, 22}, {21, 22, 34}}},
        {2, 5, {{0, 44, 28, 2}, {44, 28, 2, 8}, {28, 2, 8, 47}, {2, 8, 47, 40}, {8, 47, 40, 10}}},
        {5, 3, {{20, 38, 36}, {38, 36, 27}, {36, 27, 24}}},
    };
    for (const auto& run : runs) {
        for (uint32_t seed = 1; seed <= 30; seed++) {
            int start = Draws(seed, 1)[0] % run.modulus;
            int cards[6];
            int n = DealPatternCards(run.pattern, cards);
            EXPECT_EQ(std::vector<int>(cards, cards + n), run.byStart[start]) << "pattern " << run.pattern;
        }
    }
    for (uint32_t seed = 1; seed <= 30; seed++) {
        // Any of twelve starts gives three consecutive card numbers, so the highest run is 11, 12,
        // 13.
        int s = Draws(seed, 1)[0] % 12;
        int cards[6];
        ASSERT_EQ(DealPatternCards(3, cards), 3);
        EXPECT_EQ(std::vector<int>(cards, cards + 3), (std::vector<int>{s, s + 1, s + 2}));
    }
    static const int chaff[12] = {2, 6, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47};
    for (uint32_t seed = 1; seed <= 30; seed++) {
        // Seven numbers are enough: one for how many picks there are and at most six for the
        // picks.
        std::vector<int> r = Draws(seed, 7);
        // The remainder 0 to 3 becomes 3 to 6 picks, which is why the card arrays hold six. Picks
        // are independent, so the same card can appear twice in the list, and DealPatternCards
        // leaves the repeat in.
        int picks = r[0] % 4 + 3;
        std::vector<int> want;
        for (int i = 0; i < picks; i++) want.push_back(chaff[r[1 + i] % 12]);
        int cards[6];
        int n = DealPatternCards(4, cards);
        EXPECT_EQ(std::vector<int>(cards, cards + n), want);
    }
}

TEST_F(StackedDeal, AnUnfavouredDealStartsWithTheAnimalPattern) {
    for (uint32_t seed = 1; seed <= 30; seed++) {
        SetUp();
        std::vector<int> r = Draws(seed, 2);
        static const int animal[] = {20, 38, 36, 27, 24, 22};
        // The strength test takes r[0]. An unfavoured deal draws nothing to choose its pattern, so
        // the start already comes from r[1].
        int start = r[1] % 3;
        DealComputerHand(0);
        std::vector<int> hand = Hand(0);
        EXPECT_EQ(std::vector<int>(hand.begin(), hand.begin() + 3),
                  std::vector<int>(animal + start, animal + start + 3));
        EXPECT_NE(std::find(hand.begin(), hand.end(), 36), hand.end()) << "card 36 is in every run";
    }
}

TEST_F(StackedDeal, CardsNotInTheStockAreSkipped) {
    // Favoured (fee 24), strength test passed, pattern 0, start 0: cards 9, 5, 1.
    CurrentFoldFee = 24;
    // The three conditions follow the order of the draws: strength test, choice of pattern, start
    // within the pattern.
    uint32_t seed =
        FindSeed(3, [](const std::vector<int>& r) { return r[0] % 100 <= 90 && r[1] % 6 == 0 && r[2] % 3 == 0; });
    // Taking a card takes two steps: DrawFromStock removes it from the stock, and the caller then
    // records its new place.
    CardId five = DrawFromStock(FindInStock(5));
    CardRecord[five].place = PlaceField;
    SeedRandom(seed);
    DealComputerHand(0);
    std::vector<int> hand = Hand(0);
    // The skipped card leaves no gap: 1 moves up into the entry that 5 would have had.
    EXPECT_EQ(hand[0], 9);
    EXPECT_EQ(hand[1], 1);
    EXPECT_EQ(std::count(hand.begin(), hand.end(), 5), 0);
    // Computer 1 with the same pattern and start gets none of them: its hand is all random.
    SeedRandom(seed);
    // Computer 1 gets the same character as computer 0, because the seed was chosen to pass at
    // strength 90 and could fail at this seat's usual 20.
    TableOpponent[2] = 6;
    DealComputerHand(1);
    for (int c : Hand(1)) {
        EXPECT_NE(c, 9);
        EXPECT_NE(c, 1);
        EXPECT_EQ(CardRecord[c].place, PlaceHand2);
    }
}

TEST_F(StackedDeal, APatternPickedTwiceGivesOneMoreRandomCard) {
    // Pattern 4 with a repeated pick.
    CurrentFoldFee = 24;
    // Nine numbers cover the longest case: strength, pattern and pick count, then up to six picks.
    uint32_t seed = FindSeed(9, [](const std::vector<int>& r) {
        if (r[0] % 100 > 90 || r[1] % 6 != 4) return false;
        int picks = r[2] % 4 + 3;
        std::vector<int> seen;
        for (int i = 0; i < picks; i++) seen.push_back(r[3 + i] % 12);
        // Sorting brings equal picks side by side, which adjacent_find needs in order to notice
        // them.
        std::sort(seen.begin(), seen.end());
        return std::adjacent_find(seen.begin(), seen.end()) != seen.end();
    });
    std::vector<int> r = Draws(seed, 9);
    static const int chaff[12] = {2, 6, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47};
    std::vector<int> distinct;
    // Keeps the first appearance of each pick, in order, as the deal does. Picks 2, 6, 2 leave 2,
    // 6 at the front of the hand and five entries to fill at random.
    for (int i = 0; i < r[2] % 4 + 3; i++) {
        int c = chaff[r[3 + i] % 12];
        if (std::find(distinct.begin(), distinct.end(), c) == distinct.end()) distinct.push_back(c);
    }
    DealComputerHand(0);
    std::vector<int> hand = Hand(0);
    EXPECT_EQ(std::vector<int>(hand.begin(), hand.begin() + distinct.size()), distinct);
}

// A seeded month replays only when every deal takes exactly the numbers its steps need: the
// strength test, the pattern when favoured, the pattern's starts or picks, and one number per
// hand entry filled at random (a pattern card taken from the stock costs none).
TEST_F(StackedDeal, ADealTakesExactlyTheNumbersItsStepsNeed) {
    // clang-format off
    const struct {
        const char* what;
        int fee;
        int onField;  // a card laid on the field before the deal, or -1
        // Plain function pointers accept only lambdas without captures, so the last case carries
        // its own copy of the card list.
        bool (*want)(const std::vector<int>&);
        // Gives the numbers one deal should use up. An unfavoured deal takes 2, for strength and
        // start, and a run of three leaves 4 of the 7 entries to random cards, 6 in all. With one
        // card of the run missing from the stock it is 7.
        int (*draws)(const std::vector<int>&);
    } cases[] = {
        {"unfavoured, the animal run all in the stock", 0, -1,
         [](const std::vector<int>&) { return true; },
         [](const std::vector<int>&) { return 2 + 4; }},
        {"unfavoured, card 36 of every animal run on the field", 0, 36,
         [](const std::vector<int>&) { return true; },
         [](const std::vector<int>&) { return 2 + 5; }},
        {"favoured but lost to the strength test", 24, -1,
         [](const std::vector<int>& r) { return r[0] % 100 > 90; },
         [](const std::vector<int>&) { return 2 + 4; }},
        {"favoured, three cards of a run", 24, -1,
         [](const std::vector<int>& r) { return r[0] % 100 <= 90 && r[1] % 6 == 3; },
         [](const std::vector<int>&) { return 3 + 4; }},
        {"favoured, the bright run of four", 24, -1,
         [](const std::vector<int>& r) { return r[0] % 100 <= 90 && r[1] % 6 == 2; },
         [](const std::vector<int>&) { return 3 + 3; }},
        {"favoured, picks of 0-point cards, repeats filled at random", 24, -1,
         [](const std::vector<int>& r) { return r[0] % 100 <= 90 && r[1] % 6 == 4; },
         [](const std::vector<int>& r) {
             static const int chaff[12] = {2, 6, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47};
             int picks = r[2] % 4 + 3;
             std::vector<int> distinct;
             for (int i = 0; i < picks; i++)
                 if (std::find(distinct.begin(), distinct.end(), chaff[r[3 + i] % 12]) == distinct.end())
                     distinct.push_back(chaff[r[3 + i] % 12]);
             // Three numbers go to strength, pattern and pick count, one to each pick, repeats
             // included, and one to each entry the distinct cards leave open. Picks 2, 6, 2
             // therefore cost 3 + 3 + 5 = 11.
             return 3 + picks + (7 - int(distinct.size()));
         }},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Each case is tried on the first five seeds that meet its condition.
        for (uint32_t from = 1, found = 0; found < 5 && from < 100000; from++) {
            std::vector<int> r = Draws(from, 9);
            if (!c.want(r)) continue;
            found++;
            SetUp();
            CurrentFoldFee = c.fee;
            if (c.onField >= 0) CardRecord[DrawFromStock(FindInStock(c.onField))].place = PlaceField;
            SeedRandom(from);
            // Steps the generator on by the expected count and notes where it stands. Comparing
            // that state with the one after the real deal shows a number too many as well as one
            // too few.
            for (int i = 0; i < c.draws(r); i++) Random();
            uint32_t expected = RandomState();
            SeedRandom(from);
            DealComputerHand(0);
            EXPECT_EQ(RandomState(), expected) << c.what << ", seed " << from;
        }
    }
}

TEST_F(StackedDeal, EveryHandIsSevenCardsOutOfTheStock) {
    for (uint32_t seed = 1; seed <= 300; seed++) {
        SetUp();
        SeedRandom(seed);
        CurrentGame = seed % 2 ? GameHachiHachi : GameBakappana;
        // Together with the game chosen by odd and even seeds, this runs both games with and
        // without the fee that favours the deal.
        CurrentFoldFee = seed % 3 ? 0 : 24;
        // The human's hand and the field first, as the month's set-up deals them.
        for (int i = 0; i < 13; i++) CardRecord[DrawFromStock(DrawRandom)].place = i < 7 ? PlaceHand0 : PlaceField;
        DealComputerHand(0);
        DealComputerHand(1);
        // Of the 48 cards 13 are laid out above and 14 go to the two computer hands. That leaves
        // 21, and top is the index of the last one.
        EXPECT_EQ(Stock.top, 20);
        // The hand places serve directly as indexes here, which holds only while they are numbered
        // 0 to 2, below every other place.
        int inHands[3] = {};
        for (int c = 0; c < CardCount; c++)
            if (CardRecord[c].place <= PlaceHand2) inHands[CardRecord[c].place]++;
        EXPECT_EQ(inHands[1], 7);
        EXPECT_EQ(inHands[2], 7);
        // The seat lists and the card records hold the same fact twice, so every listed card must
        // also name that seat's hand as its place.
        for (int k = 0; k < 2; k++)
            for (int c : Hand(k)) EXPECT_EQ(CardRecord[c].place, SeatHandPlace[k]) << "seed " << seed;
    }
}

}  // namespace
