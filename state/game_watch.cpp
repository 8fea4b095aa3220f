// The game's watcher and seed override; none in the game.
#include "state/game_watch.h"

const GameWatcher* GameWatch = nullptr;
bool SeedGiven = false;
unsigned SeedValue = 0;
