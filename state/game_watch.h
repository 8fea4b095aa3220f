// Lets a tool (the script runner) follow what the game shows beyond windows and dialogs:
// speech balloons and sounds. Nobody watches in the game itself.
#pragma once

struct GameWatcher {
    void (*balloonShown)(int panel, int time, const char* text) = nullptr;  // time ≥ 0
    void (*balloonHidden)(int panel) = nullptr;
    void (*soundPlayed)(int event) = nullptr;
    void (*glideEnded)(int card) = nullptr;  // a table card has glided to its place
};
extern const GameWatcher* GameWatch;
// A seed for the random generator instead of the tick count (the script runner's `seed N`).
extern bool SeedGiven;
extern unsigned SeedValue;
