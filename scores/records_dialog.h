// The records dialog (SEISEKI, 成績): the player's results by game and by opponent character,
// with 了解 and 記録を消す.
#pragma once

struct Window;

void ShowRecordsDialog(Window* owner);
