// The combinations of こいこい, row by row from the rule book, with the options that change them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>
#include "rules/koikoi_combos.h"

namespace {

// Checks the scoring of captured cards against a table of small piles, each paired with the rows
// it must score. A case turns its card list into an array of flags indexed by card, sets the two
// cup options from its own fields, and compares the points row by row and then in total. Two
// further tests start from other input: a full deck, where higher rows replace lower ones, and an
// array of places from which the cards of a single place are counted.
struct Row {
    int row;
    int points;
};

// The two flags stand last and have defaults, so most table entries leave them out. Initialisers
// go by position: a case that switches off only cupIsChaff must still spell out cupCombos, as in
// {}, true, false.
struct ComboCase {
    const char* what;
    std::vector<CardId> cards;
    std::vector<Row> rows;  // every row that holds; all others must be 0
    bool cupCombos = true;
    bool cupIsChaff = true;
};

// 松 0 … 3, 梅 4 …, 桜 8 …, 藤 12 …, 菖蒲 16 …, 牡丹 20 …, 萩 24 …, 芒 28 …, 菊 32 …,
// 紅葉 36 …, 柳 40 …, 桐 44 …; within a month the highest card first.
const ComboCase Cases[] = {
    {"nothing", {}, {}},
    {"五光", {0, 8, 28, 40, 44}, {{KoikoiGoko, 10}}},
    {"四光 without the rain man", {0, 8, 28, 44}, {{KoikoiShiko, 8}}},
    {"雨四光 with him", {0, 8, 40, 44}, {{KoikoiAmeShiko, 7}}},
    {"三光 without him", {0, 28, 44}, {{KoikoiSanko, 5}}},
    {"three 光 with the rain man make nothing", {0, 40, 44}, {}},
    {"two 光 make nothing", {0, 8}, {}},
    {"花見で一杯", {8, 32}, {{KoikoiHanami, 5}}},
    {"月見で一杯", {28, 32}, {{KoikoiTsukimi, 5}}},
    {"both 一杯 and two 光", {8, 28, 32}, {{KoikoiHanami, 5}, {KoikoiTsukimi, 5}}},
    {"一杯 not counted", {8, 28, 32}, {}, false},
    {"猪鹿蝶", {20, 24, 36}, {{KoikoiInoshikacho, 5}}},
    {"猪鹿蝶 and タネ together", {4, 12, 20, 24, 36}, {{KoikoiInoshikacho, 5}, {KoikoiTane, 1}}},
    {"タネ grows by one a card", {4, 12, 16, 29, 41, 24, 36}, {{KoikoiTane, 3}}},
    {"four タネ are nothing", {4, 12, 16, 29}, {}},
    {"菊に盃 is タネ", {4, 12, 16, 29, 32}, {{KoikoiTane, 1}}},
    {"赤短", {1, 5, 9}, {{KoikoiAkatan, 5}}},
    {"青短", {21, 33, 37}, {{KoikoiAotan, 5}}},
    {"赤短・青短 instead of the two, with 短冊", {1, 5, 9, 21, 33, 37}, {{KoikoiAkaAo, 10}, {KoikoiTanzaku, 2}}},
    {"赤短 and 短冊 together", {1, 5, 9, 13, 17}, {{KoikoiAkatan, 5}, {KoikoiTanzaku, 1}}},
    {"短冊 of the plain ones", {13, 17, 25, 42, 1}, {{KoikoiTanzaku, 1}}},
    {"all ten 短冊", {1, 5, 9, 13, 17, 21, 25, 33, 37, 42}, {{KoikoiAkaAo, 10}, {KoikoiTanzaku, 6}}},
    {"カス at ten, the lightning and 桐's three among them", {2, 3, 6, 7, 10, 11, 43, 45, 46, 47}, {{KoikoiKasu, 1}}},
    {"nine カス are nothing", {2, 3, 6, 7, 10, 11, 43, 45, 46}, {}},
    {"菊に盃 makes the tenth カス", {2, 3, 6, 7, 10, 11, 43, 45, 46, 32}, {{KoikoiKasu, 1}}},
    {"…but not with the option off", {2, 3, 6, 7, 10, 11, 43, 45, 46, 32}, {}, true, false},
    {"カス grows", {2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23}, {{KoikoiKasu, 3}}},
    {"菊に盃 counted twice: タネ and カス",
     {4, 12, 16, 29, 32, 2, 3, 6, 7, 10, 11, 14, 15, 18},
     {{KoikoiTane, 1}, {KoikoiKasu, 1}}},
    {"a pile of many rows adds them up",
     {0, 8, 28, 32, 1, 5, 9, 20, 24, 36, 4},
     {{KoikoiSanko, 5},
      {KoikoiHanami, 5},
      {KoikoiTsukimi, 5},
      {KoikoiInoshikacho, 5},
      {KoikoiAkatan, 5},
      {KoikoiTane, 1}}},
};

TEST(KoikoiCombos, EveryRowOfTheTable) {
    for (const ComboCase& c : Cases) {
        bool held[CardCount] = {};
        for (CardId card : c.cards) held[card] = true;
        KoikoiRules rules;
        rules.cupCombos = c.cupCombos;
        rules.cupIsChaff = c.cupIsChaff;
        KoikoiCombos got = CountKoikoiCombos(held, rules);
        int expected[KoikoiComboRows] = {};
        int total = 0;
        for (const Row& r : c.rows) {
            // Points are assigned here but added to the total below, so a case must list each row
            // at most once. 赤短・青短 with six ribbons sets 10 and 2, for a total of 12.
            expected[r.row] = r.points;
            total += r.points;
        }
        for (int r = 0; r < KoikoiComboRows; r++) EXPECT_EQ(got.points[r], expected[r]) << c.what << ": row " << r;
        EXPECT_EQ(got.total, total) << c.what;
    }
}

TEST(KoikoiCombos, WholeDeckHoldsTheHighestOfEachGroup) {
    bool held[CardCount];
    for (bool& h : held) h = true;
    KoikoiCombos all = CountKoikoiCombos(held, KoikoiRules{});
    // 五光 10, both 一杯 10, 猪鹿蝶 5, 赤短・青短 10, タネ 9 → 5, 短冊 10 → 6, カス 25 → 16.
    EXPECT_EQ(all.points[KoikoiGoko], 10);
    // One sum stands for three rows; it shows that each is 0 as long as no row has negative
    // points.
    EXPECT_EQ(all.points[KoikoiShiko] + all.points[KoikoiAmeShiko] + all.points[KoikoiSanko], 0);
    EXPECT_EQ(all.points[KoikoiAkatan] + all.points[KoikoiAotan], 0);
    EXPECT_EQ(all.total, 10 + 10 + 5 + 10 + 5 + 6 + 16);
}

TEST(KoikoiCombos, CountedAtAPlaceOnlyFromThatPlace) {
    int place[CardCount];
    // Place 3 is one that neither count below asks for, so the 42 cards left there must add
    // nothing.
    for (int& p : place) p = 3;
    for (CardId card : {1, 5, 9}) place[card] = 6;  // 赤短 on one pile
    // These two bring place 6 to five ribbons, 5 + 1 = 6 points. If card 37 were counted from
    // place 7 as well, 青短 would be complete and the total would change.
    for (CardId card : {21, 33}) place[card] = 6;
    place[37] = 7;  // the third 青短 on the other
    KoikoiCombos mine = CountKoikoiCombosAt(place, 6, KoikoiRules{});
    EXPECT_EQ(mine.points[KoikoiAkatan], 5);
    EXPECT_EQ(mine.total, 6);  // and 短冊 of the five ribbons
    EXPECT_EQ(CountKoikoiCombosAt(place, 7, KoikoiRules{}).total, 0);
}

}  // namespace
