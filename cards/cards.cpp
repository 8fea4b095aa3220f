// The constant facts of the 48 cards: points, month and plant labels, kinds, picture names.
#include "cards/cards.h"
#include "platform/translate.h"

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
    N_("１月"), N_("２月"), N_("３月"), N_("４月"), N_("５月"), N_("６月"), N_("７月"), N_("８月"), N_("９月"), N_("10月"), N_("11月"), N_("12月"),
};

const char* const PlantLabel[MonthCount] = {
    N_(" 松 "), N_(" 梅 "), N_(" 桜 "), N_(" 藤 "), N_("菖蒲"), N_("牡丹"), N_(" 萩 "), N_(" 芒 "), N_(" 菊 "), N_("紅葉"), N_(" 雨 "), N_(" 桐 "),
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
