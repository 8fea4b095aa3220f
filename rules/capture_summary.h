// What a captured pile tells a player, in the current game's terms: its cards grouped by class,
// its card points, the combinations it holds and those it lacks one card of.
#pragma once
#include "cards/cards.h"
#include "cards/month_state.h"
#include "rules/combo_text.h"

enum : int { CaptureClasses = 4 };

// How a game names and counts what a pile holds: the names of the four classes (20, 10, 5 and
// 0 points, in that order), its combination table, the count of the combinations a pile holds
// as the month goes, and the card points each pile is measured against.
struct CaptureTerms {
    const char* className[CaptureClasses];
    const ComboRow* table;
    void (*countPile)(const bool pile[CardCount], int count[ComboRows]);
    int average;
};
// The terms of a game (CurrentGame's values); null for GameNone.
const CaptureTerms* TermsOfGame(int game);

struct PileSummary {
    int classCards[CaptureClasses][CardCount];  // CardIds, lowest first
    int classCount[CaptureClasses];
    int points;                  // the pile's card points as the game counts them
    int madeRow[ComboRows];      // rows of the game's table the pile holds
    int madeCount;
    int shortRow[ComboRows];     // rows one more card would make, of the cards no pile holds yet
    int shortCount;
};

// Summarises table position p's pile from the card records. A combination is one card short
// when the pile does not hold it and one of the cards still to be captured (in a hand, on the
// field or in the stock) would make it.
void SummarisePile(int game, int position, PileSummary* summary);
