// The dealer dice dialog (親決め・賽振り).
#pragma once

// The human throws two dice: StartDiceRoll at its start, PaintDiceRoll at each paint,
// DiceTick at each tick of its timer after 賽振り, and 了解 once the dice have stopped.
void RunDiceDialog();
