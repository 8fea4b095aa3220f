// The fixture of the games at the table: set-up and the consistency check of the card model.
#include "tests/play/play_fixture.h"

#include <cstdio>
#include "state/app_state.h"
#include "play/begin_match.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "opponents/panels.h"
#include "play/match.h"
#include "cards/month_state.h"
#include "rules/participation.h"
#include "table/field_layout.h"
#include "table/player_area_layout.h"
#include "table/table_view.h"

// Matches on the window and the message alone, so BeginTestMatch and RunSitOutClick pick out the
// same click wherever it was made on the card.
static bool IsSitOutClick(const Msg& m) {
    return m.window == PlayerCardWindow[0] && m.message == MsgLButtonDoubleClick;
}

void BeginTestMatch(const MatchSetup& setup) {
    // A sit-out click the last month left waiting is not for this match.
    Msg m;
    // The queue is emptied before the match globals change, so the old messages are still handled
    // under the state they were posted in.
    while (PeekMsg(&m, true))
        if (!IsSitOutClick(m)) DispatchMsg(m);
    CurrentGame = setup.game;
    ChosenCount = int(setup.opponents.size());
    for (int k = 0; k < ChosenCount; k++) ChosenOpponent[k] = setup.opponents[k];
    // Seeding after the queue is drained keeps any number drawn by those old messages out of the
    // seeded sequence.
    SeedRandom(setup.seed);
    GameMode = ModeIdle;
    ModalOpen = 0;
    BeginMatch();
}

bool RunSitOutClick() {
    Msg m;
    while (PeekMsg(&m, true)) {
        DispatchMsg(m);
        // The test follows the dispatch, so the click has been handled when this returns true;
        // messages queued behind it stay there.
        if (IsSitOutClick(m)) return true;
    }
    return false;
}

// The six lists must not share a card, since a later step would overwrite the place an earlier one
// recorded.
void LayTable(const std::vector<int>& hand, const std::vector<int>& seat, const std::vector<int>& field,
              const std::vector<int>& stock, const std::vector<int>& humanPile, const std::vector<int>& seatPile) {
    ResetCardModel();
    MonthEnded = 0;
    GameMode = ModePlaying;
    CurrentGame = GameHachiHachi;
    HumanHandCount = int(hand.size());
    // TableOpponent is indexed by table position, with 0 for the human, while SeatCardList starts
    // at the first computer player: position 1 is SeatCardList[0].
    TableOpponent[1] = 0, TableOpponent[2] = 1;
    std::vector<bool> laid(CardCount, false);
    for (const auto* v : {&hand, &seat, &field, &stock, &humanPile, &seatPile})
        for (int c : *v) laid[c] = true;
    for (size_t i = 0; i < hand.size(); i++) {
        PlayerCardList.entry[i] = CardEntry{EntryInHand, hand[i], 0, 0};
        CardRecord[hand[i]].place = PlaceHand0;
    }
    PlayerCardList.count = int(hand.size());
    for (int k = 0; k < ComputerCount; k++) {
        // Every dealt entry starts as played and the count is set to HandSize, so captured cards
        // are appended behind the hand, where TableInconsistency expects them. With a seat of {20,
        // 21}, entries 0 and 1 become hand cards and the rest stay played.
        for (int i = 0; i < HandSize; i++) SeatCardList[k].entry[i].state = EntryPlayed;
        SeatCardList[k].count = HandSize;
    }
    for (size_t i = 0; i < seat.size(); i++) {
        SeatCardList[0].entry[i] = CardEntry{EntryInHand, seat[i], 0, 0};
        CardRecord[seat[i]].place = PlaceHand1;
    }
    auto capture = [](int position, int c) {
        CardRecord[c].place = PilePlace(position);
        AppendCardEntry(position == 0 ? PlayerCardList : SeatCardList[position - 1], EntryCaptured, c);
    };
    for (int c : humanPile) capture(0, c);
    for (int c : seatPile) capture(1, c);
    // Dealt round the three piles, the other cards complete no combination anywhere.
    for (int c = 0; c < CardCount; c++)
        if (!laid[c]) capture(c % 3, c);
    ParkTableCards();
    LayoutField();
    for (int c : field) {
        CardRecord[c].place = PlaceField;
        TakeFieldSlot(c);
    }
    // Stock.top is the index of the top card, -1 when empty; the last card listed ends on top, and
    // five cards give 4.
    Stock.top = -1;
    for (int c : stock) {
        Stock.card[++Stock.top] = c;
        CardRecord[c].place = PlaceStock;
    }
    ReflowFieldCards();
    MeasurePlayerArea();
    LayoutPlayerArea();
    LayOutPanelCards(1);
    LayOutPanelCards(2);
}

