// What a computer player at the table can see of the month: its own hand, the field, the card
// just turned up, the three captured piles and how many cards every hand and the stock still
// hold. The other hands and the stock are only counts; the strong players' search is given
// this and nothing else, so it cannot look at a card it is not shown.
#pragma once
#include "cards/cards.h"

enum : int { ViewUnseen = -1 };

struct TableView {
    int game = 0;    // GameHachiHachi or GameBakappana
    int self = 0;    // the table position that chooses, 1 or 2
    int dealer = 0;  // the table position of the dealer; the play goes 0, 2, 1 from it
    // A CardPlace code for every card the player can see (its own hand, the field, the turned
    // card, the piles); ViewUnseen for every card in another hand or in the stock.
    int place[CardCount] = {};
    int handLeft[3] = {};  // cards still in each table position's hand
};

// The view of table position `self` (1 or 2) of the month as it lies now.
TableView SeatView(int self);
