// The search of the strong computer players. A month is played out on bit sets of cards: one
// per hand, the field and each pile, with the unseen cards dealt at random to the other hands
// and the stock. Every player of a played-out month plays the greedy rule below (take the most
// points, or lay down the fewest), and now and then a card at random.
#include "characters/strong_choice.h"

#include <time.h>

#include "cards/card_sets.h"
#include "cards/game_state.h"
#include "cards/table_state.h"

int CharacterStrength[RosterSize];
DecisionTimes SearchTimes;

void SetEveryCharacterStrength(int strength) {
    for (int& s : CharacterStrength) s = strength == StrengthStrong ? StrengthStrong : StrengthStandard;
}

namespace {

using Cards = uint64_t;
constexpr int MaxHand = 7;

constexpr Cards Bit(int c) { return Cards(1) << c; }
constexpr Cards MonthCards(int card) { return Cards(0xF) << (card / 4 * 4); }
int Count(Cards s) { return __builtin_popcountll(s); }
int Lowest(Cards s) { return __builtin_ctzll(s); }

Cards SetCards(const CardSet& set) {
    Cards s = 0;
    for (int i = 0; i < set.count; i++) s |= Bit(set.cards[i]);
    return s;
}
Cards PointCards(int points) {
    Cards s = 0;
    for (int c = 0; c < CardCount; c++)
        if (CardPoints[c] == points) s |= Bit(c);
    return s;
}

struct Masks {
    Cards akatan, aotan, inoshikacho, fourBright, matsuKiriSusuki, rain;
    Cards p20, p10, p5, p0;
};
const Masks& M() {
    static const Masks m = {SetCards(AkatanSet), SetCards(AotanSet), SetCards(InoshikachoSet),
                            SetCards(FourBrightSet), SetCards(MatsuKiriSusukiSet), SetCards(RainSet),
                            PointCards(20), PointCards(10), PointCards(5), PointCards(0)};
    return m;
}

int Points(Cards s) {
    const Masks& m = M();
    return 20 * Count(s & m.p20) + 10 * Count(s & m.p10) + 5 * Count(s & m.p5);
}
bool All(Cards pile, Cards set) { return (pile & set) == set; }

// 八八: what the made combinations of a pile are worth (0 when it holds none); a 0-point card
// counts 1 towards 二八.
int HachiHachiCombos(Cards pile) {
    const Masks& m = M();
    int v = 0;
    if (All(pile, m.akatan)) v += 35;
    if (All(pile, m.aotan)) v += 35;
    if (All(pile, m.inoshikacho)) v += 35;
    if (All(pile, m.fourBright)) v += (pile & Bit(RainBrightCard)) ? 75 : 50;
    if (Count(pile & m.p5 & ~Bit(RainRibbonCard)) >= 7) v += 50;
    static const int Plain[4] = {50, 60, 75, 100};
    int chaff = Count(pile & m.p0);
    if (chaff >= 16 && chaff <= 19) v += Plain[chaff - 16];
    if (Points(pile) + chaff > 168) v += 50;
    return v;
}
int HachiHachiPoints(Cards pile) { return Points(pile) + Count(pile & M().p0); }

// 馬鹿っ花: the made combinations of a played-out pile with フケ役.
int BakappanaCombos(Cards pile) {
    const Masks& m = M();
    int v = 0;
    if (All(pile, m.fourBright)) v += (pile & Bit(RainBrightCard)) ? 60 : 40;
    else if (All(pile, m.matsuKiriSusuki)) v += 20;
    if (All(pile, m.akatan)) v += 20;
    if (All(pile, m.aotan)) v += 20;
    if (All(pile, m.rain)) v += 20;
    int r = Count(pile & m.p5), t = Count(pile & m.p10), z = Count(pile & m.p0);
    if (r > 6) v += 10 * (r - 5);
    if (t > 6) v += 10 * (t - 5);
    if (z > 11) v += 10 * (z - 10);
    if (Points(pile) - 80 <= -60) v += 80;
    return v;
}

using Rng = SearchRng;

// One month being played out.
struct Sim {
    int game;
    Cards hand[3], field, pile[3];
    int stock[CardCount];
    int stockLeft, stockNext;
    int ender = -1, enderValue = 0;  // 八八: who ended the month by a combination, and its worth

