// The settings written at exit: all in one replacement of the file, none when nothing changed;
// a file that cannot be saved says so once and stays as it was; what killed writers left
// beside it is gone after the next start.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include "headless_game.h"

namespace {

// How often a file of that name was put in place in the watched folder (a rename onto it). The
// temporary file's move out lies between two moves in, so that no two events are merged.
class ReplacementCount {
public:
    ReplacementCount(const std::string& folder, const char* name) : name(name) {
        fd = inotify_init1(IN_NONBLOCK);
        if (fd >= 0) inotify_add_watch(fd, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~ReplacementCount() {
        if (fd >= 0) close(fd);
    }
    bool Watching() const { return fd >= 0; }
    int Count() {
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0)
            for (char* p = buffer; p < buffer + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                if ((e->mask & IN_MOVED_TO) && e->len && name == e->name) count++;
                p += sizeof(inotify_event) + e->len;
            }
        return count;
    }

private:
    int fd = -1, count = 0;
    std::string name;
};

class SettingsWrite : public HeadlessGame {
protected:
    std::string override;
    void TearDown() override {
        SettingsOverride = nullptr;
        HeadlessGame::TearDown();
    }
};

TEST_F(SettingsWrite, AFileThatCannotBeSavedIsReportedOnce) {
    override = dir + "/no-such-folder/hanafuda.ini";
    SettingsOverride = override.c_str();
    static int boxes;
    static std::string text;
    boxes = 0;
    text.clear();
    Then([] { Command(183); });  // a sound choice, so that the exit has something to write
    Then([] { DestroyWin(MainWindow()); });
    Then([] {
        Window* box = ActiveDialog();
        ASSERT_TRUE(box);
        EXPECT_STREQ(WinText(box), "花札：警告");
        boxes++;
        Window* children[16];
        int n = ListChildren(box, children, 16);
        for (int i = 0; i < n; i++) text += std::string(WinText(children[i])) + "|";
        PressKey(KeyEnter);
    });
    Then([] {
        if (ActiveDialog()) boxes++;  // a second box would be one too many
    });
    Run();
    EXPECT_EQ(boxes, 1);
    EXPECT_NE(text.find("設定を保存できません\n" + override), std::string::npos) << text;
}

// A program killed during its exit write must leave the file as it was or as it is after the
// exit: the keys of the exit go into one replacement, and none when the file already holds them.
TEST_F(SettingsWrite, TheExitReplacesTheFileOnceOrNotAtAll) {
    struct ExitCase {
        int command;  // a sound choice, or 0 for none
        int replacements;
        const char* text;
    };
    const ExitCase cases[] = {
        {182, 1, "[HANAFUDA_8B]\nSOUND=1\nWAV=1\nNAME=abc\n"},  // WAV,MIDI: both keys change
        {0, 0, "[HANAFUDA_8B]\nSOUND=0\nWAV=0\nNAME=abc\n"},    // nothing to change
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.command);
        WriteSettings("SOUND=0\nWAV=0\nNAME=abc\n");
        ReplacementCount renames(dir, "hanafuda.ini");
        ASSERT_TRUE(renames.Watching());
        static int command;
        command = c.command;
        if (command) Then([] { Command(command); });
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(renames.Count(), c.replacements);
        EXPECT_EQ(ReadBack(), c.text);
    }
}

TEST_F(SettingsWrite, LeftoversOfKilledWritersGoAtTheNextStart) {
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    WriteSettings("NAME=abc\n");
    std::string leftover = std::string(SettingsPath) + ".new" + std::to_string(dead);
    FILE* f = std::fopen(leftover.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs("[HANAFUDA_8B]\nNA", f);
    std::fclose(f);
    Run();
    struct stat st;
    EXPECT_NE(stat(leftover.c_str(), &st), 0);
    EXPECT_EQ(ReadBack().substr(0, 23), "[HANAFUDA_8B]\nNAME=abc\n");
}

}  // namespace
