// Every file the game reads, found as something that is no regular file (a FIFO, a folder, a
// device, a symbolic link to one): the game never waits on it and goes on as it does when the
// file is missing, or, for the records, as when they cannot be read. And the size limits of the
// save and the records.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <cstdlib>
#include <string>
#include <vector>
#include "app/hanamenu.h"
#include "headless_game.h"
#include "notices.h"
#include "sound/sound_event.h"
#include "state/match_records.h"
#include "state/match_save.h"
#include "state/player_files.h"

namespace {

// A piece that plays nothing, enough for the synthesiser to load its soundfont.
const std::string SilentPiece("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\4\0\xFF\x2F\0", 26);

void WriteText(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

enum class Kind { Fifo, Folder, Device, LinkToFifo, LinkToDevice };
struct KindCase {
    const char* name;
    Kind kind;
};
const KindCase Kinds[] = {{"a FIFO", Kind::Fifo},
                          {"a folder", Kind::Folder},
                          {"a device", Kind::Device},
                          {"a link to a FIFO", Kind::LinkToFifo},
                          {"a link to a device", Kind::LinkToDevice}};

// Makes the thing; false when this machine does not let it be made (a device needs the right).
bool Make(Kind kind, const std::string& path, const std::string& dir) {
    switch (kind) {
    case Kind::Fifo: return mkfifo(path.c_str(), 0666) == 0;
    case Kind::Folder: return mkdir(path.c_str(), 0777) == 0;
    case Kind::Device: return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;  // endless zeros
    case Kind::LinkToFifo: return mkfifo((dir + "/fifo").c_str(), 0666) == 0 && symlink("fifo", path.c_str()) == 0;
    case Kind::LinkToDevice: return symlink("/dev/zero", path.c_str()) == 0;
    }
    return false;
}

// The thing is still there as it was made: nothing was written through it.
bool StillThere(Kind kind, const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return false;
    switch (kind) {
    case Kind::Fifo: return S_ISFIFO(st.st_mode);
    case Kind::Folder: return S_ISDIR(st.st_mode);
    case Kind::Device: return S_ISCHR(st.st_mode);
    default: return S_ISLNK(st.st_mode);
    }
}

struct FileCase {
    const char* name;
    const char* file;      // beside the program
    const char* settings;  // the settings file's lines
    const char* commandLine;
    void (*use)();           // what makes the game read the file, after the start
    const char* unreadable;  // the notice of a file that cannot be read; null: as when it is missing
    bool setAside = false;   // a file that cannot be read is moved aside
};

void Command(int id) { PostMsg(MainWindow(), MsgCommand, PackCommand(id, 0)); }
void NoUse() {}
void UseRecords() { Command(CmdRecords); }
void UseHelp() { Command(CmdHelp); }
void UseWave() { PlaySoundEvent(SoundHumanPlays); }        // HANA0.WAV
void UseMidi() { PlaySoundEvent(SoundHumanCombination); }  // HANA1.MID
void UseWaveMidiChoice() { Command(CmdWaveMidi); }         // written to the settings at exit

const FileCase Files[] = {
    {"the settings", "hanafuda.ini", nullptr, "", UseWaveMidiChoice, "花札：警告|設定を保存できません"},
    {"the records", "hanafuda.rec", "", "", UseRecords, "花札：注意|成績の記録が読めないので", true},
    {"the match save", "hanafuda.sav", "", "", NoUse, nullptr},
    {"the table picture", "TILE.BMP", "BARGB=0\nBANAME=TILE.BMP\n", "", NoUse, nullptr},
    {"the player's face", "MYFACE.BMP", "", "", NoUse, nullptr},
    {"a font", "shnmk16.pcf", "", "", NoUse, nullptr},
    {"a wave file", "HANA0.WAV", "SOUND=1\nWAV=1\n", "/T", UseWave, nullptr},
    {"a MIDI piece", "HANA1.MID", "SOUND=1\nWAV=1\n", "/T", UseMidi, nullptr},
    {"the soundfont", "font.sf2", "SOUND=1\nWAV=1\n", "/T", UseMidi, nullptr},
    {"the help file", "hanafuda.hlp", "", "", UseHelp, nullptr},
};

class InputFiles : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        Watcher = &NoticeWatcher;
        SetIdleHook(AnswerThenStep);
    }
    void TearDown() override {
        Watcher = nullptr;
        unsetenv("HANAFUDA_SOUNDFONT");
        HeadlessGame::TearDown();
    }
    // Every message box is answered as it comes; a dialog the use opened is closed.
    static bool AnswerThenStep() {
        if (Window* dialog = ActiveDialog()) {
            if (!DialogTemplateName(dialog)) PressKey(KeyEnter);
            else EndDialog(dialog, 1);
            return true;
        }
        return NextStep();
    }
    // One run of the game that reads the file; the notices it showed. A run that waits on
    // the file is ended by the alarm, and the test fails by it.
    std::vector<std::string> Play(const FileCase& c) {
        Notices.clear();
        if (c.settings) WriteSettings(c.settings);
        if (std::string(c.file) == "font.sf2") setenv("HANAFUDA_SOUNDFONT", (dir + "/font.sf2").c_str(), 1);
        if (std::string(c.file) == "font.sf2") WriteText(dir + "/HANA1.MID", SilentPiece);
        static void (*use)();
        use = c.use;
        Then([] { use(); });
        Then([] {});
        alarm(20);
        Run(c.commandLine);
        alarm(0);
        return Notices;
    }
    void Clear() {
        for (const std::string& name : {std::string("hanafuda.ini"), std::string("hanafuda.rec")}) {
            std::remove((dir + "/" + name).c_str());
        }
        for (const char* name : {"fifo", "hanafuda.rec.broken"}) {
            std::string p = dir + "/" + name;
            rmdir(p.c_str());
            std::remove(p.c_str());
        }
    }
};

