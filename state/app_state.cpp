// Definitions of the application's shared state.
#include "state/app_state.h"

char WindowTitle[64] = "花札";  // untranslated: start-up sets the title in the language in use
int ColourTarget = 0;

int CardScale = 0;
bool ScaledCards = false;
bool OpenHands = false;
bool ShowSoundWarnings = false;

int ScreenWidth = 1024, ScreenHeight = 768, BorderWidth = 1, BorderHeight = 1, CaptionHeight = 20;
int CharWidth = 8, LineHeight = 16, DialogFrameWidth = 4, DialogFrameHeight = 4;
int DoubleCharWidth = 16, IconWidth = 32, IconHeight = 32;

char SettingsPath[PathSize];
char HelpPath[PathSize];
char ProgramDirectory[PathSize];
char UserDataDirectory[PathSize];
char RecordsPath[PathSize];
char SavePath[PathSize];

bool TableClosed = false;

static Window* mainWindow = nullptr;
Window* MainWindow() { return mainWindow; }
void SetMainWindow(Window* w) { mainWindow = w; }
