// The settings written at exit: a file that cannot be saved says so once and stays as it was;
// what killed writers left beside it is gone after the next start.
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include "headless_game.h"

namespace {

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