TEST_F(InputFiles, NoneThatIsNoRegularFileIsWaitedOn) {
    for (const FileCase& c : Files) {
        SCOPED_TRACE(c.name);
        std::string path = dir + "/" + c.file;
        std::vector<std::string> missing = Play(c);
        for (const KindCase& k : Kinds) {
            SCOPED_TRACE(k.name);
            Clear();
            rmdir(path.c_str());
            std::remove(path.c_str());
            if (!Make(k.kind, path, dir)) {
                ASSERT_EQ(k.kind, Kind::Device) << "cannot make " << path;
                continue;  // no right to make a device here
            }
            std::vector<std::string> shown = Play(c);
            if (!c.unreadable) {
                EXPECT_EQ(shown, missing);
                EXPECT_TRUE(StillThere(k.kind, path)) << "the game wrote over it";
                continue;
            }
            // Told once; the records are kept aside under the name told and start afresh.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].rfind(c.unreadable, 0), 0u) << shown[0];
            EXPECT_TRUE(StillThere(k.kind, c.setAside ? path + ".broken" : path));
        }
        Clear();
        rmdir(path.c_str());
        std::remove(path.c_str());
    }
}

// The save and the records are read up to a mebibyte: a file of that size is read, one a byte
// larger is refused as broken, with the file's usual notice.
TEST_F(InputFiles, TheSaveAndTheRecordsAreReadUpToAMebibyte) {
    MatchRecords r;
    int opponents[] = {0, 1}, totals[] = {-10, -20};
    AddMatchResult(&r, 1, 40, opponents, totals, 2);
    const std::string records = FormatRecords(r);
    MonthStart s;
    s.game = 1;
    s.chosenCount = 2;
    s.chosen[0] = 3;
    s.chosen[1] = 5;
    s.tableOpponent[0] = -1;
    s.tableOpponent[1] = 3;
    s.tableOpponent[2] = 5;
    s.tableSeat[1] = 1;
    s.tableSeat[2] = 2;
    const std::string save = FormatMonthStart(s);
    ASSERT_TRUE(ParseMonthStart(save, &s));
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        size_t extra;  // bytes past the limit
        void (*use)();
        const char* notice;
    };
    const Case cases[] = {
        {"records at the limit", "hanafuda.rec", records, 0, UseRecords, nullptr},
        {"records one byte past", "hanafuda.rec", records, 1, UseRecords, "花札：注意|成績の記録が読めないので"},
        {"a save at the limit", "hanafuda.sav", save, 0, NoUse, "花札：お知らせ|前回の八八の試合（１月から、お相手は"},
        {"a save one byte past", "hanafuda.sav", save, 1, NoUse, "花札：注意|前回の試合の記録が壊れているので"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir + "/" + c.file;
        std::string text = c.text;
        text.append(PlayerFileLimit + c.extra - text.size(), '\n');  // blank lines are passed over
        WriteText(path, text);
        FileCase play = {c.name, c.file, "", "", c.use, nullptr};
        std::vector<std::string> shown = Play(play);
        if (!c.notice) {
            EXPECT_TRUE(shown.empty()) << shown[0];
        } else {
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown[0].rfind(c.notice, 0), 0u) << shown[0];
        }
        Clear();
        std::remove(path.c_str());
        std::remove((path + ".broken").c_str());
    }
}

}  // namespace
