// The settings kept in the INI file: the values in memory, the readers that turn texts into
// numbers and window rectangles, and the reading at start-up and writing at exit.
#pragma once
#include <cstdint>
#include "platform/geometry.h"
#include "platform/translate.h"

inline constexpr const char* SettingsSection = "HANAFUDA_8B";

inline constexpr int PlayerNameSize = 11;  // 10 bytes and the terminator
extern char PlayerName[PlayerNameSize];
// The name a player has until they register one ("you").
inline constexpr const char* DefaultPlayerName = N_("貴方");
// The player's name as the table shows it: the default one in the language in use.
const char* ShownPlayerName();
// The language chosen in 設定 → 言語: "" for the desktop's, "ja", or a catalogue's language.
inline constexpr int LanguageSettingSize = 16;
extern char LanguageSetting[LanguageSettingSize];
// The catalogue the setting gives (null: Japanese); an unknown language follows the desktop.
const Catalogue* ChosenCatalogue();
// Keeps the choice in the settings file and puts its language in use.
void SetLanguageSetting(const char* language);
extern int Speed;            // SPEED, 1 … 50 as the dialog writes it
extern int CardBack;         // card-back pattern 0 … 7
extern int PlainBackground;  // 0: the picture is tiled over the table
inline constexpr int BackgroundFileSize = 256;
extern char BackgroundFile[BackgroundFileSize];  // a file name in ProgramDirectory
extern int AreaColours[6];                       // table red, green, blue; player area red, green, blue
inline constexpr int MelodyCount = 7;
inline constexpr int MelodySize = 64;  // up to 63 characters
inline constexpr int MelodySlotCount = MelodyCount + 1;
// Beep melodies of the sound events 0 … 6, and in the last slot the melody under test.
extern char Melodies[MelodySlotCount][MelodySize];
extern int SoundOn;       // 1: sound on
extern int WaveMidiMode;  // 1: wave and MIDI files, else beep melodies
// VOLBEEP, VOLWAV, VOLMIDI: how loud beeps, waves and MIDI pieces play, 0 … 100 percent.
enum : int { VolumeSettingCount = 3 };
extern int SoundVolumeSetting[VolumeSettingCount];
// Writes the three volumes in one rewrite of the file.
void WriteVolumeSettings();
extern int CaptureHintsOn;  // HINT: 1 frames the field cards a hand card would take
extern int OpponentStrength;  // TSUYOSA: 0 標準 (the fixed evaluation), 1 強い (the search)

// Where a window was left. While not moved the numbers are x, y, width, height as read;
// once moved in this run, its screen rectangle left, top, right, bottom.
struct WindowMemoryRecord {
    int v[4] = {};
    bool moved = false;
};
enum : int { MemoryMain, MemoryPlayerArea, MemoryPanel0, MemoryPanel1, MemoryCount };
extern WindowMemoryRecord WindowMemory[MemoryCount];

// Digits from the start of the text; a value above 1000 starts again at 0 before the next
// digit, so "12345" gives 5. No sign; a text that does not start with a digit gives 0.
uint32_t ReadNumber(const char* text);
// Four numbers x, y, width, height, each an optional '-' and digits, separated by a run of
// blanks and commas or by any one other character; each is bounded to ±1,000,000, and with a
// width above 0 the window is kept on the screen.
WindowMemoryRecord ReadWindowRect(const char* text);
// Six comma-separated signed numbers (a run of commas is one separator; missing ones are 0).
void ReadAreaColours(const char* text, int colours[6]);
// The table colour and the player-area colour from the low eight bits of AreaColours.
Rgb TableColour();
Rgb PlayerAreaColour();

// The settings read while the main window is created, in the order they are read: NAME,
// SPEED, GARA, BARGB (and BANAME with the picture), TAKUIRO, SOUND_0 … SOUND_6, the four
// window rectangles. The sound choice SOUND and WAV comes last, after the random seed.
void ReadSettings();
void ReadSoundChoice();
// One key of the program's section read before the main window exists (the screen's size and
// the card size): the settings file is opened for it when it is not yet.
int ReadEarlySettingsKey(const char* key, const char* defaultValue, char* buffer, int size);
// Writes one key of the program's section; the first write in a fresh home makes the folder
// of the settings file, and the first write of a run that cannot be saved tells the user so
// in a message box. The dialogs write their keys with it.
void WriteSettingsKey(const char* key, const char* text);
// Writes a number as its decimal digits.
void WriteSettingsNumber(const char* key, int value);
// At exit: SOUND and WAV, and the rectangles of the windows moved in this run, in one write.
void WriteSettingsAtExit();
// Stores a window's screen rectangle in its memory and marks it moved.
void RememberWindowRect(int memory, Rect screenRect);
// The outer rectangle (x, y, width, height) a memory asks for, whichever form it holds.
Rect RememberedRect(const WindowMemoryRecord& memory);
// The place a window is put back on: false when the memory holds none (a width of 0 or less)
// or one too small to show the caption (with the menu) and a row of cards, or larger than the
// screen; the window then keeps its default place. The place lies wholly on the screen.
bool UsableRememberedPlace(const WindowMemoryRecord& memory, bool withMenu, Rect* place);
