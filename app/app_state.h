// The application's shared state: the stage of the program, the modal flag, the main window's
// caption, the start-up options, the file paths and the card size.
#pragma once

struct Window;

// GameMode values.
enum : int {
    ModeTitle = -1,      // title screen; no game chosen since the start
    ModeIdle = 0,        // a game is chosen, no month in progress
    ModeDealing = 1,     // a month is being set up
    ModeSeated = 2,      // participation decided; computer hands and dealer being settled
    ModePlaying = 3,     // the human may play a hand card
    ModeStockEmpty = 4,  // the last stock card is turned (also a month the human sits out)
    ModeMatchOver = 5,   // the match-end ceremony
};
extern int GameMode;
extern int ModalOpen;            // 1 while one of the program's modal dialogs is open
extern char WindowTitle[64];     // the main window's caption while a game is chosen
extern int CurrentGame;          // 0 none, 1 八八, 2 馬鹿っ花
extern int ColourTarget;         // for the colour dialog: 0 the table, 1 the player area
enum : int { GameNone = 0, GameHachiHachi = 1, GameBakappana = 2 };

// Start-up options from the command line.
extern int CardScale;            // tenths, 11 … 20, when ScaledCards
extern bool ScaledCards;
extern bool OpenHands;
extern bool ShowSoundWarnings;

// Card size for the whole run: 40 × 62, or scaled by CardScale.
extern int CardWidth;
extern int CardHeight;

// Screen and font metrics read at start-up and when the main window is created.
extern int ScreenWidth, ScreenHeight, BorderWidth, BorderHeight, CaptionHeight;
extern int CharWidth, LineHeight, DialogFrameWidth, DialogFrameHeight;
extern int DoubleCharWidth, IconWidth, IconHeight;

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

// The main window (the table), or null before it exists.
Window* MainWindow();
void SetMainWindow(Window* w);
