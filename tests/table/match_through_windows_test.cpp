// Whole matches played through the windows on the headless screen, by mouse and by keyboard:
// what the player is shown on the way (captions, messages, the score table's figures) and where
// the cards stand whenever the human is to play.
#include <gtest/gtest.h>

#include <string>

#include "state/app_state.h"
#include "state/settings.h"
#include "cards/table_state.h"
#include "characters/roster.h"
#include "cards/month_state.h"
#include "rules/field_class.h"
#include "rules/participation.h"
#include "table/card_windows.h"
#include "tests/table/table_player.h"

namespace {

struct Lineup {
    const char* what;
    MatchPolicy policy;
};

int ScoreTablesChecked = 0;
int PlaysSeenMonth = -1, PlaysBefore = 0;

// Whenever the human is to play: the hand lies in the player area, every field card stands on
// its slot, the stock's cards are out of sight. Whenever the score table is open: the month's
// figures balance (less what the fee pool's division drops).
bool CheckTable() {
    Window* d = ActiveDialog();
    if (d && DialogTemplateName(d) && std::string(DialogTemplateName(d)) == "TOKUTEN") {
        int sum = 0, fees = 0;
        for (int s = 0; s <= ChosenCount; ++s) {
            sum += MonthScore[s][MonthIndex];
            fees += FoldFee[s];
        }
        if (fees == 0) {
            EXPECT_EQ(sum, 0) << "month " << MonthIndex;
        } else {
            EXPECT_TRUE(sum <= 0 && sum >= -2) << "month " << MonthIndex << " sums to " << sum;
        }
        ++ScoreTablesChecked;
        // Every card the human played this month was played by the player.
        EXPECT_EQ(HandSize - HumanHandCount, TablePlayer::CardsPlayed - PlaysBefore) << "month " << MonthIndex;
        return false;
    }
    if (MonthIndex != PlaysSeenMonth) {
        PlaysSeenMonth = MonthIndex;
        PlaysBefore = TablePlayer::CardsPlayed;
    }
    if (d || GameMode != ModePlaying || ModalOpen) return false;
    int shown = 0;
    for (int e = 0; e < HandSize; ++e) {
        if (PlayerCardList.entry[e].state != EntryInHand) continue;
        ++shown;
        EXPECT_TRUE(IsWinShown(PlayerCardWindow[e])) << "hand entry " << e;
        EXPECT_EQ(WinPlacement(PlayerCardWindow[e]).top, PlayerCardList.entry[e].y);
    }
    EXPECT_EQ(shown, HumanHandCount);
    for (int c = 0; c < CardCount; ++c) {
        if (CardRecord[c].place == PlaceField) {
            EXPECT_TRUE(IsWinShown(TableCardWindow[c])) << "card " << c;
            EXPECT_EQ(WinPlacement(TableCardWindow[c]).left, CardRecord[c].x) << "card " << c;
        } else if (CardRecord[c].place == PlaceStock) {
            EXPECT_FALSE(IsWinVisible(TableCardWindow[c])) << "card " << c;
        }
    }
    return false;
}

// Every month's caption as the player reads it: "花札：八八  【大場】 ３月", "花札：馬鹿っ花 ３月".
bool MonthTitleShown(int game, int month) {
    const std::string label = MonthLabel[month];
    for (const std::string& t : TablePlayer::Titles) {
        if (game == GameBakappana && t == "花札：馬鹿っ花 " + label) return true;
        if (game == GameHachiHachi && t.rfind("花札：八八  【", 0) == 0 && t.size() > label.size() &&
            t.compare(t.size() - label.size() - 1, label.size() + 1, " " + label) == 0)
            return true;
    }
    return false;
}

class WholeMatch : public TablePlayer, public ::testing::WithParamInterface<Lineup> {};

TEST_P(WholeMatch, PlaysTwelveMonthsShowingEachOfThem) {
    const MatchPolicy& policy = GetParam().policy;
    const int opponents = int(policy.opponents.size());
    Observer = CheckTable;
    ScoreTablesChecked = 0;
    PlaysSeenMonth = -1;
    PlayMatch(policy);

    EXPECT_EQ(MonthIndex, MatchMonths);
    const int satOut = Count("MESSAGE", "試合経過");
    const int played = MatchMonths - satOut;
    EXPECT_EQ(Count("TOKUTEN"), played);
    EXPECT_GE(ScoreTablesChecked, played);
    EXPECT_EQ(Count("MESSAGE", "終了"), MatchMonths - 1);
    EXPECT_EQ(Count("MessageBox", "お知らせ"), 1);
    EXPECT_EQ(Count("SANNKA"), opponents > 2 ? MatchMonths : 0);
    EXPECT_EQ(Count("OYAGIME"), opponents > 2 ? played : 1);
    if (opponents == 4 && policy.foldWhenAsked) {
        EXPECT_GT(satOut, 0);
    } else {
        EXPECT_EQ(satOut, 0);
    }
    for (int m = 0; m < MatchMonths; ++m) EXPECT_TRUE(MonthTitleShown(policy.game, m)) << "month " << m;
    ASSERT_FALSE(Titles.empty());
    EXPECT_EQ(Titles.back(), "花札");  // the player stopped after the match
    EXPECT_EQ(CurrentGame, GameNone);
}

MatchPolicy Policy(int game, std::vector<std::string> opponents, bool fold = false, bool keyboard = false) {
    MatchPolicy p;
    p.game = game;
    p.opponents = std::move(opponents);
    p.foldWhenAsked = fold;
    p.keyboard = keyboard;
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Lineups, WholeMatch,
    ::testing::Values(Lineup{"HachiHachiTwoByMouse", Policy(GameHachiHachi, {"親戚の緑", "太鼓の松"})},
                      Lineup{"BakappanaTwoByMouse", Policy(GameBakappana, {"作者の岩城", "姉貴の白石"})},
                      Lineup{"HachiHachiThree", Policy(GameHachiHachi, {"札士の白田", "親戚の緑", "後輩の天野"})},
                      Lineup{"BakappanaFourSittingOut",
                             Policy(GameBakappana, {"永観導師", "従妹の西野", "太鼓の松", "作者の岩城"}, true)},
                      Lineup{"HachiHachiFourPlaying",
                             Policy(GameHachiHachi, {"永観導師", "従妹の西野", "太鼓の松", "作者の岩城"})},
                      Lineup{"HachiHachiTwoByKeyboard", Policy(GameHachiHachi, {"親戚の緑", "太鼓の松"}, false, true)},
                      Lineup{"BakappanaThreeByKeyboard",
                             Policy(GameBakappana, {"札士の白田", "姉貴の白石", "後輩の天野"}, false, true)}),
    [](const ::testing::TestParamInfo<Lineup>& info) { return std::string(info.param.what); });

}  // namespace

