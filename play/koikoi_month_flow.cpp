// The set-up of a こいこい month as the player sees it: the table reset, the first dealer's draw
// in the first month, the deal with its redeals, a dealt hand that wins at once, the roles;
// and the month's end: the settlement in the score table and the next month.
#include <cstdio>

#include "state/app_state.h"
#include "platform/translate.h"
#include "state/match_save.h"
#include "state/settings.h"
#include "cards/month_state.h"
#include "cards/table_state.h"
#include "opponents/balloon.h"
#include "characters/chat_lines.h"
#include "opponents/panels.h"
#include "characters/roster.h"
#include "play/koikoi.h"
#include "table/koikoi_draw_dialog.h"
#include "play/koikoi_view.h"
#include "play/start_month.h"
#include "play/turns.h"
#include "rules/combo_text.h"
#include "characters/koikoi_judge.h"
#include "scores/score_table.h"
#include "sound/sound_event.h"
#include "table/card_windows.h"
#include "table/glide.h"
#include "table/last_move.h"
#include "table/turn_cue.h"
#include "table/table_view.h"

int KoikoiMonths() { return KoikoiMatchMonths(KoikoiRulesInForce); }

// The opponent at position 1 in seat 1; nobody at position 2.
static void SeatKoikoiPlayers() {
    TableOpponent[1] = ChosenOpponent[0];
    TableSeat[1] = 1;
    TableOpponent[2] = -1;
    TableSeat[2] = 0;
}

void BeginKoikoiMatch() {
    KoikoiRulesInForce = KoikoiRulesChosen;
    StartKoikoiMatch();
    SeatKoikoiPlayers();
    Dealer = -1;  // the first month draws for it
}

// Every card to the stock, every window hidden, the opponent's panel with its name and face.
static void ResetKoikoiTable() {
    ClearTableForMonth();
    SeatCardList[0].count = KoikoiHandSize;
    HumanPlays = 1;
    SeatKoikoiPlayers();
    SetPanelFace(0, NormalFace(ChosenOpponent[0]));
    SetPanelTitle(0, OpponentName(ChosenOpponent[0]));
    for (int k = 1; k < PanelCount; k++) ShowPanel(k, false);
    LayOutPanels();
    RepaintPanel(0);
    PlaceFace(0);
    KoikoiResult = KoikoiSettlement{};
}

// The draw is made again while both cards are of one month and class; a draw that ends
// without a pick leaves no dealer.
static bool DrawFirstDealer() {
    DealerDraw draw;
    do {
        LayDealerDraw(&draw, DealerDrawCards);
        RunDealerDraw(&draw);
        if (TableClosed || draw.human < 0) return false;
    } while (draw.dealer < 0);
    Dealer = draw.dealer;
    return true;
}

static void FormatKoikoiTitle() {
    // The caption has room for few letters: a language may name the game there more briefly.
    std::snprintf(WindowTitle, sizeof WindowTitle, Tr("%s %d／%d月"), TrContext("month title", "花札：こいこい"),
                  MonthIndex + 1, KoikoiMonths());
    ShowWindowTitle();
}

static void ShowKoikoiRoles() {
    char title[64];
    std::snprintf(title, sizeof title, Tr("%s（%s）"), ShownPlayerName(), Tr(Dealer == 0 ? N_("親") : N_("子")));
    SetPlayerAreaTitle(title);
    char name[32];
    SeatCaptionName(ChosenOpponent[0], name, sizeof name);
    std::snprintf(title, sizeof title, Tr("%s（%s）"), name, Tr(Dealer == 1 ? N_("親") : N_("子")));
    SetPanelTitle(0, title);
}

void ShowKoikoiTitlesAgain() {
    FormatKoikoiTitle();
    if (GameMode >= ModePlaying) ShowKoikoiRoles();
}

// The computer's hand turned face up in its panel.
static void ShowComputerHandFaceUp() {
    for (int i = 0; i < KoikoiHandSize; i++) SeatCardList[0].entry[i].state = EntryFaceUp;
    ShowPanelHand(1);
}

// A redeal is told before the table that is played.
static void TellRedeals(const KoikoiMonth& m) {
    if (m.redeals <= 0) return;
    char text[160];
    int field = m.redeals - m.redealsForBoth;
    text[0] = '\0';
    if (field > 0) AppendText(text, sizeof text, Tr("場に同じ月の札が４枚出たので配り直しました"));
    if (field > 0 && m.redealsForBoth > 0) AppendText(text, sizeof text, "\n");
    if (m.redealsForBoth > 0) AppendText(text, sizeof text, Tr("二人とも手役（手四・くっつき）なので配り直しました"));
    ShowGameMessage(text, Tr("配り直し"));
}

// A dealt hand that wins: the winner's hand is shown, the month ends (the opponent remarks on
// the month's result afterwards).
static void TellDealtHandWin(const KoikoiMonth& m) {
    char text[160];
    int w = m.winner;
    std::snprintf(text, sizeof text, Tr("%sに「%s」（%d点）が出来ました"),
                  w == 0 ? ShownPlayerName() : OpponentName(ChosenOpponent[0]), KoikoiDealtHandName(m.dealtHand[w]),
                  DealtHandPoints);
    if (w == 1) {
        ShowComputerHandFaceUp();
        RepaintPanel(0);
        PlaySoundEvent(SoundComputerCombination);
    } else {
        PlaySoundEvent(SoundHumanCombination);
    }
    ShowGameMessage(text, Tr(w == 0 ? N_("貴方の手役") : N_("相手の手役")));
}

void StartKoikoiMonth() {
    if (TableClosed) return;
    GameMode = ModeDealing;
    ClearLastMove();
    ShowTurnCue(false);
    ResetKoikoiTable();
    FormatKoikoiTitle();
    if (Dealer != 0 && Dealer != 1) {
        if (!DrawFirstDealer()) return;
        KeepMonthStart();  // a month started again begins from the dealer drawn
    }
    DealKoikoiMonth(KoikoiTable, Dealer, KoikoiRulesInForce);
    TellRedeals(KoikoiTable);
    if (TableClosed) return;
    ShowKoikoiDeal(KoikoiTable);
    GameMode = ModeSeated;
    LayOutPanels();
    RestoreWindowPositions();
    GameMode = ModePlaying;
    LayOutPanels();
    ShowKoikoiRoles();
    ShowBalloon(0, "", -1);
    RepaintPanel(0);
    ShowPanelHand(1);
    if (OpenHands) ShowComputerHandFaceUp();
    if (KoikoiTable.phase == PhaseOver) {
        TellDealtHandWin(KoikoiTable);
        EndKoikoiMonth();
        return;
    }
    if (KoikoiTable.turn == KoikoiComputer) {
        KoikoiComputerTurn();
        if (KoikoiTable.phase == PhaseOver) {
            EndKoikoiMonth();
            return;
        }
    }
    FocusPlayerArea();
    ShowTurnCue(WaitingForHuman());
}

void EndKoikoiMonth() {
    if (TableClosed) return;
    KoikoiResult = SettleKoikoiMonth(KoikoiTable, KoikoiRulesInForce);
    MonthEnded = 1;  // the cards left on the field go back to the stock
    RecordKoikoiMonth(KoikoiResult, Dealer);
    TellKoikoiMonthResult();
    if (TableClosed) return;
    ShowScoreTable();
    NextMonth();
}
