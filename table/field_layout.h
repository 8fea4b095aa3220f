// Where the field slots, the stock pile and a card turned from the stock lie on the table.
#pragma once
#include "cards/table_state.h"
#include "platform/geometry.h"

// The fourteen slots round the stock pile, in main window client coordinates: the first six
// form a block of three above and three below the pile, the next two flank it, then the four
// corners, then the outer middle places.
struct FieldGeometry {
    Point slot[FieldSlotCount];
    Point deck;  // top-left corner of the stock pile
    Point turn;  // where a card just turned from the stock lies: deck + (4, 4)
};
// The geometry of a client area of width × height with the current card size.
FieldGeometry ComputeFieldGeometry(int width, int height);

// Recomputes the slot positions, the deck position and the turn position from the main
// window's client size.
void LayoutField();
// Packs the field cards into the lowest-numbered slots, moves their windows there and repaints
// the main window.
void ReflowFieldCards();
