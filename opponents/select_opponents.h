// The opponent choice SELECTAITE: two to four characters of the roster, in the order picked;
// for こいこい exactly one.
#pragma once

struct Window;

// Opens the choice over the owner. Confirmed with enough picks (MinimumOpponents) it replaces ChosenOpponent
// and ChosenCount and gives each panel its opponent's face; cancelled it changes nothing.
void SelectOpponents(Window* owner);

// The picks while the dialog is open, in picking order.
struct OpponentPicks {
    int opponent[4];
    int count;
};
// A click on character i: picked again it is unpicked and the later picks move up; a new one
// is appended unless four are picked. Returns +1 picked, -1 unpicked, 0 nothing happened.
int TogglePick(OpponentPicks* picks, int i);
// The one pick of こいこい: a click on the picked character unpicks it, any other takes its
// place. Returns +1 picked, -1 unpicked.
int PickOne(OpponentPicks* picks, int i);
// The prompt for that many picks, of two to four and of one.
const char* PickPrompt(int count);
const char* OnePickPrompt(int count);
// The fewest opponents of a match of the game: two, in こいこい one.
int MinimumOpponents(int game);
