// The pictures loaded when the main window is created and kept for the whole run.
#pragma once

struct Bitmap;
struct Cursor;

#include "cards/cards.h"
#include "opponents/roster.h"

inline constexpr int CardBackCount = 8;
extern Bitmap* CardFaces[CardCount];      // by CardId
extern Bitmap* Faces[FaceCount];          // by face index
extern Bitmap* CardBacks[CardBackCount];  // by CardBack
extern Bitmap* DiceIcons[7];              // by face value 1 … 6
extern Bitmap* TitleBitmap;               // two colours, 256 × 150

// The card back of the pattern in use (CardBack), the first pattern for a value out of range.
const Bitmap* CurrentCardBack();

// The built-in picture of that name; a plain stand-in picture when there is none, so the
// program always has something to draw.
Bitmap* LoadResourceBitmap(const char* name);
// Every set above, in order: card faces, faces (the player's own MYFACE.BMP when it can be
// read), card backs, dice, the title.
void LoadBitmapSets();
void ReleaseBitmapSets();

// The program's icon and mouse cursor, made once for the window classes.
Bitmap* ProgramIcon();
Cursor* ProgramCursor();
