// The turn sequence around the human's play: made combinations of 八八 that end the month and
// their announcements, and the remark that may follow.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include "state/app_state.h"
#include "cards/table_state.h"
#include "cards/month_state.h"
#include "play/turns.h"
#include "tests/play/play_fixture.h"
#include "rules/made_combinations.h"
#include "rules/participation.h"
#include "table/message_dialog.h"

namespace {

struct Turn : PlayTable {
    void SetUp() override {
        PlayTable::SetUp();
        std::memset(MadeComboCount, 0, sizeof MadeComboCount);
        MessageText[0] = MessageTitle[0] = '\0';
        ModalOpen = 0;
        Dealer = 0;
        ChosenCount = 2;
    }
};

// The human takes 10 with 9 beside 1 and 5 already captured: 赤短 ends the month, the
// computer players do not play, and the human is told.
TEST_F(Turn, TheHumansCombinationEndsTheMonthAtOnce) {
    LayTable({9, 47, 46}, {20, 21}, {10}, {33, 34, 35, 38, 39}, {1, 5});
    EXPECT_TRUE(PlayHumanTurn(0));
    EXPECT_EQ(MonthEnded, 1);
    EXPECT_EQ(MadeComboCount[0][MadeAkatan], 1);
    EXPECT_EQ(CardRecord[20].place, PlaceHand1);
    EXPECT_EQ(CardRecord[21].place, PlaceHand1);
    EXPECT_EQ(Stock.top, 3);
    EXPECT_STREQ(MessageTitle, "貴方の出来役");
    EXPECT_STREQ(MessageText, "「赤短（35文）」\nが出来ました");
    EXPECT_EQ(ModalOpen, 0);
}

// Position 1 takes 37 with 36 beside 21 and 33 already captured: 青短, announced with its
// name and one of its boasts.
TEST_F(Turn, AComputerPlayersCombinationEndsTheMonthAfterItsPlay) {
    LayTable({47, 46, 45}, {36}, {37}, {14, 15, 18, 19, 22, 23}, {}, {21, 33});
    ASSERT_EQ(TableInconsistency(), "");
    EXPECT_TRUE(PlayHumanTurn(0));
    EXPECT_EQ(MadeComboCount[1][MadeAotan], 1);
    EXPECT_STREQ(MessageTitle, "相手の出来役");
    std::string text = MessageText;
    EXPECT_EQ(text.rfind("親戚の緑：\n「青短（35文）」\n", 0), 0u) << text;
    EXPECT_GT(text.size(), std::strlen("親戚の緑：\n「青短（35文）」\n"));
}

}  // namespace
