// How a computer player chooses the hand card it plays: a score per card from where the other
// cards of its month lie, the points at stake and the combinations it would feed.
#pragma once

// Weights of the places of cards for the combination value, one row per computer table
// position (1 and 2), indexed by CardPlace code.
extern const int PlaceWeight[2][9];

struct PlayEvaluation {
    int score;
    int n;              // field cards of the card's month, 0 … 3
    int candidates[3];  // those field cards, ascending
};

// The score of table position p playing card X, with the field cards it could take.
PlayEvaluation EvaluatePlay(int position, int card);
// The combination value of card X for table position p, never negative.
int CardValue(int position, int card);
// The hand entry (0 … 6 of the player's SeatCardList, not yet played) with the highest score,
// the earlier entry on a tie, and its evaluation; -1 when the hand is empty.
int ChooseComputerCard(int position, PlayEvaluation* chosen);
