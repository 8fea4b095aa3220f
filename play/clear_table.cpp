// Between two months: the cards are gathered to the stock and the captions lose the month.
#include "play/turns.h"
#include "platform/translate.h"

#include <cstdio>
#include "state/app_state.h"
#include "state/settings.h"
#include "cards/table_state.h"
#include "opponents/panels.h"
#include "characters/roster.h"
#include "cards/month_state.h"
#include "rules/participation.h"
#include "table/glide.h"
#include "table/table_view.h"

const char* GameTitle() {
    return Tr(CurrentGame == GameBakappana ? N_("花札：馬鹿っ花") : CurrentGame == GameKoikoi ? N_("花札：こいこい") : N_("花札：八八"));
}

// The captions without the month: the game, the player's name, the two players' names.
void ShowPlainCaptions() {
    std::snprintf(WindowTitle, sizeof WindowTitle, "%s", GameTitle());
    ShowWindowTitle();
    SetPlayerAreaTitle(ShownPlayerName());
    SetPanelTitle(0, OpponentName(TableOpponent[1]));
    SetPanelTitle(1, OpponentName(TableOpponent[2]));
}

// A 八八 month ended early leaves cards on the field; they glide back first. Then every card
// of the human's list glides from the player area to the stock.
void ClearTable() {
    GameMode = ModeIdle;
    bool hachi = CurrentGame != GameBakappana;
    if (hachi && MonthEnded)
        for (int c = 0; c < CardCount; c++)
            if (CardRecord[c].place == PlaceField)
                GlideCard(c, CardRecord[c].x, CardRecord[c].y, DeckPosition.x, DeckPosition.y, FieldToStockGlide);
    for (int e = 0; e < PlayerCardList.count && e < CardListLimit; e++) {
        int c = PlayerCardList.entry[e].card;
        if (!IsCard(c)) continue;
        CardRecord[c].x = DeckPosition.x;
        CardRecord[c].y = DeckPosition.y;
        GlidePlayerCard(GlideOntoTable, e, c, hachi ? HachiHachiHandToStockGlide : BakappanaHandToStockGlide);
    }
    ShowPlainCaptions();
}
