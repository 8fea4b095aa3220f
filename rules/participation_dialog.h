// The participation dialog (参加宣言).
#pragma once

// Shows the fee on offer with 行く, 下りる and, once only three players are left, 了解; runs
// OpenParticipation at its start, ParticipationGoOn and ParticipationFold on its buttons.
void RunParticipationDialog();
