// The combinations (役) of こいこい, counted on one player's captured cards.
#pragma once
#include "cards/card_sets.h"
#include "cards/cards.h"
#include "rules/koikoi_rules.h"

// The classes of the cards in こいこい: they follow from the card points (20 光, 10 タネ,
// 5 短冊, 0 カス), and the class order decides a tie of months in the first dealer's draw.
inline bool IsBright(CardId card) { return IsCard(card) && CardPoints[card] == 20; }
inline bool IsAnimal(CardId card) { return IsCard(card) && CardPoints[card] == 10; }
inline bool IsRibbon(CardId card) { return IsCard(card) && CardPoints[card] == 5; }
inline bool IsChaff(CardId card) { return IsCard(card) && CardPoints[card] == 0; }
inline constexpr CardId CupCard = 32;     // 菊に盃
inline constexpr CardId CurtainCard = 8;  // 桜に幕
inline constexpr CardId MoonCard = 28;    // 芒に月

// The rows of the combination table, in the order the score table lists them.
enum KoikoiComboRow : int {
    KoikoiGoko = 0,     // 五光
    KoikoiShiko,        // 四光
    KoikoiAmeShiko,     // 雨四光
    KoikoiSanko,        // 三光
    KoikoiHanami,       // 花見で一杯
    KoikoiTsukimi,      // 月見で一杯
    KoikoiInoshikacho,  // 猪鹿蝶
    KoikoiAkatan,       // 赤短
    KoikoiAotan,        // 青短
    KoikoiAkaAo,        // 赤短・青短
    KoikoiTane,         // タネ
    KoikoiTanzaku,      // 短冊
    KoikoiKasu,         // カス
    KoikoiComboRows,
};

struct KoikoiComboEntry {
    const char* name;  // "五光" …, marked for the catalogues: shown through Tr
    int points;        // the points of the row; of タネ, 短冊 and カス the points at its least
    int least;         // cards of its kind the row needs: 5, 5, 10; else 0
};
extern const KoikoiComboEntry KoikoiComboTable[KoikoiComboRows];

// What one player's captured cards hold: the points of every row (0 when the row does not
// hold) and their sum.
struct KoikoiCombos {
    int points[KoikoiComboRows] = {};
    int total = 0;
};

// How many of the held cards (`held[c]` true for each) a set holds.
inline int CountHeld(const bool held[CardCount], const CardSet& set) {
    int n = 0;
    for (int i = 0; i < set.count; i++) n += held[set.cards[i]] ? 1 : 0;
    return n;
}
// How many of the held cards count as タネ, 短冊 and カス (菊に盃 in カス too when the rules say).
struct KoikoiKinds {
    int animals = 0, ribbons = 0, chaff = 0;
};
inline KoikoiKinds CountKoikoiKinds(const bool held[CardCount], const KoikoiRules& rules) {
    KoikoiKinds k;
    for (CardId card = 0; card < CardCount; card++) {
        if (!held[card]) continue;
        k.animals += IsAnimal(card);
        k.ribbons += IsRibbon(card);
        k.chaff += IsChaff(card) || (card == CupCard && rules.cupIsChaff);
    }
    return k;
}

// The combinations of a set of captured cards (`held[c]` true for each captured card c) under
// the rules: of the 光 rows only the highest, 赤短・青短 instead of 赤短 and 青短, the counted rows
// growing by one for each card past their least, 菊に盃 in カス and the two 一杯 as the rules say.
KoikoiCombos CountKoikoiCombos(const bool held[CardCount], const KoikoiRules& rules);
// The same for the cards lying at one place (a pile) of a card-place array.
KoikoiCombos CountKoikoiCombosAt(const int place[CardCount], int pilePlace, const KoikoiRules& rules);
