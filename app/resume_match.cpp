// At start-up, the match left unfinished last time: played on from the start of its month, or
// discarded.
#include "app/resume_match.h"

#include <cstdio>
#include "state/app_state.h"
#include "app/main_window.h"
#include "state/match_records.h"
#include "state/match_save.h"
#include "state/player_files.h"
#include "opponents/panels.h"
#include "platform/dialog.h"
#include "play/begin_match.h"
#include "play/start_month.h"
#include "play/turns.h"
#include "table/table_view.h"

void OfferSavedMatch(Window* main) {
    MonthStart start;
    switch (ReadSavedMatch(&start)) {
    case SavedMatch::None: return;
    case SavedMatch::Broken:
        ShowMessageBox(main, "前回の試合の記録が壊れているので、続きはできません", "花札：注意",
                       BoxOk | BoxIconExclamation);
        if (SetFileAside(SavePath).empty()) RemoveSavedMatch();
        return;
    case SavedMatch::Found: break;
    }
    // Killed after its record was added and before its save went: the match was played out.
    if (start.match && start.match == LastRecordedMatch()) {
        RemoveSavedMatch();
        return;
    }
    if (ShowMessageBox(main, "前回の試合の続きをしますか", "花札：お知らせ", BoxYesNo | BoxIconInformation) !=
        AnswerYes) {
        RemoveSavedMatch();
        return;
    }
    LeaveTitleScreen(main);
    ApplyMonthStart(start);
    for (int k = 0; k < ChosenCount; k++) SetPanelFace(k, NormalFace(ChosenOpponent[k]));
    std::snprintf(WindowTitle, sizeof WindowTitle, "%s", GameTitle());
    ShowWindowTitle();
    SetUpMatch();
    ApplyMonthStart(start);  // over the fresh match's scores
    KeepMonthStart();
    StartMonth();
}
