// The month the human sits out: random results for the three opponents who play, the fees of
// those who sat out to the best of them, the message, and the match result in the last month.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include "state/app_state.h"
#include "state/settings.h"
#include "cards/random.h"
#include "play/match.h"
#include "cards/month_state.h"
#include "play/turns.h"
#include "rules/field_class.h"
#include "rules/participation.h"
#include "table/message_dialog.h"
#include "tests/play/play_fixture.h"

namespace {

// Four opponents 緑, 松, 岩城, 西野; the human and 西野 sat out at 12.
struct SatOut : PlayTable {
    void SetUp() override {
        PlayTable::SetUp();
        Reset();
    }
    void Reset() {
        ResetMatch();
        CurrentGame = GameHachiHachi;
        ChosenCount = 4;
        int chosen[4] = {0, 1, 2, 3};
        std::memcpy(ChosenOpponent, chosen, sizeof chosen);
        int takes[4] = {1, 1, 1, 0};
        std::memcpy(TakesPart, takes, sizeof takes);
        std::memset(FoldFee, 0, sizeof FoldFee);
        FoldFee[0] = -12;
        FoldFee[4] = -12;
        FieldClass = FieldSmall;
        MonthIndex = 2;
        std::snprintf(PlayerName, PlayerNameSize, "%s", "貴方");
    }
    int Score(int seat) { return MonthScore[seat][MonthIndex]; }
};

struct SatOutCase {
    const char* what;
    int game, fieldClass, first, second;
    int expect[5];
};

class Results : public SatOut, public ::testing::WithParamInterface<SatOutCase> {};

TEST_P(Results, TheBestOfTheThreeTakesThePool) {
    const SatOutCase& c = GetParam();
    CurrentGame = c.game;
    FieldClass = c.fieldClass;
    SettleSatOutMonth(c.first, c.second);
    int sum = 0;
    for (int s = 0; s < 5; s++) {
        EXPECT_EQ(Score(s), c.expect[s]) << c.what << ", seat " << s;
        sum += Score(s);
    }
    EXPECT_EQ(sum, 0) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BothGames, Results,
    ::testing::Values(SatOutCase{"the third result is the best", GameHachiHachi, FieldSmall, 10, -30, {-12, 10, -30, 44, -12}},
                      SatOutCase{"a tie at the top goes to the third", GameBakappana, FieldSmall, 40, 40, {-12, 40, 40, -56, -12}},
                      SatOutCase{"絶場 multiplies the results, not the fees", GameHachiHachi, FieldSupreme, 10, -30,
                                 {-12, 40, -120, 80 + 24, -12}},
                      SatOutCase{"馬鹿っ花 has no field class", GameBakappana, FieldSupreme, 10, -30, {-12, 10, -30, 44, -12}},
                      SatOutCase{"the first result is the best", GameHachiHachi, FieldSmall, 50, -20, {-12, 74, -20, -30, -12}}));
// clang-format on

TEST_F(SatOut, TheMessageNamesEachPlayingOpponentsScore) {
    SettleSatOutMonth(10, -30);
    EXPECT_STREQ(MessageTitle, "試合経過");
    EXPECT_STREQ(MessageText, "3月は\n親戚の緑が 10点\n太鼓の松が -30点\n作者の岩城が 44点\nでした");
}

// The random results stay within the game's range: 八八 −88 … 77, 馬鹿っ花 multiples of 5
// from −80 to 75.
TEST_F(SatOut, ASatOutMonthMovesOnWithResultsInRange) {
    for (int game : {GameHachiHachi, GameBakappana}) {
        for (int round = 0; round < 200; round++) {
            Reset();
            CurrentGame = game;
            GameMode = ModeSeated;
            HumanPlays = 0;
            SitOutMonth();
            EXPECT_EQ(MonthIndex, 3);
            // The winner's score holds the pool of 24 besides its result.
            auto inRange = [game](int r) {
                return game == GameBakappana ? r >= -80 && r <= 75 && r % 5 == 0 : r >= -88 && r <= 77;
            };
            for (int s = 1; s <= 2; s++) {
                int r = MonthScore[s][2];
                EXPECT_TRUE(inRange(r) || inRange(r - 24)) << r;
            }
            EXPECT_EQ(MonthScore[1][2] + MonthScore[2][2] + MonthScore[3][2], 24);
        }
    }
}

// The month's first two draws are the results of the first and the second playing opponent,
// so a seeded match replays its sat-out months too.
TEST_F(SatOut, TheFirstTwoDrawsAreTheFirstTwoResults) {
    for (int game : {GameHachiHachi, GameBakappana}) {
        for (uint32_t seed : {1u, 77u, 4242u, 900001u}) {
            Reset();
            CurrentGame = game;
            SeedRandom(seed);
            int r[3];
            for (int i = 0; i < 2; i++) {
                int v = Random();
                r[i] = game == GameBakappana ? ((v % 160) / 5) * 5 - 80 : v % 166 - 88;
            }
            r[2] = -(r[0] + r[1]);
            SeedRandom(seed);
            GameMode = ModeSeated;
            HumanPlays = 0;
            SitOutMonth();
            for (int j = 0; j < 3; j++) {
                int got = MonthScore[j + 1][2];
                EXPECT_TRUE(got == r[j] || got == r[j] + 24)
                    << "game " << game << " seed " << seed << " result " << j << ": " << got << " for " << r[j];
            }
        }
    }
}

TEST_F(SatOut, TheLastMonthAlsoShowsTheMatchResult) {
    MonthIndex = 11;
    MonthScore[0][3] = 50;
    MonthScore[4][5] = -20;
    GameMode = ModeSeated;
    HumanPlays = 0;
    MonthIndex = 11;
    SitOutMonth();
    EXPECT_EQ(MonthIndex, 12);
    EXPECT_STREQ(MessageTitle, "試合結果");
    std::string text = MessageText;
    EXPECT_EQ(text.rfind("今回の試合は\n貴方が 38点\n", 0), 0u) << text;
    EXPECT_NE(text.find("従妹の西野が -32点\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 6), "でした");
}

}  // namespace
