// The participation dialog (参加宣言) and the participation step of the month's set-up.
#pragma once

// With more than two opponents chosen, the dialog shows the fee on offer with 行く, 下りる and,
// once only three players are left, 了解, and the opponents' fold decisions in their panels;
// afterwards every chosen opponent's balloon is hidden. With two the human plays at once.
void RunParticipation();
