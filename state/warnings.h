// The warnings the program's state gives the player (a records file that cannot be read,
// settings or records that cannot be saved). The views show them in a message box, over the
// table or above every window; until they are up, a warning goes to standard error.
#pragma once

enum WarningPlace { WarningOverTable, WarningAboveAll };
using WarningShower = void (*)(const char* text, const char* caption, WarningPlace place);
extern WarningShower ShowWarning;
