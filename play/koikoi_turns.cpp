// The turns of a こいこい month at the table: the month's state (KoikoiTable) makes each step,
// and the table's windows follow it with the same glides as in the other games: the human's
// play with its turned card, the computer's play into its panel, the combinations announced,
// the decisions and the remarks.
#include <cstdio>

#include "state/app_state.h"
#include "platform/translate.h"
#include "cards/month_state.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "opponents/balloon.h"
#include "characters/chat_lines.h"
#include "characters/koikoi_lines.h"
#include "opponents/panels.h"
#include "opponents/turn_comment.h"
#include "characters/roster.h"
#include "play/capture.h"
#include "play/koikoi.h"
#include "table/koikoi_call_dialog.h"
#include "play/koikoi_view.h"
#include "play/start_month.h"
#include "play/turns.h"
#include "rules/combo_text.h"
#include "scores/score_table.h"
#include "characters/koikoi_judge.h"
#include "characters/koikoi_search.h"
#include "characters/strong_choice.h"
#include "sound/sound_event.h"
#include "table/card_windows.h"
#include "table/choose_field_card.h"
#include "table/field_layout.h"
#include "table/glide.h"
#include "table/last_move.h"
#include "table/message_dialog.h"
#include "table/player_area_layout.h"
#include "table/table_view.h"

// The stock as the card model keeps it: its top (card[top]) is the card turned next.
static void MirrorStock(const KoikoiMonth& m) {
    int left = KoikoiStockSize - m.stockNext;
    Stock.top = left - 1;
    for (int i = 0; i < left; i++) Stock.card[i] = m.stock[KoikoiStockSize - 1 - i];
}

static int HumanEntryOf(int card) {
    for (int e = 0; e < KoikoiHandSize && e < PlayerCardList.count; e++)
        if (PlayerCardList.entry[e].card == card) return e;
    return -1;
}

void ShowKoikoiDeal(const KoikoiMonth& m) {
    int n = 0, k = 0;
    for (int c = 0; c < CardCount; c++) {
        if (m.place[c] == PlaceHand0 && n < KoikoiHandSize) PlayerCardList.entry[n++] = CardEntry{EntryInHand, c, 0, 0};
        if (m.place[c] == PlaceHand1 && k < KoikoiHandSize)
            SeatCardList[0].entry[k++] = CardEntry{EntryInHand, c, 0, 0};
    }
    SeatCardList[0].count = k;
    LayOutDealtHand(n);
    MirrorStock(m);
    // The cards in the order they were dealt: the human's glide into the area, the field's are
    // turned and laid in their slots, the computer's go to its panel.
    for (int i = 0; i < KoikoiDealtCards; i++) {
        int c = m.dealOrder[i];
        if (!IsCard(c)) continue;
        CardRecord[c].place = m.place[c];
        if (m.dealPlace[i] == PlaceHand0) {
            int e = HumanEntryOf(c);
            if (e >= 0) GlidePlayerCard(GlideOffTable, e, c, PlayGlide);
        } else if (m.dealPlace[i] == PlaceField) {
            ShowTurnedUpCard(c, false);
            TakeFieldSlot(c);
            GlideCard(c, TurnPosition.x, TurnPosition.y, CardRecord[c].x, CardRecord[c].y, FieldDealGlide);
        }
    }
}

// Two field cards of equal points are alike, so the lower one is taken without asking.
static int HumanChoice(int card) {
    int cand[3];
    if (KoikoiCandidates(KoikoiTable, card, cand) != 2) return NoCard;
    if (CardPoints[cand[0]] == CardPoints[cand[1]]) return cand[0];
    return ChooseFieldCard(cand[0], cand[1]);
}

// A field card taken by the human: its place, a waiting entry in the human's list, its slot freed.
static void HumanTakes(int card) {
    CardRecord[card].place = PlacePile0;
    AppendCardEntry(PlayerCardList, EntryWaiting, card);
    TurnGain += CardPoints[card];
    FreeFieldSlot(card);
}

// The played card (entry >= 0) or the turned card (entry < 0) after its capture of n cards.
static void ShowHumanCapture(int card, int entry, int n, const int taken[3]) {
    if (n > 0) {
        for (int i = 0; i < n; i++) HumanTakes(taken[i]);
        CardRecord[card].place = PlacePile0;
        int x = CardRecord[taken[0]].x + OverOffset, y = CardRecord[taken[0]].y + OverOffset;
        if (entry >= 0) {
            PlayerCardList.entry[entry].state = EntryWaiting;
            CardRecord[card].x = x;
            CardRecord[card].y = y;
            GlidePlayerCard(GlideOntoTable, entry, card, PlayGlide);
        } else {
            AppendCardEntry(PlayerCardList, EntryWaiting, card);
            GlideCard(card, TurnPosition.x, TurnPosition.y, x, y, PlayGlide);
        }
        TurnGain += CardPoints[card];
        return;
    }
    CardRecord[card].place = PlaceField;
    TakeFieldSlot(card);
    if (entry >= 0) {
        PlayerCardList.entry[entry].state = EntryPlayed;
        GlidePlayerCard(GlideOntoTable, entry, card, PlayGlide);
    }
    // A turned card that stays jumps to its slot at the field reflow that follows.
    TurnGain -= CardPoints[card];
}

