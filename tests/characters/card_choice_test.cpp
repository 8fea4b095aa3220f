// The computer players' card choice: the score of a play, the combination value of a card and
// the choice among the hand cards.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "state/app_state.h"
#include "cards/table_state.h"
#include "characters/card_choice.h"
#include "cards/month_state.h"

namespace {

class CardChoice : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCardModel();
        HumanHandCount = 7;
        CurrentGame = GameHachiHachi;
    }
    void Put(int place, std::initializer_list<int> cards) {
        for (int c : cards) CardRecord[c].place = place;
    }
    // Gives table position p these hand cards in entries 0 … and these captured cards after.
    void Seat(int p, std::vector<int> hand, std::vector<int> captured = {}) {
        CardList& list = SeatCardList[p - 1];
        list.count = 0;
        for (int c : hand) {
            AppendCardEntry(list, EntryInHand, c);
            CardRecord[c].place = HandPlace(p);
        }
        for (int c : captured) {
            AppendCardEntry(list, EntryCaptured, c);
            CardRecord[c].place = PilePlace(p);
        }
    }
};

TEST_F(CardChoice, TakingOneFieldCard) {
    // Card 16 (May, 10 points) in position 1's hand.
    const struct {
        const char* what;
        int field;
        std::vector<int> stock, pile;
        int score;
    } cases[] = {
        {"the 0-point card 18 with May cards left in the stock", 18, {17, 19}, {}, 1 + 1 + 10 + 0},
        {"the ribbon 17 with May cards left in the stock", 17, {18, 19}, {}, 1 + 1 + 10 + 5},
        {"the ribbon 17 with none left in the stock", 17, {}, {18, 19}, (5 * 5) / 4 + 1 + 1 + 10},
    };
    for (const auto& c : cases) {
        SetUp();
        Seat(1, {16});
        Put(PlaceField, {c.field});
        for (int s : c.stock) CardRecord[s].place = PlaceStock;
        for (int s : c.pile) CardRecord[s].place = PlacePile0;
        PlayEvaluation e = EvaluatePlay(1, 16);
        EXPECT_EQ(e.score, c.score) << c.what;
        EXPECT_EQ(e.n, 1);
        EXPECT_EQ(e.candidates[0], c.field);
    }
}

TEST_F(CardChoice, ABigFieldCardIsWeighedByItsPointsEvenWithCardsInTheStock) {
    Seat(1, {29});
    Put(PlaceField, {28});  // 20 points, 八八 bright: value averages the bright cards' places
    PlayEvaluation e = EvaluatePlay(1, 29);
    int bright = (4 + 2 + 2 + 2 + 2) / 5;  // 28 on the field, 0, 8, 40, 44 in the stock
    EXPECT_EQ(e.score, 25 + bright + 1 + 10);
}

