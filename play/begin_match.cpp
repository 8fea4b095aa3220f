// The start of a match.
#include "play/begin_match.h"
#include "state/match_save.h"
#include "play/koikoi.h"
#include "rules/settlement.h"
#include "table/match_places.h"

void SetUpMatch() {
    PlaceMatchWindows();
    ResetMatch();
    // Koi-koi's own start comes after the reset that every game shares.
    if (CurrentGame == GameKoikoi) BeginKoikoiMatch();
}

void BeginMatch() {
    SetUpMatch();
    MarkNewMatch();
    // Comes last, so the month is kept from the state set up above.
    KeepMonthStart();
}
