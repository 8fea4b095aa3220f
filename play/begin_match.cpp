// The start of a match.
#include "play/begin_match.h"
#include "app/hanamenu.h"
#include "state/app_state.h"
#include "state/match_save.h"
#include "rules/settlement.h"
#include "table/match_places.h"

void SetUpMatch() {
    PlaceMatchWindows();
    EnableMenuItem(MainWindow(), CmdSelectGame, false);
    EnableMenuItem(MainWindow(), CmdScoreTable, true);
    ResetMatch();
}

void BeginMatch() {
    SetUpMatch();
    MarkNewMatch();
    KeepMonthStart();
}
