// The pages of the combination reference: for each combination of a game that has a page, the
// table it stands in, its row, a one-line rule and seven cards that make an example.
#pragma once
#include <cstddef>

enum : int { ExampleCards = 7, HachiHachiPageCount = 18, BakappanaPageCount = 9 };

enum ComboKind : int { HandCombo, MadeCombo };

struct CombinationPage {
    ComboKind kind;
    int row;  // the row of the hand or made combination table
    const char* rule;
    int cards[ExampleCards];  // CardIds, or ReferenceBack for a card back
};
extern const CombinationPage HachiHachiPages[HachiHachiPageCount];
extern const CombinationPage BakappanaPages[BakappanaPageCount];

// The pages of a game (GameHachiHachi or GameBakappana) and how many there are.
const CombinationPage* CombinationPages(int game, int* count);
// The caption of a page: the game, hand or made combination, the name and, in 八八, the value:
// "「八八」出来役：四光［50］", "「馬鹿っ花」出来役：五光".
void FormatCombinationCaption(char* text, size_t size, int game, int page);