static void TurnStockCard() {
    int turned = KoikoiTurnStock(KoikoiTable);
    if (!IsCard(turned)) return;
    MirrorStock(KoikoiTable);
    CardRecord[turned].place = PlaceTurned;
    CardRecord[turned].x = TurnPosition.x;
    CardRecord[turned].y = TurnPosition.y;
    ShowTurnedUpCard(turned, Stock.top < 0);
}

// The human's play of hand entry `entry`; false when the card cannot be played now.
static bool PlayHumanKoikoi(int entry) {
    KoikoiMonth& m = KoikoiTable;
    if (entry < 0 || entry >= KoikoiHandSize || entry >= PlayerCardList.count) return false;
    CardEntry& e = PlayerCardList.entry[entry];
    if (e.state != EntryInHand || !IsCard(e.card)) return false;
    int card = e.card;
    int choice = HumanChoice(card);
    if (TableClosed) return false;
    BeginLastMove();
    int taken[3];
    int n = KoikoiPlayCard(m, card, choice, taken);
    if (n < 0) return false;
    TurnGain = 0;
    ShowHumanCapture(card, entry, n, taken);
    TurnStockCard();
    int turned = m.turned;
    if (IsCard(turned)) {
        choice = HumanChoice(turned);
        if (TableClosed) return false;
        n = KoikoiTakeTurned(m, choice, taken);
        if (n >= 0) ShowHumanCapture(turned, -1, n, taken);
    }
    HumanHandCount = KoikoiHandCount(m, KoikoiHuman);
    MeasurePlayerArea();
    LayoutPlayerArea();
    ReflowFieldCards();
    EndLastMove();
    return true;
}

void AppendKoikoiCombos(const KoikoiCombos& combos, char* text, size_t size) {
    for (int row = 0; row < KoikoiComboRows; row++) {
        if (combos.points[row] <= 0) continue;
        char line[64];
        std::snprintf(line, sizeof line, Tr("「%s」 %d点\n"), Tr(KoikoiComboTable[row].name), combos.points[row]);
        AppendText(text, size, line);
    }
}

void FormatKoikoiCall(const KoikoiMonth& m, int player, const KoikoiRules& rules, char* text, size_t size) {
    if (size == 0) return;
    text[0] = '\0';
    KoikoiCombos combos = KoikoiPileCombos(m, player, rules);
    AppendKoikoiCombos(combos, text, size);
    char line[160];
    std::snprintf(line, sizeof line, Tr("出来役の合計 %d点\n"), combos.total);
    AppendText(text, size, line);
    char points[128];
    FormatKoikoiPoints(KoikoiStopNow(m, rules), points, sizeof points);
    std::snprintf(line, sizeof line, Tr("勝負すると %s\n"), points);
    AppendText(text, size, line);
    AppendText(text, size, Tr("こいこいで続けますか，勝負で終えますか"));
}

static const char* OpponentSays(const LineTable& table) { return PickChatLine(table, ChosenOpponent[0]); }

// The human's decision; after a こいこい the opponent answers in its balloon.
static void HumanDecides() {
    char text[sizeof MessageText];
    FormatKoikoiCall(KoikoiTable, KoikoiHuman, KoikoiRulesInForce, text, sizeof text);
    bool call = AskKoikoi(text);
    if (TableClosed) return;
    KoikoiDecide(KoikoiTable, call);
    if (call) ShowBalloon(0, OpponentSays(HumanKoikoiLines), BalloonTalkTurn);
}

// Whether the character plays at 強い.
static bool PlaysStrong() {
    int opponent = ChosenOpponent[0];
    return opponent >= 0 && opponent < RosterSize && CharacterStrength[opponent] == StrengthStrong;
}

