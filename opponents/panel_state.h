// What each opponent panel keeps: the face it shows and its speech balloon.
#pragma once
#include "table/panel_geometry.h"
#include "platform/geometry.h"

struct Window;

enum : int { BalloonTextSize = 128 };  // 127 bytes and the terminator
struct PanelRecord {
    int face = 0;  // face index: OpponentId, + 8 talking, + 16 losing
    char balloonText[BalloonTextSize] = {};
    Rect balloon;      // where the balloon was last put, panel client coordinates
    int talking = 0;   // 1 while the balloon's timer runs
    int talkLeft = 0;  // timer ticks left before the balloon closes
};
extern PanelRecord Panels[PanelCount];

// The panel a panel, balloon or face window belongs to, or -1.
int PanelOfWindow(Window* w);
// The character a panel shows: the computer player of table position k + 1 for panels 0 and 1
// once the month's players are seated, else the k-th chosen opponent; -1 when there is none.
int PanelOpponent(int panel);

// One tick of panel k's balloon timer: the face talks, and the balloon closes at the end.
void BalloonTick(int panel);
