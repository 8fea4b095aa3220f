// The settlement of a month: combinations and card points into month scores, the fold fees
// paid out to the month's best, the running totals and the reset at the start of a match.
#include "rules/settlement.h"

#include "rules/field_class.h"
#include "rules/hand_combinations.h"
#include "rules/made_combinations.h"
#include "characters/roster.h"
#include "rules/participation.h"

enum : int { BakappanaRows = 11 };

static int SeatOf(int position) {
    int s = TableSeat[position];
    return s >= 0 && s < MatchSeatLimit ? s : 0;
}

// Table position p is paid v: its seat gains 2v and each of the other two pays v, so the
// three at the table always sum to zero.
static void Pay(int position, int value) {
    for (int p = 0; p < TablePositions; p++) MonthScore[SeatOf(p)][MonthIndex] += p == position ? 2 * value : -value;
}

static void PayCombinations(const ComboRow* table, int count[TablePositions][ComboRows], int rows, int multiplier) {
    for (int p = 0; p < TablePositions; p++)
        for (int r = 0; r < rows; r++)
            if (count[p][r] > 0) Pay(p, table[r].value * count[p][r] * multiplier);
}

// The fees of the seats that sat out form a pool for the month's top scorers among those who
// played; a remainder of the division is dropped. A seat that sat out scores its fee.
static void DistributeFoldFees() {
    int n = MatchSeats();
    int pool = 0;
    int best = MonthScore[0][MonthIndex];
    for (int s = 0; s < n; s++) {
        pool -= FoldFee[s];
        if (MonthScore[s][MonthIndex] > best) best = MonthScore[s][MonthIndex];
    }
    int top = 0;
    for (int s = 0; s < n; s++)
        if (FoldFee[s] >= 0 && MonthScore[s][MonthIndex] == best) top++;
    int share = top > 0 ? pool / top : 0;
    for (int s = 0; s < n; s++) {
        if (FoldFee[s] != 0) MonthScore[s][MonthIndex] = FoldFee[s];
        else if (MonthScore[s][MonthIndex] == best) MonthScore[s][MonthIndex] += share;
    }
}

// 八八: hand combinations always; then card points against 88 each, or, when a made
// combination ended the month, the made combinations instead. Everything × the field class.
static void SettleHachiHachi() {
    int m = FieldClassMultiplier();
    PayCombinations(HandComboTable, HandComboCount, ComboRows, m);
    if (!MonthEnded) {
        for (int p = 0; p < TablePositions; p++)
            MonthScore[SeatOf(p)][MonthIndex] += (PilePoints(p, GameHachiHachi) - HachiHachiAverage) * m;
    } else {
        PayCombinations(MadeComboTable(GameHachiHachi), MadeComboCount, ComboRows, m);
    }
}

// 馬鹿っ花: the made combinations counted on the piles, フケ役 for a pile of 20 points or less
// once the month is played out, and card points against 80 each.
static void SettleBakappana() {
    EvaluateBakappanaCombinations();
    int points[TablePositions];
    for (int p = 0; p < TablePositions; p++) points[p] = PilePoints(p, GameBakappana);
    if (HumanHandCount == 0 && GameMode >= ModeDealing)
        for (int p = 0; p < TablePositions; p++)
            if (PileHoldsFuke(points[p])) MadeComboCount[p][BakaFuke] = 1;
    for (int p = 0; p < TablePositions; p++) points[p] -= BakappanaAverage;
    PayCombinations(MadeComboTable(GameBakappana), MadeComboCount, BakappanaRows, 1);
    for (int p = 0; p < TablePositions; p++) MonthScore[SeatOf(p)][MonthIndex] += points[p];
}

void SettleMonth() {
    if (MonthIndex < 0 || MonthIndex >= MatchMonths) return;
    for (int s = 0; s < MatchSeats(); s++) MonthScore[s][MonthIndex] = 0;
    if (CurrentGame == GameBakappana) SettleBakappana();
    else SettleHachiHachi();
    DistributeFoldFees();
}

void ComputeMatchTotals(int lastMonth) {
    if (lastMonth >= MatchMonths) lastMonth = MatchMonths - 1;
    for (int s = 0; s < MatchSeatLimit; s++) {
        MatchTotal[s] = 0;
        for (int m = 0; m <= lastMonth; m++) MatchTotal[s] += MonthScore[s][m];
    }
}

void ResetMatch() {
    MonthIndex = 0;
    FieldClass = 0;
    CarriedClass = 0;
    CurrentFoldFee = 0;
    for (int s = 0; s < MatchSeatLimit; s++) {
        MatchTotal[s] = 0;
        for (int m = 0; m < MatchMonths; m++) MonthScore[s][m] = 0;
    }
    // Until a month seats its players, the first two opponents of this match hold positions 1
    // and 2, so a match the human sits out from start to end takes its leave with one of its
    // own players and not with one left over from an earlier match.
    for (int p = 1; p < TablePositions; p++) {
        int k = p - 1 < ChosenCount ? p - 1 : 0;
        if (ChosenOpponent[k] < 0 || ChosenOpponent[k] >= RosterSize) continue;
        TableOpponent[p] = ChosenOpponent[k];
        TableSeat[p] = k + 1;
    }
}
