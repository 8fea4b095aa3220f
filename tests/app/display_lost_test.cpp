// The display lost in the middle of a run: the game writes what the exit writes and ends, with
// no box, also when a write fails and would be told.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include "app/hanamenu.h"
#include "headless_game.h"
#include "platform/watch.h"

namespace {

using DisplayLoss = HeadlessGame;

struct LossCase {
    const char* name;
    bool settingsWritable;
};

// Run in a child, which the loss ends; a box shown meanwhile leaves a mark file.
TEST_F(DisplayLoss, WritesTheSettingsWithoutABoxAndEnds) {
    for (const LossCase& c : {LossCase{"settings written", true}, LossCase{"settings that cannot be written", false}}) {
        SCOPED_TRACE(c.name);
        static std::string mark;
        mark = dir + "/box-shown";
        std::remove(mark.c_str());
        std::remove(SettingsPath);
        rmdir(SettingsPath);
        if (c.settingsWritable) WriteSettings("SOUND = 1\nWAV = 0\n");
        else ASSERT_EQ(mkdir(SettingsPath, 0777), 0);  // no file can take its place
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            static LayerWatcher watcher;
            watcher.messageBoxShown = [](const char*, const char*) { std::fclose(std::fopen(mark.c_str(), "w")); };
            Watcher = &watcher;
            alarm(20);
            Then([] { Command(CmdWaveMidi); });  // WAV,MIDI: written only at exit
            Then([] { LoseDisplay(); });
            Run();
            _exit(0);  // the game outlived its display
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_NE(access(mark.c_str(), F_OK), 0) << "a box was shown";
        if (c.settingsWritable) EXPECT_NE(ReadBack().find("WAV=1"), std::string::npos) << ReadBack();
        rmdir(SettingsPath);
    }
}

}  // namespace
