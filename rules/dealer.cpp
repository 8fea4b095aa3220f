// Seating, dice and the dealer: the first two opponents still in sit at positions 1 and 2,
// everybody throws two dice, and the dealer is the best throw or last month's best scorer.
#include "rules/dealer.h"
#include "platform/translate.h"

#include <cstdio>
#include "cards/random.h"
#include "characters/chat_lines.h"

const char* const RoleText[3] = {N_("：親"), N_("：胴ニ"), N_("：びき")};

int RoleOf(int position) { return ((Dealer - position) % 3 + 3) % 3; }

static void ThrowDice(int position) {
    DiceRoll[position][0] = Random() % 6;
    DiceRoll[position][1] = Random() % 6;
}

void SeatPlayers() {
    TableOpponent[0] = -1;
    TableSeat[0] = 0;
    int p = 1;
    for (int k = 0; k < ChosenInMatch() && p < TablePositions; k++) {
        if (!TakesPart[k]) continue;
        TableOpponent[p] = ChosenOpponent[k];
        TableSeat[p] = k + 1;
        p++;
    }
    // Fewer than two players still in cannot happen after the participation step; an empty
    // seat keeps the last character so that nothing indexes outside the roster.
    for (; p < TablePositions; p++) {
        TableOpponent[p] = TableOpponent[p - 1] >= 0 ? TableOpponent[p - 1] : 0;
        TableSeat[p] = TableSeat[p - 1];
    }
    ThrowDice(1);
    ThrowDice(2);
}

int DealerByDice(int human, int first, int second) {
    if (first <= human && second <= human) return 0;
    if (first > human && first > second) return 1;
    return 2;
}

int DealerByScores(int human, int first, int second) {
    int best = 0, bestScore = human;
    if (first > bestScore) best = 1, bestScore = first;
    if (second > bestScore) best = 2;
    return best;
}

void FormatDiceAnnouncement(int position, char* text, size_t size) {
    std::snprintf(text, size, Tr("%1d，%1dで%2d%s"), DiceRoll[position][0] + 1, DiceRoll[position][1] + 1,
                  DiceRoll[position][0] + DiceRoll[position][1] + 2,
                  ChatLine(DiceSuffixes, TableOpponent[position], 0));
}

bool DealerByLastMonth() { return MonthIndex > 0 && MonthIndex <= MatchMonths && ChosenCount <= 2; }

void ChooseDealerByScores() {
    int last = MonthIndex - 1;
    if (last < 0 || last >= MatchMonths) return;
    Dealer =
        DealerByScores(MonthScore[TableSeat[0]][last], MonthScore[TableSeat[1]][last], MonthScore[TableSeat[2]][last]);
}

void ChooseDealerByDice() {
    for (int p = 0; p < TablePositions; p++) DiceSum[p] = DiceRoll[p][0] + DiceRoll[p][1];
    Dealer = DealerByDice(DiceSum[0], DiceSum[1], DiceSum[2]);
}

void StartDiceRoll() { DiceRollCount = Random() % 10 + 20; }

void PaintDiceRoll() {
    if (DiceRollCount > 0) ThrowDice(0);
}

bool DiceTick() {
    if (DiceRollCount > 0) DiceRollCount--;
    return DiceRollCount <= 0;
}
