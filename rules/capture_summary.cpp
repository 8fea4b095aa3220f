// The capture summary of a pile: grouping by class, and the combinations held or one card short,
// worked out with each game's own count of a pile.
#include "rules/capture_summary.h"

#include "cards/game_state.h"
#include "cards/table_state.h"
#include "rules/made_combinations.h"

// clang-format off
static const CaptureTerms HachiHachiTerms = {
    {"光（二十点）", "十点", "短冊（五点）", "素（一点）"},
    HachiHachiMadeTable, CountHachiHachiPile, HachiHachiAverage,
};
static const CaptureTerms BakappanaTerms = {
    {"光（二十点）", "タネ（十点）", "短冊（五点）", "カス"},
    BakappanaMadeTable, CountBakappanaPile, BakappanaAverage,
};
// clang-format on

const CaptureTerms* TermsOfGame(int game) {
    switch (game) {
    case GameHachiHachi: return &HachiHachiTerms;
    case GameBakappana: return &BakappanaTerms;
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
    s->points = PilePoints(position, game);
    if (!terms) return;
    int held[ComboRows], more[ComboRows];
    terms->countPile(pile, held);
    bool near[ComboRows] = {};
    for (int c = 0; c < CardCount; c++) {
        if (pile[c] || !StillToCapture(c)) continue;
        pile[c] = true;
        terms->countPile(pile, more);
        pile[c] = false;
        for (int row = 0; row < ComboRows; row++)
            if (held[row] == 0 && more[row] > 0) near[row] = true;
    }
    for (int row = 0; row < ComboRows; row++) {
        if (held[row] > 0) s->madeRow[s->madeCount++] = row;
        else if (near[row]) s->shortRow[s->shortCount++] = row;
    }
}
