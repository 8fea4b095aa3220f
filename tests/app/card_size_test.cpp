// Card sizes: the screen each size gets on today's displays, with the table, the player area
// and the panels apart; the size kept in the settings, /F over it; window places kept per size.
#include <gtest/gtest.h>
#include "state/app_state.h"
#include "table/card_scale.h"
#include "state/command_line.h"
#include "app/screen_setting.h"
#include "state/settings.h"
#include "headless_game.h"
#include "table/panel_geometry.h"
#include "table/match_places.h"

namespace {

struct DisplayCase {
    int width, height;  // the display's usable size under the OS title bar
    int largestScale;   // the largest cards it holds
};
const DisplayCase Displays[] = {{1024, 728, 14}, {1280, 984, 17}, {1920, 1040, 20}};

bool Apart(const Rect& a, const Rect& b) { return IntersectRects(a, b).Empty(); }
bool Inside(const Rect& r, int w, int h) { return r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h; }

class CardSizeScreen : public testing::Test {
protected:
    void TearDown() override {
        CardScaleLimit = LargestCardScale;
        CardScale = 0;
        ScaledCards = false;
        FixCardSize();
        ScreenWidth = 1024;
        ScreenHeight = 768;
    }
};

// At every size on every display: the screen is 1024 wide at least and no larger than the
// display's usable area, and while a month is dealt and played no panel covers the table, its
// menu bar or the player area, and none leaves the screen.
TEST_F(CardSizeScreen, KeepsTheTableAndItsNeighboursApart) {
    for (const DisplayCase& d : Displays)
        for (int scale : CardSizeChoices) {
            SCOPED_TRACE(testing::Message() << d.width << "x" << d.height << " scale " << scale);
            CardScale = scale;
            ScaledCards = scale > StandardCardScale;
            int w = 1024, h = 768;
            FitScreenToDisplay(d.width, d.height, &w, &h);
            EXPECT_EQ(CardScale, std::min(scale, d.largestScale));
            EXPECT_GE(w, 1024);
            EXPECT_GE(h, std::min(d.height, 768));
            EXPECT_LE(w, d.width);
            EXPECT_LE(h, d.height);
            FixCardSize();
            ScreenWidth = w;
            ScreenHeight = h;
            MatchGeometry g = ComputeMatchGeometry();
            EXPECT_TRUE(Apart(g.main, g.playerArea));
            for (int mode : {int(ModeDealing), int(ModePlaying)}) {
                PanelPlacement p;
                ASSERT_TRUE(ComputePanelPlacement(mode, g.main, &p));
                int panels = mode == ModeDealing ? PanelCount : 2;
                for (int k = 0; k < panels; k++) {
                    Rect panel = MakeRect(p.place[k].x, p.place[k].y, p.width, p.height);
                    EXPECT_TRUE(Apart(panel, g.main)) << "panel " << k << " covers the table, mode " << mode;
                    EXPECT_TRUE(Apart(panel, g.playerArea)) << "panel " << k << ", mode " << mode;
                    EXPECT_TRUE(Inside(panel, w, h)) << "panel " << k << ", mode " << mode;
                    for (int j = k + 1; j < panels; j++)
                        EXPECT_TRUE(Apart(panel, MakeRect(p.place[j].x, p.place[j].y, p.width, p.height)));
                }
            }
        }
}

// The standard cards keep the screen of 1024 × 768; larger ones widen it as far as they need.
TEST_F(CardSizeScreen, GrowsOnlyAsFarAsTheCardsNeed) {
    const struct {
        int scale, width, height;
    } cases[] = {{10, 1024, 768}, {12, 1024, 768}, {15, 1080, 768}, {20, 1440, 768}};
    for (const auto& c : cases) {
        int w = 1024, h = 768;
        GrowScreenForCards(c.scale, &w, &h);
        EXPECT_EQ(w, c.width) << c.scale;
        EXPECT_EQ(h, c.height) << c.scale;
    }
}

// A SCREEN setting larger than the display is cut to it; one smaller than the cards need grows.
TEST_F(CardSizeScreen, BoundsAScreenSettingByTheDisplay) {
    CardScale = StandardCardScale;
    int w = 4096, h = 4096;
    FitScreenToDisplay(1280, 984, &w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 984);
    CardScale = 20;
    ScaledCards = true;
    w = 800;
    h = 600;
    FitScreenToDisplay(1920, 1040, &w, &h);
    EXPECT_EQ(w, 1440);
    EXPECT_GE(h, 600);
    // 1024 × 768 less a window manager's title bar and panel: the screen is no higher than that.
    CardScale = StandardCardScale;
    ScaledCards = false;
    w = 1024;
    h = 768;
    FitScreenToDisplay(1024, 700, &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 700);
    // Lower than the standard cards need: the screen keeps what they need, and no more.
    w = 1024;
    h = 768;
    FitScreenToDisplay(800, 400, &w, &h);
    int leastW = 640, leastH = 480;
    GrowScreenForCards(StandardCardScale, &leastW, &leastH);
    EXPECT_EQ(w, std::max(800, leastW));
    EXPECT_EQ(h, leastH);
}

using CardSizeSetting = HeadlessGame;

// The size kept in the settings is used at the start; /F on the command line wins over it;
// a value that is no size gives the standard cards.
TEST_F(CardSizeSetting, ChoosesTheCardsAtTheStart) {
    const struct {
        const char* settings;
        const char* commandLine;
        int cardWidth;
    } cases[] = {
        {"", "", 40},
        {"FUDAOOKISA=15\n", "", 60},
        {"FUDAOOKISA=20\n", "", 80},
        {"FUDAOOKISA=15\n", "/F12", 48},
        {"FUDAOOKISA=10\n", "/F20", 80},
        {"FUDAOOKISA=25\n", "", 40},
        {"FUDAOOKISA=x\n", "", 40},
    };
    for (const auto& c : cases) {
        WriteSettings(c.settings);
        static int width;
        width = 0;
        Then([] { width = WinPlacement(PlayerCardWindow[0]).Width(); });
        EXPECT_EQ(Run(c.commandLine), 0);
        EXPECT_EQ(width, c.cardWidth) << c.settings << " " << c.commandLine;
    }
}

// Window places are kept for each card size: a place left with the standard cards is not used
// with larger ones, and a place left with those goes under their own key.
TEST_F(CardSizeSetting, KeepsWindowPlacesPerCardSize) {
    WriteSettings("FUDAOOKISA=15\nBKWIN=10 20 300 200\nMYWIN15=30 40 500 160\n");
    static WindowMemoryRecord main, area;
    Then([] {
        main = WindowMemory[MemoryMain];
        area = WindowMemory[MemoryPlayerArea];
        WindowMemory[MemoryPanel0] = WindowMemoryRecord{{1, 2, 3, 4}, true};
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(main.v[2], 0) << "the standard cards' place was used";
    EXPECT_EQ(area.v[2], 500);
    std::string text = ReadBack();
    EXPECT_NE(text.find("AWIN015=1 2 2 2"), std::string::npos) << text;
    EXPECT_NE(text.find("BKWIN=10 20 300 200"), std::string::npos) << text;
    EXPECT_EQ(text.find("AWIN0="), std::string::npos) << text;
}

// A place is used only on the screen size it was left on; a file without that size (of a game
// that did not write it) keeps its places. With a window moved, the exit writes every place of
// the card size with the screen's size.
TEST_F(CardSizeSetting, UsesWindowPlacesOnlyOnTheScreenTheyWereLeftOn) {
    const struct {
        const char* settings;
        int mainWidth;  // as read for the run
    } cases[] = {
        {"BKWIN=10 20 300 200\nWINSCREEN=1024x768\n", 300},
        {"BKWIN=10 20 300 200\nWINSCREEN=1280x1024\n", 0},
        {"BKWIN=10 20 300 200\nWINSCREEN=1024x768x\n", 0},
        {"BKWIN=10 20 300 200\n", 300},
    };
    for (const auto& c : cases) {
        WriteSettings(c.settings);
        static WindowMemoryRecord main;
        Then([] {
            main = WindowMemory[MemoryMain];
            WindowMemory[MemoryPanel0] = WindowMemoryRecord{{1, 2, 3, 4}, true};
        });
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(main.v[2], c.mainWidth) << c.settings;
        std::string text = ReadBack();
        EXPECT_NE(text.find("WINSCREEN=1024x768\n"), std::string::npos) << text;
        EXPECT_NE(text.find(c.mainWidth ? "BKWIN=10 20 300 200" : "BKWIN=0 0 0 0"), std::string::npos) << text;
        EXPECT_NE(text.find("AWIN0=1 2 2 2"), std::string::npos) << text;
    }
}

}  // namespace
