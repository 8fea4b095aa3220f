// The set-up of a month, as the player sees it: the table reset, the human's hand and the field dealt, the field
// class, participation, seating and dealer, the hand announcements and the opening plays.
#include "play/start_month.h"
#include "platform/translate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include "state/app_state.h"
#include "state/settings.h"
#include "cards/table_state.h"
#include "opponents/balloon.h"
#include "characters/chat_lines.h"
#include "opponents/panels.h"
#include "characters/roster.h"
#include "cards/month_state.h"
#include "play/turns.h"
#include "table/last_move.h"
#include "table/turn_cue.h"
#include "play/koikoi.h"
#include "play/capture.h"
#include "play/dealer_dialog.h"
#include "play/participation_dialog.h"
#include "rules/computer_deal.h"
#include "rules/dealer.h"
#include "rules/field_class.h"
#include "rules/four_of_a_month.h"
#include "rules/hand_combinations.h"
#include "rules/made_combinations.h"
#include "rules/participation.h"
#include "sound/sound_event.h"
#include "table/card_windows.h"
#include "table/glide.h"
#include "table/table_view.h"

enum : int { FieldCards = 6 };

void ClearTableForMonth() {
    ResetCardModel();
    ParkTableCards();
    for (int k = 0; k < ComputerCount; k++) {
        StopTalking(k);
        HideSeatCards(k);
    }
    HidePlayerCards();
    MonthEnded = 0;
    std::memset(MadeComboCount, 0, sizeof MadeComboCount);
    std::memset(HandComboCount, 0, sizeof HandComboCount);
}

// The table cleared, the computers' hands of a full deal, the panels with their players.
static void ResetTable() {
    ClearTableForMonth();
    for (int k = 0; k < ComputerCount; k++) SeatCardList[k].count = HandSize;
    ResetParticipation();
    for (int k = 0; k < ChosenInMatch(); k++) {
        SetPanelFace(k, NormalFace(ChosenOpponent[k]));
        SetPanelTitle(k, OpponentName(ChosenOpponent[k]));
    }
    // The panels take their dealing size first, so each paints once in it.
    LayOutPanels();
    for (int k = 0; k < ChosenInMatch(); k++) {
        RepaintPanel(k);
        PlaceFace(k);
    }
}

// The human's hand is sorted by points, higher first, and by card number among equal points.
static bool HandOrder(const CardEntry& a, const CardEntry& b) {
    if (CardPoints[a.card] != CardPoints[b.card]) return CardPoints[a.card] > CardPoints[b.card];
    return a.card < b.card;
}

void LayOutDealtHand(int count) {
    PlayerCardList.count = count;
    std::sort(PlayerCardList.entry, PlayerCardList.entry + count, HandOrder);
    HumanHandCount = count;
    ClearHandSelection();
    int w = 0, h = 0;
    PlayerAreaClientSize(&w, &h);
    int step = (w - CardWidth / 4) / DealtHandSize();
    for (int i = 0; i < count; i++) {
        PlayerCardList.entry[i].x = CardWidth / 8 + i * step;
        PlayerCardList.entry[i].y = (h - CardHeight) / 2;
    }
}

static void DealHuman() {
    for (int i = 0; i < HandSize; i++) {
        int c = DrawFromStock(DrawRandom);
        PlayerCardList.entry[i] = CardEntry{EntryInHand, c, 0, 0};
        if (IsCard(c)) CardRecord[c].place = PlaceHand0;
    }
    LayOutDealtHand(HandSize);
    for (int i = 0; i < HandSize; i++) GlidePlayerCard(GlideOffTable, i, PlayerCardList.entry[i].card, PlayGlide);
}

static void GlideToSlot(int card) {
    GlideCard(card, TurnPosition.x, TurnPosition.y, CardRecord[card].x, CardRecord[card].y, FieldDealGlide);
}

// Six field cards; a field holding a whole month gives that month's first card back.
static void DealField() {
    for (int i = 0; i < FieldCards; i++) {
        int c = TurnUpStockCard();
        if (!IsCard(c)) continue;
        CardRecord[c].place = PlaceField;
        TakeFieldSlot(c);
        GlideToSlot(c);
    }
    int returned = -1, replacement = -1;
    if (CorrectFourOfAMonth(&returned, &replacement)) {
        HideTableCard(returned);
        ShowTurnedUpCard(replacement, false);
        GlideToSlot(replacement);
    }
}

static void DecideClassAndTitle() {
    if (CurrentGame == GameBakappana) {
        FormatMonthTitle(CurrentGame, MonthIndex, WindowTitle, sizeof WindowTitle);
        ShowWindowTitle();
        return;
    }
    DecideFieldClass();
    FormatMonthTitle(CurrentGame, MonthIndex, WindowTitle, sizeof WindowTitle);
    ShowWindowTitle();
    char text[128];
    if (FormatFieldClassMessage(text, sizeof text)) ShowGameMessage(text, Tr("場設定"));
}

