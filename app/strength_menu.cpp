// The settings menu's two strength items.
#include "app/strength_menu.h"

#include "app/hanamenu.h"
#include "characters/strong_choice.h"
#include "state/settings.h"

void UseStrengthSetting(Window* main) {
    SetEveryCharacterStrength(OpponentStrength);
    // The two tests are complementary, so exactly one item is checked whatever value
    // OpponentStrength holds.
    CheckMenuItem(main, CmdStandardOpponents, OpponentStrength != StrengthStrong);
    CheckMenuItem(main, CmdStrongOpponents, OpponentStrength == StrengthStrong);
}

void ChooseStrength(Window* main, int strength) {
    // Anything but StrengthStrong becomes StrengthStandard. It is stored first because
    // UseStrengthSetting reads the global.
    OpponentStrength = strength == StrengthStrong ? StrengthStrong : StrengthStandard;
    UseStrengthSetting(main);
    WriteSettingsNumber("TSUYOSA", OpponentStrength);
}
