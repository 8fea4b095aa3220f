// The chat line tables and the choice of the remark after the human's play.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include "cards/random.h"
#include "characters/chat_lines.h"
#include "characters/koikoi_lines.h"
#include "rules/settlement.h"
#include "cards/month_state.h"
#include "rules/participation.h"

namespace {

// One row for a line table. The two quoted lines pin opposite corners of the table, so a missing
// or shifted line shows up even where every entry is still filled.
struct TableCase {
    const char* name;
    const LineTable* table;
    int perCharacter;
    const char* firstLine;  // character 0, line 0
    const char* lastLine;   // character 7, the last line
};

class Tables : public ::testing::TestWithParam<TableCase> {};

// Every character has its own lines, each fitting a balloon of 127 bytes.
TEST_P(Tables, HoldEveryCharactersLines) {
    const TableCase& c = GetParam();
    EXPECT_EQ(c.table->perCharacter, c.perCharacter);
    EXPECT_STREQ(ChatLine(*c.table, 0, 0), c.firstLine);
    EXPECT_STREQ(ChatLine(*c.table, 7, c.perCharacter - 1), c.lastLine);
    // Equal lines collapse in the set, so its size at the end counts the distinct ones: a table of
    // 3 lines for each of 8 characters must leave 24.
    std::set<std::string> seen;
    for (int i = 0; i < ChatCharacters; i++) {
        for (int j = 0; j < c.perCharacter; j++) {
            const char* line = ChatLine(*c.table, i, j);
            // An index outside the table yields an empty line, so a table shorter than its row
            // claims fails here too.
            EXPECT_GT(std::strlen(line), 0u) << c.name << " " << i << "/" << j;
            // The limit is in bytes, not characters: strlen counts every byte of a multibyte
            // Japanese character. 127 bytes and the terminating zero fill 128.
            EXPECT_LT(std::strlen(line), 128u) << c.name << " " << i << "/" << j;
            seen.insert(line);
        }
    }
    // With a single line per character, two characters may share the same wording.
    if (c.perCharacter > 1) {
        EXPECT_EQ(seen.size(), size_t(ChatCharacters * c.perCharacter)) << c.name;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    All, Tables,
    ::testing::Values(
        TableCase{"greetings", &Greetings, 3, "いいわよ，相手するわ", "怖い物知らずですね"},
        TableCase{"take part", &TakePartRemarks, 3, "行：度胸だけが取り柄なの", "行：勝ちは決まりです"},
        TableCase{"fold", &FoldRemarks, 3, "下：応援にまわるわ", "下：ここは素直に"},
        TableCase{"dice", &DiceSuffixes, 1, "の目だわ", "ですな"},
        TableCase{"combination", &ComboRemarks, 3, "とは元気が出るわね", "この勝負頂きました"},
        TableCase{"praise", &PraiseLines, 6, "遊びなんだから軽くやって", "プロになりませんか"},
        TableCase{"taunt", &TauntLines, 6, "疲れて来たんじゃないの", "運だけでは勝てません"},
        TableCase{"small talk", &SmallTalkLines, 8, "やり出すと結構ハマルわね", "花札は綺麗でしょう"},
        TableCase{"won", &MatchWonLines, 2, "チャンピオンおめでとう", "私に勝つなんて大したもんですよ"},
        TableCase{"lost", &MatchLostLines, 2, "初心者。まだまだ，努力が足りないわ", "難しさが分かったでしょう"},
        TableCase{"koikoi call", &KoikoiCallLines, 2, "こいこい。まだ行けるわ", "こいこい，流れは私です"},
        TableCase{"koikoi stop", &KoikoiStopLines, 2, "勝負よ。ここまでね", "勝負です，手堅くね"},
        TableCase{"human's koikoi", &HumanKoikoiLines, 2, "あら，欲張りね", "その一手，高くつきますよ"},
        TableCase{"koikoi month won", &KoikoiMonthWonLines, 2, "この月は頂いたわ", "読み通りの展開です"},
        TableCase{"koikoi month lost", &KoikoiMonthLostLines, 2, "あら，やられたわ", "流れが変わりましたね"}));
// clang-format on

TEST(ChatLines, TakePartAndFoldLinesCarryTheirMark) {
    for (int i = 0; i < ChatCharacters; i++) {
        for (int j = 0; j < 3; j++) {
            // Searching backwards from position 0 can match only at the very start, so the result
            // is 0 for a line with the mark in front and npos for one that has it further in or
            // not at all.
            EXPECT_EQ(std::string(ChatLine(TakePartRemarks, i, j)).rfind("行：", 0), 0u);
            EXPECT_EQ(std::string(ChatLine(FoldRemarks, i, j)).rfind("下：", 0), 0u);
        }
    }
}

// A call names こいこい and a stop names 勝負, so the balloon alone tells the decision.
TEST(ChatLines, KoikoiDecisionsNameTheirCall) {
    for (int i = 0; i < ChatCharacters; i++) {
        for (int j = 0; j < 2; j++) {
            EXPECT_NE(std::string(ChatLine(KoikoiCallLines, i, j)).find("こいこい"), std::string::npos) << i;
            EXPECT_NE(std::string(ChatLine(KoikoiStopLines, i, j)).find("勝負"), std::string::npos) << i;
        }
    }
}

// The indices 8 and 6 are the first past the end of their ranges. The result must be an empty
// string and not null, which EXPECT_STREQ would tell apart.
TEST(ChatLines, OutOfRangeGivesAnEmptyLine) {
    EXPECT_STREQ(ChatLine(PraiseLines, -1, 0), "");
    EXPECT_STREQ(ChatLine(PraiseLines, 8, 0), "");
    EXPECT_STREQ(ChatLine(PraiseLines, 0, 6), "");
}

TEST(ChatLines, APickDrawsOneNumberAndTakesItModuloTheLines) {
    // The same seed is set again before the pick, so r is the very number the pick will draw; 8 is
    // the line count of this table.
    SeedRandom(1234);
    int r = Random();
    SeedRandom(1234);
    EXPECT_STREQ(PickChatLine(SmallTalkLines, 5), ChatLine(SmallTalkLines, 5, r % 8));
    // The state after exactly one draw is the yardstick: a pick that drew twice, or not at all,
    // would leave another state and shift every later random choice.
    SeedRandom(1234);
    Random();
    uint32_t after = RandomState();
    SeedRandom(1234);
    PickChatLine(SmallTalkLines, 5);
    EXPECT_EQ(RandomState(), after);
}

// Entry 0 of the totals is the human's and the next `chosen` entries are the opponents'; entries
// left out of a row are zero.
struct CommentCase {
    const char* what;
    int chosen;
    int totals[5];
    int gain;
    const LineTable* table;
};

class Comment : public ::testing::TestWithParam<CommentCase> {};

TEST_P(Comment, TheTableFollowsTheTotalsAndThePlay) {
    const CommentCase& c = GetParam();
    ResetMatch();
    ChosenCount = c.chosen;
    // The size comes from the destination, so the row's array must hold at least as many ints as
    // MatchTotal. The values are set after ResetMatch so that the reset cannot overwrite them.
    std::memcpy(MatchTotal, c.totals, sizeof MatchTotal);
    TurnGain = c.gain;
    // Comparing addresses checks which table was chosen without drawing a line from it.
    EXPECT_EQ(&TurnCommentTable(), c.table) << c.what;
}

// The rows sit on both sides of each limit: when ahead, a gain of 16 earns praise and 15 does not;
// when behind a later opponent only, 1 gives small talk and 0 a taunt. In {10, 0, 30, 5} the
// human's 10 beats the first opponent's 0 but trails the second's 30. Trailing the first opponent,
// 10 to 11, brings a taunt even with a gain of 40.
INSTANTIATE_TEST_SUITE_P(
    Situations, Comment,
    ::testing::Values(
        CommentCase{"ahead, a good play", 2, {30, 10, 20}, 16, &PraiseLines},
        CommentCase{"ahead, an ordinary play", 2, {30, 10, 20}, 15, &SmallTalkLines},
        CommentCase{"level with the best counts as ahead", 3, {20, 20, 5, 20}, 40, &PraiseLines},
        CommentCase{"level with the best, a poor play: never a taunt", 3, {20, 20, 5, 20}, -5, &SmallTalkLines},
        CommentCase{"behind a later opponent only, a gaining play", 3, {10, 0, 30, 5}, 1, &SmallTalkLines},
        CommentCase{"behind a later opponent only, nothing gained", 3, {10, 0, 30, 5}, 0, &TauntLines},
        CommentCase{"behind the first opponent", 2, {10, 11, 0}, 40, &TauntLines}));

}  // namespace
