// What a captured pile tells a player, in the current game's terms: its cards grouped by class,
// its card points, the combinations it holds and those it lacks one card of.
#pragma once
#include "cards/cards.h"
#include "cards/month_state.h"
#include "rules/combo_text.h"

enum : int { CaptureClasses = 4, CaptureRowLimit = 16 };

// How a game names and counts what a pile holds: the names of the four classes (20, 10, 5 and
// 0 points, in that order), how many players sit at its table, its combination rows with their
// names, the count of the combinations a pile holds as the month goes, and the card points each
// pile is measured against (0: the game does not count card points).
struct CaptureTerms {
    const char* className[CaptureClasses];
    int players;
    int rows;
    const char* (*rowName)(int row);
    void (*countPile)(const bool pile[CardCount], int count[CaptureRowLimit]);
    int average;
};
// The terms of a game (CurrentGame's values); null for GameNone.
const CaptureTerms* TermsOfGame(int game);

struct PileSummary {
    int classCards[CaptureClasses][CardCount];  // CardIds, lowest first
    int classCount[CaptureClasses];
    int points;                  // the pile's card points as the game counts them
    int madeRow[CaptureRowLimit];   // rows of the game's table the pile holds
    int madeCount;
    int shortRow[CaptureRowLimit];  // rows one more card would make, of the cards no pile holds yet
    int shortCount;
};

// Summarises table position p's pile from the card records. A combination is one card short
// when the pile does not hold it and one of the cards still to be captured (in a hand, on the
// field or in the stock) would make it.
void SummarisePile(int game, int position, PileSummary* summary);
