// The roster of computer characters.
#include "characters/roster.h"
#include <cstdio>
#include <cstring>
#include "platform/translate.h"

// clang-format off
const RosterEntry Roster[RosterSize] = {
    {N_("親戚の緑"), 40},
    {N_("太鼓の松"), 60},
    {N_("作者の岩城"), 20},
    {N_("従妹の西野"), 50},
    {N_("永観導師"), 30},
    {N_("姉貴の白石"), 80},
    {N_("後輩の天野"), 90},
    {N_("札士の白田"), 70},
};
// clang-format on

void SeatCaptionName(int opponent, char* out, int size) {
    // A negative size would turn into a huge size_t below; here out stays untouched, not even
    // terminated.
    if (size <= 0) return;
    const char* name = OpponentName(opponent);
    const char* bracket = std::strstr(name, " (");
    // For "Midori (relative)" the bracket is at offset 6, so the space goes too.
    int length = bracket ? int(bracket - name) : int(std::strlen(name));
    // The size includes the terminating zero: 4 leaves "Mid".
    std::snprintf(out, size_t(size), "%.*s", length, name);
}
