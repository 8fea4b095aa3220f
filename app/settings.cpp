// The settings file: its readers, every key read when the main window is created, and the
// keys written when it is destroyed.
#include "app/settings.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include "app/app_state.h"
#include "app/settings_place.h"
#include "bitmap/background.h"
#include "platform/canvas.h"
#include "platform/cp932.h"
#include "platform/dialog.h"
#include "platform/system.h"
#include "platform/window.h"
#include "table/capture_hint.h"
#include "table/glide.h"

char PlayerName[PlayerNameSize] = "貴方";
int Speed = 18;
int CardBack = 3;
int PlainBackground = 1;
char BackgroundFile[BackgroundFileSize] = "DE_BACK.BMP";
int AreaColours[6] = {128, 128, 0, 128, 128, 255};
char Melodies[MelodyCount + 1][MelodySize];
int SoundOn = 0;
int WaveMidiMode = 0;
WindowMemoryRecord WindowMemory[MemoryCount];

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

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

uint32_t ReadNumber(const char* text) {
    uint32_t value = 0;
    for (; text && IsDigit(*text); text++) {
        if (value > 1000) value = 0;
        value = 10 * value + uint32_t(*text - '0');
    }
    return value;
}

// Digits as a 32-bit number; a value too large stays at the largest one.
static int ReadDigits(const char*& p, bool negative) {
    long long value = 0;
    for (; IsDigit(*p); p++)
        if (value <= 0x7FFFFFFFLL) value = 10 * value + (*p - '0');
    if (value > 0x7FFFFFFFLL) value = 0x7FFFFFFFLL;
    return int(negative ? -value : value);
}

// Numbers of a remembered place lie within this bound, far beyond any screen, so that sums of
// two of them never overflow.
static constexpr int PlaceLimit = 1000000;

static bool IsPlaceSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

WindowMemoryRecord ReadWindowRect(const char* text) {
    WindowMemoryRecord r;
    const char* p = text ? text : "";
    for (int i = 0; i < 4 && *p; i++) {
        bool negative = *p == '-';
        if (negative) p++;
        r.v[i] = std::clamp(ReadDigits(p, negative), -PlaceLimit, PlaceLimit);
        // A run of blanks and commas separates; else one character, whatever it is.
        if (IsPlaceSeparator(*p))
            while (IsPlaceSeparator(*p)) p++;
        else if (*p)
            p++;
    }
    int w = r.v[2], h = r.v[3];
    if (w > 0) {
        r.v[0] = std::max(std::min(r.v[0], ScreenWidth - w), 0);
        r.v[1] = std::max(std::min(r.v[1], ScreenHeight - h), 0);
    }
    return r;
}

// A signed decimal number after leading blanks, up to the first character that is no digit.
static int ReadSignedDecimal(const char* p) {
    while (*p == ' ' || *p == '\t') p++;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') p++;
    return ReadDigits(p, negative);
}

void ReadAreaColours(const char* text, int colours[6]) {
    const char* p = text ? text : "";
    for (int i = 0; i < 6; i++) {
        while (*p == ',') p++;
        colours[i] = *p ? ReadSignedDecimal(p) : 0;
        while (*p && *p != ',') p++;
    }
}

Rgb TableColour() { return MakeRgb(AreaColours[0], AreaColours[1], AreaColours[2]); }
Rgb PlayerAreaColour() { return MakeRgb(AreaColours[3], AreaColours[4], AreaColours[5]); }

static int ReadKey(const char* key, const char* defaultValue, char* buffer, int size) {
    return ReadProfileString(SettingsSection, key, defaultValue, buffer, size, SettingsPath);
}

static uint32_t ReadNumberKey(const char* key, const char* defaultValue) {
    char text[4];
    ReadKey(key, defaultValue, text, sizeof text);
    return ReadNumber(text);
}

// A hand-edited name cut at 10 bytes may end in the first half of a double-byte character:
// that half is dropped.
static bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
static void DropHalfCharacter(char* text) {
    for (int i = 0; text[i]; i++) {
        if (!IsLeadByte((unsigned char)text[i])) continue;
        if (!text[i + 1]) {
            text[i] = 0;
            return;
        }
        i++;
    }
}

