// Definitions of the game's shared state above the month.
#include "cards/game_state.h"

int GameMode = ModeTitle;
int ModalOpen = 0;
int CurrentGame = GameNone;

int CardWidth = 40;
int CardHeight = 62;

int ChosenOpponent[MaxChosen] = {0, 1, 2, 3};
int ChosenCount = 0;

int MonthIndex = 0;
int MonthScore[MatchSeatLimit][MatchMonths];
int MatchTotal[MatchSeatLimit];
