// A table set up for whole months and matches played headless: a seeded generator, a game and
// its opponents, and a human who always plays the lowest hand entry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct MatchSetup {
    uint32_t seed;
    int game;                   // 1 八八, 2 馬鹿っ花
    std::vector<int> opponents; // OpponentIds in the order chosen
};

// Chooses the game and the opponents, seeds the generator and clears the match.
void BeginTestMatch(const MatchSetup& setup);
// A month of 八八 in play laid out by hand: the human's hand, computer 0's hand, the field, the
// stock and what the human and computer 0 have captured; computer 1 has played out, and every
// other card lies in the three piles in turn, out of the way.
void LayTable(const std::vector<int>& hand, const std::vector<int>& seat, const std::vector<int>& field,
              const std::vector<int>& stock, const std::vector<int>& humanPile = {},
              const std::vector<int>& seatPile = {});
// The first PlayerCardList entry among 0 … 6 still in the hand, or -1.
int LowestHandEntry();
// Every way the card model can disagree with itself while the human is to play or a month has
// just ended: "" when it is consistent, else what is wrong.
std::string TableInconsistency();
// How many cards the month has drawn from the stock for plays so far, from the lists.
int PlaysMade();
