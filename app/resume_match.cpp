// At start-up, the match left unfinished last time: played on from the start of its month, or
// discarded.
#include "app/resume_match.h"
#include "platform/translate.h"

#include <cstdio>
#include "cards/cards.h"
#include "characters/roster.h"
#include "rules/combo_text.h"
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

// "前回の八八の試合（３月から、お相手は親戚の緑・姉貴の白石）の続きをしますか"
static void FormatResumeQuestion(char* text, size_t size, const MonthStart& start) {
    static const char* const GameNames[] = {"", N_("八八"), N_("馬鹿っ花"), N_("こいこい")};
    const char* game = start.game >= 0 && start.game <= 3 ? GameNames[start.game] : "";
    const char* month = start.monthIndex >= 0 && start.monthIndex < MonthCount ? MonthLabel[start.monthIndex] : "";
    char opponents[64] = "";
    // Stops at MaxChosen even if the record's count is larger. The separator goes before every
    // name but the first, so two opponents read as "A・B".
    for (int k = 0; k < start.chosenCount && k < MaxChosen; k++) {
        if (k > 0) AppendText(opponents, sizeof opponents, Tr("・"));
        AppendText(opponents, sizeof opponents, OpponentName(start.chosen[k]));
    }
    // A translation must keep the three %s in this order: game, month, opponents.
    std::snprintf(text, size, Tr("前回の%sの試合（%sから、お相手は%s）の続きをしますか"), Tr(game), Tr(month), opponents);
}

void OfferSavedMatch(Window* main) {
    MonthStart start;
    switch (ReadSavedMatch(&start)) {
    case SavedMatch::None: return;
    case SavedMatch::Broken:
        ShowMessageBox(main, Tr("前回の試合の記録が壊れているので、続きはできません"), Tr("花札：注意"),
                       BoxOk | BoxIconExclamation);
        // The damaged save is deleted only when SetFileAside returns an empty name.
        if (SetFileAside(SavePath).empty()) RemoveSavedMatch();
        return;
    case SavedMatch::Found: break;
    }
    // Killed after its record was added and before its save went: the match was played out.
    if (start.match && start.match == LastRecordedMatch()) {
        // A match number of zero skips this test, so such a save still reaches the question.
        RemoveSavedMatch();
        return;
    }
    char question[192];
    FormatResumeQuestion(question, sizeof question, start);
    // Any result other than AnswerYes discards the save.
    if (ShowMessageBox(main, question, Tr("花札：お知らせ"), BoxYesNo | BoxIconInformation) != AnswerYes) {
        RemoveSavedMatch();
        return;
    }
    LeaveTitleScreen(main);
    // Applied before the faces, the title and SetUpMatch, which have to work from the saved match
    // rather than the start-up state.
    ApplyMonthStart(start);
    for (int k = 0; k < ChosenCount; k++) SetPanelFace(k, NormalFace(ChosenOpponent[k]));
    std::snprintf(WindowTitle, sizeof WindowTitle, "%s", GameTitle());
    ShowWindowTitle();
    SetUpMatch();
    ApplyMonthStart(start);  // over the fresh match's scores
    // Must follow the second ApplyMonthStart and precede StartMonth, so that what is kept is the
    // restored start of the month and not the fresh match's.
    KeepMonthStart();
    StartMonth();
}