    // A card laid down by position p takes its month's field cards: the one there is, `choice`
    // (or else the one of more points) of two, or all three.
    void Lay(int p, int card, int choice) {
        Cards cand = field & MonthCards(card);
        int n = Count(cand);
        if (n == 0) {
            field |= Bit(card);
            return;
        }
        if (n == 2) cand = Bit(choice >= 0 && (cand & Bit(choice)) ? choice : Lowest(cand));
        field &= ~cand;
        pile[p] |= cand | Bit(card);
    }
    void TurnUp(int p) {
        if (stockNext < stockLeft) Lay(p, stock[stockNext++], -1);
    }
    // After p's play: in 八八 a combination in its pile ends the month.
    bool Ends(int p) {
        if (game == GameBakappana) return false;
        int v = HachiHachiCombos(pile[p]);
        if (v == 0) return false;
        ender = p;
        enderValue = v;
        return true;
    }
};

// What laying down `card` gains now: the points it takes, or minus its points when it takes
// nothing.
int Gain(const Sim& s, int card) {
    Cards cand = s.field & MonthCards(card);
    int n = Count(cand);
    if (n == 0) return -CardPoints[card];
    if (n == 2) cand = Bit(Lowest(cand));
    return CardPoints[card] + Points(cand) + 1;
}

int GreedyCard(const Sim& s, int p) {
    int best = -1, bestGain = 0;
    for (Cards h = s.hand[p]; h; h &= h - 1) {
        int c = Lowest(h);
        int g = Gain(s, c);
        if (best < 0 || g > bestGain) {
            best = c;
            bestGain = g;
        }
    }
    return best;
}

int Next(int p) { return (p + 2) % 3; }

int RandomCard(Cards h, Rng& rng) {
    int k = rng.Below(Count(h));
    while (k-- > 0) h &= h - 1;
    return Lowest(h);
}

// A player of a played-out month lays down a card at random this often in a hundred, so that the
// deals are played out less alike than the greedy rule alone would.
constexpr int RandomPlayPercent = 15;

// The rest of the month from position p's turn, every player greedy but now and then.
void PlayOut(Sim& s, int p, Rng& rng) {
    while (s.hand[p]) {
        int c = rng.Below(100) < RandomPlayPercent ? RandomCard(s.hand[p], rng) : GreedyCard(s, p);
        s.hand[p] &= ~Bit(c);
        s.Lay(p, c, -1);
        s.TurnUp(p);
        if (s.Ends(p)) return;
        p = Next(p);
    }
}

// The month's scores of the three table positions, as the settlement shares them: a value paid
// to a player counts twice for it and once against each other player.
void Scores(const Sim& s, int dealer, int score[3]) {
    auto pay = [score](int to, int v) {
        for (int p = 0; p < 3; p++) score[p] += p == to ? 2 * v : -v;
    };
    for (int p = 0; p < 3; p++) score[p] = 0;
    if (s.game == GameBakappana) {
        for (int p = 0; p < 3; p++) {
            score[p] += Points(s.pile[p]) - 80;
            pay(p, BakappanaCombos(s.pile[p]));
        }
        return;
    }
    if (s.ender >= 0) return pay(s.ender, s.enderValue);
    for (int p = 0; p < 3; p++) score[p] = HachiHachiPoints(s.pile[p]) - 88;
    if (score[0] == 0 && score[1] == 0 && score[2] == 0) pay(dealer, 50);
}

// What the month brings `self`.
int Result(const Sim& s, int self, int dealer) {
    int score[3];
    Scores(s, dealer, score);
    return score[self];
}

// The month as the view shows it, with nothing dealt yet of what is unseen.
struct Start {
    Sim known{};
    int unseen[CardCount];
    int unseenCount = 0;
    int turned = -1;
};
Start FromView(const TableView& v) {
    Start st;
    st.known.game = v.game;
    for (int c = 0; c < CardCount; c++) {
        int place = v.place[c];
        if (place == ViewUnseen) st.unseen[st.unseenCount++] = c;
        else if (place >= PlaceHand0 && place <= PlaceHand2) st.known.hand[place - PlaceHand0] |= Bit(c);
        else if (place == PlaceField) st.known.field |= Bit(c);
        else if (place == PlaceTurned) st.turned = c;
        else if (place >= PlacePile0 && place <= PlacePile2) st.known.pile[place - PlacePile0] |= Bit(c);
    }
    return st;
}

// A deal of the unseen cards: the other hands get as many as they hold, the stock the rest.
void Deal(const Start& st, const TableView& v, Rng& rng, Sim* s) {
    *s = st.known;
    int cards[CardCount];
    int n = st.unseenCount;
    for (int i = 0; i < n; i++) cards[i] = st.unseen[i];
    for (int i = n - 1; i > 0; i--) {
        int j = rng.Below(i + 1);
        int t = cards[i];
        cards[i] = cards[j];
        cards[j] = t;
    }
    int k = 0;
    for (int p = 0; p < 3; p++) {
        if (p == v.self) continue;
        for (int i = 0; i < v.handLeft[p] && k < n; i++) s->hand[p] |= Bit(cards[k++]);
    }
    s->stockLeft = 0;
    s->stockNext = 0;
    while (k < n) s->stock[s->stockLeft++] = cards[k++];
}

// Tries each of n plays on the same `deals` deals of the unseen cards: `play(s, i)` makes play i
// on a copy of the deal, the month is played out from there, and total[i] adds what it brought.
// Every play of a deal meets the same random plays in the rest of the month.
template <class Play>
void TryOnDeals(const Start& st, const TableView& v, uint32_t seed, int deals, int n, long long* total, Play play) {
    Rng rng(seed);
    Sim dealt, s;
    for (int d = 0; d < deals; d++) {
        Deal(st, v, rng, &dealt);
        Rng month = rng;
        rng.Next();
        for (int i = 0; i < n; i++) {
            Rng r = month;
            s = dealt;
            play(s, i);
            if (!s.Ends(v.self)) PlayOut(s, Next(v.self), r);
            total[i] += Result(s, v.self, v.dealer);
        }
    }
}

// The processor time of a search, for its measurement only: nothing the game does depends on it.
uint64_t CpuMicros() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return uint64_t(t.tv_sec) * 1000000u + uint64_t(t.tv_nsec) / 1000u;
}

}  // namespace

