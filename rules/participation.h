// Who plays the month: the fold decisions of the computer players, the fee on offer and the
// human's choice to go on or sit the month out. The state lives in cards/month_state.h.
#pragma once
#include "cards/month_state.h"

// What one pass of fold decisions says, in order: each opponent who folds (with the line of
// its fold remark), then the first one still in, who says it goes on (with its line).
struct FoldPassRemark {
    int opponent;  // chosen opponent k (its panel)
    bool folds;    // a fold remark, else a take-part remark
    int line;      // 0 … 2
};
struct FoldPassResult {
    FoldPassRemark remark[MaxChosen];
    int count = 0;
    int onlyConfirm = 0;  // 1: at most two opponents are left, the human plays and can only confirm
};

// The start of a month: every chosen opponent takes part, nobody has paid a fee.
void ResetParticipation();
// One pass of fold decisions by the computer players: one or two random attempts, each
// making a still-playing opponent fold at the fee on offer, then the first one still in says
// it goes on. With at most two opponents left the human plays and can only confirm.
FoldPassResult FoldPass();
// The participation dialog's steps: opening it offers the fee 12 and runs a pass; 行く raises
// the fee by 12 and runs another; 下りる makes the human sit the month out at the fee on offer.
FoldPassResult OpenParticipation();
FoldPassResult ParticipationGoOn();
void ParticipationFold();
// Whether the month asks the human at all: only with more than two opponents chosen; with two
// the human plays without asking.
bool ParticipationAsked();
