// The deal's correction of a field that holds all four cards of one month.
#pragma once

// When the six field cards hold a whole month, the month's first card goes back to the stock
// and a card drawn silently from the stock takes over its record and its slot. The returned
// card gets place 3 at the deck position. Returns false when the field holds no whole month;
// otherwise gives the returned card and its replacement, whose windows the caller hides and
// glides from the turn position to the slot.
bool CorrectFourOfAMonth(int* returned, int* replacement);
