// The start-up switches: which command lines scale the cards and turn on the two options.
#include <gtest/gtest.h>
#include <string>
#include "state/app_state.h"
#include "state/command_line.h"

namespace {

// Runs command lines through ReadCommandLine and FixCardSize and compares the resulting globals
// with the expected card size and options. Each table row is one test, started from cleared
// globals. Card sizes are 40 × 62 scaled by tenths and rounded down, so 11 gives 44 × 68 from
// 68.2.
struct SwitchCase {
    std::string commandLine;
    int cardWidth, cardHeight;
    bool openHands, soundWarnings;
};
// GoogleTest finds this by argument type, so it stays in the namespace of SwitchCase; the quotes
// make leading spaces visible in a failure.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << '"' << c.commandLine << '"'; }

class CommandLineTest : public testing::TestWithParam<SwitchCase> {
protected:
    // The switches set globals that outlive a test, so without this reset one row's /O or /F could
    // satisfy or spoil the next.
    void SetUp() override {
        CardScale = 0;
        ScaledCards = OpenHands = ShowSoundWarnings = false;
    }
};

TEST_P(CommandLineTest, GivesCardSizeAndOptions) {
    const SwitchCase& c = GetParam();
    ReadCommandLine(c.commandLine.c_str());
    // Must follow the parsing, as the card width and height are worked out from the scale it
    // leaves.
    FixCardSize();
    EXPECT_EQ(CardWidth, c.cardWidth);
    EXPECT_EQ(CardHeight, c.cardHeight);
    // Width 40 means unscaled, so /F10 and a rejected size such as /F21 must both leave the flag
    // false.
    EXPECT_EQ(ScaledCards, c.cardWidth != 40);
    EXPECT_EQ(OpenHands, c.openHands);
    EXPECT_EQ(ShowSoundWarnings, c.soundWarnings);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Switches, CommandLineTest, testing::Values(
    SwitchCase{"", 40, 62, false, false},
    SwitchCase{"/F15", 60, 93, false, false},
    SwitchCase{"-f11", 44, 68, false, false},
    SwitchCase{"/F20", 80, 124, false, false},
    SwitchCase{"/F10", 40, 62, false, false},
    SwitchCase{"/F21", 40, 62, false, false},
    SwitchCase{"/F1", 40, 62, false, false},
    SwitchCase{"/F1x", 40, 62, false, false},
    SwitchCase{"/o /t", 40, 62, true, true},
    SwitchCase{"/X", 40, 62, false, false},
    SwitchCase{"F12", 40, 62, false, false},
    // Each switch needs its own '/' or '-': after F the walk resumes at its second digit.
    SwitchCase{"/T/F12", 48, 74, false, true},
    SwitchCase{"/TF12", 40, 62, false, true},
    SwitchCase{"/F1/O", 40, 62, true, false},
    SwitchCase{"/F/O", 40, 62, false, false},
    SwitchCase{"/F12/O-t", 48, 74, true, true},
    SwitchCase{"あ/O", 40, 62, true, false},
    SwitchCase{"//O", 40, 62, true, false},
    // Only the first 254 characters are read.
    SwitchCase{std::string(252, ' ') + "/O", 40, 62, true, false},
    SwitchCase{std::string(253, ' ') + "/O", 40, 62, false, false},
    SwitchCase{std::string(251, ' ') + "/F12", 40, 62, false, false}));
// clang-format on

TEST(CommandLine, NullIsNoSwitch) {
    // Cleared here because this test has no fixture and an earlier row may have left it true.
    OpenHands = false;
    ReadCommandLine(nullptr);
    EXPECT_FALSE(OpenHands);
}

}  // namespace
