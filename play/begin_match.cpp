// The start of a match.
#include "play/begin_match.h"
#include "state/match_save.h"
#include "rules/settlement.h"
#include "table/match_places.h"

void SetUpMatch() {
    PlaceMatchWindows();
    ResetMatch();
}

void BeginMatch() {
    SetUpMatch();
    MarkNewMatch();
    KeepMonthStart();
}
