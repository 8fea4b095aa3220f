// A month of こいこい: the deal, the captures, the decision, the endings and the settlement.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>
#include "cards/game_state.h"
#include "cards/random.h"
#include "rules/koikoi_month.h"

namespace {

// A table laid out by hand: the hands, the field and the top of the stock; every other card is
// in the stock below those.
KoikoiMonth Arrange(std::vector<CardId> human, std::vector<CardId> computer, std::vector<CardId> field,
                    std::vector<CardId> stockTop = {}, int dealer = KoikoiHuman) {
    KoikoiMonth m{};
    for (int& p : m.place) p = PlaceStock;
    for (CardId c : human) m.place[c] = PlaceHand0;
    for (CardId c : computer) m.place[c] = PlaceHand1;
    for (CardId c : field) m.place[c] = PlaceField;
    int n = 0;
    for (CardId c : stockTop) m.stock[n++] = c;
    for (CardId c = 0; c < CardCount && n < KoikoiStockSize; c++) {
        bool listed = false;
        for (CardId s : stockTop) listed |= s == c;
        if (m.place[c] == PlaceStock && !listed) m.stock[n++] = c;
    }
    m.dealer = m.turn = dealer;
    m.phase = PhasePlayCard;
    m.winner = m.turned = -1;
    return m;
}

// One whole turn of the player whose turn it is: the card, the stock card, the end of the turn.
bool Turn(KoikoiMonth& m, CardId card, const KoikoiRules& rules = {}, CardId choice = -1, CardId turnedChoice = -1) {
    CardId taken[3];
    EXPECT_GE(KoikoiPlayCard(m, card, choice, taken), 0) << card;
    EXPECT_GE(KoikoiTurnStock(m), 0);
    EXPECT_GE(KoikoiTakeTurned(m, turnedChoice, taken), 0);
    return KoikoiEndTurn(m, rules);
}

TEST(KoikoiDeal, EightEachTwoAtATimeAndTheStock) {
    for (int dealer : {KoikoiHuman, KoikoiComputer}) {
        SeedRandom(77);
        KoikoiMonth m{};
        KoikoiDealOnce(m, dealer);
        EXPECT_EQ(KoikoiCountAt(m, HandPlace(dealer)), 8);
        EXPECT_EQ(KoikoiCountAt(m, HandPlace(1 - dealer)), 8);
        EXPECT_EQ(KoikoiCountAt(m, PlaceField), 8);
        EXPECT_EQ(KoikoiCountAt(m, PlaceStock), 24);
        // The non-dealer gets the first two, the field the next two, the dealer the two after.
        const int firstRound[6] = {HandPlace(1 - dealer), HandPlace(1 - dealer), PlaceField, PlaceField,
                                   HandPlace(dealer),     HandPlace(dealer)};
        for (int i = 0; i < 6; i++) EXPECT_EQ(m.dealPlace[i], firstRound[i]);
        for (int i = 0; i < KoikoiDealtCards; i++) EXPECT_EQ(m.place[m.dealOrder[i]], m.dealPlace[i]);
        bool seen[CardCount] = {};
        for (int i = 0; i < KoikoiDealtCards; i++) seen[m.dealOrder[i]] = true;
        for (int i = 0; i < KoikoiStockSize; i++) {
            EXPECT_EQ(m.place[m.stock[i]], PlaceStock);
            EXPECT_FALSE(seen[m.stock[i]]);
            seen[m.stock[i]] = true;
        }
        EXPECT_EQ(m.turn, dealer);  // the dealer plays first
        EXPECT_EQ(m.phase, PhasePlayCard);
    }
    // Seeded alike, dealt alike.
    KoikoiMonth a{}, b{};
    SeedRandom(5);
    KoikoiDealOnce(a, 0);
    SeedRandom(5);
    KoikoiDealOnce(b, 0);
    for (int c = 0; c < CardCount; c++) EXPECT_EQ(a.place[c], b.place[c]);
}

TEST(KoikoiDeal, DealtHandKinds) {
    struct {
        std::vector<CardId> hand;
        int kind;
    } cases[] = {
        {{0, 1, 2, 3, 4, 8, 12, 16}, DealtFourOfAMonth},
        {{0, 1, 2, 3, 4, 5, 6, 7}, DealtFourOfAMonth},  // two whole months
        {{0, 1, 2, 3, 4, 5, 8, 9}, DealtFourOfAMonth},  // a whole month and two pairs
        {{0, 1, 4, 5, 8, 9, 44, 45}, DealtFourPairs},
        {{0, 1, 2, 4, 5, 6, 8, 9}, DealtNone},  // three, three and two
        {{0, 1, 4, 5, 8, 9, 44, 12}, DealtNone},
    };
    for (const auto& c : cases) EXPECT_EQ(DealtHandOf(c.hand.data()), c.kind) << c.hand[6];
}

TEST(KoikoiDeal, WhatADealtTableAsksFor) {
    const std::vector<CardId> plain = {4, 8, 12, 16, 20, 24, 28, 32};
    const std::vector<CardId> teshi = {0, 1, 2, 3, 5, 9, 13, 17};
    const std::vector<CardId> kuttsuki = {6, 7, 10, 11, 14, 15, 18, 19};
    KoikoiRules off;
    off.dealtHands = false;
    struct {
        const char* what;
        KoikoiMonth m;
        KoikoiRules rules;
        int check;
    } cases[] = {
        {"a plain deal",
         Arrange(plain, {5, 9, 13, 17, 21, 25, 29, 33}, {40, 41, 44, 45, 36, 37, 38, 1}),
         {},
         DealPlays},
        {"four of a month on the field",
         Arrange(plain, {5, 9, 13, 17, 21, 25, 29, 33}, {40, 41, 42, 43, 36, 37, 38, 1}),
         {},
         DealAgainField},
        {"手四", Arrange(teshi, plain, {40, 41, 44, 45, 36, 37, 38, 21}), {}, DealWon},
        {"手四 not counted", Arrange(teshi, plain, {40, 41, 44, 45, 36, 37, 38, 21}), off, DealPlays},
        {"both dealt hands", Arrange(teshi, kuttsuki, {40, 41, 44, 45, 36, 37, 38, 21}), {}, DealAgainBoth},
        {"four on the field before the hands",
         Arrange(teshi, kuttsuki, {40, 41, 42, 43, 36, 37, 38, 21}),
         {},
         DealAgainField},
    };
    for (auto& c : cases) {
        for (int p = 0; p < KoikoiPlayers; p++) {
            int hand[KoikoiHandSize], n = 0;
            for (CardId card = 0; card < CardCount; card++)
                if (c.m.place[card] == HandPlace(p)) hand[n++] = card;
            c.m.dealtHand[p] = DealtHandOf(hand);
        }
        EXPECT_EQ(CheckKoikoiDeal(c.m, c.rules), c.check) << c.what;
    }
}

// Over many seeded deals: a dealt month never shows four of a month on the field, a redeal
// happens now and then, and a dealt hand wins the month at once with the option on only.
TEST(KoikoiDeal, RedealsAndDealtHandWins) {
    int redeals = 0, wins = 0, playedOn = 0;
    KoikoiRules off;
    off.dealtHands = false;
    for (uint32_t seed = 1; seed <= 3000; seed++) {
        for (const KoikoiRules& rules : {KoikoiRules{}, off}) {
            SeedRandom(seed);
            KoikoiMonth m{};
            DealKoikoiMonth(m, seed % 2, rules);
            int perMonth[MonthCount] = {};
            for (CardId c = 0; c < CardCount; c++)
                if (m.place[c] == PlaceField) {
                    ASSERT_LT(++perMonth[CardMonth(c)], 4) << seed;
                }
            redeals += m.redeals;
            if (m.phase == PhaseOver) {
                ASSERT_TRUE(rules.dealtHands);
                ASSERT_EQ(m.end, EndDealtHand);
                ASSERT_NE(m.dealtHand[m.winner], DealtNone);
                ASSERT_EQ(m.dealtHand[1 - m.winner], DealtNone);
                KoikoiSettlement s = SettleKoikoiMonth(m, rules);
                EXPECT_EQ(s.points, 6);
                EXPECT_TRUE(s.options & (1u << OptionDealtHands));
                wins++;
            } else {
                ASSERT_EQ(m.phase, PhasePlayCard);
                ASSERT_EQ(m.turn, int(seed % 2));
                if (m.dealtHand[0] || m.dealtHand[1]) {
                    ASSERT_FALSE(rules.dealtHands);
                    playedOn++;
                }
            }
        }
    }
    EXPECT_GT(redeals, 0);
    EXPECT_GT(wins, 0);
    EXPECT_EQ(wins, playedOn);  // the same seeds with the option off play on
}

TEST(KoikoiTurn, CaptureOfNoneOneTwoOrThree) {
    struct {
        const char* what;
        std::vector<CardId> field;
        CardId play, choice;
        std::vector<CardId> taken;
    } cases[] = {
        {"nothing of its month: stays", {4, 8}, 0, -1, {}},
        {"one: takes it", {1, 8}, 0, -1, {1}},
        {"two: the chosen one", {1, 2, 8}, 0, 2, {2}},
        {"two: the first when the choice is neither", {1, 2, 8}, 0, 8, {1}},
        {"three: all three", {1, 2, 3, 8}, 0, -1, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        KoikoiMonth m = Arrange({c.play, 44}, {45}, c.field, {47});
        CardId taken[3];
        int n = KoikoiPlayCard(m, c.play, c.choice, taken);
        ASSERT_EQ(n, int(c.taken.size())) << c.what;
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(taken[i], c.taken[i]) << c.what;
            EXPECT_EQ(m.place[taken[i]], PlacePile0) << c.what;
        }
        EXPECT_EQ(m.place[c.play], n ? PlacePile0 : PlaceField) << c.what;
        EXPECT_EQ(KoikoiCountAt(m, PlaceField) + KoikoiCountAt(m, PlacePile0), int(c.field.size()) + 1) << c.what;
        // The turned card captures the same way, for the same player.
        EXPECT_EQ(KoikoiTurnStock(m), 47);
        EXPECT_EQ(m.place[47], PlaceTurned);
        EXPECT_EQ(KoikoiTakeTurned(m, -1, taken), 0);
        EXPECT_EQ(m.place[47], PlaceField);
    }
    // The turned card takes the chosen one of two.
    KoikoiMonth m = Arrange({0}, {4}, {45, 46}, {47});
    CardId taken[3];
    KoikoiPlayCard(m, 0, -1, taken);
    KoikoiTurnStock(m);
    ASSERT_EQ(KoikoiTakeTurned(m, 46, taken), 1);
    EXPECT_EQ(m.place[46], PlacePile0);
    EXPECT_EQ(m.place[47], PlacePile0);
    EXPECT_EQ(m.place[45], PlaceField);
}

TEST(KoikoiTurn, StepsOutOfTurnChangeNothing) {
    KoikoiMonth m = Arrange({0, 4}, {8, 12}, {1, 44}, {47});
    KoikoiMonth before = m;
    CardId taken[3];
    EXPECT_EQ(KoikoiPlayCard(m, 8, -1, taken), -1);   // the other's card
    EXPECT_EQ(KoikoiPlayCard(m, 1, -1, taken), -1);   // a field card
    EXPECT_EQ(KoikoiPlayCard(m, 99, -1, taken), -1);  // no card
    EXPECT_EQ(KoikoiTurnStock(m), -1);                // before the play
    EXPECT_EQ(KoikoiTakeTurned(m, -1, taken), -1);
    EXPECT_FALSE(KoikoiEndTurn(m, {}));
    EXPECT_FALSE(KoikoiDecide(m, false));
    EXPECT_EQ(std::memcmp(&m, &before, sizeof m), 0);
    ASSERT_EQ(KoikoiPlayCard(m, 0, -1, taken), 1);
    EXPECT_EQ(KoikoiPlayCard(m, 4, -1, taken), -1);  // one card a turn
}

// Ten カス for the human over two turns: the decision comes at the turn the points grow, and
// again when a further カス grows them; a turn that adds no point passes without one.
TEST(KoikoiTurn, DecisionOnlyWhenThePointsGrew) {
    // The human's pile already holds eight カス.
    KoikoiMonth m = Arrange({6, 16, 14}, {20, 24, 28}, {7, 11, 15}, {10, 36, 45, 40});
    for (CardId c : {2, 3, 18, 19, 22, 23, 26, 27}) m.place[c] = PlacePile0;
    m.lastPoints[KoikoiHuman] = 0;
    // 6 takes 7, the turned 10 takes 11: ten カス and more.
    ASSERT_TRUE(Turn(m, 6));
    EXPECT_EQ(m.phase, PhaseDecide);
    EXPECT_EQ(m.lastPoints[KoikoiHuman], 3);
    ASSERT_TRUE(KoikoiDecide(m, true));
    EXPECT_EQ(m.calls[KoikoiHuman], 1);
    EXPECT_EQ(m.turn, KoikoiComputer);
    // The computer's 20 stays, the turned 36 stays: no points, no decision.
    EXPECT_FALSE(Turn(m, 20));
    EXPECT_EQ(m.turn, KoikoiHuman);
    // The human's 16 stays and the turned 45 stays: the same points, no decision.
    EXPECT_FALSE(Turn(m, 16));
    EXPECT_EQ(m.phase, PhasePlayCard);
    EXPECT_FALSE(Turn(m, 24));
    // 14 takes 15: two more カス, the points grew again.
    EXPECT_TRUE(Turn(m, 14));
    EXPECT_EQ(m.lastPoints[KoikoiHuman], 5);
    // What 勝負 pays now: the 5 points of カス; the human's own こいこい multiplies nothing.
    KoikoiSettlement now = KoikoiStopNow(m, {});
    EXPECT_EQ(now.winner, KoikoiHuman);
    EXPECT_EQ(now.points, 5);
    EXPECT_EQ(m.phase, PhaseDecide);  // asking changes nothing
    ASSERT_TRUE(KoikoiDecide(m, false));
    EXPECT_EQ(m.phase, PhaseOver);
    EXPECT_EQ(m.end, EndStopped);
    EXPECT_EQ(KoikoiStopNow(m, {}).winner, -1);  // no decision is due
    EXPECT_EQ(m.winner, KoikoiHuman);
}

// A month at its last two turns: the computer (the 親) plays its last card, then the human.
KoikoiMonth LastTurns() {
    KoikoiMonth m = Arrange({24}, {0}, {1, 25}, {45, 46}, KoikoiComputer);
    for (CardId c : {8, 28, 9, 5}) m.place[c] = PlacePile1;  // two 光 and two 赤短
    for (CardId c : {20, 36}) m.place[c] = PlacePile0;       // 蝶 and 鹿
    return m;
}

TEST(KoikoiEnd, BothHandsEmpty) {
    for (bool dealerRight : {false, true}) {
        KoikoiRules rules;
        rules.dealerRight = dealerRight;
        KoikoiMonth m = LastTurns();
        // 0 takes 1: 三光 and 赤短 for the computer; it calls こいこい on its last card.
        ASSERT_TRUE(Turn(m, 0, rules));
        ASSERT_TRUE(KoikoiDecide(m, true));
        // The human's 24 takes 25: 猪鹿蝶. こいこい on the month's last card ends it too.
        ASSERT_TRUE(Turn(m, 24, rules));
        ASSERT_TRUE(KoikoiDecide(m, true));
        EXPECT_EQ(m.phase, PhaseOver);
        EXPECT_EQ(m.end, EndHandsEmpty);
        KoikoiSettlement s = SettleKoikoiMonth(m, rules);
        EXPECT_EQ(s.winner, dealerRight ? KoikoiComputer : -1);
        EXPECT_EQ(s.points, dealerRight ? 6 : 0);  // 親権 takes no multiplier for the calls
        EXPECT_TRUE(s.options & (1u << OptionEmptyHands));
    }
    // A last turn that adds no point ends the month without a decision.
    KoikoiMonth m = LastTurns();
    m.place[24] = PlaceStock;
    m.place[12] = PlaceHand0;
    ASSERT_TRUE(Turn(m, 0));
    ASSERT_TRUE(KoikoiDecide(m, true));
    EXPECT_FALSE(Turn(m, 12));  // 12 stays, the turned 46 takes 45: no points
    EXPECT_EQ(m.phase, PhaseOver);
    EXPECT_EQ(m.end, EndHandsEmpty);
    EXPECT_EQ(SettleKoikoiMonth(m, {}).winner, -1);
}

}  // namespace
