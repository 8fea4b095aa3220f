// A computer player's play: its chosen hand card, then the turned stock card, each laid on the
// field or taking the lower of its month's field cards; the captured cards go into its panel.
#include "play/capture.h"

#include "state/app_state.h"
#include "cards/table_state.h"
#include "characters/card_choice.h"
#include "characters/strong_choice.h"
#include "cards/random.h"
#include "opponents/panels.h"
#include "cards/month_state.h"
#include "rules/matching.h"
#include "table/field_layout.h"
#include "table/glide.h"
#include "table/last_move.h"

// Lays a card down: with no field card of its month it takes a slot; otherwise it lands on the
// card it takes of two (`choice`), or on the first candidate, and takes what the matching rule
// gives. Returns true when it captured.
static bool PlaceCard(int card, const PlayEvaluation& ev, int choice, Captures* got) {
    if (ev.n == 0) {
        TakeFieldSlot(card);
        return false;
    }
    int onto = ev.n == 2 && choice == ev.candidates[1] ? choice : ev.candidates[0];
    CardRecord[card].x = CardRecord[onto].x + OverOffset;
    CardRecord[card].y = CardRecord[onto].y + OverOffset;
    int taken[3];
    int n = MatchesTaken(ev.candidates, ev.n, onto, taken);
    got->Add(card, false);
    for (int i = 0; i < n; i++) got->Add(taken[i], true);
    return true;
}

static void SetPlaces(const Captures& got, int from, int pile) {
    for (int i = from; i < got.n; i++) CardRecord[got.card[i]].place = pile;
}

static bool PlaysStrong(int position) {
    int opponent = TableOpponent[position];
    return opponent >= 0 && opponent < RosterSize && CharacterStrength[opponent] == StrengthStrong;
}

// A strong player's hand card, by the search over what it cannot see: its entry, with the
// evaluation the placing needs and the field card it takes of two.
static int ChooseStrongCard(int position, PlayEvaluation* ev, int* choice) {
    StrongPlay play = SearchPlay(SeatView(position), NextSearchSeed());
    const CardList& hand = SeatCardList[position - 1];
    for (int i = 0; i < HandSize; i++) {
        if (hand.entry[i].state == EntryPlayed || hand.entry[i].card != play.card) continue;
        *ev = EvaluatePlay(position, play.card);
        *choice = play.take;
        return i;
    }
    return ChooseComputerCard(position, ev);
}

// Of two field cards of different points, a strong player searches which one its turned card
// takes; everyone else takes the lower.
static int TurnedChoice(int position, const PlayEvaluation& ev) {
    if (ev.n != 2 || !PlaysStrong(position) || CardPoints[ev.candidates[0]] == CardPoints[ev.candidates[1]])
        return ev.candidates[0];
    return SearchTurnedTake(SeatView(position), ev.candidates[0], ev.candidates[1], NextSearchSeed());
}

void GlideIntoPanel(int panel, const Captures& got) {
    int x = CardWidth / 2;
    int y = (PanelClientHeight(panel) - CardHeight) / 2 - 2 * BorderHeight + CaptionHeight;
    for (int i = 0; i < got.n; i++) {
        int c = got.card[i];
        if (got.wasField[i]) FreeFieldSlot(c);
        int e = AppendCardEntry(SeatCardList[panel], EntryCaptured, c, x, y);
        if (e >= 0) GlideSeatCard(GlideOffTable, panel, e, c, PlayGlide);
        x += CardWidth / 2;
    }
}

void ComputerTurn(int position) {
    if (MonthEnded || (position != 1 && position != 2)) return;
    int k = position - 1;
    int pile = PilePlace(position);
    CardList& list = SeatCardList[k];

    PlayEvaluation ev{};
    int choice = -1;
    int entry = PlaysStrong(position) ? ChooseStrongCard(position, &ev, &choice) : ChooseComputerCard(position, &ev);
    if (entry < 0) return;
    int played = list.entry[entry].card;
    BeginLastMove();
    list.entry[entry].state = EntryPlayed;
    Captures got;
    bool took = PlaceCard(played, ev, choice, &got);
    GlideSeatCard(GlideOntoTable, k, entry, played, PlayGlide);
    if (took) SetPlaces(got, 0, pile);
    else CardRecord[played].place = PlaceField;

    int turned = TurnUpStockCard();
    if (IsCard(turned)) {
        PlayEvaluation tev = EvaluatePlay(position, turned);
        int before = got.n;
        took = PlaceCard(turned, tev, TurnedChoice(position, tev), &got);
        GlideCard(turned, TurnPosition.x, TurnPosition.y, CardRecord[turned].x, CardRecord[turned].y, PlayGlide);
        if (took) SetPlaces(got, before, pile);
        else CardRecord[turned].place = PlaceField;
    }

    GlideIntoPanel(k, got);
    LayOutPanelCards(position);
    RepaintPanel(k);
    ReflowFieldCards();
    EndLastMove();
}
