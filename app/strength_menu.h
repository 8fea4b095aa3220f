// The settings menu's 相手の強さ: 標準 or 強い for every computer character, kept in the settings
// file.
#pragma once

struct Window;

// The strength the settings file gave: every character takes it and its item is checked.
void UseStrengthSetting(Window* main);
// Chooses 標準 or 強い (StrengthStandard, StrengthStrong), checks its item and writes TSUYOSA at
// once; a match in progress goes on with the new strength from the next play.
void ChooseStrength(Window* main, int strength);
