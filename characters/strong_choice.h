// The strong computer players' choice (相手の強さ 強い): each possible play is tried on many
// deals of the cards the player cannot see, every deal consistent with its view, and the rest of
// the month is played out on each; the play with the best mean result for the player is chosen.
// The search works on a TableView alone and draws from its own generator, seeded by the caller.
#pragma once
#include <cstdint>

#include "characters/roster.h"
#include "characters/visible_table.h"

enum : int { StrengthStandard = 0, StrengthStrong = 1 };
// Per character (OpponentId): StrengthStrong when it chooses by the search. The settings give
// every character the same; a tool may make a single character strong.
extern int CharacterStrength[RosterSize];
// Every character takes `strength`.
void SetEveryCharacterStrength(int strength);

// The searches' generator (xorshift), seeded from a search seed.
struct SearchRng {
    uint64_t s;
    explicit SearchRng(uint32_t seed) : s((uint64_t(seed) << 1 | 1) * 0x9E3779B97F4A7C15ull) {}
    uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return uint32_t(s >> 32);
    }
    int Below(int n) { return int((uint64_t(Next()) * uint64_t(n)) >> 32); }
};

// How many deals of the unseen cards each play is tried on.
enum : int { SearchDeals = 600 };

struct StrongPlay {
    int card = -1;  // the hand card to play, -1 when the hand is empty
    int take = -1;  // of two field cards of its month with different points, the one it takes
};
// The hand card the view's player plays, and which field card it takes when it has a choice.
StrongPlay SearchPlay(const TableView& view, uint32_t seed, int deals = SearchDeals);
// Which of the two field cards `first` < `second` the card turned up (the view's PlaceTurned
// card) takes, once the player's hand card of this turn has been played.
int SearchTurnedTake(const TableView& view, int first, int second, uint32_t seed, int deals = SearchDeals);

// The time the searches took, in microseconds, for the tool that measures them: the latest
// DecisionTimeLimit decisions.
enum : int { DecisionTimeLimit = 4096 };
struct DecisionTimes {
    uint32_t micros[DecisionTimeLimit];
    int count;  // decisions recorded; the array holds the latest DecisionTimeLimit of them
};
extern DecisionTimes SearchTimes;
// Records the processor time from its making to its end as one decision.
struct SearchTimer {
    uint64_t start;
    SearchTimer();
    ~SearchTimer();
};
