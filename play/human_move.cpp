// The turn sequence of both games: the human's play, the computer plays up to the human's next
// turn, the made combinations of 八八 that end a month early, and the month end.
#include "play/turns.h"
#include "platform/translate.h"

#include <cstdio>
#include "state/app_state.h"
#include "state/match_records.h"
#include "state/match_save.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "characters/chat_lines.h"
#include "opponents/panels.h"
#include "characters/roster.h"
#include "play/begin_match.h"
#include "opponents/turn_comment.h"
#include "play/capture.h"
#include "play/koikoi.h"
#include "play/match.h"
#include "cards/month_state.h"
#include "rules/made_combinations.h"
#include "rules/participation.h"
#include "play/start_month.h"
#include "platform/window.h"
#include "sound/sound_event.h"
#include "table/last_move.h"
#include "table/turn_cue.h"
#include "table/capture_hint.h"
#include "scores/score_table.h"
#include "sound/sound_event.h"
#include "table/field_layout.h"
#include "table/message_dialog.h"
#include "table/player_area_layout.h"

static bool HachiHachi() { return CurrentGame != GameBakappana; }

// A computer player's play; in 八八 its pile is looked at for made combinations right after.
static void ComputerPlays(int position) {
    if (TableClosed) return;
    ComputerTurn(position);
    if (HachiHachi()) EvaluateMadeCombinations(position);
}

// The rotation runs from the dealer through positions 2, 1, 0: a dealer at 2 has both computer
// players play before the human, a dealer at 1 only position 1.
void OpeningPlays() {
    if (Dealer == 2) {
        ComputerPlays(2);
        ComputerPlays(1);
    } else if (Dealer == 1) {
        ComputerPlays(1);
    }
}

// After the human's play positions 2 and 1 follow, except after the human's last card: then
// only those who have a card left play, as the dealer decides.
static void ComputerPlaysAfterHuman() {
    if (HumanHandCount >= 1 || Dealer == 0) {
        ComputerPlays(2);
        ComputerPlays(1);
    } else if (Dealer == 1) {
        ComputerPlays(2);
    }
}

// Once the table is gone there is nobody to tell.
void ShowGameMessage(const char* text, const char* caption) {
    if (TableClosed) return;
    std::snprintf(MessageText, sizeof MessageText, "%s", text);
    std::snprintf(MessageTitle, sizeof MessageTitle, "%s", caption);
    ShowMessage(MainWindow(), true);
}

// The made combinations that ended a 八八 month: the human's first, then each computer
// player's with its boast.
static void AnnounceMadeCombinations() {
    const ComboRow* table = MadeComboTable(GameHachiHachi);
    char text[sizeof MessageText];
    text[0] = '\0';
    if (AppendComboLines(text, sizeof text, table, MadeComboCount[0], false) > 0) {
        AppendText(text, sizeof text, Tr("が出来ました"));
        SetPanelFace(0, LosingFace(TableOpponent[1]));
        SetPanelFace(1, LosingFace(TableOpponent[2]));
        PlaySoundEvent(SoundHumanCombination);
        ShowGameMessage(text, Tr("貴方の出来役"));
    }
    for (int p = 1; p < TablePositions; p++) {
        int who = TableOpponent[p];
        std::snprintf(text, sizeof text, Tr("%s：\n"), OpponentName(who));
        if (AppendComboLines(text, sizeof text, table, MadeComboCount[p], false) == 0) continue;
        AppendText(text, sizeof text, PickChatLine(ComboRemarks, who));
        PlaySoundEvent(SoundComputerCombination);
        ShowGameMessage(text, Tr("相手の出来役"));
    }
}

// Nothing follows a month whose score table or message was open when the program ended.
void NextMonth() {
    if (TableClosed) return;
    MonthIndex++;
    if (MonthIndex >= (CurrentGame == GameKoikoi ? KoikoiMonths() : int(MatchMonths))) {
        // A finished match leaves nothing to play on: it goes into the records, and then its save
        // is removed, before the ceremony.
        RecordFinishedMatch();
        if (EndMatch()) {
            BeginMatch();
            StartMonth();
        }
        return;
    }
    KeepMonthStart();  // what the next month's set-up starts from
    ShowGameMessage(Tr("次の月へ行きます"), Tr("終了"));
    if (TableClosed) return;
    ClearTable();
    StartMonth();
}

bool PlayHumanTurn(int entry) {
    bool hachi = HachiHachi();
    if (!MonthEnded) {
        bool inHand = entry >= 0 && entry < DealtHandSize() && PlayerCardList.entry[entry].state == EntryInHand;
        if (!inHand) return false;
        PlayHumanCard(entry);  // may ask which field card to take
        if (TableClosed) return false;
        HumanHandCount--;
        MeasurePlayerArea();
        LayoutPlayerArea();
        ReflowFieldCards();
        EndLastMove();
        if (hachi) EvaluateMadeCombinations(0);
    }
    TurnComment();
    ComputerPlaysAfterHuman();
    if (TableClosed) return false;
    if (hachi) {
        if (HumanHandCount == 0) CheckSouhachi();
        if (MonthEnded) AnnounceMadeCombinations();
    }
    return MonthEnded || HumanHandCount == 0;
}

// The score table settles the month; a double-click meanwhile plays nothing.
void EndMonth() {
    ShowScoreTable();
    NextMonth();
}

void HumanMove(int entry) {
    if (CurrentGame == GameKoikoi) {
        KoikoiHumanMove(entry);
        return;
    }
    if (PlayHumanTurn(entry)) EndMonth();
}

// Nothing is played while a dialog is open, outside play, or from a card no longer in hand.
// The click the deal posts when the human sits the month out starts that month instead.
void PlayHandCard(int entry) {
    if (ModalOpen == 1) return;
    if (GameMode == ModePlaying && entry >= 0 && entry < CardListLimit &&
        PlayerCardList.entry[entry].state == EntryInHand) {
        ClearCaptureHint();
        ShowTurnCue(false);
        PlaySoundEvent(SoundHumanPlays);
        HumanMove(entry);
    }
    if (GameMode == ModeSeated && HumanPlays == 0) SitOutMonth();
    if (!TableClosed) ShowTurnCue(WaitingForHuman());
}

bool WaitingForHuman() { return GameMode == ModePlaying && HumanPlays && HumanHandCount > 0 && !MonthEnded; }
