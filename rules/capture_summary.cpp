// The capture summary of a pile: grouping by class, and the combinations held or one card short,
// worked out with each game's own count of a pile.
#include "rules/capture_summary.h"
#include "platform/translate.h"

#include "cards/game_state.h"
#include "cards/table_state.h"
#include "rules/koikoi_combos.h"
#include "rules/made_combinations.h"

static const char* HachiHachiRow(int row) { return Tr(HachiHachiMadeTable[row].name); }
static const char* BakappanaRow(int row) { return Tr(BakappanaMadeTable[row].name); }
static const char* KoikoiRow(int row) { return Tr(KoikoiComboTable[row].name); }

// こいこい counts its combinations under the rules in force.
static void CountKoikoi(const bool pile[CardCount], int count[CaptureRowLimit]) {
    KoikoiCombos combos = CountKoikoiCombos(pile, KoikoiRulesInForce);
    for (int row = 0; row < KoikoiComboRows; row++) count[row] = combos.points[row];
}

// clang-format off
static const CaptureTerms HachiHachiTerms = {
    {N_("光（二十点）"), N_("十点"), N_("短冊（五点）"), N_("素（一点）")},
    3, ComboRows, HachiHachiRow, CountHachiHachiPile, HachiHachiAverage,
};
static const CaptureTerms BakappanaTerms = {
    {N_("光（二十点）"), N_("タネ（十点）"), N_("短冊（五点）"), N_("カス")},
    3, BakaSoukasu, BakappanaRow, CountBakappanaPile, BakappanaAverage,
};
static const CaptureTerms KoikoiTerms = {
    {N_("光"), N_("タネ"), N_("短冊"), N_("カス")},
    2, KoikoiComboRows, KoikoiRow, CountKoikoi, 0,
};
// clang-format on
static_assert(int(KoikoiComboRows) <= int(CaptureRowLimit) && int(ComboRows) <= int(CaptureRowLimit));

const CaptureTerms* TermsOfGame(int game) {
    switch (game) {
    case GameHachiHachi: return &HachiHachiTerms;
    case GameBakappana: return &BakappanaTerms;
    case GameKoikoi: return &KoikoiTerms;
    default: return nullptr;
    }
}

static int ClassIndex(CardId card) { return TwentyPointCard - CardPointClass(card); }

// A card is still to be captured while it lies in a hand, on the field, turned up or in the stock.
static bool StillToCapture(CardId card) { return CardRecord[card].place < PlacePile0; }

void SummarisePile(int game, int position, PileSummary* s) {
    *s = PileSummary{};
    const CaptureTerms* terms = TermsOfGame(game);
    bool pile[CardCount];
    PileCards(position, pile);
    for (int c = 0; c < CardCount; c++) {
        if (!pile[c]) continue;
        int k = ClassIndex(c);
        s->classCards[k][s->classCount[k]++] = c;
    }
    s->points = terms && terms->average > 0 ? PilePoints(position, game) : 0;
    if (!terms) return;
    int held[CaptureRowLimit] = {}, more[CaptureRowLimit] = {};
    terms->countPile(pile, held);
    bool near[CaptureRowLimit] = {};
    for (int c = 0; c < CardCount; c++) {
        if (pile[c] || !StillToCapture(c)) continue;
        pile[c] = true;
        terms->countPile(pile, more);
        pile[c] = false;
        for (int row = 0; row < terms->rows; row++)
            if (held[row] == 0 && more[row] > 0) near[row] = true;
    }
    for (int row = 0; row < terms->rows; row++) {
        if (held[row] > 0) s->madeRow[s->madeCount++] = row;
        else if (near[row]) s->shortRow[s->shortCount++] = row;
    }
}
