// A card turned up from the stock shows face up at the turn position.
#include "state/app_state.h"
#include "cards/table_state.h"
#include "platform/window.h"
#include "table/card_windows.h"
#include "table/window_set.h"

void ShowTurnedUpCard(int card, bool stockEmpty) {
    Window* main = MainWindow();
    if (!IsCard(card)) return;
    if (Window* w = TableCardWindow[card]) {
        BringToTop(w);
        MoveWin(w, TurnPosition.x, TurnPosition.y, CardWidth, CardHeight);
        ShowWin(w, true);
        InvalidateWin(w, nullptr, true);
    }
    if (!main) return;
    if (stockEmpty) {
        Rect deck = MakeRect(DeckPosition.x, DeckPosition.y, CardWidth, CardHeight);
        InvalidateWin(main, &deck, true);
    }
    UpdateWin(main);
}
