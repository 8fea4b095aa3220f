// Capture hints: while the pointer rests on a card of the human's hand, or a hand card is picked
// with the keypad, the field cards of its month are framed, so a newcomer sees what it takes.
#pragma once

struct Canvas;

// Hints are shown while CaptureHintsOn (state/settings.h) is set.

// The hand entry whose month is hinted, or -1 for none. Setting it repaints the field cards
// whose frame changes; the frame itself is drawn only while the table takes a play.
void SetCaptureHint(int entry);
void ClearCaptureHint();
// Clears the hint when it is for that entry (the pointer has left that card).
void ClearCaptureHintFor(int entry);

// A field card of the hinted month, while play waits for the human and no dialog is open.
bool IsHintedFieldCard(int card);
// The frame of a hinted card, drawn over its face in the card's window.
void DrawCaptureHintFrame(Canvas* c, int width, int height);