// Panels 0 and 1 now belong to positions 1 and 2; the panels of the others are hidden.
static void ShowSeating() {
    for (int p = 1; p < TablePositions; p++) {
        SetPanelFace(p - 1, NormalFace(TableOpponent[p]));
        SetPanelTitle(p - 1, OpponentName(TableOpponent[p]));
    }
    for (int k = 2; k < PanelCount; k++) ShowPanel(k, false);
}

// The player area and the two panels show their player's name with its role.
static void ShowRoles() {
    char title[64];
    std::snprintf(title, sizeof title, "%s%s", ShownPlayerName(), Tr(RoleText[RoleOf(0)]));
    SetPlayerAreaTitle(title);
    for (int p = 1; p < TablePositions; p++) {
        char name[32];
        SeatCaptionName(TableOpponent[p], name, sizeof name);
        std::snprintf(title, sizeof title, "%s%s", name, Tr(RoleText[RoleOf(p)]));
        SetPanelTitle(p - 1, title);
    }
}

// The titles as the month in play has them, in the language now in use; outside a month the
// main window names the game chosen.
void ShowTitlesAgain() {
    const bool inMonth = GameMode >= ModeDealing && GameMode <= ModeStockEmpty;
    if (inMonth && CurrentGame == GameKoikoi) {
        ShowKoikoiTitlesAgain();
        return;
    }
    if (inMonth) {
        FormatMonthTitle(CurrentGame, MonthIndex, WindowTitle, sizeof WindowTitle);
        if (GameMode >= ModePlaying) ShowRoles();
    } else {
        std::snprintf(WindowTitle, sizeof WindowTitle, "%s", CurrentGame != GameNone ? GameTitle() : Tr("花札"));
        SetPlayerAreaTitle(ShownPlayerName());
    }
    ShowWindowTitle();
}

// 八八: the hand combinations of the three players; the computer players turn the cards that
// make theirs face up.
static void AnnounceHandCombinations() {
    EvaluateHandCombinations();
    char text[256];
    if (HumanHandAnnouncement(text, sizeof text)) {
        PlaySoundEvent(SoundHumanCombination);
        ShowGameMessage(text, Tr("貴方の手役"));
    }
    for (int p = 1; p < TablePositions; p++) {
        if (!ComputerHandAnnouncement(p, text, sizeof text)) continue;
        AppendText(text, sizeof text, PickChatLine(ComboRemarks, TableOpponent[p]));
        PlaySoundEvent(SoundComputerCombination);
        ShowBalloon(p - 1, text, BalloonTalkDeal);
        ShowPanelHand(p);
    }
}

// 馬鹿っ花: seven chaff cards dealt score 総カス.
static void AnnounceAllChaff() {
    if (HandIsAllChaff(0)) {
        MadeComboCount[0][BakaSoukasu] = 1;
        ShowGameMessage(Tr("総カスが出来ました"), Tr("貴方の出来役"));
    }
    for (int p = 1; p < TablePositions; p++) {
        if (!HandIsAllChaff(p)) continue;
        char text[128];
        std::snprintf(text, sizeof text, "%s", Tr("「総カス」"));
        const char* remark = PickChatLine(ComboRemarks, TableOpponent[p]);
        MadeComboCount[p][BakaSoukasu] = 1;
        AppendText(text, sizeof text, remark);
        ShowBalloon(p - 1, text, BalloonTalkDeal);
    }
}

// Each step that waits for the player (a message, a dialog, a sound) may be where the program
// ends; the set-up goes no further then.
void StartMonth() {
    if (TableClosed) return;
    if (CurrentGame == GameKoikoi) {
        StartKoikoiMonth();
        return;
    }
    GameMode = ModeDealing;
    HumanPlays = 0;
    ClearLastMove();
    ShowTurnCue(false);
    ResetTable();
    DealHuman();
    DealField();
    DecideClassAndTitle();
    if (TableClosed) return;

    RunParticipation();
    if (TableClosed) return;
    GameMode = ModeSeated;
    if (!HumanPlays) {
        PostSitOutClick();
        return;
    }
    SeatPlayers();
    ShowSeating();
    DealComputerHand(0);
    DealComputerHand(1);
    LayOutPanels();
    ChooseDealer();
    if (TableClosed) return;

    RestoreWindowPositions();
    GameMode = ModePlaying;
    LayOutPanels();
    ShowRoles();
    for (int k = 0; k < ComputerCount; k++) {
        ShowBalloon(k, "", -1);
        RepaintPanel(k);
    }
    ShowPanelHand(1);
    ShowPanelHand(2);
    if (CurrentGame == GameBakappana) AnnounceAllChaff();
    else AnnounceHandCombinations();
    if (TableClosed) return;
    if (OpenHands) {
        for (int k = 0; k < ComputerCount; k++)
            for (int i = 0; i < HandSize; i++) SeatCardList[k].entry[i].state = EntryFaceUp;
        ShowPanelHand(1);
        ShowPanelHand(2);
    }
    OpeningPlays();
    FocusPlayerArea();
    ShowTurnCue(WaitingForHuman());
}
