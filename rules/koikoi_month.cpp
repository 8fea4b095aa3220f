// A month of こいこい: the deal, the turns, the decision and the month's result.
#include "rules/koikoi_month.h"

#include "cards/random.h"
#include "platform/translate.h"
#include "rules/settlement.h"

// Runs a month as a phase machine over one KoikoiMonth: dealing leaves it at PhasePlayCard, then
// playing a hand card, turning the stock, taking the turned card and ending the turn must follow
// in that order. A turn that raised the pile's points waits for a decision; otherwise play passes
// on until both hands are empty. A card's location lives only in the place array, which captures,
// hand counts and scoring all read. Settlement reads a finished month without changing it, and
// recording writes the result to the match scores and sets the next dealer.
KoikoiMonth KoikoiTable;

int KoikoiCountAt(const KoikoiMonth& m, int place) {
    int n = 0;
    for (CardId card = 0; card < CardCount; card++) n += m.place[card] == place;
    return n;
}

KoikoiCombos KoikoiPileCombos(const KoikoiMonth& m, int player, const KoikoiRules& rules) {
    return CountKoikoiCombosAt(m.place, PilePlace(player), rules);
}

const char* KoikoiDealtHandName(int kind) { return Tr(kind == DealtFourOfAMonth ? N_("手四") : N_("くっつき")); }

// Counts the hand by month. Four of one month wins at once; otherwise exactly four months must
// hold exactly two cards, so a month with three counts as no pair.
int DealtHandOf(const int cards[KoikoiHandSize]) {
    int perMonth[MonthCount] = {};
    for (int i = 0; i < KoikoiHandSize; i++)
        if (IsCard(cards[i])) perMonth[CardMonth(cards[i])]++;
    int pairs = 0;
    for (int n : perMonth) {
        if (n == 4) return DealtFourOfAMonth;
        pairs += n == 2;
    }
    return pairs == 4 ? DealtFourPairs : DealtNone;
}

// The 48 cards in an order drawn from the program's generator.
static void ShuffleDeck(CardId deck[CardCount]) {
    for (CardId card = 0; card < CardCount; card++) deck[card] = card;
    // Swaps each position from the end with a random one at or below it, itself included, so every
    // card stays in the deck exactly once.
    for (int i = CardCount - 1; i > 0; i--) {
        int j = RandomBelow(i + 1);
        CardId t = deck[i];
        deck[i] = deck[j];
        deck[j] = t;
    }
}

void KoikoiDealOnce(KoikoiMonth& m, int dealer) {
    CardId deck[CardCount];
    ShuffleDeck(deck);
    // Any value other than KoikoiComputer becomes the human, which keeps 1 - dealer a valid
    // player.
    m.dealer = dealer == KoikoiComputer ? KoikoiComputer : KoikoiHuman;
    int other = 1 - m.dealer;
    // Two at a time: the non-dealer, the field, the dealer, four rounds.
    const int to[3] = {HandPlace(other), PlaceField, HandPlace(m.dealer)};
    for (int i = 0; i < KoikoiDealtCards; i++) {
        m.dealOrder[i] = deck[i];
        // Cards 0 and 1 go to the non-dealer, 2 and 3 to the field, 4 and 5 to the dealer, and 6
        // and 7 to the non-dealer again.
        m.dealPlace[i] = to[(i / 2) % 3];
        m.place[deck[i]] = m.dealPlace[i];
    }
    for (int i = 0; i < KoikoiStockSize; i++) {
        // The stock order is fixed here; later turns only advance stockNext, so no more random
        // numbers are drawn for it.
        m.stock[i] = deck[KoikoiDealtCards + i];
        m.place[m.stock[i]] = PlaceStock;
    }
    m.stockNext = 0;
    for (int p = 0; p < KoikoiPlayers; p++) {
        int hand[KoikoiHandSize], n = 0;
        for (CardId card = 0; card < CardCount; card++)
            if (m.place[card] == HandPlace(p)) hand[n++] = card;
        m.dealtHand[p] = DealtHandOf(hand);
        m.calls[p] = 0;
        m.lastPoints[p] = 0;
        m.turnsPlayed[p] = 0;
    }
    m.turn = m.dealer;
    m.phase = PhasePlayCard;
    m.end = EndNotYet;
    m.winner = -1;
    m.turned = -1;
}

// The field is tested before the dealtHands rule, so four of a month there forces a new deal even
// when that rule is off or a player holds a winning hand.
int CheckKoikoiDeal(const KoikoiMonth& m, const KoikoiRules& rules) {
    int perMonth[MonthCount] = {};
    for (CardId card = 0; card < CardCount; card++)
        if (m.place[card] == PlaceField && ++perMonth[CardMonth(card)] == 4) return DealAgainField;
    if (!rules.dealtHands) return DealPlays;
    bool human = m.dealtHand[KoikoiHuman] != DealtNone, computer = m.dealtHand[KoikoiComputer] != DealtNone;
    return human && computer ? DealAgainBoth : human || computer ? DealWon : DealPlays;
}

