// Laying out the field: slot positions from the table's size, and packing the field cards.
#include "table/field_layout.h"

#include "state/app_state.h"
#include "platform/window.h"
#include "table/window_set.h"

void LayoutField() {
    Window* main = MainWindow();
    if (!main) return;
    Rect client = ClientRect(main);
    FieldGeometry g = ComputeFieldGeometry(client.Width(), client.Height());
    for (int s = 0; s < FieldSlotCount; ++s) {
        FieldSlot[s].x = g.slot[s].x;
        FieldSlot[s].y = g.slot[s].y;
    }
    DeckPosition = TablePoint{g.deck.x, g.deck.y};
    TurnPosition = TablePoint{g.turn.x, g.turn.y};
    LayOutOverflowSlots();
}

// While a month is on the table, the k-th occupied slot's card moves into slot k; since k never
// exceeds the old slot number, no card is overwritten. The table is repainted in every mode.
void ReflowFieldCards() {
    Window* main = MainWindow();
    if (GameMode >= ModeDealing && GameMode <= ModeStockEmpty) {
        int k = 0;
        for (int s = 0; s < FieldSlotLimit; ++s) {
            int card = FieldSlot[s].card;
            if (!IsCard(card)) continue;
            FieldSlot[s].card = -1;
            FieldSlot[k].card = card;
            CardRecord[card].slot = k;
            CardRecord[card].x = FieldSlot[k].x;
            CardRecord[card].y = FieldSlot[k].y;
            if (Window* w = TableCardWindow[card]) {
                MoveWin(w, FieldSlot[k].x, FieldSlot[k].y, CardWidth, CardHeight);
                BringToTop(w);
                ShowWin(w, true);
            }
            ++k;
        }
    }
    if (main) {
        InvalidateWin(main, nullptr, true);
        UpdateWin(main);
    }
}
