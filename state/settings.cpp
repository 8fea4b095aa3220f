// The settings file: every key read when the main window is created, and the keys written
// when it is destroyed. The readers of the values are in settings_readers.cpp.
#include "state/settings.h"
#include "platform/translate.h"
#include <cstdio>
#include <cstring>
#include <string>
#include "state/app_state.h"
#include "state/settings_place.h"
#include "platform/cp932.h"
#include "platform/system.h"
#include "state/warnings.h"

char PlayerName[PlayerNameSize] = "貴方";  // untranslated: the stored name; ShownPlayerName shows it

char LanguageSetting[LanguageSettingSize] = "";

const Catalogue* ChosenCatalogue() {
    if (std::strcmp(LanguageSetting, "ja") == 0) return nullptr;
    const Catalogue* c = LanguageSetting[0] ? FindCatalogue(LanguageSetting) : nullptr;
    return c ? c : DesktopCatalogue();
}

void SetLanguageSetting(const char* language) {
    std::snprintf(LanguageSetting, sizeof LanguageSetting, "%s", language);
    WriteSettingsKey("LANGUAGE", LanguageSetting);
    UseCatalogue(ChosenCatalogue());
}

const char* ShownPlayerName() { return std::strcmp(PlayerName, DefaultPlayerName) == 0 ? Tr(DefaultPlayerName) : PlayerName; }
int Speed = 18;
int CardBack = 3;
int PlainBackground = 1;
char BackgroundFile[BackgroundFileSize] = "DE_BACK.BMP";
int AreaColours[6] = {128, 128, 0, 128, 128, 255};
char Melodies[MelodySlotCount][MelodySize];
int SoundOn = 0;
int WaveMidiMode = 0;
WindowMemoryRecord WindowMemory[MemoryCount];
int CaptureHintsOn = 1;
int OpponentStrength = 0;

static const char* const DefaultMelodies[MelodyCount] = {
    "T110O5L32ECECECECECECECECECECECL16DEF",
    "T110L16GAGEG12>C8",
    "T120L16FFGGAABB>C6",
    "T120C64",
    "T120E32C32",
    "T110L8G4EFG4C4D16E16F16G16F8E8D4",
    "T140L4CF4.F8FAG4.F8GAFFA>CD2",
};
static const char* const MemoryKeys[MemoryCount] = {"BKWIN", "MYWIN", "AWIN0", "AWIN1"};

// Window places are kept for each card size: those left beside other cards would not fit these.
// The standard cards keep the plain keys (BKWIN), larger ones add their scale (BKWIN15).
static const char* MemoryKey(int memory, char* key, int size) {
    if (!ScaledCards) return MemoryKeys[memory];
    std::snprintf(key, size_t(size), "%s%02d", MemoryKeys[memory], CardScale);
    return key;
}

Rgb TableColour() { return MakeRgb(AreaColours[0], AreaColours[1], AreaColours[2]); }
Rgb PlayerAreaColour() { return MakeRgb(AreaColours[3], AreaColours[4], AreaColours[5]); }

static int ReadKey(const char* key, const char* defaultValue, char* buffer, int size) {
    return ReadProfileString(SettingsSection, key, defaultValue, buffer, size, SettingsPath);
}

// Beside the places, the size of the screen they were left on (WINSCREEN, WINSCREEN15 …): on a
// screen of another size they would cover the table or leave it, so they are not used there.
static const char* PlacesScreenKey(char* key, int size) {
    if (!ScaledCards) return "WINSCREEN";
    std::snprintf(key, size_t(size), "WINSCREEN%02d", CardScale);
    return key;
}

// A file without the key is of a game that did not write it: its places are used.
static bool PlacesLeftOnThisScreen() {
    char key[16], text[24];
    ReadKey(PlacesScreenKey(key, sizeof key), "", text, sizeof text);
    int w = 0, h = 0, used = 0;
    if (!*text) return true;
    return std::sscanf(text, "%dx%d%n", &w, &h, &used) == 2 && text[used] == '\0' && w == ScreenWidth &&
        h == ScreenHeight;
}

static uint32_t ReadNumberKey(const char* key, const char* defaultValue) {
    char text[4];
    ReadKey(key, defaultValue, text, sizeof text);
    return ReadNumber(text);
}

// A hand-edited name cut at 10 bytes may end in the first half of a double-byte character:
// that half is dropped.
static void DropHalfCharacter(char* text) {
    for (int i = 0; text[i]; i++) {
        if (!Cp932IsLeadByte((unsigned char)text[i])) continue;
        if (!text[i + 1]) {
            text[i] = 0;
            return;
        }
        i++;
    }
}

// The picture is tried only when BARGB asks for it (LoadTablePicture); when it cannot be had, the
// table is plain.
static void ReadBackground() {
    char text[2];
    ReadKey("BARGB", "1", text, sizeof text);
    PlainBackground = text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
    if (PlainBackground != 0) return;
    ReadKey("BANAME", "DE_BACK.BMP", BackgroundFile, BackgroundFileSize);
}

// The file is read once, at the first of these readings; what killed writers of earlier runs
// left beside it goes first.
static void OpenSettingsFile() {
    RemoveLeftoverTemporaryFiles(SettingsPath);
    OpenProfile(SettingsPath);
}

static bool WriteWarned = false;