TEST_F(CardChoice, NothingToTake) {
    const struct {
        const char* what;
        int card;
        std::vector<int> ownHand, otherHand, piles;
        int position, score;
    } cases[] = {
        {"a lone 0-point card", 2, {2}, {}, {}, 1, -1},
        {"a lone ribbon", 1, {1}, {}, {}, 1, -6},
        {"a lone 10-point card", 4, {4}, {}, {}, 1, -11},
        {"a lone 20-point card", 0, {0}, {}, {}, 1, -21},
        {"three of the month in hand", 2, {1, 2, 3}, {}, {}, 1, (20 - 0) / 2 + 1},
        {"all four in hand", 1, {0, 1, 2, 3}, {}, {}, 2, (20 - 5) / 2 + 1},
        {"two in hand, two captured", 2, {2, 3}, {}, {0, 1}, 1, (20 - 0) / 2},
        // With two of the month and not both others captured the score is the count of
        // position 1's hand, also when position 2 chooses.
        {"two in hand for position 1", 2, {2, 3}, {}, {}, 1, 2},
        {"two in hand for position 2, one with position 1", 2, {2, 3}, {1}, {}, 2, 1},
        {"two in hand for position 2, none with position 1", 2, {2, 3}, {}, {}, 2, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        Seat(c.position, c.ownHand);
        if (!c.otherHand.empty()) Seat(3 - c.position, c.otherHand);
        for (int p : c.piles) CardRecord[p].place = PilePlace(c.position);
        PlayEvaluation e = EvaluatePlay(c.position, c.card);
        EXPECT_EQ(e.n, 0) << c.what;
        EXPECT_EQ(e.score, c.score) << c.what;
    }
}

TEST_F(CardChoice, TwoOrThreeFieldCards) {
    Seat(1, {0, 4});
    Put(PlaceField, {3, 1});     // January: the play takes the lower card, 1
    Put(PlaceField, {5, 6, 7});  // February: all three
    PlayEvaluation jan = EvaluatePlay(1, 0);
    EXPECT_EQ(jan.n, 2);
    EXPECT_EQ(jan.candidates[0], 1);
    EXPECT_EQ(jan.candidates[1], 3);
    int akatan = (4 + 4 + 2) / 3, bright = (2 + 2 + 2 + 2 + 2) / 5;
    EXPECT_EQ(jan.score, (5 * 5) / 4 + akatan + bright + 20);
    PlayEvaluation feb = EvaluatePlay(1, 4);
    EXPECT_EQ(feb.n, 3);
    EXPECT_EQ(feb.score, 1);
    EXPECT_EQ((std::vector<int>(feb.candidates, feb.candidates + 3)), (std::vector<int>{5, 6, 7}));
}

TEST_F(CardChoice, CombinationValueByWhereTheOtherCardsLie) {
    // clang-format off
    const struct {
        const char* what;
        int game, humanHand, position, card;
        std::vector<std::pair<int, int>> places;  // card → place
        int value;
    } cases[] = {
        {"赤短 for position 2 with card 5 in the human's pile", GameHachiHachi, 7, 2, 1,
         {{1, PlaceHand2}, {5, PlacePile0}, {9, PlaceStock}}, 0},
        {"赤短 for position 1 with card 5 in the human's pile", GameHachiHachi, 7, 1, 1,
         {{1, PlaceHand1}, {5, PlacePile0}, {9, PlaceField}}, (2 + 0 + 4) / 3},
        {"青短 with a card in position 2's pile, for position 1", GameHachiHachi, 7, 1, 21,
         {{21, PlaceHand1}, {33, PlacePile2}, {37, PlaceField}}, 0},
        {"猪鹿蝶 in 八八", GameHachiHachi, 7, 1, 20, {{20, PlaceHand1}, {24, PlaceField}}, (2 + 4 + 2) / 3},
        {"the same card in 馬鹿っ花 is plain", GameBakappana, 7, 1, 20, {{20, PlaceHand1}, {24, PlaceField}}, 1},
        {"a rain card in 馬鹿っ花", GameBakappana, 7, 1, 41,
         {{41, PlaceHand1}, {40, PlaceField}, {42, PlacePile1}, {43, PlaceField}}, (2 + 4 + 2 + 4) / 4},
        {"a rain card in 馬鹿っ花 for position 2", GameBakappana, 7, 2, 40,
         {{40, PlaceHand2}, {41, PlacePile0}}, 0},
        {"a bright card in 八八", GameHachiHachi, 7, 1, 44,
         {{44, PlaceHand1}, {0, PlaceField}, {8, PlaceField}}, (2 + 4 + 4 + 2 + 2) / 5},
        {"a plain card", GameHachiHachi, 7, 1, 13, {{13, PlaceHand1}}, 1},
        {"a plain ribbon late, few ribbons held", GameHachiHachi, 5, 1, 13, {{13, PlaceHand1}}, 0},
        {"a plain 0-point card late, few held", GameHachiHachi, 5, 1, 2, {{2, PlaceHand1}}, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SetUp();
        CurrentGame = c.game;
        HumanHandCount = c.humanHand;
        for (auto [card, place] : c.places) CardRecord[card].place = place;
        EXPECT_EQ(CardValue(c.position, c.card), c.value) << c.what;
    }
}

TEST_F(CardChoice, LateInTheMonthAKindIsWorthWhatThePlayerHoldsOfIt) {
    HumanHandCount = 5;
    // Ribbon 13 in hand with three captured ribbons: 1 + 4 = 5, kept.
    Seat(1, {13, 0}, {17, 25, 42});
    EXPECT_EQ(CardValue(1, 13), 5);
    // One captured ribbon fewer: 4, below 5, so 0.
    Seat(1, {13, 0}, {17, 25});
    EXPECT_EQ(CardValue(1, 13), 0);
    // A card shown face up under the open-hands option does not count.
    Seat(1, {13, 0}, {17, 25, 42});
    SeatCardList[0].entry[0].state = EntryFaceUp;
    EXPECT_EQ(CardValue(1, 13), 0);
    // 0-point cards need 10: the card and eight captured make 1 + 9, kept; one fewer, dropped.
    Seat(1, {2}, {3, 6, 7, 10, 11, 14, 15, 18});
    EXPECT_EQ(CardValue(1, 2), 10);
    Seat(1, {2}, {3, 6, 7, 10, 11, 14, 15});
    EXPECT_EQ(CardValue(1, 2), 0);
    // 10-point cards count only in 馬鹿っ花.
    Seat(1, {4}, {12, 16, 24, 32});
    EXPECT_EQ(CardValue(1, 4), 1);
    CurrentGame = GameBakappana;
    EXPECT_EQ(CardValue(1, 4), 6);
    HumanHandCount = 6;
    EXPECT_EQ(CardValue(1, 4), 1);
}

TEST_F(CardChoice, TheHighestScoreIsPlayedAndTiesGoToTheEarlierEntry) {
    // Nothing to take and every card alone: the fewest points, the first such entry.
    Seat(1, {0, 6, 13, 10, 16});
    PlayEvaluation e{};
    EXPECT_EQ(ChooseComputerCard(1, &e), 1);
    EXPECT_EQ(e.score, -1);
    // A played entry is passed over.
    SeatCardList[0].entry[1].state = EntryPlayed;
    CardRecord[6].place = PlaceField;
    EXPECT_EQ(ChooseComputerCard(1, &e), 3);
    // A capture beats keeping.
    Put(PlaceField, {18});
    EXPECT_EQ(ChooseComputerCard(1, &e), 4);
    EXPECT_EQ(e.n, 1);
    EXPECT_EQ(e.candidates[0], 18);
}

TEST_F(CardChoice, EmptyHandsAndBadArguments) {
    Seat(2, {1, 2, 3, 4, 5, 6, 7});
    for (int i = 0; i < 7; i++) SeatCardList[1].entry[i].state = EntryPlayed;
    EXPECT_EQ(ChooseComputerCard(2, nullptr), -1);
    EXPECT_EQ(ChooseComputerCard(0, nullptr), -1);
    EXPECT_EQ(CardValue(1, 48), 0);
    EXPECT_EQ(EvaluatePlay(1, -1).n, 0);
}

}  // namespace
