// A month of こいこい: the deal with its redeals and dealt-hand wins, the turns with their
// captures, the decision between こいこい and 勝負, and the month's settlement. The state is one
// value, so the computer's judgement and the benchmarks can copy it; the game plays the one in
// KoikoiTable.
#pragma once
#include "cards/table_state.h"
#include "rules/koikoi_combos.h"
#include "rules/koikoi_rules.h"

// The two players are table positions 0 (the human) and 1 (the computer); their hands and
// piles are the card places of the other games: hand 0 and 1, pile 6 and 7.
// clang-format off
enum : int {
    KoikoiHuman = 0,
    KoikoiComputer = 1,
    KoikoiPlayers = 2,
    KoikoiHandSize = 8,
    KoikoiFieldDeal = 8,
    KoikoiDealtCards = 2 * KoikoiHandSize + KoikoiFieldDeal,  // 24; the other 24 are the stock
    KoikoiStockSize = CardCount - KoikoiDealtCards,
    DealtHandPoints = 6,    // 手四 or くっつき
    DealerRightPoints = 6,  // 親権
};
// clang-format on

// A dealt hand that wins the month.
enum KoikoiDealtHand : int {
    DealtNone = 0,
    DealtFourOfAMonth = 1,  // 手四: four cards of one month
    DealtFourPairs = 2,     // くっつき: four pairs of months
};
// The name of a dealt hand, "手四" or "くっつき", in the language in use.
const char* KoikoiDealtHandName(int kind);

// Where a month stands: whose step comes next.
enum KoikoiPhase : int {
    PhasePlayCard = 0,  // `turn` plays a hand card
    PhaseTurnStock,     // `turn` turns the top stock card
    PhaseTakeTurned,    // the turned card lies at the turn position and captures
    PhaseTurnDone,      // both cards of the turn are played: the turn's end is next
    PhaseDecide,        // `turn`'s points grew: こいこい or 勝負
    PhaseOver,          // the month is over; `end` says how
};

// How a month ended.
enum KoikoiEnd : int {
    EndNotYet = 0,
    EndStopped,     // `winner` called 勝負
    EndDealtHand,   // `winner` was dealt 手四 or くっつき
    EndHandsEmpty,  // both hands were played out; the 親 wins only with 親権
};

struct KoikoiMonth {
    int place[CardCount];        // the CardPlace of every card (hand 0/1, stock, field, turned, pile 6/7)
    int stock[KoikoiStockSize];  // the stock from its top: stock[stockNext] is turned next
    int stockNext;
    int dealOrder[KoikoiDealtCards];  // the dealt cards in the order they were dealt
    int dealPlace[KoikoiDealtCards];  // and where each went: a hand or the field
    int redeals;                      // deals thrown back this month: four of a month on the field,
    int redealsForBoth;               // … of which: both players dealt 手四 or くっつき
    int dealtHand[KoikoiPlayers];     // KoikoiDealtHand of each dealt hand (also with the option off)
    int dealer;                       // the 親: 0 or 1
    int turn;                         // the player whose turn it is
    int phase;                        // KoikoiPhase
    int calls[KoikoiPlayers];         // こいこい calls of this month
    int lastPoints[KoikoiPlayers];    // points at the end of each player's previous turn
    int turnsPlayed[KoikoiPlayers];
    int end;     // KoikoiEnd
    int winner;  // who stopped or was dealt the winning hand, else -1
    int turned;  // the card turned this turn, -1 before the turn-up
};

extern KoikoiMonth KoikoiTable;

// Cards of a month lying at a place; how many of the player's hand are left.
int KoikoiCountAt(const KoikoiMonth& m, int place);
inline int KoikoiHandCount(const KoikoiMonth& m, int player) { return KoikoiCountAt(m, HandPlace(player)); }
// The combinations of the player's pile under the rules.
KoikoiCombos KoikoiPileCombos(const KoikoiMonth& m, int player, const KoikoiRules& rules);

// The dealt-hand kind of eight cards: 手四 when four are of one month, else くっつき when they
// are four pairs of months, else none.
int DealtHandOf(const int cards[KoikoiHandSize]);

