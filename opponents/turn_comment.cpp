// The remark after the human's play: praise for a leading human who played well, taunts for a
// human who is behind, small talk otherwise; about one play in three draws a remark.
#include "opponents/chat_lines.h"

#include "cards/random.h"
#include "opponents/balloon.h"
#include "opponents/roster.h"
#include "cards/month_state.h"
#include "rules/participation.h"

enum : int { PraiseGain = 15, SilentBelow = 66 };

// Equal totals count as the human being ahead.
static bool HumanAhead() {
    for (int k = 0; k < ChosenCount && k < MaxChosen; k++)
        if (MatchTotal[k + 1] > MatchTotal[0]) return false;
    return true;
}

const LineTable& TurnCommentTable() {
    if (HumanAhead()) return TurnGain > PraiseGain ? PraiseLines : SmallTalkLines;
    bool firstAhead = MatchTotal[1] > MatchTotal[0];
    return !firstAhead && TurnGain > 0 ? SmallTalkLines : TauntLines;
}

void TurnComment() {
    if (HumanHandCount < 2) return;
    if (Random() % 100 < SilentBelow) return;
    int computer = Random() % 2;
    const LineTable& table = TurnCommentTable();
    ShowBalloon(computer, PickChatLine(table, TableOpponent[computer + 1]), BalloonTalkTurn);
}
