// The computer's judgement in こいこい: what it sees, the moves it makes, when it calls こいこい.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>
#include "koikoi_selfplay.h"

namespace {

// What the computer sees: its hand, the field, both piles; everything else unknown.
KoikoiSight Sight(std::vector<CardId> hand, std::vector<CardId> field, std::vector<CardId> myPile = {},
                  std::vector<CardId> otherPile = {}, int otherHand = 5) {
    KoikoiSight s{};
    for (int& p : s.place) p = PlaceStock;
    for (CardId c : hand) s.place[c] = PlaceHand1;
    for (CardId c : field) s.place[c] = PlaceField;
    for (CardId c : myPile) s.place[c] = PlacePile1;
    for (CardId c : otherPile) s.place[c] = PlacePile0;
    s.me = KoikoiComputer;
    s.handCount[KoikoiComputer] = int(hand.size());
    s.handCount[KoikoiHuman] = otherHand;
    s.turned = -1;
    s.months = 12;
    return s;
}

TEST(KoikoiJudge, SeesNeitherTheOtherHandNorTheStock) {
    SeedRandom(21);
    KoikoiMonth m{};
    DealKoikoiMonth(m, KoikoiHuman, KoikoiRules{});
    for (int player : {KoikoiHuman, KoikoiComputer}) {
        KoikoiSight s = KoikoiSightOf(m, player, {});
        for (CardId c = 0; c < CardCount; c++) {
            int expected = m.place[c] == HandPlace(1 - player) ? PlaceStock : m.place[c];
            EXPECT_EQ(s.place[c], expected) << c;
        }
        EXPECT_EQ(s.handCount[1 - player], 8);
    }
    // Trading cards between the human's hand and the stock changes nothing the computer does.
    KoikoiMonth other = m;
    for (int i = 0, h = 0; i < CardCount && h < 3; i++)
        if (other.place[i] == PlaceHand0) {
            CardId fromStock = other.stock[KoikoiStockSize - 1 - h++];
            other.place[fromStock] = PlaceHand0;
            other.place[i] = PlaceStock;
        }
    KoikoiSight a = KoikoiSightOf(m, KoikoiComputer, {}), b = KoikoiSightOf(other, KoikoiComputer, {});
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST(KoikoiJudge, Moves) {
    struct {
        const char* what;
        KoikoiSight sight;
        CardId card, take;
    } cases[] = {
        {"takes the 光 before a カス", Sight({0, 47}, {2, 45}), 0, -1},
        {"takes what completes 猪鹿蝶", Sight({24, 46}, {25, 45}, {20, 36}), 24, -1},
        {"lays down the card the other cannot use", Sight({0, 47}, {4, 12}), 47, -1},
        {"of two field cards, the ribbon", Sight({23}, {22, 21}), 23, 21},
        {"a card whose month it holds is safe to lay down", Sight({8, 9, 44}, {4, 12}, {}, {}), 9, -1},
    };
    for (const auto& c : cases) {
        KoikoiPlay play = ChooseKoikoiPlay(c.sight, KoikoiRules{});
        EXPECT_EQ(play.card, c.card) << c.what;
        EXPECT_EQ(play.take, c.take) << c.what;
    }
    EXPECT_EQ(ChooseKoikoiTake(Sight({}, {33, 34}), KoikoiRules{}, 35, 34, 33), 33);
    // The 盃 is worth more with the cups counted.
    KoikoiRules noCups;
    noCups.cupCombos = false;
    KoikoiSight cup = Sight({}, {32, 33}, {8});
    EXPECT_EQ(ChooseKoikoiTake(cup, KoikoiRules{}, 35, 33, 32), 32);
}

TEST(KoikoiJudge, WhenItCallsKoikoi) {
    KoikoiRules rules;
    const std::vector<CardId> hand = {4, 12, 16, 44, 45};
    const std::vector<CardId> akatan = {1, 5, 9};
    struct {
        const char* what;
        KoikoiSight sight;
        bool koikoi;
    } cases[] = {
        {"one short of 青短 with cards to play", Sight(hand, {}, {1, 5, 9, 21, 33}, {2}), true},
        {"nothing near", Sight(hand, {}, akatan, {21}), false},
        {"two cards left", Sight({4, 12}, {}, {1, 5, 9, 21, 33}, {2}), false},
        {"an empty hand", Sight({}, {}, {1, 5, 9, 21, 33}, {2}), false},
        {"seven points", Sight(hand, {}, {0, 8, 40, 44, 21, 33}, {2}), false},
        {"the other is one short of 猪鹿蝶", Sight(hand, {}, {1, 5, 9, 21, 33}, {20, 24}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseKoikoiCall(c.sight, rules), c.koikoi) << c.what;
    // In the last month, ahead with this month's 6 points: stop; only level: play on.
    KoikoiSight last = Sight(hand, {}, {1, 5, 9, 21, 33}, {2});
    last.monthIndex = 11;
    last.matchLead = -5;
    EXPECT_FALSE(ChooseKoikoiCall(last, rules));
    last.matchLead = -6;
    EXPECT_TRUE(ChooseKoikoiCall(last, rules));
}

// Seeded whole matches of every rule set: every move is legal, every month ends, and the
// judgement never calls こいこい with its last card played.
TEST(KoikoiJudge, WholeMatchesUnderEveryRuleSet) {
    for (int set = 0; set < 3; set++) {
        KoikoiRules rules;
        for (int option = 0; option < KoikoiOptionCount; option++)
            SetKoikoiChoice(rules, option, set % KoikoiChoiceCount(option));
        for (uint32_t seed = 1; seed <= 40; seed++) {
            RandomDecider random(seed);
            JudgementDecider judgement;
            KoikoiDecider* players[KoikoiPlayers] = {&random, &judgement};
            if (seed % 2) players[0] = &judgement;  // the judgement on both sides
            SelfPlayTally tally;
            PlaySelfPlayMatch(seed * 31, rules, players, tally);
            ASSERT_EQ(tally.months, KoikoiMatchMonths(rules));
            EXPECT_EQ(tally.lastCardCalls[KoikoiComputer], 0);
            if (seed % 2) {
                EXPECT_EQ(tally.lastCardCalls[KoikoiHuman], 0);
            }
            // Every month's score is the winner's alone.
            for (int month = 0; month < tally.months; month++)
                EXPECT_TRUE(MonthScore[0][month] == 0 || MonthScore[1][month] == 0);
        }
    }
}

}  // namespace
