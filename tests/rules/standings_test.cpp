// The standings at the end of a match: the order of the seats, shared places on a tie, and the
// line that names the winner and the player's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cards/game_state.h"
#include "rules/standings.h"
#include "state/settings.h"

namespace {

struct StandingCase {
    const char* what;
    std::vector<int> totals;   // by match seat, the player first
    std::vector<int> order;    // seats, highest first
    std::vector<int> places;   // in that order
    const char* firstLine;
};

TEST(Standings, OrderPlacesAndTheWinnersLine) {
    std::strcpy(PlayerName, "貴方");
    // clang-format off
    const StandingCase cases[] = {
        {"the player wins", {120, -40, -80}, {0, 1, 2}, {1, 2, 3}, "優勝は貴方です。貴方は３人中１位でした。"},
        {"an opponent wins", {-40, 120, -80}, {1, 0, 2}, {1, 2, 3}, "優勝は親戚の緑です。貴方は３人中２位でした。"},
        {"a tie for the lead", {50, 50, -100}, {0, 1, 2}, {1, 1, 3},
         "優勝は貴方と親戚の緑（同点）です。貴方は３人中１位（同点）でした。"},
        {"a tie behind, four opponents", {-10, 30, -10, 0, -10}, {1, 3, 0, 2, 4}, {1, 2, 3, 3, 3},
         "優勝は親戚の緑です。貴方は５人中３位（同点）でした。"},
    };
    // clang-format on
    for (const StandingCase& c : cases) {
        ChosenCount = int(c.totals.size()) - 1;
        for (int k = 0; k < ChosenCount; k++) ChosenOpponent[k] = k;
        for (size_t s = 0; s < c.totals.size(); s++) MatchTotal[s] = c.totals[s];
        Standing st[MatchSeatLimit];
        int n = MatchStandings(st);
        ASSERT_EQ(n, int(c.totals.size())) << c.what;
        std::vector<int> order, places;
        for (int i = 0; i < n; i++) {
            order.push_back(st[i].seat);
            places.push_back(st[i].place);
        }
        EXPECT_EQ(order, c.order) << c.what;
        EXPECT_EQ(places, c.places) << c.what;
        char text[512];
        FormatStandings(text, sizeof text, PlayerName);
        std::string all = text;
        EXPECT_EQ(all.substr(0, all.find('\n')), c.firstLine) << c.what;
        EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), n + 2) << c.what;  // a line a seat
    }
}

TEST(Standings, ALineASeatWithItsTotal) {
    std::strcpy(PlayerName, "貴方");
    ChosenCount = 2;
    ChosenOpponent[0] = 0;
    ChosenOpponent[1] = 1;
    MatchTotal[0] = -5;
    MatchTotal[1] = 1234;
    MatchTotal[2] = -1229;
    char text[512];
    FormatStandings(text, sizeof text, PlayerName);
    std::string all = text;
    EXPECT_NE(all.find("　１位　親戚の緑     +1234文\n"), std::string::npos) << all;
    EXPECT_NE(all.find("　２位　貴方            -5文\n"), std::string::npos) << all;
    char small[20];
    FormatStandings(small, sizeof small, PlayerName);  // cut, never overrun
    EXPECT_LT(std::strlen(small), sizeof small);
}

}  // namespace
