// Hand combinations of 八八, what a computer player shows of them, the announcement texts, and
// the 総カス check of 馬鹿っ花.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "cards/table_state.h"
#include "rules/hand_combinations.h"

namespace {

// One hand of seven cards and the rows it must give. A row missing from the map is expected to be
// 0, so a case also fails when a hand scores something extra.
struct HandCase {
    const char* what;
    std::vector<int> hand;
    std::map<int, int> rows;  // row → count; every other row 0
};

// Months and points are judged separately, so one hand can score in both ways, as the four rain
// cards do with 手四 and 空巣. Within the months one shape wins: a triple with two pairs counts as its
// own row and no longer as a triple. Rain cards count as 0-point cards for the rows by points.
TEST(HandCombinations, EveryRowAndItsEdgeCases) {
    const HandCase cases[] = {
        {"three April cards", {12, 13, 14, 0, 1, 4, 8}, {{HandTateSanbon, 1}}},
        {"three January cards", {0, 1, 2, 4, 8, 12, 16}, {{HandSanbon, 1}}},
        {"December without its 20-point card", {45, 46, 47, 0, 5, 12, 16}, {{HandTateSanbon, 1}}},
        {"December with its 20-point card", {44, 45, 46, 0, 5, 12, 16}, {{HandSanbon, 1}}},
        {"three May cards", {16, 17, 18, 0, 5, 12, 20}, {{HandTateSanbon, 1}}},
        {"three July cards", {24, 25, 26, 0, 5, 12, 16}, {{HandTateSanbon, 1}}},
        {"two triples", {0, 1, 2, 4, 5, 6, 8}, {{HandSanbon, 2}}},
        {"two tall triples", {12, 13, 14, 16, 17, 18, 0}, {{HandTateSanbon, 2}}},
        {"one triple of each", {0, 1, 2, 12, 13, 14, 4}, {{HandSanbon, 1}, {HandTateSanbon, 1}}},
        {"a triple and two pairs", {0, 1, 2, 4, 5, 8, 9}, {{HandHaneken, 1}}},
        {"a tall triple and two pairs", {12, 13, 14, 4, 5, 8, 9}, {{HandHaneken, 1}}},
        {"three pairs and a single", {0, 1, 4, 5, 8, 9, 12}, {{HandKuttsuki, 1}}},
        {"four and three", {0, 1, 2, 3, 4, 5, 6}, {{HandShiSan, 1}}},
        {"four and a tall three", {0, 1, 2, 3, 12, 13, 14}, {{HandShiSan, 1}}},
        {"four, two and one", {0, 1, 2, 3, 4, 5, 8}, {{HandIchiNiShi, 1}}},
        {"four and three singles", {0, 1, 2, 3, 4, 8, 12}, {{HandTeshi, 1}}},
        {"two ribbons and five 0-point cards", {1, 5, 2, 6, 10, 14, 18}, {{HandAka, 1}}},
        {"a ribbon and six 0-point cards", {1, 6, 10, 14, 18, 22, 26}, {{HandTanIchi, 1}}},
        {"a 10-point card and six 0-point cards", {4, 2, 10, 14, 18, 22, 26}, {{HandJuIchi, 1}}},
        {"a 20-point card and six 0-point cards", {0, 6, 10, 14, 18, 22, 26}, {{HandHikariIchi, 1}}},
        {"rain 10-point card: 空巣, not 十一", {41, 2, 6, 10, 14, 18, 22}, {{HandKarasu, 1}}},
        {"rain ribbon: 空巣, not 短一", {42, 2, 6, 10, 14, 18, 22}, {{HandKarasu, 1}}},
        {"rain 20-point card: 空巣, not 光一", {40, 2, 6, 10, 14, 18, 22}, {{HandKarasu, 1}}},
        {"two rain cards and five 0-point cards", {41, 42, 2, 6, 10, 14, 18}, {{HandKarasu, 1}}},
        {"seven 0-point cards", {43, 2, 6, 10, 14, 18, 22}, {{HandKarasu, 1}}},
        {"the four rain cards", {40, 41, 42, 43, 2, 6, 10}, {{HandTeshi, 1}, {HandKarasu, 1}}},
        {"a triple beside 赤", {1, 2, 3, 5, 6, 10, 14}, {{HandSanbon, 1}, {HandAka, 1}}},
        {"a ribbon beside a 10-point card: nothing", {1, 4, 2, 10, 14, 18, 22}, {}},
        {"two ribbons and a 10-point card: no 赤", {1, 5, 4, 10, 14, 18, 22}, {}},
    };
    for (const HandCase& c : cases) {
        int count[ComboRows];
        CountHandCombinations(c.hand.data(), count);
        // Walks all rows, not just the expected ones, so that a triple counted again inside a
        // larger shape would show.
        for (int row = 0; row < ComboRows; row++) {
            auto it = c.rows.find(row);
            EXPECT_EQ(count[row], it == c.rows.end() ? 0 : it->second)
                << c.what << ", row " << HandComboTable[row].name;
        }
    }
}

// Cards 0, 1 and 2 alone would make a 三本. The invalid 99 voids the whole hand and is not merely
// left out.
TEST(HandCombinations, AHandWithACardOutOfRangeHoldsNothing) {
    const int hand[7] = {0, 1, 2, 4, 8, 12, 99};
    int count[ComboRows];
    CountHandCombinations(hand, count);
    for (int row = 0; row < ComboRows; row++) EXPECT_EQ(count[row], 0);
}

// Fixture that puts chosen hands straight into the lists, with the card records to match, and
// reads back which cards a computer player has turned up.
class DealtHands : public ::testing::Test {
protected:
    void SetUp() override { ResetCardModel(); }
    // Needs seven cards. Position 0 is the human with a list of its own; positions 1 and 2 use
    // SeatCardList[0] and SeatCardList[1]. The stock is not touched, so the caller must not give
    // one card to two hands.
    void Deal(int position, std::vector<int> cards) {
        CardList& list = position == 0 ? PlayerCardList : SeatCardList[position - 1];
        for (int i = 0; i < 7; i++) {
            // Entries start as EntryInHand, so a card found face up later was turned by the
            // evaluation.
            list.entry[i] = CardEntry{EntryInHand, cards[i], 0, 0};
            CardRecord[cards[i]].place = HandPlace(position);
        }
        list.count = 7;
    }
    // For positions 1 and 2 only, as position 0 has no entry in SeatCardList. The cards come in
    // hand order, which is also the order of the expected lists.
    std::vector<int> FaceUp(int position) {
        std::vector<int> up;
        for (int i = 0; i < 7; i++)
            if (SeatCardList[position - 1].entry[i].state == EntryFaceUp)
                up.push_back(SeatCardList[position - 1].entry[i].card);
        return up;
    }
};

// A card is shown when at least one combination of the hand shows it. In 1, 2, 3, 5, 6, 10, 14 the
// ribbon 1 is turned up as part of the triple, while the ribbon 5 belongs to 赤 alone and stays
// hidden.
TEST_F(DealtHands, ComputerPlayersShowTheCardsOfTheirCombinations) {
    struct ShowCase {
        const char* what;
        std::vector<int> hand;
        std::vector<int> shown;
    };
    const ShowCase cases[] = {
        {"赤 shows the 0-point cards, not the ribbons", {1, 5, 2, 6, 10, 14, 18}, {2, 6, 10, 14, 18}},
        {"三本 shows the triple", {0, 1, 2, 4, 8, 12, 16}, {0, 1, 2}},
        {"喰付 shows the pairs", {0, 1, 4, 5, 8, 9, 12}, {0, 1, 4, 5, 8, 9}},
        {"手四 shows the four", {0, 1, 2, 3, 4, 8, 12}, {0, 1, 2, 3}},
        {"四三 shows all seven", {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}},
        {"一二四 shows all seven", {0, 1, 2, 3, 4, 5, 8}, {0, 1, 2, 3, 4, 5, 8}},
        {"空巣 shows all seven", {41, 42, 2, 6, 10, 14, 18}, {41, 42, 2, 6, 10, 14, 18}},
        {"三本 and 赤 show both", {1, 2, 3, 5, 6, 10, 14}, {1, 2, 3, 6, 10, 14}},
        {"nothing shows nothing", {0, 4, 8, 12, 16, 20, 24}, {}},
    };
    for (const ShowCase& c : cases) {
        ResetCardModel();
        Deal(0, {7, 11, 15, 19, 23, 27, 31});
        // Two pairs and three single cards make no combination, so this hand must stay hidden
        // whatever the other computer player holds.
        Deal(1, {32, 33, 36, 37, 40, 44, 28});
        Deal(2, c.hand);
        EvaluateHandCombinations();
        EXPECT_EQ(FaceUp(2), c.shown) << c.what;
        EXPECT_TRUE(FaceUp(1).empty()) << c.what;
    }
}

TEST_F(DealtHands, Announcements) {
    Deal(0, {0, 1, 2, 4, 5, 6, 8});         // 三本 twice
    Deal(1, {12, 13, 14, 16, 17, 18, 20});  // 立三本 twice
    Deal(2, {3, 7, 11, 15, 19, 23, 27});    // 空巣
    EvaluateHandCombinations();
    char text[256];
    ASSERT_TRUE(HumanHandAnnouncement(text, sizeof text));
    // The human's text repeats the row for each time it was made and adds its points; the texts of
    // the computer players below do neither.
    EXPECT_STREQ(text, "「三本（10文）」\n「三本（10文）」\nが出来ました");
    ASSERT_TRUE(ComputerHandAnnouncement(1, text, sizeof text));
    EXPECT_STREQ(text, "「  立三本」");  // once per row, right-aligned in eight bytes
    ASSERT_TRUE(ComputerHandAnnouncement(2, text, sizeof text));
    EXPECT_STREQ(text, "「    空巣」");
    // Position 0 is the human, who has no announcement of this kind.
    EXPECT_FALSE(ComputerHandAnnouncement(0, text, sizeof text));
}

TEST_F(DealtHands, AnnouncementsWithoutCombinationsAndInSmallBuffers) {
    Deal(0, {0, 4, 8, 12, 16, 20, 24});
    Deal(1, {1, 5, 9, 13, 17, 21, 25});  // seven ribbons: 赤
    Deal(2, {2, 6, 10, 14, 18, 22, 26});
    EvaluateHandCombinations();
    char text[256];
    EXPECT_FALSE(HumanHandAnnouncement(text, sizeof text));
    // Without a combination the buffer is still set to an empty string, so a caller never reads
    // old text.
    EXPECT_STREQ(text, "");
    // Five bytes and the terminator. The bracket takes two bytes and 赤 is padded on the left with
    // six spaces to fill eight, so three of those spaces still fit.
    char small[6];
    // A text that had to be cut still counts as an announcement.
    ASSERT_TRUE(ComputerHandAnnouncement(1, small, sizeof small));
    EXPECT_STREQ(small, "「   ");
}

// A character here takes two bytes and one byte is kept for the terminator. Size 4 leaves three
// bytes, enough for one whole character; the odd byte stays unused, since half a character would
// be unreadable.
TEST(ComboText, AShortBufferCutsBetweenCharacters) {
    // clang-format off
    const struct { size_t size; const char* kept; } cases[] = {
        {1, ""}, {2, ""}, {3, "「"}, {4, "「"}, {5, "「赤"}, {6, "「赤"}, {7, "「赤」"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Starts empty because AppendText adds to what is there. The whole text needs six bytes
        // and the terminator, so size 7 is the first that keeps all of it.
        char text[8] = "";
        AppendText(text, c.size, "「赤」");
        EXPECT_STREQ(text, c.kept) << "size " << c.size;
    }
}

// This check goes by points alone. The rain ribbon spoils the hand here, although the same card
// counts as a 0-point card for the 空巣 of 八八.
TEST_F(DealtHands, AllChaffHands) {
    const struct {
        const char* what;
        std::vector<int> hand;
        bool all;
    } cases[] = {
        {"seven 0-point cards", {2, 6, 10, 14, 18, 22, 26}, true},
        {"the rain chaff card with six more", {43, 6, 10, 14, 18, 22, 26}, true},
        {"the rain ribbon counts its points", {42, 6, 10, 14, 18, 22, 26}, false},
        {"one 20-point card", {0, 6, 10, 14, 18, 22, 26}, false},
    };
    for (const auto& c : cases) {
        ResetCardModel();
        Deal(1, c.hand);
        EXPECT_EQ(HandIsAllChaff(1), c.all) << c.what;
    }
    // There is no hand at position 3, and the answer is then false.
    EXPECT_FALSE(HandIsAllChaff(3));
}

}  // namespace
