// The windows of the table, created once at start-up and kept for the whole run: the main
// window, the player area, four opponent panels with a balloon and a face each, and a window
// for every card of the table, of the player area and of the two seated panels.
#pragma once
#include "cards/table_state.h"

struct Window;

enum : int { OpponentPanelCount = 4 };

extern Window* PlayerArea;
extern Window* OpponentPanel[OpponentPanelCount];
extern Window* SpeechBalloon[OpponentPanelCount];             // child of its panel
extern Window* PanelFace[OpponentPanelCount];                 // child of its panel
extern Window* TableCardWindow[CardCount];                    // by CardId, children of the main window
extern Window* PlayerCardWindow[CardListLimit];               // by PlayerCardList entry
extern Window* SeatCardWindow[ComputerCount][CardListLimit];  // by panel 0/1 and SeatCardList entry

// The ids of the seat card windows: 100 + entry in panel 0, 200 + entry in panel 1.
inline int SeatCardId(int panel, int entry) { return 100 * (panel + 1) + entry; }

// Works out the paths, the screen metrics and the card size, then creates every window in
// order, showing the main window with `show` (ShowMinimised: on the task bar). When one
// cannot be created, the main window is destroyed with everything made so far and the
// answer is false.
enum : int { ShowNormal = 1, ShowMinimised = 2 };
bool CreateWindowSet(int show);
