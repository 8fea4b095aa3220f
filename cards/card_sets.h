// The named sets of cards that the combinations, the field class and the computer players'
// card choice look for, by CardId.
#pragma once
#include "cards/cards.h"

inline constexpr CardId RainBrightCard = 40;  // November's 20-point card, the rain man
inline constexpr CardId RainRibbonCard = 42;  // November's ribbon
inline constexpr CardId RainChaffCard = 43;   // November's 0-point card, the lightning
inline constexpr CardId PhoenixCard = 44;     // December's 20-point card

// A set: its cards and how many there are.
struct CardSet {
    const CardId* cards;
    int count;
};

inline constexpr CardId AkatanList[] = {1, 5, 9};             // the three poem ribbons (赤短)
inline constexpr CardId AotanList[] = {21, 33, 37};           // the three blue ribbons (青短)
inline constexpr CardId InoshikachoList[] = {20, 24, 36};     // boar, deer and butterflies (猪鹿蝶)
inline constexpr CardId BrightList[] = {0, 8, 28, 40, 44};    // the five 20-point cards
inline constexpr CardId FourBrightList[] = {0, 8, 28, 44};    // the 20-point cards but the rain man
inline constexpr CardId MatsuKiriSusukiList[] = {0, 28, 44};  // pine, pampas and paulownia (松桐芒)
inline constexpr CardId RainList[] = {40, 41, 42, 43};        // the four rain cards (雨ぞろ)
inline constexpr CardId LargeFieldList[] = {0, 8, 28};        // on the field they make 大場
inline constexpr CardId SupremeFieldList[] = {40, 44};        // on the field they make 絶場

inline constexpr CardSet AkatanSet{AkatanList, 3};
inline constexpr CardSet AotanSet{AotanList, 3};
inline constexpr CardSet InoshikachoSet{InoshikachoList, 3};
inline constexpr CardSet BrightSet{BrightList, 5};
inline constexpr CardSet FourBrightSet{FourBrightList, 4};
inline constexpr CardSet MatsuKiriSusukiSet{MatsuKiriSusukiList, 3};
inline constexpr CardSet RainSet{RainList, 4};
inline constexpr CardSet LargeFieldSet{LargeFieldList, 3};
inline constexpr CardSet SupremeFieldSet{SupremeFieldList, 2};

inline bool InSet(const CardSet& set, CardId card) {
    for (int i = 0; i < set.count; i++)
        if (set.cards[i] == card) return true;
    return false;
}
