// The set-up of a month: the deal, the sorted hand, the title, the month the human sits out
// and the computer players' open hands.
#include <gtest/gtest.h>

#include <signal.h>
#include <string>
#include "platform/clock.h"
#include "state/app_state.h"
#include "state/game_watch.h"
#include "cards/table_state.h"
#include "cards/month_state.h"
#include "tests/play/play_fixture.h"
#include "rules/hand_combinations.h"
#include "rules/made_combinations.h"
#include "rules/participation.h"
#include "play/start_month.h"
#include "play/turns.h"
#include "table/message_dialog.h"

namespace {

using MonthStart = PlayTable;

int CountPlace(int place) {
    int n = 0;
    for (const CardRecordEntry& r : CardRecord) n += r.place == place;
    return n;
}

TEST_F(MonthStart, DealsSevenSixSevenSevenAndLeavesTwentyOne) {
    for (uint32_t seed = 1; seed <= 30; seed++) {
        BeginTestMatch(MatchSetup{seed, seed % 2 ? GameHachiHachi : GameBakappana, {3, 4}});
        StartMonth();
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ASSERT_EQ(GameMode, ModePlaying);
        EXPECT_EQ(TableInconsistency(), "");
        // Before the human's first play the dealer's side may already have played.
        EXPECT_EQ(Stock.top + 1 + PlaysMade(), 21);
        EXPECT_EQ(HumanHandCount, 7);
        // A field that held a whole month has given its first card back.
        if (PlaysMade() == 0) {
            EXPECT_EQ(CountPlace(PlaceField), 6);
            for (int m = 0; m < MonthCount; m++) {
                int n = 0;
                for (int k = 0; k < 4; k++) n += CardRecord[MonthCard(m, k)].place == PlaceField;
                EXPECT_LT(n, 4) << "month " << m;
            }
        }
    }
}

// Higher points first, and between equal points the lower card number.
TEST_F(MonthStart, SortsTheHumansHandByPointsThenCard) {
    for (uint32_t seed = 1; seed <= 30; seed++) {
        BeginTestMatch(MatchSetup{seed, GameHachiHachi, {0, 1}});
        StartMonth();
        for (int i = 1; i < HandSize; i++) {
            int a = PlayerCardList.entry[i - 1].card, b = PlayerCardList.entry[i].card;
            bool ordered = CardPoints[a] > CardPoints[b] || (CardPoints[a] == CardPoints[b] && a < b);
            EXPECT_TRUE(ordered) << "seed " << seed << ": " << a << " before " << b;
        }
    }
}

TEST_F(MonthStart, TheTitleNamesTheGameAndTheMonth) {
    BeginTestMatch(MatchSetup{5, GameBakappana, {0, 1}});
    MonthIndex = 2;
    StartMonth();
    EXPECT_STREQ(WindowTitle, "花札：馬鹿っ花 ３月");
    BeginTestMatch(MatchSetup{5, GameHachiHachi, {0, 1}});
    MonthIndex = 10;
    StartMonth();
    EXPECT_EQ(std::string(WindowTitle).rfind("花札：八八  【", 0), 0u) << WindowTitle;
    EXPECT_EQ(std::string(WindowTitle).substr(std::string(WindowTitle).size() - 4), "11月");
}

// The answering player goes on once and sits out when three opponents are still in: the
// set-up stops before the computer players' hands are dealt.
TEST_F(MonthStart, AMonthTheHumanSitsOutStopsSeated) {
    int satOut = 0;
    for (uint32_t seed = 1; seed <= 40; seed++) {
        BeginTestMatch(MatchSetup{seed, GameHachiHachi, {0, 1, 2, 3}});
        StartMonth();
        if (HumanPlays) continue;
        satOut++;
        EXPECT_EQ(GameMode, ModeSeated);
        EXPECT_EQ(FoldFee[0], -24);
        EXPECT_EQ(CurrentFoldFee, 24);
        EXPECT_EQ(OpponentsIn, 3);
        EXPECT_EQ(CountPlace(PlaceHand1) + CountPlace(PlaceHand2), 0);
    }
    EXPECT_GT(satOut, 0);
}

TEST_F(MonthStart, OpenHandsShowTheComputerPlayersCards) {
    BeginTestMatch(MatchSetup{11, GameHachiHachi, {0, 1}});
    OpenHands = true;
    StartMonth();
    OpenHands = false;
    for (int k = 0; k < ComputerCount; k++)
        for (int i = 0; i < HandSize; i++) {
            int s = SeatCardList[k].entry[i].state;
            EXPECT_TRUE(s == EntryFaceUp || s == EntryPlayed) << k << "/" << i;
        }
}

// Over many deals: a 八八 hand combination of the human is told in a message; seven chaff
// cards dealt in 馬鹿っ花 count 総カス for whoever holds them.
TEST_F(MonthStart, AnnouncesWhatTheDealtHandsHold) {
    int humanCombos = 0, allChaff = 0;
    for (uint32_t seed = 1; seed <= 1500; seed++) {
        int game = seed % 2 ? GameHachiHachi : GameBakappana;
        BeginTestMatch(MatchSetup{seed, game, {0, 1}});
        MessageTitle[0] = '\0';
        StartMonth();
        if (game == GameHachiHachi) {
            bool any = false;
            for (int v : HandComboCount[0]) any |= v > 0;
            if (!any) continue;
            humanCombos++;
            EXPECT_STREQ(MessageTitle, "貴方の手役") << seed;
            std::string text = MessageText;
            EXPECT_EQ(text.substr(text.size() - 12), "が出来ました") << seed;
            continue;
        }
        for (int p = 0; p < 3; p++) {
            bool chaff = HandIsAllChaff(p);
            allChaff += chaff;
            EXPECT_EQ(MadeComboCount[p][BakaSoukasu], chaff ? 1 : 0) << seed << " position " << p;
            if (p == 0 && chaff) {
                EXPECT_STREQ(MessageTitle, "貴方の出来役") << seed;
            }
        }
    }
    EXPECT_GT(humanCombos, 0);
    EXPECT_GT(allChaff, 0);
}

// A logout while the cards glide, after the human's play: the glides of the play, its capture
// and the computer players' turns go on without their pauses (at a slow card speed they would
// take seconds), and the session ends at the next message the program takes.
TEST_F(MonthStart, ALogoutDuringTheGlidesEndsAtOnce) {
    static bool raised;
    static uint32_t signalled;
    static GameWatcher watch;
    watch.glideEnded = [](int) {
        if (raised) return;
        raised = true;
        signalled = TickCount();
        raise(SIGTERM);
    };
    for (uint32_t seed : {2u, 3u, 10u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        if (seed != 2) {
            TearDown();
            SetUp();
        }
        DeriveSpeed(10);
        BeginTestMatch(MatchSetup{seed, GameHachiHachi, {0, 1}});
        StartMonth();
        Wait();
        raised = false;
        GameWatch = &watch;
        PlayHumanTurn(LowestHandEntry());
        GameWatch = nullptr;
        Wait();
        ASSERT_TRUE(raised);
        EXPECT_EQ(MainWindow(), nullptr) << "the session did not end";
        EXPECT_LT(TickCount() - signalled, 500u);
    }
}

}  // namespace