SearchTimer::SearchTimer() : start(CpuMicros()) {}
SearchTimer::~SearchTimer() {
    SearchTimes.micros[SearchTimes.count % DecisionTimeLimit] = uint32_t(CpuMicros() - start);
    SearchTimes.count++;
}

StrongPlay SearchPlay(const TableView& view, uint32_t seed, int deals) {
    SearchTimer timer;
    StrongPlay best;
    int self = view.self;
    if (self < 0 || self > 2) return best;
    Start st = FromView(view);
    // The plays: each hand card, and a hand card with two field cards of different points once
    // for each.
    struct Option {
        int card, take;
    } options[2 * MaxHand + 2];
    int n = 0;
    for (Cards h = st.known.hand[self]; h && n < 2 * MaxHand; h &= h - 1) {
        int c = Lowest(h);
        Cards cand = st.known.field & MonthCards(c);
        if (Count(cand) == 2) {
            int a = Lowest(cand), b = Lowest(cand & (cand - 1));
            options[n++] = {c, a};
            if (CardPoints[a] != CardPoints[b]) options[n++] = {c, b};
        } else {
            options[n++] = {c, -1};
        }
    }
    if (n == 0) return best;
    long long total[2 * MaxHand + 2] = {};
    if (n > 1) {
        TryOnDeals(st, view, seed, deals, n, total, [&](Sim& s, int i) {
            s.hand[self] &= ~Bit(options[i].card);
            s.Lay(self, options[i].card, options[i].take);
            s.TurnUp(self);
        });
    }
    int b = 0;
    for (int i = 1; i < n; i++)
        if (total[i] > total[b]) b = i;
    best.card = options[b].card;
    Cards cand = st.known.field & MonthCards(best.card);
    if (Count(cand) == 2) best.take = options[b].take;
    return best;
}

int SearchTurnedTake(const TableView& view, int first, int second, uint32_t seed, int deals) {
    SearchTimer timer;
    int self = view.self;
    if (self < 0 || self > 2) return first;
    Start st = FromView(view);
    if (st.turned < 0) return first;
    long long total[2] = {0, 0};
    const int choice[2] = {first, second};
    TryOnDeals(st, view, seed, deals, 2, total, [&](Sim& s, int i) { s.Lay(self, st.turned, choice[i]); });
    return total[1] > total[0] ? second : first;
}