// Deals until the month can be played or is won outright. The redeal counters are cleared outside
// the loop because KoikoiDealOnce resets everything else on each pass.
void DealKoikoiMonth(KoikoiMonth& m, int dealer, const KoikoiRules& rules) {
    m.redeals = 0;
    m.redealsForBoth = 0;
    for (;;) {
        KoikoiDealOnce(m, dealer);
        int check = CheckKoikoiDeal(m, rules);
        if (check == DealPlays) return;
        if (check == DealWon) {
            // DealWon means exactly one player has a dealt hand, so testing the human alone names
            // the winner.
            m.winner = m.dealtHand[KoikoiHuman] != DealtNone ? KoikoiHuman : KoikoiComputer;
            m.end = EndDealtHand;
            m.phase = PhaseOver;
            return;
        }
        m.redeals++;
        m.redealsForBoth += check == DealAgainBoth;
    }
}

// The card captures for the turn's player or stays on the field.
static int Capture(KoikoiMonth& m, CardId card, CardId choice, CardId taken[3]) {
    // With no match the card stays on the field; one or three matches are all taken; with two only
    // the chosen one is, and a choice that is neither falls back to the first. The returned count
    // and taken leave out the capturing card itself.
    CardId cand[3];
    int n = KoikoiCandidates(m, card, cand);
    int count = n == 2 ? 1 : n;
    if (n == 2) taken[0] = choice == cand[1] ? cand[1] : cand[0];
    else
        for (int i = 0; i < n; i++) taken[i] = cand[i];
    int pile = PilePlace(m.turn);
    m.place[card] = n > 0 ? pile : PlaceField;
    for (int i = 0; i < count; i++) m.place[taken[i]] = pile;
    return count;
}

int KoikoiPlayCard(KoikoiMonth& m, CardId card, CardId choice, CardId taken[3]) {
    // A refused call returns -1 and changes nothing, while 0 is a valid play that captured no
    // card.
    if (m.phase != PhasePlayCard || !IsCard(card) || m.place[card] != HandPlace(m.turn)) return -1;
    int n = Capture(m, card, choice, taken);
    m.phase = PhaseTurnStock;
    return n;
}

CardId KoikoiTurnStock(KoikoiMonth& m) {
    if (m.phase != PhaseTurnStock || m.stockNext >= KoikoiStockSize) return -1;
    CardId card = m.stock[m.stockNext++];
    // Until it is taken, the turned card has a place of its own and counts as neither stock, field
    // nor pile.
    m.place[card] = PlaceTurned;
    m.turned = card;
    m.phase = PhaseTakeTurned;
    return card;
}

int KoikoiTakeTurned(KoikoiMonth& m, CardId choice, CardId taken[3]) {
    if (m.phase != PhaseTakeTurned || !IsCard(m.turned)) return -1;
    int n = Capture(m, m.turned, choice, taken);
    m.phase = PhaseTurnDone;
    return n;
}

// The other player's turn, or the month's end when both hands are played out.
static void PassTurn(KoikoiMonth& m) {
    // The month ends only when both hands are empty; at that point it has no winner, and any
    // dealer's right is left to the settlement.
    m.turned = -1;
    if (KoikoiHandCount(m, KoikoiHuman) == 0 && KoikoiHandCount(m, KoikoiComputer) == 0) {
        m.end = EndHandsEmpty;
        m.winner = -1;
        m.phase = PhaseOver;
        return;
    }
    m.turn = 1 - m.turn;
    m.phase = PhasePlayCard;
}

bool KoikoiEndTurn(KoikoiMonth& m, const KoikoiRules& rules) {
    if (m.phase != PhaseTurnDone) return false;
    m.turnsPlayed[m.turn]++;
    // The pile is recounted in full and compared with the player's own last total. A fifth タネ card
    // lifts it from 0 to 1 and a sixth to 2, so each asks for a decision. When it grew, the turn
    // does not pass until KoikoiDecide.
    int points = KoikoiPileCombos(m, m.turn, rules).total;
    bool grew = points > m.lastPoints[m.turn];
    m.lastPoints[m.turn] = points;
    if (grew) m.phase = PhaseDecide;
    else PassTurn(m);
    return grew;
}

bool KoikoiDecide(KoikoiMonth& m, bool koikoi) {
    if (m.phase != PhaseDecide) return false;
    // The call is counted for the caller, but it is the opponent's win that it can multiply.
    // Calling with both hands empty ends the month without a winner.
    if (koikoi) {
        m.calls[m.turn]++;
        PassTurn(m);
    } else {
        m.winner = m.turn;
        m.end = EndStopped;
        m.phase = PhaseOver;
    }
    return true;
}

