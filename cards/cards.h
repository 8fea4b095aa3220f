// The 48 cards: how a card is numbered, its points, its kind and its labels.
#pragma once

// A card is month × 4 + rank: months 0 … 11 are January … December, rank 0 … 3 within the
// month, and within a month the points never rise with the rank.
using CardId = int;

enum : int {
    CardCount = 48,
    MonthCount = 12,
    CardsPerMonth = 4,
    RainMonth = 10,  // November: the rain cards 40 … 43
};

inline int CardMonth(CardId card) { return card / CardsPerMonth; }
inline int CardRank(CardId card) { return card % CardsPerMonth; }
inline CardId MonthCard(int month, int rank) { return month * CardsPerMonth + rank; }
inline bool IsCard(int card) { return card >= 0 && card < CardCount; }

// Points of every card: 20, 10, 5 or 0.
extern const int CardPoints[CardCount];
// "１月" … "12月", and the plant of each month, four bytes wide (" 松 ", "菖蒲").
extern const char* const MonthLabel[MonthCount];
extern const char* const PlantLabel[MonthCount];

// The kind of a card, which follows from its points.
enum PointClass : int {
    ChaffCard = 0,        // カス, 0 points
    RibbonCard = 1,       // 短冊, 5 points
    TenPointCard = 2,     // 10 points
    TwentyPointCard = 3,  // 20 points
};
PointClass CardPointClass(CardId card);

// The name of a card's picture resource: "HANA" and (month + 1) × 10 + rank in three digits,
// so card 0 is "HANA010" and card 47 "HANA123". `name` receives 8 bytes.
void CardBitmapName(CardId card, char name[8]);
