// The computer's judgement in こいこい.
//
// It sees what a player at the table sees: its own hand, the field, the turned card, both
// captured piles, and how many cards the other hand holds; the other hand and the stock are one
// pool of unknown cards to it. From that it values a card for a player as the points the card
// would add to that player's pile now (weighted heavily) plus how much nearer it brings the
// combinations that the player can still complete, a combination counting as out of reach once
// the other player holds one of its cards. A hand card is played for what it captures: the
// worth of the played card and the field cards it takes, and half of what those field cards
// would be worth to the other player. A card that captures nothing is laid on the field where
// the other player may take it, so it costs its worth to the other player, the more the more
// unknown cards of its month there are; with none unknown only this player can take it back,
// which is worth a little. Of two field cards it takes the one with the higher worth to itself
// plus half its worth to the other player. When its points grow it stops (勝負) unless all of
// these hold: it has three cards or more left, its points are below 7, no card still off both
// piles would raise the other player's points, some card still off both piles would raise its
// own, and stopping would not already put it ahead in the match's last month. It never calls
// こいこい with an empty hand.
#include "characters/koikoi_judge.h"

#include "cards/card_sets.h"
#include "cards/game_state.h"

KoikoiSight KoikoiSightOf(const KoikoiMonth& m, int player, const KoikoiRules& rules) {
    KoikoiSight s{};
    s.me = player == KoikoiComputer ? KoikoiComputer : KoikoiHuman;
    int otherHand = HandPlace(1 - s.me);
    for (CardId c = 0; c < CardCount; c++) s.place[c] = m.place[c] == otherHand ? PlaceStock : m.place[c];
    s.dealer = m.dealer;
    for (int p = 0; p < KoikoiPlayers; p++) {
        s.calls[p] = m.calls[p];
        s.handCount[p] = KoikoiHandCount(m, p);
    }
    s.turned = IsCard(m.turned) && m.place[m.turned] == PlaceTurned ? m.turned : -1;
    s.monthIndex = MonthIndex;
    s.months = KoikoiMatchMonths(rules);
    s.matchLead = MatchTotal[s.me] - MatchTotal[1 - s.me];
    return s;
}

namespace {

// A pile as a set of cards, with a card or two added.
struct Pile {
    bool held[CardCount];
};

Pile PileOf(const KoikoiSight& s, int player) {
    Pile p;
    for (CardId c = 0; c < CardCount; c++) p.held[c] = s.place[c] == PilePlace(player);
    return p;
}

// Progress towards one combination of `need` cards with `have` of them, worth `points`, in
// tenths of a point: the nearer, the more.
int Progress(int have, int need, int points) {
    if (have <= 0) return 0;
    if (have >= need) return 0;  // held: its points count in full elsewhere
    return 10 * points * have * have / (need * need);
}

// How near the pile stands to the combinations it can still make, in tenths of a point;
// `other` is the other player's pile.
int Prospects(const Pile& mine, const Pile& other, const KoikoiRules& rules) {
    int v = 0;
    const CardSet sets[] = {InoshikachoSet, AkatanSet, AotanSet};
    for (const CardSet& set : sets)
        if (CountHeld(other.held, set) == 0) v += Progress(CountHeld(mine.held, set), 3, 5);
    // 光: three of the four without the rain man, the rain man counting only towards four.
    int brights = CountHeld(mine.held, FourBrightSet), open = 4 - CountHeld(other.held, FourBrightSet);
    if (open >= 3) v += Progress(brights, 3, 5);
    if (rules.cupCombos && !other.held[CupCard]) {
        if (!other.held[CurtainCard]) v += Progress(mine.held[CupCard] + mine.held[CurtainCard], 2, 5);
        if (!other.held[MoonCard]) v += Progress(mine.held[CupCard] + mine.held[MoonCard], 2, 5);
    }
    KoikoiKinds kinds = CountKoikoiKinds(mine.held, rules);
    v += Progress(kinds.animals, 5, 1) + Progress(kinds.ribbons, 5, 1) + Progress(kinds.chaff, 10, 1);
    return v;
}

// The worth to `player` of capturing the cards (-1 ends the list), in tenths of a point.
int Worth(const KoikoiSight& s, const KoikoiRules& rules, int player, const CardId* cards, int n) {
    Pile mine = PileOf(s, player), other = PileOf(s, 1 - player);
    int before = CountKoikoiCombos(mine.held, rules).total * 30 + Prospects(mine, other, rules);
    for (int i = 0; i < n; i++)
        if (IsCard(cards[i])) mine.held[cards[i]] = true;
    return CountKoikoiCombos(mine.held, rules).total * 30 + Prospects(mine, other, rules) - before;
}

int Worth1(const KoikoiSight& s, const KoikoiRules& rules, int player, CardId card) {
    return Worth(s, rules, player, &card, 1);
}

// Unknown cards (the other hand and the stock) of the card's month.
int UnknownOfMonth(const KoikoiSight& s, CardId card) {
    int n = 0;
    for (int r = 0; r < CardsPerMonth; r++) {
        CardId c = MonthCard(CardMonth(card), r);
        n += c != card && s.place[c] == PlaceStock;
    }
    return n;
}

// The best of two field cards for the player to take with `card`, and the worth of the take.
CardId BestOfTwo(const KoikoiSight& s, const KoikoiRules& rules, CardId card, CardId a, CardId b, int* worth) {
    CardId withA[2] = {card, a}, withB[2] = {card, b};
    int va = Worth(s, rules, s.me, withA, 2) + Worth1(s, rules, 1 - s.me, a) / 2;
    int vb = Worth(s, rules, s.me, withB, 2) + Worth1(s, rules, 1 - s.me, b) / 2;
    *worth = va >= vb ? va : vb;
    return va >= vb ? a : b;
}

// Whether some card still off both piles would raise the player's points: a combination one
// card short, or a counted one that grows with the next card of its kind.
bool OneShort(const KoikoiSight& s, const KoikoiRules& rules, int player) {
    Pile mine = PileOf(s, player);
    int now = CountKoikoiCombos(mine.held, rules).total;
    for (CardId c = 0; c < CardCount; c++) {
        if (s.place[c] == PilePlace(0) || s.place[c] == PilePlace(1)) continue;
        mine.held[c] = true;
        bool grows = CountKoikoiCombos(mine.held, rules).total > now;
        mine.held[c] = false;
        if (grows) return true;
    }
    return false;
}

}  // namespace