// One deal from a deck shuffled with the program's generator: 8 to the non-dealer, 8 face up to
// the field, 8 to the dealer, two at a time, the rest the stock. Nothing else is checked.
void KoikoiDealOnce(KoikoiMonth& m, int dealer);
// What a dealt table asks for.
enum KoikoiDealCheck : int {
    DealPlays = 0,   // play the month
    DealAgainField,  // four cards of one month on the field
    DealAgainBoth,   // both hands are dealt hands (with the option on)
    DealWon,         // one dealt hand wins the month (with the option on)
};
int CheckKoikoiDeal(const KoikoiMonth& m, const KoikoiRules& rules);
// The deal of a month: deals until the table may be played (counting the redeals), and ends
// the month at once when one dealt hand wins it. The 親 then has the first turn.
void DealKoikoiMonth(KoikoiMonth& m, int dealer, const KoikoiRules& rules);

// The field cards of the card's month, ascending; 0 … 3. The first reads a card-place array
// (a month's, or what a player sees of one).
inline int FieldCardsOfMonth(const int place[CardCount], CardId card, CardId field[3]) {
    if (!IsCard(card)) return 0;
    int n = 0;
    for (int rank = 0; rank < CardsPerMonth; rank++) {
        CardId c = MonthCard(CardMonth(card), rank);
        if (c != card && place[c] == PlaceField && n < 3) field[n++] = c;
    }
    return n;
}
inline int KoikoiCandidates(const KoikoiMonth& m, CardId card, CardId candidates[3]) {
    return FieldCardsOfMonth(m.place, card, candidates);
}
// The turn's player plays a card of their hand: with one field card of its month it takes it,
// with two it takes `choice` (the first when `choice` is neither), with three all three, with
// none the card stays on the field. Returns how many field cards it took, into `taken`; -1 and
// no change when it is not the time or the card is not in the hand.
int KoikoiPlayCard(KoikoiMonth& m, CardId card, CardId choice, CardId taken[3]);
// Turns the top stock card to the turn position and returns it; -1 when it is not the time.
CardId KoikoiTurnStock(KoikoiMonth& m);
// The turned card captures like a played one, for the turn's player; the turn's end is next.
// -1 when it is not the time.
int KoikoiTakeTurned(KoikoiMonth& m, CardId choice, CardId taken[3]);
// The end of the turn's play: when the player's points are higher than at the end of their
// previous turn, the month waits for their decision (true); otherwise the turn passes, and
// when both hands are empty the month is over. False also when it is not the time.
bool KoikoiEndTurn(KoikoiMonth& m, const KoikoiRules& rules);
// The decision of the turn's player: こいこい plays on (the other's turn, or the month's end
// when both hands are empty), 勝負 wins the month. False when no decision is due.
bool KoikoiDecide(KoikoiMonth& m, bool koikoi);

// The result of a month.
struct KoikoiSettlement {
    int winner = -1;  // -1: nobody; with 親権 the 親 wins a month of empty hands
    int end = EndNotYet;
    int base = 0;             // the points before multipliers: the winner's combinations, or 6
                              // for a dealt hand and for 親権 (which takes no multiplier)
    int sevenMultiplier = 1;  // 2 when the points × 2 at 7 or more
    int callMultiplier = 1;   // for the other's こいこい calls
    int points = 0;           // base × both multipliers
    unsigned options = 0;     // bit (1 << KoikoiOption) for every option whose other choice would
                              // have given another result
};
KoikoiSettlement SettleKoikoiMonth(const KoikoiMonth& m, const KoikoiRules& rules);
// What 勝負 would pay the turn's player now, while their decision is due; no result otherwise.
KoikoiSettlement KoikoiStopNow(const KoikoiMonth& m, const KoikoiRules& rules);

// The match, in the game's score records: seat 0 the human, seat 1 the computer.
// Starts a match: month 0, every score 0.
void StartKoikoiMatch();
// Writes the month's result into MonthScore[][MonthIndex] and MatchTotal, and sets Dealer for
// the next month: the winner, or the same 親 when nobody won.
void RecordKoikoiMonth(const KoikoiSettlement& result, int dealer);
// At the match's end: 0 the human won, 1 the computer, -1 a draw.
int KoikoiMatchWinner();

// The first dealer's draw: `count` face-down cards from a shuffled deck (count ≤ 48).
enum : int { DealerDrawCards = 8 };
void DrawDealerCards(CardId cards[], int count);
// Which card the computer takes when the human has picked `humanPick` of `count`: a random one
// of the others.
int ComputerDealerPick(int humanPick, int count);
// The 親 from the two drawn cards: the earlier month; in the same month the higher class
// (光 > タネ > 短冊 > カス). -1 when both are of one month and class (draw again).
int FirstDealerOf(CardId human, CardId computer);
