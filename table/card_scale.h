// The size of the cards for a run: the command line's /F, else the size kept in the settings
// (key FUDAOOKISA), never larger than the display holds with the panels beside the table; and
// the screen such cards need.
#pragma once

inline constexpr int StandardCardScale = 10;  // 40 × 62
inline constexpr int LargestCardScale = 20;
inline constexpr int CardSizeChoices[] = {10, 12, 15, 20};  // the sizes the dialog offers
inline constexpr int CardSizeChoiceCount = 4;

// The largest scale whose table fits the display; the largest of all until the display is known.
extern int CardScaleLimit;

// The scale kept in the settings: 11 … 20, or 10 for the standard cards.
int CardScaleSetting();
void WriteCardScaleSetting(int scale);
// The dialog's choice for a scale: the largest offered size not above it.
int CardSizeChoiceOf(int scale);
// After the command line is read: without /F the size kept in the settings; either is bounded
// by CardScaleLimit. Sets CardScale and ScaledCards.
void SettleCardScale();
// Grows width × height to the smallest screen at least that large on which the match layout
// of the cards of `scale` leaves the table, the player area and the panels apart.
void GrowScreenForCards(int scale, int* width, int* height);
