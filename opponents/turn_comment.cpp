// The remark after the human's play; about one play in three draws a remark.
#include "opponents/turn_comment.h"
#include "cards/random.h"
#include "characters/chat_lines.h"
#include "opponents/balloon.h"
#include "characters/roster.h"
#include "cards/month_state.h"

enum : int { SilentBelow = 66 };

void TurnComment() {
    if (HumanHandCount < 2) return;
    if (Random() % 100 < SilentBelow) return;
    int computer = Random() % 2;
    const LineTable& table = TurnCommentTable();
    ShowBalloon(computer, PickChatLine(table, TableOpponent[computer + 1]), BalloonTalkTurn);
}
