// The card list (DISPFUDA, 札表示): one month a page, its plant and name on the text line and
// its four cards under it, the most valuable first. 次 turns to the next month, December to
// January; 了解 closes.
#include "scores/card_list_dialog.h"
#include "platform/translate.h"

#include <cstdio>

#include "state/app_state.h"
#include "cards/cards.h"
#include "platform/dialog.h"
#include "scores/reference_dialog.h"
#include "table/message_dialog.h"

static int CardListMonth;

static void ShowMonth(Window* dlg) {
    char text[32];
    std::snprintf(text, sizeof text, Tr("%s：%s"), Tr(PlantLabel[CardListMonth]), Tr(MonthLabel[CardListMonth]));
    SetDialogItemText(dlg, ReferenceText, text);
}

static void PaintMonth(Window* dlg) {
    int cards[CardsPerMonth];
    for (int k = 0; k < CardsPerMonth; ++k) cards[k] = MonthCard(CardListMonth, k);
    PaintReferenceCards(dlg, cards, CardsPerMonth);
}

static bool CardListProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        LayOutReference(dlg, 13 * CardWidth / 2);
        CardListMonth = 0;
        ShowMonth(dlg);
        PointAtOk(dlg);
        return true;
    case MsgPaint: PaintMonth(dlg); return true;
    case MsgCommand:
        if (ReferenceCommand(dlg, CommandId(wp), &CardListMonth, MonthCount)) ShowMonth(dlg);
        return true;
    }
    return false;
}

void ShowCardList(Window* owner) { RunDialog(ReferenceTemplate("DISPFUDA", Tr("札表示")), owner, CardListProc); }