// Returns -1 once no dealt card is left in the hand, so check the result before using it as an
// entry.
int LowestHandEntry() {
    for (int i = 0; i < DealtHandSize(); i++)
        if (PlayerCardList.entry[i].state == EntryInHand) return i;
    return -1;
}

// The human's plays come from the cards missing from his hand, the computer players' from their
// played entries. After LayTable the filler entries count as plays too.
int PlaysMade() {
    int plays = HandSize - HumanHandCount;
    for (const CardList& list : SeatCardList)
        for (int i = 0; i < HandSize; i++)
            if (list.entry[i].state == EntryPlayed) plays++;
    return plays;
}

// Each card is counted where the lists, slots and stock say it is; that must be exactly once,
// and agree with the card's record.
std::string TableInconsistency() {
    int seen[CardCount] = {};
    int where[CardCount];
    char msg[160];
    // Callers reading the card lists ignore a false result; a card lost from a list that way is
    // reported below as found 0 times.
    auto mark = [&](int card, int place) -> bool {
        if (!IsCard(card)) return false;
        seen[card]++;
        where[card] = place;
        return true;
    };
    for (int i = 0; i <= Stock.top; i++)
        if (!mark(Stock.card[i], PlaceStock)) return "a stock entry holds no card";
    for (int s = 0; s < FieldSlotLimit; s++) {
        int c = FieldSlot[s].card;
        if (c == -1) continue;
        if (!mark(c, PlaceField)) return "a slot holds no card";
        // The link between slot and card is checked both ways, because a card can be on the field
        // and still name the wrong slot.
        if (CardRecord[c].slot != s) {
            std::snprintf(msg, sizeof msg, "card %d lies in slot %d but its record says %d", c, s, CardRecord[c].slot);
            return msg;
        }
    }
    for (int i = 0; i < PlayerCardList.count; i++) {
        const CardEntry& e = PlayerCardList.entry[i];
        if (e.state == EntryInHand && i < DealtHandSize()) mark(e.card, PlaceHand0);
        // A waiting entry already counts as captured, so the card's record must name the human's
        // pile by then.
        if (e.state == EntryCaptured || e.state == EntryWaiting) mark(e.card, PlacePile0);
    }
    for (int k = 0; k < ComputerCount; k++) {
        const CardList& list = SeatCardList[k];
        for (int i = 0; i < list.count; i++) {
            const CardEntry& e = list.entry[i];
            if ((e.state == EntryInHand || e.state == EntryFaceUp) && i < DealtHandSize())
                mark(e.card, SeatHandPlace[k]);
            // A captured card among the dealt entries is not marked, so it is reported as found 0
            // times.
            if (e.state == EntryCaptured && i >= DealtHandSize()) mark(e.card, PilePlace(k + 1));
        }
    }
    for (int c = 0; c < CardCount; c++) {
        // This must precede the place check: where[c] is set only by mark, so it has no value for
        // a card never seen.
        if (seen[c] != 1) {
            std::snprintf(msg, sizeof msg, "card %d is found %d times (record place %d)", c, seen[c],
                          CardRecord[c].place);
            return msg;
        }
        if (where[c] != CardRecord[c].place) {
            std::snprintf(msg, sizeof msg, "card %d lies in place %d but its record says %d", c, where[c],
                          CardRecord[c].place);
            return msg;
        }
    }
    return "";
}
