// The participation step: computer players fold at random until three players are left, the
// human may go on at a rising fee or sit the month out.
#include "rules/participation.h"

#include "app/app_state.h"
#include "cards/random.h"
#include "opponents/balloon.h"
#include "opponents/chat_lines.h"
#include "opponents/panels.h"
#include "rules/participation_dialog.h"

static int chosen() { return ChosenCount < 0 ? 0 : ChosenCount > MaxChosen ? MaxChosen : ChosenCount; }

void ResetParticipation()
{
    for (int k = 0; k < MaxChosen; k++) TakesPart[k] = 1;
    for (int s = 0; s < MatchSeatLimit; s++) FoldFee[s] = 0;
    OpponentsIn = chosen();
}

static void say(int panel, const LineTable& table, int line)
{
    ShowBalloon(panel, "", -1);
    ShowBalloon(panel, ChatLine(table, ChosenOpponent[panel], line), 0);
}

// An attempt that hits an opponent who has already folded is lost, so a pass makes one or two
// of them fold at most.
int FoldPass()
{
    int n = Random() % 2;
    while (OpponentsIn > 2 && n >= 0 && chosen() > 0) {
        int i = Random() % chosen();
        if (TakesPart[i]) {
            TakesPart[i] = 0;
            int s = Random();
            SetPanelFace(i, LosingFace(ChosenOpponent[i]));
            RepaintPanel(i);
            say(i, FoldRemarks, s % 3);
            OpponentsIn--;
            FoldFee[i + 1] = -CurrentFoldFee;
        }
        n--;
    }
    for (int k = 0; k < chosen(); k++) {
        int s = Random();
        if (!TakesPart[k]) continue;
        say(k, TakePartRemarks, s % 3);
        break;
    }
    if (OpponentsIn > 2) return 0;
    HumanPlays = 1;
    return 1;
}

int OpenParticipation()
{
    CurrentFoldFee = FoldFeeStep;
    return FoldPass();
}

int ParticipationGoOn()
{
    HumanPlays = 1;
    CurrentFoldFee += FoldFeeStep;
    return FoldPass();
}

void ParticipationFold()
{
    HumanPlays = 0;
    FoldFee[0] = -CurrentFoldFee;
}

void RunParticipation()
{
    HumanPlays = 1;
    if (chosen() <= 2) return;
    ModalOpen = 1;
    RunParticipationDialog();
    ModalOpen = 0;
    for (int k = 0; k < chosen(); k++) ShowBalloon(k, "", -1);
}