// The result under one set of rules, without the options' names.
static KoikoiSettlement Settle(const KoikoiMonth& m, const KoikoiRules& rules) {
    KoikoiSettlement s;
    s.end = m.end;
    if (m.phase != PhaseOver) return s;
    if (m.end == EndHandsEmpty) {
        // The dealer's right is a flat score: neither multiplier is applied to it.
        if (rules.dealerRight) {
            s.winner = m.dealer;
            s.base = s.points = DealerRightPoints;
        }
        return s;
    }
    if (m.winner != KoikoiHuman && m.winner != KoikoiComputer) return s;
    s.winner = m.winner;
    s.base = m.end == EndDealtHand ? DealtHandPoints : KoikoiPileCombos(m, m.winner, rules).total;
    // The threshold looks at the base before any multiplying. With base 8 and two calls by the
    // loser under AfterCallPerCall, the result is 8 × 2 × 3 = 48.
    if (rules.doubleAtSeven && s.base >= 7) s.sevenMultiplier = 2;
    int calls = m.calls[1 - m.winner];
    if (calls > 0 && rules.afterCall == AfterCallDouble) s.callMultiplier = 2;
    if (calls > 0 && rules.afterCall == AfterCallPerCall) s.callMultiplier = calls + 1;
    s.points = s.base * s.sevenMultiplier * s.callMultiplier;
    return s;
}

KoikoiSettlement SettleKoikoiMonth(const KoikoiMonth& m, const KoikoiRules& rules) {
    KoikoiSettlement s = Settle(m, rules);
    if (m.phase != PhaseOver) return s;
    // An option is named when one of its other choices, on the same cards and calls, would have
    // given another result; the dealt hands also when play went on past one.
    for (int option = OptionCupCombos; option < KoikoiOptionCount; option++) {
        // Settle never reads the dealtHands rule, so trying its choices would show no difference;
        // its bit is set separately below.
        if (option == OptionDealtHands) continue;
        for (int choice = 0; choice < KoikoiChoiceCount(option); choice++) {
            // Each trial starts from the real rules with one option changed, so a difference
            // belongs to that option alone. The choice in force is tried too and simply matches.
            KoikoiRules other = rules;
            SetKoikoiChoice(other, option, choice);
            KoikoiSettlement t = Settle(m, other);
            if (t.winner != s.winner || t.points != s.points) s.options |= 1u << option;
        }
    }
    if (m.end == EndDealtHand || m.dealtHand[KoikoiHuman] != DealtNone || m.dealtHand[KoikoiComputer] != DealtNone)
        s.options |= 1u << OptionDealtHands;
    return s;
}

KoikoiSettlement KoikoiStopNow(const KoikoiMonth& m, const KoikoiRules& rules) {
    // The decision is made on a copy, so the real month can still go on. Outside PhaseDecide a
    // default settlement is returned.
    KoikoiMonth stopped = m;
    if (!KoikoiDecide(stopped, false)) return KoikoiSettlement{};
    return SettleKoikoiMonth(stopped, rules);
}

void StartKoikoiMatch() {
    ResetMatch();
    Dealer = KoikoiHuman;
}

// An index outside the match leaves scores and dealer untouched. Otherwise the scores are stored
// before the totals are computed from them. The winner deals next; without one, the given dealer
// stays.
void RecordKoikoiMonth(const KoikoiSettlement& result, int dealer) {
    if (MonthIndex < 0 || MonthIndex >= MatchMonths) return;
    for (int p = 0; p < KoikoiPlayers; p++) MonthScore[p][MonthIndex] = result.winner == p ? result.points : 0;
    ComputeMatchTotals(MonthIndex);
    Dealer = result.winner == KoikoiHuman || result.winner == KoikoiComputer ? result.winner : dealer;
}

// Equal totals give -1, a drawn match.
int KoikoiMatchWinner() {
    int human = MatchTotal[KoikoiHuman], computer = MatchTotal[KoikoiComputer];
    return human > computer ? KoikoiHuman : computer > human ? KoikoiComputer : -1;
}

// Taking the top of one shuffled deck makes the cards distinct; entries past CardCount are not
// written.
void DrawDealerCards(CardId cards[], int count) {
    CardId deck[CardCount];
    ShuffleDeck(deck);
    for (int i = 0; i < count && i < CardCount; i++) cards[i] = deck[i];
}

int ComputerDealerPick(int humanPick, int count) {
    if (count < 2) return 0;
    // Draws from one card fewer and steps over the human's. With five cards and humanPick 2, draws
    // 0 and 1 stay, while 2 and 3 become 3 and 4.
    int pick = RandomBelow(count - 1);
    return pick >= humanPick ? pick + 1 : pick;
}

// The earlier month deals; within one month the card with more points does. -1 means undecided:
// equal points in the same month, or an invalid card.
int FirstDealerOf(CardId human, CardId computer) {
    if (!IsCard(human) || !IsCard(computer)) return -1;
    if (CardMonth(human) != CardMonth(computer))
        return CardMonth(human) < CardMonth(computer) ? KoikoiHuman : KoikoiComputer;
    if (CardPoints[human] != CardPoints[computer])
        return CardPoints[human] > CardPoints[computer] ? KoikoiHuman : KoikoiComputer;
    return -1;
}