// The computer's combinations and its decision, told in a message and in its balloon.
static void ComputerDecides() {
    KoikoiSight sight = KoikoiSightOf(KoikoiTable, KoikoiComputer, KoikoiRulesInForce);
    bool call = PlaysStrong() ? SearchKoikoiCall(sight, KoikoiRulesInForce, NextSearchSeed())
                       : ChooseKoikoiCall(sight, KoikoiRulesInForce);
    char text[sizeof MessageText];
    std::snprintf(text, sizeof text, Tr("%s：\n"), OpponentName(ChosenOpponent[0]));
    AppendKoikoiCombos(KoikoiPileCombos(KoikoiTable, KoikoiComputer, KoikoiRulesInForce), text, sizeof text);
    AppendText(text, sizeof text, Tr(call ? N_("「こいこい」") : N_("「勝負」")));
    ShowBalloon(0, OpponentSays(call ? KoikoiCallLines : KoikoiStopLines), call ? BalloonTalkDeal : 0);
    PlaySoundEvent(SoundComputerCombination);
    ShowGameMessage(text, Tr("相手の出来役"));
    KoikoiDecide(KoikoiTable, call);
}

static void PlaceComputerCard(int card, int n, const int taken[3], Captures* got) {
    if (n <= 0) {
        CardRecord[card].place = PlaceField;
        TakeFieldSlot(card);
        return;
    }
    CardRecord[card].x = CardRecord[taken[0]].x + OverOffset;
    CardRecord[card].y = CardRecord[taken[0]].y + OverOffset;
    got->Add(card, false);
    for (int i = 0; i < n; i++) got->Add(taken[i], true);
}

void KoikoiComputerTurn() {
    KoikoiMonth& m = KoikoiTable;
    const KoikoiRules& rules = KoikoiRulesInForce;
    if (TableClosed || m.phase != PhasePlayCard || m.turn != KoikoiComputer) return;
    CardList& list = SeatCardList[0];
    KoikoiSight sight = KoikoiSightOf(m, KoikoiComputer, rules);
    KoikoiPlay play = PlaysStrong() ? SearchKoikoiPlay(sight, rules, NextSearchSeed()) : ChooseKoikoiPlay(sight, rules);
    int entry = -1;
    for (int e = 0; e < KoikoiHandSize && e < list.count; e++)
        if (list.entry[e].card == play.card && list.entry[e].state != EntryPlayed) entry = e;
    BeginLastMove();
    int taken[3];
    int n = entry >= 0 ? KoikoiPlayCard(m, play.card, play.take, taken) : -1;
    if (n < 0) return;
    Captures got;
    PlaceComputerCard(play.card, n, taken, &got);
    list.entry[entry].state = EntryPlayed;
    GlideSeatCard(GlideOntoTable, 0, entry, play.card, PlayGlide);

    TurnStockCard();
    int turned = m.turned;
    if (IsCard(turned)) {
        n = KoikoiTakeTurned(m, ChooseKoikoiTurnedTake(m, rules), taken);
        if (n >= 0) {
            PlaceComputerCard(turned, n, taken, &got);
            GlideCard(turned, TurnPosition.x, TurnPosition.y, CardRecord[turned].x, CardRecord[turned].y, PlayGlide);
        }
    }
    for (int i = 0; i < got.n; i++) CardRecord[got.card[i]].place = PlacePile1;

    GlideIntoPanel(0, got);
    LayOutPanelCards(1);
    RepaintPanel(0);
    ReflowFieldCards();
    EndLastMove();
    if (KoikoiEndTurn(m, rules)) ComputerDecides();
}

// About one play in three draws a remark from the opponent.
static void KoikoiTurnComment() {
    if (HumanHandCount < 2 || Random() % 100 < 66) return;
    ShowBalloon(0, OpponentSays(TurnCommentTable()), BalloonTalkTurn);
}

void KoikoiHumanMove(int entry) {
    KoikoiMonth& m = KoikoiTable;
    if (m.phase != PhasePlayCard || m.turn != KoikoiHuman) return;
    if (!PlayHumanKoikoi(entry)) return;
    if (KoikoiEndTurn(m, KoikoiRulesInForce)) HumanDecides();
    else KoikoiTurnComment();
    if (TableClosed) return;
    if (m.phase != PhaseOver) KoikoiComputerTurn();
    if (TableClosed) return;
    if (m.phase == PhaseOver) EndKoikoiMonth();
}

void TellKoikoiMonthResult() {
    const KoikoiSettlement& r = KoikoiResult;
    if (r.winner == KoikoiComputer) {
        SetPanelFace(0, NormalFace(ChosenOpponent[0]));
        ShowBalloon(0, OpponentSays(KoikoiMonthWonLines), BalloonTalkTurn);
    } else if (r.winner == KoikoiHuman) {
        SetPanelFace(0, LosingFace(ChosenOpponent[0]));
        ShowBalloon(0, OpponentSays(KoikoiMonthLostLines), BalloonTalkTurn);
    }
}
