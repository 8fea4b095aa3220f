// The constant facts of the 48 cards: points, month and plant labels, kinds, picture names.
#include "cards/cards.h"

#include <cstdio>

// clang-format off
const int CardPoints[CardCount] = {
    20, 5, 0, 0,   // January, pine
    10, 5, 0, 0,   // February, plum
    20, 5, 0, 0,   // March, cherry
    10, 5, 0, 0,   // April, wisteria
    10, 5, 0, 0,   // May, iris
    10, 5, 0, 0,   // June, peony
    10, 5, 0, 0,   // July, bush clover
    20, 10, 0, 0,  // August, pampas grass
    10, 5, 0, 0,   // September, chrysanthemum
    10, 5, 0, 0,   // October, maple
    20, 10, 5, 0,  // November, rain
    20, 0, 0, 0,   // December, paulownia
};
// clang-format on

const char* const MonthLabel[MonthCount] = {
    "１月", "２月", "３月", "４月", "５月", "６月", "７月", "８月", "９月", "10月", "11月", "12月",
};

const char* const PlantLabel[MonthCount] = {
    " 松 ", " 梅 ", " 桜 ", " 藤 ", "菖蒲", "牡丹", " 萩 ", " 芒 ", " 菊 ", "紅葉", " 雨 ", " 桐 ",
};

PointClass CardPointClass(CardId card) {
    if (!IsCard(card)) return ChaffCard;
    switch (CardPoints[card]) {
    case 20: return TwentyPointCard;
    case 10: return TenPointCard;
    case 5: return RibbonCard;
    default: return ChaffCard;
    }
}

void CardBitmapName(CardId card, char name[8]) {
    if (!IsCard(card)) card = 0;
    std::snprintf(name, 8, "HANA%03d", (CardMonth(card) + 1) * 10 + CardRank(card));
}
