// The participation step: computer players fold at random until three players are left, the
// human may go on at a rising fee or sit the month out.
#include "rules/participation.h"

#include "cards/random.h"

void ResetParticipation() {
    for (int k = 0; k < MaxChosen; k++) TakesPart[k] = 1;
    for (int s = 0; s < MatchSeatLimit; s++) FoldFee[s] = 0;
    OpponentsIn = ChosenInMatch();
}

static void AddRemark(FoldPassResult& result, int opponent, bool folds, int line) {
    if (result.count < MaxChosen) result.remark[result.count++] = FoldPassRemark{opponent, folds, line};
}

// An attempt that hits an opponent who has already folded is lost, so a pass makes one or two
// of them fold at most.
FoldPassResult FoldPass() {
    FoldPassResult result;
    int n = Random() % 2;
    while (OpponentsIn > 2 && n >= 0 && ChosenInMatch() > 0) {
        int i = Random() % ChosenInMatch();
        if (TakesPart[i]) {
            TakesPart[i] = 0;
            int s = Random();
            AddRemark(result, i, true, s % 3);
            OpponentsIn--;
            FoldFee[i + 1] = -CurrentFoldFee;
        }
        n--;
    }
    for (int k = 0; k < ChosenInMatch(); k++) {
        int s = Random();
        if (!TakesPart[k]) continue;
        AddRemark(result, k, false, s % 3);
        break;
    }
    if (OpponentsIn > 2) return result;
    HumanPlays = 1;
    result.onlyConfirm = 1;
    return result;
}

FoldPassResult OpenParticipation() {
    CurrentFoldFee = FoldFeeStep;
    return FoldPass();
}

FoldPassResult ParticipationGoOn() {
    HumanPlays = 1;
    CurrentFoldFee += FoldFeeStep;
    return FoldPass();
}

void ParticipationFold() {
    HumanPlays = 0;
    FoldFee[0] = -CurrentFoldFee;
}

bool ParticipationAsked() { return ChosenInMatch() > 2; }
