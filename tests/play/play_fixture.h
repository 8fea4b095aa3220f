// The game flows at the table's real windows on the headless screen, in virtual time, with a
// player who answers every dialog they open (tests/play/dialog_answers.h): a seeded match of a
// game and its opponents, or a month of 八八 laid out by hand.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/play/dialog_answers.h"
#include "tests/table/table_windows_fixture.h"

class PlayTable : public TableWindows {
protected:
    void SetUp() override {
        TableWindows::SetUp();
        StartAnsweringDialogs();
    }
    void TearDown() override {
        StopAnsweringDialogs();
        TableWindows::TearDown();
    }
};

struct MatchSetup {
    uint32_t seed;
    int game;                    // 1 八八, 2 馬鹿っ花, 3 こいこい
    std::vector<int> opponents;  // OpponentIds in the order chosen
};

// Chooses the game and the opponents, seeds the generator and begins the match at the table,
// with nothing left waiting from the last one.
void BeginTestMatch(const MatchSetup& setup);
// Takes what waits in the queue up to the double-click the set-up of a month the human sits
// out posts to his first card, and hands that on to the card, which plays the month; false when
// no such click waited. The messages before it are handled as the message loop would.
bool RunSitOutClick();
// A month of 八八 in play laid out by hand: the human's hand, computer 0's hand, the field, the
// stock and what the human and computer 0 have captured; computer 1 has played out, and every
// other card lies in the three piles in turn, out of the way. The windows show it as laid.
void LayTable(const std::vector<int>& hand, const std::vector<int>& seat, const std::vector<int>& field,
              const std::vector<int>& stock, const std::vector<int>& humanPile = {},
              const std::vector<int>& seatPile = {});
// The first PlayerCardList entry of the dealt hand still in the hand, or -1.
int LowestHandEntry();
// Every way the card model can disagree with itself while the human is to play or a month has
// just ended: "" when it is consistent, else what is wrong.
std::string TableInconsistency();
// How many cards the month has drawn from the stock for plays so far, from the lists.
int PlaysMade();