// The picture is tried only when BARGB asks for it; when it cannot be had, the table is plain.
static void ReadBackground() {
    char text[2];
    ReadKey("BARGB", "1", text, sizeof text);
    PlainBackground = IsDigit(text[0]) ? text[0] - '0' : 0;
    if (PlainBackground != 0) return;
    ReadKey("BANAME", "DE_BACK.BMP", BackgroundFile, BackgroundFileSize);
    if (!LoadBackgroundBitmap(BackgroundFile, &BackgroundBitmap)) PlainBackground = 1;
}

// The file is read once, at the first of these readings; what killed writers of earlier runs
// left beside it goes first.
static void OpenSettingsFile() {
    RemoveLeftoverTemporaryFiles(SettingsPath);
    OpenProfile(SettingsPath);
}

void ReadSettings() {
    OpenSettingsFile();
    ReadKey("NAME", "貴方", PlayerName, PlayerNameSize);
    DropHalfCharacter(PlayerName);
    Speed = int(ReadNumberKey("SPEED", "18"));
    DeriveSpeed(Speed);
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
        ReadKey(MemoryKeys[i], "0 0 0 0", text, sizeof text);
        WindowMemory[i] = ReadWindowRect(text);
    }
    CaptureHintsOn = ReadNumberKey("HINT", "1") != 0;
}

void ReadSoundChoice() {
    SoundOn = int(ReadNumberKey("SOUND", "0"));
    WaveMidiMode = int(ReadNumberKey("WAV", "0"));
}

static bool WriteWarned = false;

// The first write of a run that fails says so once; the file stays as it was.
void WriteSettingsKey(const char* key, const char* text) {
    MakeSettingsFolder();
    if (WriteProfileString(SettingsSection, key, text, SettingsPath) || WriteWarned || !*SettingsPath)
        return;
    WriteWarned = true;
    std::string message = "設定を保存できません\n" + Utf8ToCp932(SettingsPath);
    ShowMessageBox(nullptr, message.c_str(), "花札：警告", BoxOk | BoxIconExclamation | BoxTaskModal);
}

static void WriteNumberKey(const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    WriteSettingsKey(key, text);
}

void WriteSettingsAtExit() {
    WriteNumberKey("SOUND", SoundOn);
    WriteNumberKey("WAV", WaveMidiMode);
    for (int i = 0; i < MemoryCount; i++) {
        if (!WindowMemory[i].moved) continue;
        Rect r = RememberedRect(WindowMemory[i]);
        char text[64];
        std::snprintf(text, sizeof text, "%d %d %d %d", r.left, r.top, r.Width(), r.Height());
        WriteSettingsKey(MemoryKeys[i], text);
    }
}

void RememberWindowRect(int memory, Window* w) {
    Rect r = WinRect(w);
    WindowMemory[memory].v[0] = r.left;
    WindowMemory[memory].v[1] = r.top;
    WindowMemory[memory].v[2] = r.right;
    WindowMemory[memory].v[3] = r.bottom;
    WindowMemory[memory].moved = true;
}

Rect RememberedRect(const WindowMemoryRecord& m) {
    if (m.moved) return Rect{m.v[0], m.v[1], m.v[2], m.v[3]};
    return MakeRect(m.v[0], m.v[1], m.v[2], m.v[3]);
}

// A window must show its caption (and the main window its menu) and one row of cards, and
// fit on the screen; a remembered place of any other size is not used. Its position is then
// kept on the screen, as the reading of the file does.
bool UsableRememberedPlace(const WindowMemoryRecord& m, bool withMenu, Rect* place) {
    if (!m.moved && m.v[2] <= 0) return false;
    Rect r = RememberedRect(m);
    int minWidth = 2 * CardWidth + 2 * BorderWidth;
    int minHeight = (withMenu ? 2 : 1) * CaptionHeight + CardHeight + 2 * BorderHeight;
    int w = r.Width(), h = r.Height();
    if (w < minWidth || h < minHeight || w > ScreenWidth || h > ScreenHeight) return false;
    int x = std::clamp(r.left, 0, ScreenWidth - w), y = std::clamp(r.top, 0, ScreenHeight - h);
    *place = MakeRect(x, y, w, h);
    return true;
}
