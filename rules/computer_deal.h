// The arranged deal of the computer players' hands.
#pragma once

// Whether computer k's deal is favoured: the human leads every chosen opponent from the fourth
// month on, or pressed 行く in this month's participation; then it stays favoured only when
// the character's strength is at least the next random number % 100.
bool ComputerDealFavoured(int k);
// The card pattern of computer k's deal: a favoured deal draws one of 0 … 5 in 八八 and 0 … 2 in
// 馬鹿っ花; an unfavoured deal always gets pattern 5.
int ChooseDealPattern(bool favoured, int game);
// The cards of a pattern in the order given, drawing the random starts and picks it needs;
// returns how many (at most six).
int DealPatternCards(int pattern, int cards[6]);
// Deals computer k (table position k + 1): its pattern's cards that are still in the stock go
// into its hand entries from 0 on, then random stock cards fill entries up to 6. Each card gets
// the place k + 1. No window is touched.
void DealComputerHand(int k);
