// The made combinations of 八八 and 馬鹿っ花 and the card points of the captured piles.
#include "rules/made_combinations.h"
#include "platform/translate.h"

#include "cards/month_state.h"

// clang-format off
const ComboRow HachiHachiMadeTable[ComboRows] = {
    {N_("赤短"), 35}, {N_("青短"), 35}, {N_("猪鹿蝶"), 35}, {N_("七短"), 50}, {N_("総八"), 50}, {N_("二八"), 50},
    {N_("四光"), 50}, {N_("五光"), 75}, {N_("素十六"), 50}, {N_("素十七"), 60}, {N_("素十八"), 75}, {N_("素十九"), 100},
};
// clang-format on

// clang-format off
const ComboRow BakappanaMadeTable[ComboRows] = {
    {N_("五光"), 60}, {N_("四光"), 40}, {N_("松桐芒"), 20}, {N_("赤短"), 20}, {N_("青短"), 20}, {N_("雨ぞろ"), 20},
    {N_("七短"), 10}, {N_("七頭"), 10}, {N_("十二カス"), 10}, {N_("総カス"), 80}, {N_("フケ役"), 80}, {"", 0},
};
// clang-format on

const ComboRow* MadeComboTable(int game) { return game == GameBakappana ? BakappanaMadeTable : HachiHachiMadeTable; }

static bool ValidPosition(int p) { return p >= 0 && p < 3; }

static bool InPile(int card, int pile) { return CardRecord[card].place == pile; }

int PilePoints(int position, int game) {
    if (!ValidPosition(position)) return 0;
    int pile = PilePlace(position), total = 0;
    for (int c = 0; c < CardCount; c++) {
        if (!InPile(c, pile)) continue;
        total += CardPoints[c];
        if (game != GameBakappana && CardPoints[c] == 0) total++;
    }
    return total;
}

static bool AllIn(const CardSet& set, const bool pile[CardCount]) {
    for (int i = 0; i < set.count; i++)
        if (!pile[set.cards[i]]) return false;
    return true;
}

// 赤短, 青短 and 猪鹿蝶 are their three cards; 四光 is 0, 8, 28 and 44 without the rain card, 五光
// with it; 七短 is seven ribbons not counting the rain ribbon; 素十六 … 素十九 are exactly 16 … 19
// 0-point cards; 二八 is a pile of more than 168 points with 0-point cards counting 1.
void CountHachiHachiPile(const bool pile[CardCount], int count[ComboRows]) {
    for (int row = 0; row < ComboRows; row++) count[row] = 0;
    if (AllIn(AkatanSet, pile)) count[MadeAkatan] = 1;
    if (AllIn(AotanSet, pile)) count[MadeAotan] = 1;
    if (AllIn(InoshikachoSet, pile)) count[MadeInoshikacho] = 1;
    if (AllIn(FourBrightSet, pile)) count[pile[RainBrightCard] ? MadeGoko : MadeShiko] = 1;
    int total = 0, ribbons = 0, chaff = 0;
    for (int c = 0; c < CardCount; c++) {
        if (!pile[c]) continue;
        total += CardPoints[c];
        if (CardPoints[c] == 5 && c != RainRibbonCard) ribbons++;
        if (CardPoints[c] == 0) {
            total++;
            chaff++;
        }
    }
    if (ribbons >= 7) count[MadeShichitan] = 1;
    if (chaff >= 16 && chaff <= 19) count[MadeSu16 + chaff - 16] = 1;
    if (total > 168) count[MadeNihachi] = 1;
}

void PileCards(int position, bool pile[CardCount]) {
    for (int c = 0; c < CardCount; c++) pile[c] = ValidPosition(position) && InPile(c, PilePlace(position));
}

// A combination once counted stays counted for the month.
void EvaluateMadeCombinations(int position) {
    if (!ValidPosition(position)) return;
    bool pile[CardCount];
    int held[ComboRows];
    PileCards(position, pile);
    CountHachiHachiPile(pile, held);
    int* count = MadeComboCount[position];
    for (int row = 0; row < ComboRows; row++) {
        if (held[row] != 0) count[row] = 1;
        if (count[row] != 0) MonthEnded = 1;
    }
}

bool CheckSouhachi() {
    for (int p = 0; p < 3; p++)
        if (PilePoints(p, GameHachiHachi) != 88) return false;
    if (ValidPosition(Dealer)) MadeComboCount[Dealer][MadeSouhachi] = 1;
    MonthEnded = 1;
    return true;
}

// 五光 and 四光 as in 八八, 松桐芒 (0, 28, 44) only without them; 赤短, 青短; 雨ぞろ is the four
// rain cards; 七短, 七頭 and 十二カス count the ribbons, 10-point and 0-point cards beyond 5, 5
// and 10 once there are at least 7, 7 and 12.
void CountBakappanaPile(const bool pile[CardCount], int count[ComboRows]) {
    for (int row = 0; row < ComboRows; row++) count[row] = 0;
    if (AllIn(FourBrightSet, pile)) count[pile[RainBrightCard] ? BakaGoko : BakaShiko] = 1;
    else if (AllIn(MatsuKiriSusukiSet, pile)) count[BakaMatsuKiriSusuki] = 1;
    if (AllIn(AkatanSet, pile)) count[BakaAkatan] = 1;
    if (AllIn(AotanSet, pile)) count[BakaAotan] = 1;
    if (AllIn(RainSet, pile)) count[BakaAmezoro] = 1;
    int t = 0, r = 0, z = 0;
    for (int c = 0; c < CardCount; c++) {
        if (!pile[c]) continue;
        if (CardPoints[c] == 10) t++;
        if (CardPoints[c] == 5) r++;
        if (CardPoints[c] == 0) z++;
    }
    if (r > 6) count[BakaShichitan] = r - 5;
    if (t > 6) count[BakaShichito] = t - 5;
    if (z > 11) count[BakaJuniKasu] = z - 10;
}

void EvaluateBakappanaCombinations() {
    for (int p = 0; p < 3; p++) {
        bool pile[CardCount];
        int held[ComboRows];
        PileCards(p, pile);
        CountBakappanaPile(pile, held);
        for (int row = BakaGoko; row <= BakaJuniKasu; row++) MadeComboCount[p][row] = held[row];
    }
}

bool PileHoldsFuke(int pilePoints) { return pilePoints - BakappanaAverage <= FukeLimit; }
