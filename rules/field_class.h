// The field class of a 八八 month (小場, 大場, 絶場), its carry into the next month (２代しばり),
// and the main window's title for the month.
#pragma once
#include <cstddef>
#include "cards/month_state.h"

enum : int { FieldSmall = 0, FieldLarge = 1, FieldSupreme = 2, FieldClassCount = 3 };

extern const char* const FieldClassName[FieldClassCount];  // "小場", "大場", "絶場"

// Looks at the six field cards: one of the 20-point cards of January, March and August makes
// 大場 and two of them carry 大場 into the next month; one of those of November and December
// makes 絶場 whatever else lies there, and both carry 絶場.
void ClassifyField();
// The class of a 八八 month: the carried class when there is one (it is consumed), otherwise
// ClassifyField.
void DecideFieldClass();
// 1, 2 or 4.
int FieldClassMultiplier();

// The title of the month: "花札：八八  【大場】 ３月" or "花札：馬鹿っ花 ３月".
void FormatMonthTitle(int game, int monthIndex, char* text, size_t size);
// The 八八 field class message, "今回は「大場」です。" with "\n ２代しばりです。" when a carry was
// just set; false for 小場, when no message is shown.
bool FormatFieldClassMessage(char* text, size_t size);
