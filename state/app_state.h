// What the program knows beside the game: the main window's caption, the start-up options, the
// screen and font metrics and the file paths; the game's own state is in cards/game_state.h.
#pragma once
#include "cards/game_state.h"

struct Window;

extern char WindowTitle[64];  // the main window's caption while a game is chosen
extern int ColourTarget;      // for the colour dialog: 0 the table, 1 the player area

// Start-up options from the command line.
extern int CardScale;  // tenths, 11 … 20, when ScaledCards
extern bool ScaledCards;
extern bool OpenHands;
extern bool ShowSoundWarnings;

// Screen and font metrics read at start-up and when the main window is created.
extern int ScreenWidth, ScreenHeight, BorderWidth, BorderHeight, CaptionHeight;
extern int CharWidth, LineHeight, DialogFrameWidth, DialogFrameHeight;
extern int DoubleCharWidth, IconWidth, IconHeight;
// They are read by table/screen_metrics.h.

// Where the program's files are: the settings file and the help file are named after the
// executable (the settings move to the user's config folder when the program's folder cannot
// be written); the pictures, sounds and the player's face are looked for in its directory.
inline constexpr int PathSize = 1536;
extern char SettingsPath[PathSize];
extern char HelpPath[PathSize];
extern char ProgramDirectory[PathSize];  // without a trailing '/'
// The player's own pictures are also looked for here ($XDG_DATA_HOME/hanafuda); empty when the
// user has no home.
extern char UserDataDirectory[PathSize];
// The player's records and the match left unfinished, beside the settings file; empty: none.
extern char RecordsPath[PathSize];
extern char SavePath[PathSize];

// The main window (the table), or null before it exists.
Window* MainWindow();
void SetMainWindow(Window* w);

// From the main window's destruction (ゲーム終了, the close box, a logout) until the next main
// window: a flow of the game that was waiting in a dialog or a sound when the table went
// stops there instead of playing on without it.
extern bool TableClosed;
