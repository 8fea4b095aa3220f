// Made combinations (出来役) of both games, counted on the captured piles, and the card points
// of a pile.
#pragma once
#include "cards/cards.h"
#include "rules/combo_text.h"

enum HachiHachiMadeRow : int {
    MadeAkatan = 0,   // 赤短
    MadeAotan,        // 青短
    MadeInoshikacho,  // 猪鹿蝶
    MadeShichitan,    // 七短
    MadeSouhachi,     // 総八
    MadeNihachi,      // 二八
    MadeShiko,        // 四光
    MadeGoko,         // 五光
    MadeSu16,         // 素十六
    MadeSu17,         // 素十七
    MadeSu18,         // 素十八
    MadeSu19,         // 素十九
};
// clang-format off
enum BakappanaMadeRow : int {
    BakaGoko = 0,      // 五光
    BakaShiko,         // 四光
    BakaMatsuKiriSusuki,  // 松桐芒
    BakaAkatan,        // 赤短
    BakaAotan,         // 青短
    BakaAmezoro,       // 雨ぞろ
    BakaShichitan,     // 七短
    BakaShichito,      // 七頭
    BakaJuniKasu,      // 十二カス
    BakaSoukasu,       // 総カス
    BakaFuke,          // フケ役
};
// clang-format on
extern const ComboRow HachiHachiMadeTable[ComboRows];
extern const ComboRow BakappanaMadeTable[ComboRows];
// The table of a game (CurrentGame's values).
const ComboRow* MadeComboTable(int game);

// MadeComboCount (cards/month_state.h) holds the counts of the current game's rows.

// The card points of table position p's captured pile. In 八八 a 0-point card counts 1 (all
// piles make 264); in 馬鹿っ花 every card counts its points (all piles make 240).
int PilePoints(int position, int game);

// Whether each card lies in table position p's captured pile (all false for another p).
void PileCards(int position, bool pile[CardCount]);
// The combinations a pile holds as the month goes, by row of the game's table: 八八 all rows but
// 総八, which needs all three piles; 馬鹿っ花 rows 0 … 8 (総カス and フケ役 are settled apart).
void CountHachiHachiPile(const bool pile[CardCount], int count[ComboRows]);
void CountBakappanaPile(const bool pile[CardCount], int count[ComboRows]);

// 八八: raises the counts of p's pile and sets MonthEnded when p holds any combination.
void EvaluateMadeCombinations(int position);
// 八八, when the human's hand is played out: if all three piles count exactly 88, the dealer
// holds 総八 and the month ends. Returns whether it did.
bool CheckSouhachi();
// 馬鹿っ花: recounts rows 0 … 8 of all three piles; rows 9 and 10 are left as they are.
void EvaluateBakappanaCombinations();
// The card points each pile is settled against: 88 in 八八, 80 in 馬鹿っ花.
enum : int { HachiHachiAverage = 88, BakappanaAverage = 80, FukeLimit = -60 };
// 馬鹿っ花, once the month is played out: a pile of 20 points or less (60 or more below the
// average) holds フケ役.
bool PileHoldsFuke(int pilePoints);
