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

// Glides the card's table window from (x0, y0) to (x1, y1) of the main window's client area and
// stores the end point in the card's record. The window must be shown already.
void GlideCard(int card, int x0, int y0, int x1, int y1, int factor);
// Glides a card between the player area and the table, shown by the entry's player card window
// and the card's table window in lockstep. direction 0: from the table (the card's record) into
// the player area (the entry's x, y); 1: the other way. The caller sets both end points.
void GlidePlayerCard(int direction, int entry, int card, int factor);
// The same between an opponent panel (0 or 1) and the table, with the entry's seat card window;
// the panel's speech balloon stays above the gliding card.
void GlideSeatCard(int direction, int panel, int entry, int card, int factor);
