// A computer player's play: its chosen hand card, then the turned stock card, each laid on the
// field or taking the lower of its month's field cards; the captured cards go into its panel.
#include "play/capture.h"

#include "state/app_state.h"
#include "cards/table_state.h"
#include "characters/card_choice.h"
#include "opponents/panels.h"
#include "cards/month_state.h"
#include "rules/matching.h"
#include "table/field_layout.h"
#include "table/glide.h"

// Captured cards in the order they glide into the panel: the hand card and what it took, then
// the turned card and what it took. Candidates were field cards and give up their slots.
namespace {
struct Captures {
    int card[8];
    bool wasField[8];
    int n = 0;
    void Add(int c, bool field) {
        if (n >= 8) return;
        card[n] = c;
        wasField[n] = field;
        n++;
    }
};
}  // namespace

// Lays a card down: with no field card of its month it takes a slot; otherwise it lands on the
// first candidate and takes what the matching rule gives, the lower of two. Returns true when
// it captured.
static bool PlaceCard(int card, const PlayEvaluation& ev, Captures* got) {
    if (ev.n == 0) {
        TakeFieldSlot(card);
        return false;
    }
    CardRecord[card].x = CardRecord[ev.candidates[0]].x + OverOffset;
    CardRecord[card].y = CardRecord[ev.candidates[0]].y + OverOffset;
    int taken[3];
    int n = MatchesTaken(ev.candidates, ev.n, ev.candidates[0], taken);
    got->Add(card, false);
    for (int i = 0; i < n; i++) got->Add(taken[i], true);
    return true;
}

static void SetPlaces(const Captures& got, int from, int pile) {
    for (int i = from; i < got.n; i++) CardRecord[got.card[i]].place = pile;
}

void ComputerTurn(int position) {
    if (MonthEnded || (position != 1 && position != 2)) return;
    int k = position - 1;
    int pile = PilePlace(position);
    CardList& list = SeatCardList[k];

    PlayEvaluation ev{};
    int entry = ChooseComputerCard(position, &ev);
    if (entry < 0) return;
    int played = list.entry[entry].card;
    list.entry[entry].state = EntryPlayed;
    Captures got;
    bool took = PlaceCard(played, ev, &got);
    GlideSeatCard(GlideOntoTable, k, entry, played, PlayGlide);
    if (took) SetPlaces(got, 0, pile);
    else CardRecord[played].place = PlaceField;

    int turned = TurnUpStockCard();
    if (IsCard(turned)) {
        PlayEvaluation tev = EvaluatePlay(position, turned);
        int before = got.n;
        took = PlaceCard(turned, tev, &got);
        GlideCard(turned, TurnPosition.x, TurnPosition.y, CardRecord[turned].x, CardRecord[turned].y, PlayGlide);
        if (took) SetPlaces(got, before, pile);
        else CardRecord[turned].place = PlaceField;
    }

    int x = CardWidth / 2;
    int y = (PanelClientHeight(k) - CardHeight) / 2 - 2 * BorderHeight + CaptionHeight;
    for (int i = 0; i < got.n; i++) {
        int c = got.card[i];
        if (got.wasField[i]) FreeFieldSlot(c);
        int e = AppendCardEntry(list, EntryCaptured, c, x, y);
        if (e >= 0) GlideSeatCard(GlideOffTable, k, e, c, PlayGlide);
        x += CardWidth / 2;
    }
    LayOutPanelCards(position);
    RepaintPanel(k);
    ReflowFieldCards();
}
