// What a seat card window shows on its surface, for the layout of the panels.
#pragma once

struct Window;

// Whether the seat card window's surface shows, over its whole client area, the picture that a
// paint would draw now for its entry (the card back of a hand card, the face of a shown card).
bool SeatCardShowsItsCard(Window* w);
