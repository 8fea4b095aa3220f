// Seating, dice and the dealer: the first two opponents still in sit at positions 1 and 2,
// everybody throws two dice, and the dealer is the best throw or last month's best scorer.
#include "rules/dealer.h"

#include <cstdio>
#include "app/app_state.h"
#include "cards/random.h"
#include "opponents/balloon.h"
#include "opponents/chat_lines.h"
#include "opponents/panels.h"
#include "opponents/roster.h"
#include "play/month_state.h"
#include "rules/participation.h"
#include "rules/dealer_dialog.h"

int DiceRoll[TablePositions][2];
int DiceSum[TablePositions];
int DiceRollCount = 0;

const char* const RoleText[3] = {"：親", "：胴ニ", "：びき"};

int RoleOf(int position) { return ((Dealer - position) % 3 + 3) % 3; }

static void throwDice(int position)
{
    DiceRoll[position][0] = Random() % 6;
    DiceRoll[position][1] = Random() % 6;
}

void SeatPlayers()
{
    TableOpponent[0] = -1;
    TableSeat[0] = 0;
    int p = 1;
    for (int k = 0; k < ChosenCount && k < MaxChosen && p < TablePositions; k++) {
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
    // Panels 0 and 1 now belong to positions 1 and 2.
    for (int p = 1; p < TablePositions; p++) {
        SetPanelFace(p - 1, NormalFace(TableOpponent[p]));
        SetPanelTitle(p - 1, OpponentName(TableOpponent[p]));
    }
    throwDice(1);
    throwDice(2);
    for (int k = 2; k < PanelCount; k++) ShowPanel(k, false);
}

int DealerByDice(int human, int first, int second)
{
    if (first <= human && second <= human) return 0;
    if (first > human && first > second) return 1;
    return 2;
}

int DealerByScores(int human, int first, int second)
{
    int best = 0, bestScore = human;
    if (first > bestScore) best = 1, bestScore = first;
    if (second > bestScore) best = 2;
    return best;
}

void FormatDiceAnnouncement(int position, char* text, size_t size)
{
    std::snprintf(text, size, "%1d，%1dで%2d%s", DiceRoll[position][0] + 1, DiceRoll[position][1] + 1,
                  DiceRoll[position][0] + DiceRoll[position][1] + 2,
                  ChatLine(DiceSuffixes, TableOpponent[position], 0));
}

static void announceRoll(int position)
{
    char text[64];
    FormatDiceAnnouncement(position, text, sizeof text);
    ShowBalloon(position - 1, text, 0);
}

void ChooseDealer()
{
    if (MonthIndex > 0 && MonthIndex <= MatchMonths && ChosenCount <= 2) {
        int last = MonthIndex - 1;
        Dealer = DealerByScores(MonthScore[TableSeat[0]][last], MonthScore[TableSeat[1]][last],
                                MonthScore[TableSeat[2]][last]);
        return;
    }
    announceRoll(1);
    announceRoll(2);
    ModalOpen = 1;
    RunDiceDialog();
    ModalOpen = 0;
    ShowBalloon(0, "", -1);
    ShowBalloon(1, "", -1);
    for (int p = 0; p < TablePositions; p++) DiceSum[p] = DiceRoll[p][0] + DiceRoll[p][1];
    Dealer = DealerByDice(DiceSum[0], DiceSum[1], DiceSum[2]);
}

void StartDiceRoll() { DiceRollCount = Random() % 10 + 20; }

void PaintDiceRoll()
{
    if (DiceRollCount > 0) throwDice(0);
}

bool DiceTick()
{
    if (DiceRollCount > 0) DiceRollCount--;
    return DiceRollCount <= 0;
}
