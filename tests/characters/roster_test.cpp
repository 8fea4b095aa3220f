// The names of the characters as the seats' captions show them.
#include <gtest/gtest.h>

#include <string>
#include "characters/roster.h"

namespace {

// Beside the seat's role a caption has room for the name alone: the word for who the character
// is, which another language adds in brackets, goes; a Japanese name stays whole.
TEST(SeatCaptionName, LeavesOutTheBracketedWord) {
    struct Case {
        const char* language;
        int opponent;
        const char* expected;
    } cases[] = {
        {nullptr, 0, "親戚の緑"},
        {nullptr, 5, "姉貴の白石"},
        {"en", 0, "Midori"},
        {"en", 5, "Shiraishi"},
        {"en", 99, ""},  // no such character
    };
    for (const Case& c : cases) {
        UseCatalogue(c.language ? FindCatalogue(c.language) : nullptr);
        char name[32];
        SeatCaptionName(c.opponent, name, sizeof name);
        EXPECT_EQ(std::string(name), c.expected) << c.opponent;
    }
    char cut[4];
    SeatCaptionName(0, cut, sizeof cut);
    EXPECT_EQ(std::string(cut), "Mid");
    UseCatalogue(nullptr);
}

}  // namespace
