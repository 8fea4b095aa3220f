// The marks of the last move, and the card windows they are drawn on.
#include "table/last_move.h"

#include "cards/table_state.h"
#include "platform/window.h"
#include "table/window_set.h"

static bool Marked[CardCount];
static int PlaceBefore[CardCount];

// The windows that may show the card: its table window, and the entries of the player area and
// the panels that hold it.
static void RepaintCard(int card) {
    auto repaint = [](Window* w) {
        if (!w || !IsWinVisible(w)) return;
        InvalidateWin(w, nullptr, false);
        UpdateWin(w);
    };
    repaint(TableCardWindow[card]);
    for (int e = 0; e < PlayerCardList.count && e < CardListLimit; e++)
        if (PlayerCardList.entry[e].card == card) repaint(PlayerCardWindow[e]);
    for (int k = 0; k < ComputerCount; k++)
        for (int e = 0; e < SeatCardList[k].count && e < CardListLimit; e++)
            if (SeatCardList[k].entry[e].card == card) repaint(SeatCardWindow[k][e]);
}

void ClearLastMove() {
    for (int c = 0; c < CardCount; c++) {
        if (!Marked[c]) continue;
        Marked[c] = false;
        RepaintCard(c);
    }
}

void BeginLastMove() {
    ClearLastMove();
    for (int c = 0; c < CardCount; c++) PlaceBefore[c] = CardRecord[c].place;
}

void EndLastMove() {
    for (int c = 0; c < CardCount; c++) {
        if (CardRecord[c].place == PlaceBefore[c]) continue;
        Marked[c] = true;
        RepaintCard(c);
    }
}

bool IsLastMoveCard(int card) { return card >= 0 && card < CardCount && Marked[card]; }
