// After each play of the human: now and then one of the two computer players at the table
// remarks on how the human stands, in its balloon.
#pragma once

void TurnComment();
