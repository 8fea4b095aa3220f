// The first dealer's draw of a こいこい match: the player picks one of a row of face-down cards,
// the computer takes another, and the earlier month deals first.
#pragma once
#include <cstddef>

enum : int {
    DealerDrawLimit = 8,       // at most this many cards lie in the row
    DealerDrawFirstCard = 11,  // the controls of the row's cards: 11, 12, …
};
struct DealerDraw {
    int cards[DealerDrawLimit] = {};  // CardIds, face down in this order
    int count = 0;
    int human = -1;     // the index the player picked, -1 before the pick
    int computer = -1;  // the index the computer took
    int dealer = -1;    // 0 the player, 1 the computer, -1 none yet
};

// The row: `count` different cards taken at random from the deck (they go back before the deal).
void LayDealerDraw(DealerDraw* draw, int count);
// The player picked index i: the computer takes another at random and the dealer follows (-1:
// both of one month and class, the draw is made again).
void MakeDealerDraw(DealerDraw* draw, int i);
// "貴方：３月（桜）の光", "太鼓の松：１月（松）のカス" and who deals first, on three lines.
void FormatDealerDraw(const DealerDraw& draw, char* text, size_t size);
// Opens the draw over the main window and returns once the player has seen the result.
void RunDealerDraw(DealerDraw* draw);
