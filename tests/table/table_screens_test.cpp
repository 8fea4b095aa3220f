// What the table looks like at the moments a player sees most: mid-month with both panels, a
// speech balloon, the player area enlarged to rows of captured cards, the score table, the
// participation and dice dialogs, and the ceremony at the match's end. The pixels that matter
// are checked; with HANAFUDA_SCREENSHOTS set to a directory the screens are saved there too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "state/app_state.h"
#include "state/game_watch.h"
#include "state/settings.h"
#include "cards/table_state.h"
#include "opponents/panel_state.h"
#include "play/match.h"
#include "cards/month_state.h"
#include "platform/canvas.h"
#include "tests/table/table_player.h"

namespace {

std::set<std::string> Taken;

Rgb ScreenPixel(Point p) {
    const Bitmap* b = ScreenBitmap();
    uint32_t v = b->pixels[p.y * b->width + p.x];
    return MakeRgb(int(v >> 16), int(v >> 8), int(v));
}

Rgb ClientPixel(Window* w, Point p) { return ScreenPixel(ClientToScreen(w, p)); }

std::string ShotSuffix;

// Each moment once; the screen is saved when a directory is given.
bool Shot(const char* name) {
    if (!Taken.insert(name).second) return false;
    if (const char* dir = std::getenv("HANAFUDA_SCREENSHOTS"))
        SaveScreenshot((std::string(dir) + "/" + name + ShotSuffix + ".png").c_str());
    return true;
}

const Rgb Navy{0, 0, 128}, Red{255, 0, 0};

class TableScreens : public TablePlayer {
protected:
    static inline GameWatcher Glides;
    void SetUp() override {
        TablePlayer::SetUp();
        Taken.clear();
        ShotSuffix.clear();
        Glides = GameWatcher{};
        // The card shower: the last of the twelve cards has landed.
        Glides.glideEnded = [](int card) {
            if (GameMode != ModeMatchOver || card != 44 || !Shot("ceremony")) return;
            Window* main = MainWindow();
            Rect client = ClientRect(main);
            EXPECT_EQ(ClientPixel(main, Point{5, client.Height() - 5}), HumanWonMatch ? Red : Navy);
            EXPECT_TRUE(IsWinVisible(OpponentPanel[0]));
            EXPECT_FALSE(IsWinVisible(PlayerArea));
        };
        GameWatch = &Glides;
    }
    void TearDown() override {
        GameWatch = nullptr;
        TablePlayer::TearDown();
    }
};

bool Looked() {
    Window* d = ActiveDialog();
    const char* name = d ? DialogTemplateName(d) : nullptr;
    if (name && std::string(name) == "SANNKA") Shot("participation");
    if (name && std::string(name) == "OYAGIME" && IsWinVisible(TablePlayer::DialogButtonOf("了解"))) Shot("dice");
    if (name && std::string(name) == "TOKUTEN") Shot("score_table");
    if (d || GameMode != ModePlaying) return false;
    if (HumanHandCount == 4 && Shot("table_mid_month")) {
        EXPECT_TRUE(IsWinVisible(OpponentPanel[0]));
        EXPECT_TRUE(IsWinVisible(OpponentPanel[1]));
        // Every field card is shown where its record says, and no card of the stock is.
        for (int c = 0; c < CardCount; ++c) {
            Window* w = TableCardWindow[c];
            if (CardRecord[c].place == PlaceField) {
                EXPECT_TRUE(IsWinShown(w)) << "card " << c;
                EXPECT_EQ(WinPlacement(w), MakeRect(CardRecord[c].x, CardRecord[c].y, CardWidth, CardHeight))
                    << "card " << c;
            }
            if (CardRecord[c].place == PlaceStock) {
                EXPECT_FALSE(IsWinVisible(w)) << "card " << c;
            }
        }
    }
    for (int k = 0; k < 2; ++k) {
        if (IsWinVisible(SpeechBalloon[k]) && Shot("balloon")) {
            Rect r = ClientRect(SpeechBalloon[k]);
            EXPECT_EQ(ClientPixel(SpeechBalloon[k], Point{r.Width() - 2, r.Height() / 2}), Navy);
        }
    }
    // The player makes the area taller: the captured cards go into a row per kind.
    if (MonthIndex >= 1 && HumanHandCount == 3 && !Taken.count("player_area_rows")) {
        Rect r = WinRect(PlayerArea);
        if (r.Height() < 4 * CardHeight) {
            MoveWin(PlayerArea, r.left, WorkArea().bottom - 4 * CardHeight - 40, r.Width(), 4 * CardHeight + 40);
            return true;
        }
        Shot("player_area_rows");
        for (int e = HandSize; e < PlayerCardList.count; ++e) {
            EXPECT_LT(PlayerCardList.entry[e].y, ClientRect(PlayerArea).Height() - CardHeight - 2) << "entry " << e;
        }
    }
    return false;
}

TEST_F(TableScreens, ThreeOpponentsFromDealToCeremony) {
    Observer = Looked;
    MatchPolicy p;
    p.game = 1;
    p.opponents = {"札士の白田", "親戚の緑", "後輩の天野"};
    PlayMatch(p);
    for (const char* moment :
         {"participation", "dice", "score_table", "table_mid_month", "balloon", "player_area_rows", "ceremony"})
        EXPECT_TRUE(Taken.count(moment)) << moment;
}

// Cards one and a half times as large, and the computer players' hands face up.
bool LookedScaled() {
    if (ActiveDialog() || GameMode != ModePlaying) return false;
    if (HumanHandCount == 5 && Shot("table_mid_month")) {
        EXPECT_EQ(WinPlacement(PlayerCardWindow[6]).Width(), 60);
        EXPECT_EQ(WinPlacement(PlayerCardWindow[6]).Height(), 93);
        for (int e = 0; e < HandSize; ++e) {
            if (SeatCardList[0].entry[e].state == EntryInHand) {
                ADD_FAILURE() << "hand entry " << e << " of the first computer player is face down";
            }
        }
    }
    return false;
}

TEST_F(TableScreens, ScaledCardsAndOpenHands) {
    ShotSuffix = "_scaled";
    Observer = LookedScaled;
    MatchPolicy p;
    p.game = 2;
    p.opponents = {"作者の岩城", "姉貴の白石"};
    p.commandLine = "/F15 /O";
    PlayMatch(p);
    EXPECT_TRUE(Taken.count("table_mid_month"));
    EXPECT_EQ(CardWidth, 60);
}

}  // namespace
