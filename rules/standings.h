// The final standings of a match: the seats by their totals, with the line that names the winner
// and the player's place.
#pragma once
#include <cstddef>
#include "cards/game_state.h"

struct Standing {
    int seat;   // match seat: 0 the player, k + 1 the k-th chosen opponent
    int total;  // MatchTotal
    int place;  // 1 + the seats with a higher total, so that a tie shares its place
};
// The seats of the match, highest total first (on a tie, in seat order). Returns how many.
int MatchStandings(Standing standings[MatchSeatLimit]);
// The match's last word before the question whether to play on: the winner (all who share the
// lead) and the place of the player, who is named playerName, then a line a seat with its
// place, name and total, e.g.
// "優勝は親戚の緑です。貴方は３人中２位でした。\n\n　１位　親戚の緑　　　 +120文\n…". Cut at `size`.
void FormatStandings(char* text, size_t size, const char* playerName);
