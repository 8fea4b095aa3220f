// Card glides: a card window crosses the table in equal steps, with the parent repainted and a
// short pause after each step, so the player sees the card slide.
#pragma once

// Pixels per step along the longer axis are about SpeedBase × factor / 10; StepDelay is the
// pause after each step in milliseconds. Both follow the speed setting (1 … 50).
extern int SpeedBase;
extern int StepDelay;
// Derives SpeedBase and StepDelay from the speed setting: 15 and above glide faster, below 15
// the glide keeps its step and pauses longer.
void DeriveSpeed(int speed);

// The steps of one glide over (dx, dy): `steps` equal moves of (stepX, stepY), after which the
// card is put exactly on the end point.
struct GlidePlan {
    int steps = 1;
    int stepX = 0;
    int stepY = 0;
};
GlidePlan PlanGlide(int dx, int dy, int factor);

// The glide factors: a card played, dealt into the hand or laid out in the player area; a card
// dealt to the field; the cards gathered back to the stock between months; the match-end shower.
enum : int {
    PlayGlide = 15,
    FieldDealGlide = 12,
    FieldToStockGlide = 12,
    HachiHachiHandToStockGlide = 10,
    BakappanaHandToStockGlide = 12,
    ShowerGlide = 10,
};

// Which way a card crosses between the table and the player area or a panel.
enum GlideDirection : int {
    GlideOffTable = 0,   // from the table (the card's record) into the window (the entry's x, y)
    GlideOntoTable = 1,  // from the window onto the table
};

// Glides the card's table window from (x0, y0) to (x1, y1) of the main window's client area and
// stores the end point in the card's record. The window must be shown already.
void GlideCard(int card, int x0, int y0, int x1, int y1, int factor);
// Glides a card between the player area and the table, shown by the entry's player card window
// and the card's table window in lockstep. The caller sets both end points.
void GlidePlayerCard(GlideDirection direction, int entry, int card, int factor);
// The same between an opponent panel (0 or 1) and the table, with the entry's seat card window;
// the panel's speech balloon stays above the gliding card.
void GlideSeatCard(GlideDirection direction, int panel, int entry, int card, int factor);
