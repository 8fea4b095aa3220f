// The start of a match.
#include "play/begin_match.h"
#include "app/match_save.h"
#include "rules/settlement.h"
#include "table/match_places.h"

void BeginMatch() {
    PlaceMatchWindows();
    ResetMatch();
    KeepMonthStart();
}