KoikoiPlay ChooseKoikoiPlay(const KoikoiSight& s, const KoikoiRules& rules) {
    KoikoiPlay best{-1, -1};
    int bestScore = 0;
    for (CardId card = 0; card < CardCount; card++) {
        if (s.place[card] != HandPlace(s.me)) continue;
        CardId field[3];
        int n = FieldCardsOfMonth(s.place, card, field);
        int score;
        CardId take = -1;
        if (n == 0) {
            // Laid on the field: the other player may take it if they hold or turn its month.
            int unknown = UnknownOfMonth(s, card);
            score = -Worth1(s, rules, 1 - s.me, card) * unknown / 3 - 1;
            // Keeping a card that pairs with another of the hand is worth a little.
            if (unknown == 0) score += 2;
        } else if (n == 2) {
            take = BestOfTwo(s, rules, card, field[0], field[1], &score);
        } else {
            CardId taken[4] = {card, field[0], n > 1 ? field[1] : -1, n > 2 ? field[2] : -1};
            score = Worth(s, rules, s.me, taken, n + 1);
            for (int i = 0; i < n; i++) score += Worth1(s, rules, 1 - s.me, field[i]) / 2;
        }
        if (best.card < 0 || score > bestScore) {
            best = KoikoiPlay{card, take};
            bestScore = score;
        }
    }
    return best;
}

CardId ChooseKoikoiTake(const KoikoiSight& s, const KoikoiRules& rules, CardId card, CardId first, CardId second) {
    int worth;
    return BestOfTwo(s, rules, card, first, second, &worth);
}

CardId ChooseKoikoiTurnedTake(const KoikoiMonth& m, const KoikoiRules& rules) {
    CardId field[3];
    if (KoikoiCandidates(m, m.turned, field) != 2) return -1;
    return ChooseKoikoiTake(KoikoiSightOf(m, m.turn, rules), rules, m.turned, field[0], field[1]);
}

bool ChooseKoikoiCall(const KoikoiSight& s, const KoikoiRules& rules) {
    int mine = s.handCount[s.me];
    if (mine < 3) return false;
    int points = CountKoikoiCombos(PileOf(s, s.me).held, rules).total;
    if (points >= 7) return false;
    if (s.monthIndex + 1 >= s.months && s.matchLead + points > 0) return false;
    if (OneShort(s, rules, 1 - s.me)) return false;
    return OneShort(s, rules, s.me);
}
