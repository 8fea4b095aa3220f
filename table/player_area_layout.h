// The human's player area: how its hand and captured cards are spaced and laid out.
#pragma once

// The spacing of the player area, measured before each layout. The captured cards are
// counted by kind: q20, q10, q5 and q0 by their points, `classes` kinds with any card.
struct PlayerAreaSpacing {
    int q20 = 0, q10 = 0, q5 = 0, q0 = 0;
    int classes = 0;
    int handRowY = 0;  // the row of the one-row arrangement
    int step = 0;      // between captured cards of one kind (one-row arrangement)
    int groupGap = 0;  // from the last card of a kind to the first of the next
    int pitch = 0;     // between hand cards
    int margin = 0;    // free space right of the last hand card
};
extern PlayerAreaSpacing PlayerAreaSpaces;

// The spacing for a client area of width × height holding `handCount` hand cards and the
// captured cards counted in `s` (q20 … q0); fills the rest of `s`.
void ComputePlayerAreaSpacing(int width, int height, int handCount, PlayerAreaSpacing* s);

// Counts the human's captured cards and computes the spacing for the player area's size.
void MeasurePlayerArea();
// Places every card of the human's list: captured cards by kind, the hand in its row; cards
// captured but still on the table glide in.
void LayoutPlayerArea();
// The arrangement LayoutPlayerArea uses: one row when the area is lower than two and a half
// cards, else the hand at the bottom and a row per kind above it.
bool PlayerAreaIsOneRow(int height);
