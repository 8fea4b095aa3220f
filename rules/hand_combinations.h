// Hand combinations (手役) of 八八: patterns in the seven dealt cards, found once a month after
// the dealer is chosen, and the 総カス check of 馬鹿っ花 on the same hands.
#pragma once
#include <cstddef>
#include "rules/combo_text.h"

// clang-format off
enum HandComboRow : int {
    HandSanbon = 0,     // 三本
    HandTateSanbon,     // 立三本
    HandAka,            // 赤
    HandTanIchi,        // 短一
    HandJuIchi,         // 十一
    HandHikariIchi,     // 光一
    HandKuttsuki,       // 喰付
    HandKarasu,         // 空巣
    HandTeshi,          // 手四
    HandHaneken,        // はねけん
    HandIchiNiShi,      // 一二四
    HandShiSan,         // 四三
};
// clang-format on
extern const ComboRow HandComboTable[ComboRows];

// HandComboCount (cards/month_state.h) is set by EvaluateHandCombinations.

// The hand combinations of seven cards. `shown`, when given, receives for each of the seven
// cards whether a computer player holding them turns that card face up.
void CountHandCombinations(const int cards[7], int count[ComboRows], bool shown[7] = nullptr);
// Fills HandComboCount of the three table positions from their dealt hands (entries 0 … 6 of
// their card lists) and turns face up (state 2) the computer players' cards that their
// combinations show.
void EvaluateHandCombinations();

// The human's announcement, "「三本（10文）」\n…が出来ました"; false when the human holds none.
bool HumanHandAnnouncement(char* text, size_t size);
// A computer player's announcement (table position 1 or 2) without its remark: "「    三本」…";
// false when it holds none.
bool ComputerHandAnnouncement(int position, char* text, size_t size);

// 馬鹿っ花: whether the seven dealt cards of a table position are all of 0 points (総カス).
bool HandIsAllChaff(int position);
