// The match left unfinished when the program last ended, offered at start-up.
#pragma once

struct Window;

// Asks whether to play on (はい: the match goes on from the start of the month it was left in,
// as it would have gone; いいえ: the save is discarded). A broken save is refused with a notice
// and removed.
void OfferSavedMatch(Window* main);
