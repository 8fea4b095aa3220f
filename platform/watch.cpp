// The watcher of the windowing layer; none in the game.
#include "platform/watch.h"

const LayerWatcher* Watcher = nullptr;
