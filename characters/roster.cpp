// The roster of computer characters.
#include "characters/roster.h"

// clang-format off
const RosterEntry Roster[RosterSize] = {
    {"親戚の緑", 40},
    {"太鼓の松", 60},
    {"作者の岩城", 20},
    {"従妹の西野", 50},
    {"永観導師", 30},
    {"姉貴の白石", 80},
    {"後輩の天野", 90},
    {"札士の白田", 70},
};
// clang-format on
