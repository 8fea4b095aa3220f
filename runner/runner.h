// The runner's state between the program's waits for input.
#pragma once
#include <string>
#include <vector>

#include "runner/script.h"

// The default user of `auto`.
struct AutoUser {
    bool active = false;
    bool fold = false;  // `auto fold`: 下りる in the participation dialog
    bool dump = false;  // a dump before each action
    std::string shotsDirectory;
    int shotNumber = 0;
    int untilMonth = 0;  // `until M [DIALOG]`: stops in month M (1 … 12), at DIALOG if given
    std::string untilDialog;
    int untilHand = -1;  // `until M hand N`: stops when the human may play with N cards left in hand
};
extern AutoUser Auto;

// Runs one script line (the program waits for input).
void RunLine(const ScriptLine& line);
// One action of the default user; false when the match is over (or a choice the default user
// never makes is asked for), so the script goes on.
bool AutoStep();
// Prints the state dump.
void DumpState();

// Input as a user gives it.
void ClickWindow(Window* w, bool twice = false);
void PressKey(unsigned key, bool shift = false, bool alt = false);
