// The remark after the human's play.
#include <gtest/gtest.h>

#include <cstdint>
#include "cards/month_state.h"
#include "cards/random.h"
#include "opponents/turn_comment.h"

namespace {

// The last two plays of the human draw no remark, and no random number either.
TEST(Comment, NeverAfterTheLastTwoPlays) {
    for (int left : {1, 0}) {
        HumanHandCount = left;
        SeedRandom(77);
        TurnComment();
        EXPECT_EQ(RandomState(), uint32_t(77)) << left;
    }
}

}  // namespace
