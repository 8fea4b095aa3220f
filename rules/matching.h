// The matching rule, the same for the human and the computer players: a card played or turned
// up takes the field cards of its month.
#pragma once

// The field cards of the card's month, ascending; returns how many (0 … 3).
int FieldCandidates(int card, int candidates[3]);
// What the card takes of its n candidates: nothing when there is none (the card stays on the
// field), the one there is, `chosenOfTwo` of two, or all three. Returns how many, into `taken`.
int MatchesTaken(const int candidates[3], int n, int chosenOfTwo, int taken[3]);