namespace {

// The keyboard at the table: Tab walks main window → panel 0 → player area → panel 1 → main
// window and Shift+Tab back; the arrows move the player area, and the place is remembered;
// the keypad points at the n-th card in hand, and with fewer cards clears the choice.
class KeyboardAtTheTable : public TablePlayer {
protected:
    static inline int Step = 0;
    static inline Rect Before;
    static inline bool SmallHandTried = false;

    static void ShiftTab() {
        InjectKey(KeyShift, true);
        PressKey(KeyTab);
        InjectKey(KeyShift, false);
    }
    static Point HandCardCentre(int e) {
        return ClientToScreen(
            PlayerArea, Point{PlayerCardList.entry[e].x + CardWidth / 2, PlayerCardList.entry[e].y + CardHeight / 2});
    }
    static bool Drive() {
        if (ActiveDialog() || GameMode != ModePlaying || ModalOpen) return false;
        Window* const walk[] = {MainWindow(), OpponentPanel[0], PlayerArea, OpponentPanel[1], MainWindow()};
        switch (Step) {
        case 0:
            SetFocusWin(MainWindow());
            PressKey(KeyTab);
            break;
        case 1:
        case 2:
        case 3:
            EXPECT_EQ(FocusWin(), walk[Step]) << "after Tab " << Step;
            PressKey(KeyTab);
            break;
        case 4:
            EXPECT_EQ(FocusWin(), walk[4]);
            ShiftTab();
            break;
        case 5:
        case 6:
        case 7:
            EXPECT_EQ(FocusWin(), walk[8 - Step]) << "after Shift+Tab " << Step - 4;
            ShiftTab();
            break;
        case 8:
            EXPECT_EQ(FocusWin(), MainWindow());
            PressKey(KeyTab);
            PressKey(KeyTab);
            break;
        case 9:
            EXPECT_EQ(FocusWin(), PlayerArea);
            Before = WinRect(PlayerArea);
            PressKey(KeyRight);  // starts the move
            PressKey(KeyRight);
            PressKey(KeyDown);
            PressKey(KeyEnter);
            break;
        case 10: {
            Rect after = WinRect(PlayerArea);
            EXPECT_GT(after.left, Before.left);
            EXPECT_GT(after.top, Before.top);
            EXPECT_EQ(after.Width(), Before.Width());
            EXPECT_TRUE(WindowMemory[MemoryPlayerArea].moved);
            EXPECT_EQ(WindowMemory[MemoryPlayerArea].v[0], after.left);
            PressKey(KeyNum2);
            break;
        }
        case 11: {
            int second = -1, n = 0;
            for (int e = 0; e < HandSize && second < 0; ++e)
                if (PlayerCardList.entry[e].state == EntryInHand && ++n == 2) second = e;
            EXPECT_EQ(SelectedHandEntry, second);
            EXPECT_EQ(PointerPos(), HandCardCentre(second));
            PressKey(KeyEnter);  // plays it
            break;
        }
        default:
            if (HumanHandCount == 2 && !SmallHandTried) {
                SmallHandTried = true;
                PressKey(KeyNum3);
                PressKey(KeyEnter);
                return true;
            }
            if (SmallHandTried && HumanHandCount == 2 && Step < 1000) {
                EXPECT_EQ(SelectedHandEntry, NoSelection);
                EXPECT_EQ(PointerPos(), ClientToScreen(PlayerArea, Point{0, CardHeight / 2}));
                Step = 1000;
            }
            return false;
        }
        ++Step;
        return true;
    }
};

TEST_F(KeyboardAtTheTable, TabArrowsAndKeypad) {
    Step = 0;
    SmallHandTried = false;
    Observer = Drive;
    MatchPolicy p;
    p.game = GameHachiHachi;
    p.opponents = {"親戚の緑", "太鼓の松"};
    p.keyboard = true;
    PlayMatch(p);
    EXPECT_GE(Step, 1000);
    EXPECT_EQ(MonthIndex, MatchMonths);
}

}  // namespace
