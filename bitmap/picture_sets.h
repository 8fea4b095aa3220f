// The pictures of the main window's life: the built-in card faces, faces, card backs and title
// pictures are decoded the first time they are asked for (a match shows few of the faces and
// one back, a run mostly one title), the rest when the main window is created; all are kept
// until it goes.
#pragma once

struct Bitmap;
struct Cursor;

#include "cards/cards.h"
#include "characters/roster.h"

inline constexpr int CardBackCount = 8;
extern Bitmap* DiceIcons[7];  // by face value 1 … 6

// A card's face (by CardId), a face (by face index; the player's own from MYFACE.BMP when it
// could be read) and a card back (by CardBack): null for an index out of range, and while the
// sets are not loaded.
Bitmap* CardFacePicture(int card);
Bitmap* FacePicture(int face);
Bitmap* CardBackPicture(int pattern);

// The title picture of the language in use, two colours, 256 × 150: null while the sets are
// not loaded.
const Bitmap* TitlePicture();

// The card back of the pattern in use (CardBack), the first pattern for a value out of range.
const Bitmap* CurrentCardBack();

// The built-in picture of that name; a plain stand-in picture when there is none, so the
// program always has something to draw.
Bitmap* LoadResourceBitmap(const char* name);
// Opens the sets: reads the player's own face (MYFACE.BMP, else the built-in one) and the dice.
void LoadBitmapSets();
void ReleaseBitmapSets();

// The program's icon and mouse cursor, made once for the window classes.
Bitmap* ProgramIcon();
Cursor* ProgramCursor();
