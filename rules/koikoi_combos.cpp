// The combinations of こいこい and how a pile's cards make them.
#include "rules/koikoi_combos.h"

#include "platform/translate.h"

// clang-format off
const KoikoiComboEntry KoikoiComboTable[KoikoiComboRows] = {
    {N_("五光"), 10, 0},
    {N_("四光"), 8, 0},
    {N_("雨四光"), 7, 0},
    {N_("三光"), 5, 0},
    {N_("花見で一杯"), 5, 0},
    {N_("月見で一杯"), 5, 0},
    {N_("猪鹿蝶"), 5, 0},
    {N_("赤短"), 5, 0},
    {N_("青短"), 5, 0},
    {N_("赤短・青短"), 10, 0},
    {N_("タネ"), 1, 5},
    {N_("短冊"), 1, 5},
    {N_("カス"), 1, 10},
};
// clang-format on

// A counted row: its least points at its least cards, one more for each further card.
static int CountedPoints(int row, int cards) {
    // With points 1 and least 5, five cards give 1, seven give 1 + 7 - 5 = 3, and four give 0.
    const KoikoiComboEntry& e = KoikoiComboTable[row];
    return cards >= e.least ? e.points + cards - e.least : 0;
}

KoikoiCombos CountKoikoiCombos(const bool held[CardCount], const KoikoiRules& rules) {
    KoikoiCombos c;
    int brights = CountHeld(held, BrightSet);
    bool rain = held[RainBrightCard];
    // The rain card only matters at three and four: four with it fall to the lower row, and three
    // with it leave row at -1, so no bright row is scored. Five always include it.
    int row = brights == 5      ? KoikoiGoko
        : brights == 4 && !rain ? KoikoiShiko
        : brights == 4          ? KoikoiAmeShiko
        : brights == 3 && !rain ? KoikoiSanko
                                : -1;
    if (row >= 0) c.points[row] = KoikoiComboTable[row].points;

    // The cup card is the shared half of both rows, so one pile can score both, 5 + 5.
    if (rules.cupCombos && held[CupCard]) {
        if (held[CurtainCard]) c.points[KoikoiHanami] = KoikoiComboTable[KoikoiHanami].points;
        if (held[MoonCard]) c.points[KoikoiTsukimi] = KoikoiComboTable[KoikoiTsukimi].points;
    }
    if (CountHeld(held, InoshikachoSet) == 3) c.points[KoikoiInoshikacho] = KoikoiComboTable[KoikoiInoshikacho].points;
    bool akatan = CountHeld(held, AkatanSet) == 3, aotan = CountHeld(held, AotanSet) == 3;
    // The joint row is written instead of the two single ones, because the total below adds every
    // row and would otherwise count the same ribbons twice.
    if (akatan && aotan) c.points[KoikoiAkaAo] = KoikoiComboTable[KoikoiAkaAo].points;
    else if (akatan) c.points[KoikoiAkatan] = KoikoiComboTable[KoikoiAkatan].points;
    else if (aotan) c.points[KoikoiAotan] = KoikoiComboTable[KoikoiAotan].points;

    // These rows look at all held cards again, so a card already used in a set above still counts
    // here.
    KoikoiKinds kinds = CountKoikoiKinds(held, rules);
    c.points[KoikoiTane] = CountedPoints(KoikoiTane, kinds.animals);
    c.points[KoikoiTanzaku] = CountedPoints(KoikoiTanzaku, kinds.ribbons);
    c.points[KoikoiKasu] = CountedPoints(KoikoiKasu, kinds.chaff);

    // A plain sum is enough since mutually exclusive rows were settled above; rows that do not
    // hold are still 0.
    for (int r = 0; r < KoikoiComboRows; r++) c.total += c.points[r];
    return c;
}

KoikoiCombos CountKoikoiCombosAt(const int place[CardCount], int pilePlace, const KoikoiRules& rules) {
    bool held[CardCount];
    for (CardId card = 0; card < CardCount; card++) held[card] = place[card] == pilePlace;
    return CountKoikoiCombos(held, rules);
}
