// The view of a computer player: the card records copied where they are open to it, and only
// counted where they are not.
#include "characters/visible_table.h"

#include "cards/game_state.h"
#include "cards/month_state.h"

TableView SeatView(int self) {
    TableView v;
    v.game = CurrentGame;
    v.self = self;
    v.dealer = Dealer;
    for (int c = 0; c < CardCount; c++) {
        int place = CardRecord[c].place;
        bool hand = place >= PlaceHand0 && place <= PlaceHand2;
        if (hand) v.handLeft[place]++;
        bool open = place == HandPlace(self) || place == PlaceField || place == PlaceTurned ||
            (place >= PlacePile0 && place <= PlacePile2);
        v.place[c] = open ? place : ViewUnseen;
    }
    return v;
}
