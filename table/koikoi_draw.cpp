// The first dealer's draw of a こいこい match: the row of cards, the computer's pick and the text
// of the result.
#include <cstdio>
#include <cstring>

#include "state/app_state.h"
#include "platform/translate.h"
#include "state/settings.h"
#include "cards/cards.h"
#include "characters/roster.h"
#include "table/koikoi_draw_dialog.h"
#include "rules/koikoi_month.h"

// These functions fill, settle and describe a DealerDraw owned by the caller. LayDealerDraw resets
// the record and lays between 2 and DealerDrawLimit cards, MakeDealerDraw then fixes both picks
// and the dealer, and FormatDealerDraw puts them into words. An index of -1 means no pick yet, and
// formatting then yields an empty text.
void LayDealerDraw(DealerDraw* draw, int count) {
    *draw = DealerDraw{};
    if (count < 2) count = 2;
    if (count > DealerDrawLimit) count = DealerDrawLimit;
    DrawDealerCards(draw->cards, count);
    draw->count = count;
}

void MakeDealerDraw(DealerDraw* draw, int i) {
    // Once human is set, further picks are ignored, so the result stands until the record is laid
    // again.
    if (!draw || i < 0 || i >= draw->count || draw->human >= 0) return;
    draw->human = i;
    draw->computer = ComputerDealerPick(i, draw->count);
    draw->dealer = FirstDealerOf(draw->cards[draw->human], draw->cards[draw->computer]);
}

static const char* ClassName(int card) {
    switch (CardPoints[card]) {
    case 20: return Tr("光札");
    case 10: return Tr("タネ札");
    case 5: return Tr("短冊札");
    default: return Tr("カス札");
    }
}

// "３月（桜）の光札": the month, its plant without the blanks that pad it, the class.
static void CardDrawName(int card, char* text, size_t size) {
    const char* label = Tr(PlantLabel[CardMonth(card)]);
    while (*label == ' ') ++label;
    // The length counts bytes and drops trailing blanks without changing the label: " ab " is read
    // from "ab ", n falls from 3 to 2, and the precision below copies just "ab".
    size_t n = std::strlen(label);
    while (n > 0 && label[n - 1] == ' ') --n;
    char plant[48];
    std::snprintf(plant, sizeof plant, "%.*s", int(n), label);
    std::snprintf(text, size, Tr("%s（%s）の%s"), Tr(MonthLabel[CardMonth(card)]), plant, ClassName(card));
}

void FormatDealerDraw(const DealerDraw& draw, char* text, size_t size) {
    if (draw.human < 0 || draw.computer < 0) {
        if (size) text[0] = '\0';
        return;
    }
    int h = draw.cards[draw.human], c = draw.cards[draw.computer];
    const char* name = ChosenCount > 0 ? OpponentName(ChosenOpponent[0]) : "";
    char mine[32], theirs[32];
    CardDrawName(h, mine, sizeof mine);
    CardDrawName(c, theirs, sizeof theirs);
    // A dealer of neither 0 nor 1 leaves this null, which selects the text announcing another
    // draw.
    const char* dealer = draw.dealer == 0 ? ShownPlayerName() : draw.dealer == 1 ? name : nullptr;
    if (dealer) std::snprintf(text, size, Tr("%s：%s\n%s：%s\n%sが親です"), ShownPlayerName(), mine, name, theirs, dealer);
    else std::snprintf(text, size, Tr("%s：%s\n%s：%s\n同じ月の同じ種類なので引き直します"), ShownPlayerName(), mine, name, theirs);
}
