// Playing a card: the matching rule for the human's card and the turned card, the balance of
// the play, and a computer player's play taking the lower of two field cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "state/app_state.h"
#include "cards/table_state.h"
#include "play/capture.h"
#include "cards/month_state.h"
#include "tests/play/play_fixture.h"
#include "rules/participation.h"

namespace {

// Lay has to run before the play: it notes how long the lists are at that moment, and Entries
// later tells what the play appended by comparing against those counts.
struct Table : PlayTable {
    void Lay(const std::vector<int>& hand, const std::vector<int>& seat, const std::vector<int>& field,
             const std::vector<int>& stock) {
        LayTable(hand, seat, field, stock);
        handSize[0] = int(hand.size());
        // The computer's hand counts as HandSize entries however few cards a test deals it, so
        // Entries(1) returns that many before anything appended.
        handSize[1] = HandSize;
        laidCount[0] = PlayerCardList.count;
        laidCount[1] = SeatCardList[0].count;
    }
    int handSize[2] = {}, laidCount[2] = {};
    // The hand entries of the human's list (which = 0) or computer 0's (1), and the entries the
    // play appended, each as {state, card}.
    std::vector<std::pair<int, int>> Entries(int which) {
        const CardList& list = which == 0 ? PlayerCardList : SeatCardList[0];
        std::vector<std::pair<int, int>> v;
        // Leaves out the indexes from handSize up to laidCount, which were in the list before the
        // play but are not hand cards. With one hand card and a laidCount of 9, indexes 0 and 9
        // onwards are returned.
        for (int i = 0; i < list.count; i++)
            if (i < handSize[which] || i >= laidCount[which]) v.push_back({list.entry[i].state, list.entry[i].card});
        return v;
    }
    using E = std::vector<std::pair<int, int>>;
};

TEST_F(Table, TwoFieldCardsOfEqualPointsGiveTheLowerOne) {
    Lay({0}, {}, {2, 3}, {13});
    PlayHumanCard(0);
    EXPECT_EQ(CardRecord[2].place, PlacePile0);
    EXPECT_EQ(CardRecord[3].place, PlaceField);
    EXPECT_TRUE(ShownDialogs.empty()) << "nothing to choose, yet the choice was offered";
    // A human's card that captures has its own hand entry set to EntryWaiting; only the card it
    // took is appended.
    EXPECT_EQ(Entries(0), (E{{EntryWaiting, 0}, {EntryWaiting, 2}}));
}

TEST_F(Table, TheHumanChoosesBetweenTwoOfUnequalPoints) {
    // 1 with 0 and 2 on the field: the choice shows 0 on the left, and the left is taken.
    Lay({1}, {}, {2, 0}, {13});
    // The argument is the position in the hand, not the card: position 0 holds card 1.
    PlayHumanCard(0);
    EXPECT_EQ(CardRecord[0].place, PlacePile0);
    EXPECT_EQ(CardRecord[2].place, PlaceField);
    EXPECT_EQ(ShownDialogs, std::vector<std::string>{"RYOUTORI"});
}

TEST_F(Table, TheFourthCardOfAMonthTakesAllThree) {
    Lay({0}, {}, {3, 1, 2}, {13});
    PlayHumanCard(0);
    // The taken cards are appended in ascending order, although the field was laid as 3, 1, 2.
    EXPECT_EQ(Entries(0), (E{{EntryWaiting, 0}, {EntryWaiting, 1}, {EntryWaiting, 2}, {EntryWaiting, 3}}));
    EXPECT_EQ(TableInconsistency(), "");
}

TEST_F(Table, TheTurnedCardTakesTheCardJustLaidDown) {
    Lay({44}, {}, {0}, {45});
    PlayHumanCard(0);
    EXPECT_EQ(CardRecord[44].place, PlacePile0);
    EXPECT_EQ(CardRecord[45].place, PlacePile0);
    // Card 44 found no match and was laid down, so its hand entry stays EntryPlayed; when 45 takes
    // it, 44 is appended afresh.
    EXPECT_EQ(Entries(0), (E{{EntryPlayed, 44}, {EntryWaiting, 44}, {EntryWaiting, 45}}));
    EXPECT_EQ(Stock.top, -1);
    EXPECT_EQ(GameMode, ModeStockEmpty);
    EXPECT_EQ(TableInconsistency(), "");
}

struct GainCase {
    const char* what;
    std::vector<int> hand, field, stock;
    int gain;
};

class Gain : public Table, public ::testing::WithParamInterface<GainCase> {};

TEST_P(Gain, CountsWhatWasTakenLessWhatWasLeft) {
    const GainCase& c = GetParam();
    Lay(c.hand, {}, c.field, c.stock);
    PlayHumanCard(0);
    EXPECT_EQ(TurnGain, c.gain) << c.what;
}

// Cards already on the field cost nothing when they stay. In the first case 20 is taken and the
// ribbon 13 left, 20 - 5 = 15; in the second 4 and 13 are both left, -10 - 5 = -15, and card 0
// does not count.
INSTANTIATE_TEST_SUITE_P(
    Plays, Gain,
    ::testing::Values(GainCase{"a twenty takes chaff, the turned ribbon stays", {0}, {2}, {13}, 15},
                      GainCase{"both cards left on the field", {4}, {0}, {13}, -15},
                      GainCase{"both cards take", {28}, {29, 41}, {40}, 20 + 10 + 20 + 10},
                      GainCase{"the turned card takes the played one", {44}, {}, {45}, 0}));

TEST_F(Table, AComputerPlayerTakesTheLowerOfTwoFieldCards) {
    // Its only hand card 1 finds 0 and 2; the turned card 5 finds 4 and 7.
    Lay({}, {1}, {2, 0, 7, 4}, {5});
    // Player 1 is computer 0: its list is SeatCardList[0], its pile PlacePile1.
    ComputerTurn(1);
    for (int c : {1, 0, 5, 4}) EXPECT_EQ(CardRecord[c].place, PlacePile1) << c;
    EXPECT_EQ(CardRecord[2].place, PlaceField);
    EXPECT_EQ(CardRecord[7].place, PlaceField);
    E got = Entries(1);
    E appended(got.begin() + HandSize, got.end());
    // Unlike the human's, a computer's capture appends the played card as well, and its hand entry
    // stays EntryPlayed.
    EXPECT_EQ(appended, (E{{EntryCaptured, 1}, {EntryCaptured, 0}, {EntryCaptured, 5}, {EntryCaptured, 4}}));
    EXPECT_EQ(SeatCardList[0].entry[0].state, EntryPlayed);
    EXPECT_EQ(TableInconsistency(), "");
}

TEST_F(Table, AComputerPlayersTurnedCardTakesItsOwnLaidCard) {
    Lay({}, {44}, {0}, {45});
    ComputerTurn(1);
    EXPECT_EQ(CardRecord[44].place, PlacePile1);
    EXPECT_EQ(CardRecord[45].place, PlacePile1);
    EXPECT_EQ(TableInconsistency(), "");
}

TEST_F(Table, NoComputerPlayOnceTheMonthHasEnded) {
    Lay({}, {1}, {0}, {5});
    MonthEnded = 1;
    ComputerTurn(1);
    EXPECT_EQ(CardRecord[1].place, PlaceHand1);
    // Stock.top is the index of the top card, so 0 means the single stock card was not turned; an
    // emptied stock has -1.
    EXPECT_EQ(Stock.top, 0);
}

}  // namespace
