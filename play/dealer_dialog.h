// The dealer dice dialog (親決め・賽振り) and the choice of the dealer at the month's set-up.
#pragma once

// The dealer of the month: by last month's scores when they decide, else by dice. The two
// computer players announce their throws in their balloons, the human throws two dice in the
// dialog (StartDiceRoll at its start, PaintDiceRoll at each paint, DiceTick at each tick of its
// timer after 賽振り, and 了解 once the dice have stopped), and the balloons are hidden again.
void ChooseDealer();
