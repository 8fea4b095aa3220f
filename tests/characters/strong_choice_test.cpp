// The strong players' search: what it is shown of the table, that it decides alike whatever lies
// where it cannot see, and that it finds the play a month turns on.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "cards/game_state.h"
#include "cards/month_state.h"
#include "cards/table_state.h"
#include "characters/strong_choice.h"
#include "characters/visible_table.h"

namespace {

class StrongChoice : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCardModel();
        CurrentGame = GameHachiHachi;
        Dealer = 0;
        HumanHandCount = 7;
    }
    void Put(int place, std::initializer_list<int> cards) {
        for (int c : cards) CardRecord[c].place = place;
    }
    // A month after the deal: seven cards in each hand and six on the field, from card `first` on,
    // everything else in the stock.
    void Deal(int first = 0) {
        int c = first;
        for (int p = 0; p < 3; p++)
            for (int i = 0; i < HandSize; i++) CardRecord[c++ % CardCount].place = HandPlace(p);
        for (int i = 0; i < 6; i++) CardRecord[c++ % CardCount].place = PlaceField;
    }
};

TEST_F(StrongChoice, TheViewShowsTheOwnHandTheFieldAndThePilesAndCountsTheRest) {
    Deal();
    Put(PlacePile0, {21});
    Put(PlacePile2, {27, 30});
    Put(PlaceTurned, {40});
    TableView v = SeatView(2);
    EXPECT_EQ(v.self, 2);
    EXPECT_EQ(v.game, GameHachiHachi);
    for (int c = 0; c < CardCount; c++) {
        int place = CardRecord[c].place;
        bool hidden = place == PlaceHand0 || place == PlaceHand1 || place == PlaceStock;
        EXPECT_EQ(v.place[c], hidden ? int(ViewUnseen) : place) << "card " << c;
    }
    EXPECT_EQ(v.handLeft[0], 7);
    EXPECT_EQ(v.handLeft[1], 7);
    EXPECT_EQ(v.handLeft[2], 7);
}

// Two tables alike in all position 1 is shown, but with the other hands and the stock dealt
// differently: the views are the same to the byte, and so is the choice at the same seed.
TEST_F(StrongChoice, TablesThatDifferOnlyInUnseenCardsGiveTheSameChoice) {
    const int own[] = {0, 5, 9, 13, 22, 30, 41};
    const int field[] = {1, 8, 12, 20, 31, 44};
    const int pile0[] = {2, 3}, pile1[] = {16, 17};
    for (int game : {GameHachiHachi, GameBakappana}) {
        TableView views[2];
        StrongPlay plays[2];
        for (int variant = 0; variant < 2; variant++) {
            SetUp();
            CurrentGame = game;
            for (int c : own) CardRecord[c].place = PlaceHand1;
            for (int c : field) CardRecord[c].place = PlaceField;
            for (int c : pile0) CardRecord[c].place = PlacePile0;
            for (int c : pile1) CardRecord[c].place = PlacePile1;
            // The other hands: six cards each of what is left, picked from either end.
            std::vector<int> rest;
            for (int c = 0; c < CardCount; c++)
                if (CardRecord[c].place == PlaceStock) rest.push_back(c);
            if (variant == 1) std::vector<int>(rest.rbegin(), rest.rend()).swap(rest);
            for (int i = 0; i < 6; i++) CardRecord[rest[i]].place = PlaceHand0;
            for (int i = 6; i < 12; i++) CardRecord[rest[i]].place = PlaceHand2;
            views[variant] = SeatView(1);
            plays[variant] = SearchPlay(views[variant], 77);
        }
        EXPECT_EQ(std::memcmp(&views[0], &views[1], sizeof views[0]), 0) << "game " << game;
        EXPECT_EQ(plays[0].card, plays[1].card) << "game " << game;
        EXPECT_EQ(plays[0].take, plays[1].take) << "game " << game;
        EXPECT_NE(plays[0].card, -1);
    }
}

TEST_F(StrongChoice, FindsThePlayThatCompletesACombinationAndTheCardItMustTake) {
    // 八八, position 1 holds the poem ribbons of January and February in its pile; the March
    // ribbon (9) lies on the field beside the March bright (8). Its March card 10 takes one of
    // the two: the fixed choice takes the bright, the search the ribbon, which ends the month
    // with 赤短.
    Put(PlacePile1, {1, 5});
    Put(PlaceField, {8, 9, 14, 26, 33, 45});
    Put(PlaceHand1, {10, 16, 24, 29, 36, 38, 47});
    Put(PlaceHand0, {0, 4, 12, 17, 20, 25, 40});
    Put(PlaceHand2, {2, 6, 18, 21, 28, 32, 44});
    StrongPlay play = SearchPlay(SeatView(1), 5);
    EXPECT_EQ(play.card, 10);
    EXPECT_EQ(play.take, 9);
}

TEST_F(StrongChoice, TheTurnedCardTakesWhatTheMonthTurnsOn) {
    // The same table once position 1 has played: the turned March card 11 takes the ribbon.
    Put(PlacePile1, {1, 5, 16, 15});
    Put(PlaceField, {8, 9, 26, 33, 45});
    Put(PlaceHand1, {24, 29, 36, 38, 47});
    Put(PlaceTurned, {11});
    Put(PlaceHand0, {0, 4, 12, 17, 20, 25});
    Put(PlaceHand2, {2, 6, 18, 21, 28, 32});
    EXPECT_EQ(SearchTurnedTake(SeatView(1), 8, 9, 5), 9);
}

TEST_F(StrongChoice, AnEmptyHandOrASingleCardNeedsNoSearch) {
    TableView v = SeatView(1);
    EXPECT_EQ(SearchPlay(v, 1).card, -1);
    Put(PlaceHand1, {33});
    Put(PlaceField, {32});
    StrongPlay play = SearchPlay(SeatView(1), 1);
    EXPECT_EQ(play.card, 33);
    EXPECT_EQ(play.take, -1);
}

TEST_F(StrongChoice, TheSettingsStrengthReachesEveryCharacter) {
    SetEveryCharacterStrength(StrengthStrong);
    for (int s : CharacterStrength) EXPECT_EQ(s, StrengthStrong);
    SetEveryCharacterStrength(7);
    for (int s : CharacterStrength) EXPECT_EQ(s, StrengthStandard);
}

}  // namespace
