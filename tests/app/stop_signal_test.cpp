// SIGTERM (a logout, a shutdown), SIGHUP (a hang-up) and SIGINT end the game through its own exit, which writes
// the settings kept at exit; a second signal ends it at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include "platform/cp932.h"
#include "platform/watch.h"
#include "state/app_state.h"
#include "state/paths.h"
#include "headless_game.h"

namespace {

using StopSignal = HeadlessGame;

struct StopCase {
    const char* name;
    int signal;
    int dialogCommand;  // a menu command whose dialog is open when the signal comes, or 0
};

const StopCase StopCases[] = {
    {"TermAtTheTitle", SIGTERM, 0},
    {"IntAtTheTitle", SIGINT, 0},
    {"HupAtTheTitle", SIGHUP, 0},
    {"HupWhileTheGameChoiceIsOpen", SIGHUP, 110},
    {"TermWhileTheAboutBoxIsOpen", SIGTERM, 100},
    {"IntWhileTheGameChoiceIsOpen", SIGINT, 110},
};

TEST_F(StopSignal, EndsThroughTheNormalExit) {
    for (const StopCase& c : StopCases) {
        SCOPED_TRACE(c.name);
        ScreenOptions options;  // a screen session catches one signal
        options.headless = true;
        CloseScreen();
        ASSERT_TRUE(OpenScreen(options));
        SetIdleHook(NextStep);
        Steps.clear();  // what the last case left undone
        WriteSettings("SOUND=1\nWAV=0\n");
        static bool ranOn;
        static int signalToSend;
        ranOn = false;
        signalToSend = c.signal;
        Then([] { Command(182); });  // WAV,MIDI: written only at exit
        if (c.dialogCommand) {
            static int command;
            command = c.dialogCommand;
            Then([] { Command(command); });
            Then([] { EXPECT_TRUE(ActiveDialog()); });
        }
        Then([] { raise(signalToSend); });
        Then([] { ranOn = true; });
        EXPECT_EQ(Run(), 0);
        EXPECT_FALSE(ranOn) << "the game went on after the signal";
        EXPECT_FALSE(MainWindow());
        EXPECT_NE(ReadBack().find("WAV=1"), std::string::npos) << ReadBack();
    }
}

// At a logout nobody answers a box: the exit's warning that the settings cannot be saved goes
// to standard error, and the program ends.
TEST_F(StopSignal, NoBoxWaitsAtTheExit) {
    std::string unwritable = dir + "/no-such-folder/hanafuda.ini";
    SettingsOverride = unwritable.c_str();
    static int boxes;
    boxes = 0;
    static LayerWatcher watch;
    watch.messageBoxShown = [](const char*, const char*) { boxes++; };
    Watcher = &watch;
    Then([] { Command(183); });  // a sound choice, so that the exit has something to write
    Then([] { raise(SIGTERM); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(), 0);
    std::string said = testing::internal::GetCapturedStderr();
    Watcher = nullptr;
    SettingsOverride = nullptr;
    EXPECT_FALSE(MainWindow());
    EXPECT_EQ(boxes, 0);
    EXPECT_NE(said.find(Cp932ToUtf8("設定を保存できません") + "\n" + unwritable), std::string::npos) << said;
}

// The second signal does not wait for the exit: the program ends by it.
TEST_F(StopSignal, SecondSignalEndsAtOnce) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Then([] {
            raise(SIGTERM);
            raise(SIGTERM);
        });
        Run();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

}  // namespace
