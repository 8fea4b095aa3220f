// The program from its start to its end on the headless screen: the title screen, the window
// set, the exit code, the settings written at exit, and a second copy refused.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <cstdlib>
#include <time.h>
#include "state/app_state.h"
#include "state/settings.h"
#include "cards/random.h"
#include "platform/clock.h"
#include "headless_game.h"
#include "platform/canvas.h"
#include "platform/system.h"

namespace {

using Startup = HeadlessGame;

static Rgb ScreenPixel(int x, int y) {
    const Bitmap* b = ScreenBitmap();
    uint32_t p = b->pixels[y * b->width + x];
    return Rgb{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
}

// Red with the title in yellow, centred: nothing else is on the table at the start.
TEST_F(Startup, ReachesTheTitleScreen) {
    Then([] {
        Window* main = MainWindow();
        ASSERT_TRUE(main);
        EXPECT_EQ(GameMode, ModeTitle);
        EXPECT_STREQ(WinText(main), "花札");
        EXPECT_EQ(WinRect(main), MakeRect(256, 192, 512, 384));
        Rect client = ClientRect(main);
        Point origin = ClientToScreen(main, Point{0, 0});
        Rect title = MakeRect((client.Width() - 256) / 2, (client.Height() - 150) / 2, 256, 150);
        int yellow = 0, other = 0;
        for (int y = 0; y < client.Height(); y++)
            for (int x = 0; x < client.Width(); x++) {
                Rgb p = ScreenPixel(origin.x + x, origin.y + y);
                if (p == Rgb{255, 255, 0} && title.Contains(Point{x, y})) yellow++;
                else if (!(p == Rgb{255, 0, 0})) other++;
            }
        EXPECT_GT(yellow, 500);
        EXPECT_EQ(other, 0);
    });
    EXPECT_EQ(Run(), 0);
}

// Every window of the table exists from the start; only the main window shows.
TEST_F(Startup, CreatesTheWindowSet) {
    Then([] {
        Window* main = MainWindow();
        Window* children[128];
        EXPECT_EQ(ListChildren(main, children, 128), CardCount);
        EXPECT_EQ(ListChildren(PlayerArea, children, 128), CardListLimit);
        EXPECT_EQ(ListChildren(OpponentPanel[0], children, 128), 2 + CardListLimit);
        EXPECT_EQ(ListChildren(OpponentPanel[1], children, 128), 2 + CardListLimit);
        EXPECT_EQ(ListChildren(OpponentPanel[3], children, 128), 2);
        EXPECT_FALSE(IsWinVisible(PlayerArea));
        EXPECT_EQ(WinRect(PlayerArea), MakeRect((1024 - 360) / 2, 192 + 384 + 1, 360, 124));
        EXPECT_EQ(WinOwner(PlayerArea), main);
        EXPECT_EQ(WinOwner(OpponentPanel[2]), main);
        EXPECT_EQ(WinId(TableCardWindow[47]), 47);
        EXPECT_EQ(WinId(SeatCardWindow[1][54]), 254);
        EXPECT_EQ(WinPlacement(TableCardWindow[0]).Width(), 40);
        EXPECT_FALSE(IsWinVisible(TableCardWindow[0]));
        EXPECT_TRUE(IsWinVisible(PanelFace[0]));
        EXPECT_FALSE(IsWinVisible(SpeechBalloon[0]));
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(Startup, ScaledCardsMakeScaledCardWindows) {
    Then([] {
        EXPECT_EQ(WinPlacement(PlayerCardWindow[0]), MakeRect(0, 0, 60, 93));
        EXPECT_EQ(WinRect(PlayerArea).Width(), 9 * 60);
    });
    EXPECT_EQ(Run("/F15"), 0);
}

// Closing from the system menu ends the program at once and still saves the sound choice.
TEST_F(Startup, ClosingSavesTheSoundChoice) {
    WriteSettings("SOUND=1\nWAV=1\nBKWIN=1 2 3 4\n");
    Then([] { Command(183); });
    Then([] { PostMsg(MainWindow(), MsgSysCommand, SysClose); });
    EXPECT_EQ(Run(), 0);
    std::string text = ReadBack();
    EXPECT_NE(text.find("SOUND=0"), std::string::npos) << text;
    EXPECT_NE(text.find("WAV=1"), std::string::npos) << text;
    EXPECT_NE(text.find("BKWIN=1 2 3 4"), std::string::npos) << text;
}

static uint32_t SystemMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return uint32_t(uint64_t(t.tv_sec) * 1000 + uint64_t(t.tv_nsec) / 1000000);
}

// The real game is seeded with the system's millisecond count, not with the time since the
// program started, which is nearly the same at every launch.
TEST_F(Startup, SeedsFromTheSystemsClock) {
    UseRealClock();
    static uint32_t seed;
    Then([] { seed = RandomState(); });
    uint32_t before = SystemMs();
    EXPECT_EQ(Run(), 0);
    uint32_t after = SystemMs();
    UseVirtualClock(0);
    EXPECT_LE(seed - before, after - before) << "seed " << seed << ", system clock " << before << " … " << after;
}

// A copy already running (here another process holding the claim) is told, and the new copy
// ends at once without a window.
TEST_F(Startup, SecondCopyIsRefused) {
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        close(release[1]);
        char c = AnotherInstanceRunning(InstanceName, InstanceFolder) ? 'n' : 'y';
        (void)!write(ready[1], &c, 1);
        (void)!read(release[0], &c, 1);  // until the test is done (or gone)
        _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    char claimed = 0;
    bool childClaimed = read(ready[0], &claimed, 1) == 1 && claimed == 'y';
    static bool boxShown;
    boxShown = false;
    if (childClaimed) {
        Then([] {
            Window* box = ActiveDialog();
            EXPECT_FALSE(MainWindow());
            ASSERT_TRUE(box);
            EXPECT_STREQ(WinText(box), "花札");
            boxShown = DialogButton("貴方は既に花札で遊んでいます") != nullptr;
            PressKey(KeyEnter);
        });
        EXPECT_EQ(Run(), 0);
    }
    close(release[1]);
    close(ready[0]);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(childClaimed);
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(MainWindow());
}

}  // namespace

namespace {

// A window class that cannot be registered ends the start-up quietly, before any window. The
// run is made in a fresh copy of this test program, whose classes are its own.
TEST_F(Startup, ClassThatCannotBeRegisteredEndsStartup) {
    if (std::getenv("HANAFUDA_CLASS_TAKEN")) {
        WindowClass taken{};
        taken.name = "AiteFaceWClass";
        taken.proc = DefaultWindowProc;
        ASSERT_TRUE(RegisterWindowClass(taken));
        EXPECT_EQ(Run(), 0);
        EXPECT_FALSE(MainWindow());
        EXPECT_FALSE(ActiveDialog());
        return;
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("HANAFUDA_CLASS_TAKEN", "1", 1);
        execl("/proc/self/exe", "test_app", "--gtest_filter=Startup.ClassThatCannotBeRegisteredEndsStartup",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
