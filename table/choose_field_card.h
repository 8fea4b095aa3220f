// The choice between two field cards of one month that the human's card could capture.
#pragma once

// Shows both cards, `first` < `second`, left and right, and returns the one chosen; 左 (the
// left card) is the default button. It cannot be cancelled.
int ChooseFieldCard(int first, int second);
