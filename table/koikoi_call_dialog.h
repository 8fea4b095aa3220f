// The human's decision of こいこい: the month goes on (こいこい) or ends now (勝負).
#pragma once

enum : int { CallKoikoiButton = 11, CallShoubuButton = 12 };

// Shows `text` (the combinations made, the points so far and what 勝負 would pay now, lines
// separated by "\n") with こいこい and 勝負; true when the player calls こいこい.
bool AskKoikoi(const char* text);
