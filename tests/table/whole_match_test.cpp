// Whole matches played through the windows on the headless screen, by mouse and by keyboard:
// what the player is shown on the way (captions, messages, the score table) and where the
// cards stand when the human is to play.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/app_state.h"
#include "cards/table_state.h"
#include "play/month_state.h"
#include "rules/field_class.h"
#include "tests/table/table_player.h"

namespace {

using WholeMatchOnScreen = TablePlayer;

TEST_F(WholeMatchOnScreen, HachiHachiWithTwoOpponentsByMouse)
{
    MatchPolicy p;
    p.game = 1;
    p.opponents = {"親戚の緑", "太鼓の松"};
    PlayMatch(p);
    EXPECT_EQ(MonthIndex, 12);
    EXPECT_EQ(Count("TOKUTEN"), 12);
    EXPECT_EQ(Count("MESSAGE", "終了"), 11);
    EXPECT_EQ(Count("OYAGIME"), 1);
    EXPECT_EQ(Count("SANNKA"), 0);
    EXPECT_EQ(Count("MessageBox", "お知らせ"), 1);
    for (const std::string& t : Titles)
        std::printf("%s\n", t.c_str());
}

}  // namespace