void ReadSettings() {
    WriteWarned = false;  // each run says once that its settings cannot be saved
    OpenSettingsFile();
    ReadKey("NAME", DefaultPlayerName, PlayerName, PlayerNameSize);
    DropHalfCharacter(PlayerName);
    ReadKey("LANGUAGE", "", LanguageSetting, LanguageSettingSize);
    UseCatalogue(ChosenCatalogue());
    Speed = int(ReadNumberKey("SPEED", "18"));
    CardBack = int(ReadNumberKey("GARA", "3"));
    if (CardBack > 7) CardBack = 3;  // there are eight patterns; a hand-edited value gets the default
    ReadBackground();
    char colours[25];
    ReadKey("TAKUIRO", "128,128,000,128,128,255", colours, sizeof colours);
    ReadAreaColours(colours, AreaColours);
    for (int i = 0; i < MelodyCount; i++) {
        char key[16];
        std::snprintf(key, sizeof key, "SOUND_%1d", i);
        ReadKey(key, DefaultMelodies[i], Melodies[i], MelodySize);
    }
    for (int i = 0; i < MemoryCount; i++) {
        char text[24];
        char key[16];
        ReadKey(MemoryKey(i, key, sizeof key), "0 0 0 0", text, sizeof text);
        WindowMemory[i] = ReadWindowRect(text);
    }
    if (!PlacesLeftOnThisScreen())
        for (WindowMemoryRecord& m : WindowMemory) m = WindowMemoryRecord{};
    CaptureHintsOn = ReadNumberKey("HINT", "1") != 0;
    OpponentStrength = ReadNumberKey("TSUYOSA", "0") == 1 ? 1 : 0;
}

int ReadEarlySettingsKey(const char* key, const char* defaultValue, char* buffer, int size) {
    OpenProfile(SettingsPath);
    return ReadKey(key, defaultValue, buffer, size);
}

int SoundVolumeSetting[VolumeSettingCount] = {100, 100, 100};
static const char* const VolumeKeys[VolumeSettingCount] = {"VOLBEEP", "VOLWAV", "VOLMIDI"};

// A volume that is no number of 0 … 100 is the full one.
void ReadSoundChoice() {
    SoundOn = int(ReadNumberKey("SOUND", "0"));
    WaveMidiMode = int(ReadNumberKey("WAV", "0"));
    for (int k = 0; k < VolumeSettingCount; k++) {
        char text[8];
        ReadKey(VolumeKeys[k], "100", text, sizeof text);
        int v = int(ReadNumber(text));
        SoundVolumeSetting[k] = text[0] >= '0' && text[0] <= '9' && v <= 100 ? v : 100;
    }
}

// The first write of a run that fails says so once; the file stays as it was.
static void WriteSettingsKeys(const ProfileKey* keys, int count) {
    MakeSettingsFolder();
    if (WriteProfileStrings(SettingsSection, keys, count, SettingsPath) || WriteWarned || !*SettingsPath) return;
    WriteWarned = true;
    std::string message = Tr("設定を保存できません\n") + Utf8ToCp932(SettingsPath);
    ShowWarning(message.c_str(), Tr("花札：警告"), WarningAboveAll);
}

void WriteSettingsKey(const char* key, const char* text) {
    ProfileKey one{key, text};
    WriteSettingsKeys(&one, 1);
}

void WriteVolumeSettings() {
    char texts[VolumeSettingCount][8];
    ProfileKey keys[VolumeSettingCount];
    for (int k = 0; k < VolumeSettingCount; k++) {
        std::snprintf(texts[k], sizeof texts[k], "%d", SoundVolumeSetting[k]);
        keys[k] = {VolumeKeys[k], texts[k]};
    }
    WriteSettingsKeys(keys, VolumeSettingCount);
}

void WriteSettingsNumber(const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    WriteSettingsKey(key, text);
}

// One rewrite of the file for all of them: a program killed meanwhile leaves the file as it was
// before the exit or as it is after it, never with some of the keys written.
// With any window moved, every place of this card size is written with the screen's size, so
// that none left on another screen is taken for one of this.
void WriteSettingsAtExit() {
    char texts[3 + MemoryCount][64];
    char keys[1 + MemoryCount][16];
    ProfileKey written[3 + MemoryCount];
    int n = 0;
    std::snprintf(texts[n], sizeof texts[n], "%d", SoundOn);
    written[n] = {"SOUND", texts[n]}, n++;
    std::snprintf(texts[n], sizeof texts[n], "%d", WaveMidiMode);
    written[n] = {"WAV", texts[n]}, n++;
    bool moved = false;
    for (const WindowMemoryRecord& m : WindowMemory) moved = moved || m.moved;
    for (int i = 0; i < MemoryCount && moved; i++) {
        Rect r = RememberedRect(WindowMemory[i]);
        std::snprintf(texts[n], sizeof texts[n], "%d %d %d %d", r.left, r.top, r.Width(), r.Height());
        written[n] = {MemoryKey(i, keys[i], sizeof keys[i]), texts[n]}, n++;
    }
    if (moved) {
        std::snprintf(texts[n], sizeof texts[n], "%dx%d", ScreenWidth, ScreenHeight);
        written[n] = {PlacesScreenKey(keys[MemoryCount], sizeof keys[MemoryCount]), texts[n]}, n++;
    }
    WriteSettingsKeys(written, n);
}

void RememberWindowRect(int memory, Rect r) {
    WindowMemory[memory].v[0] = r.left;
    WindowMemory[memory].v[1] = r.top;
    WindowMemory[memory].v[2] = r.right;
    WindowMemory[memory].v[3] = r.bottom;
    WindowMemory[memory].moved = true;
}
