// The card-size dialog: the size in use is checked and named, whatever the settings asked for,
// and the sizes the display cannot hold beside the table are greyed.
#include <gtest/gtest.h>
#include <string>
#include "settings_dialog_fixture.h"
#include "table/card_scale.h"

namespace {

enum : int { IdFirstSize = 101, IdInUse = 120 };

struct SizeCase {
    const char* what;
    const char* settings;
    const char* commandLine;
    int limit;        // the largest scale the display holds
    int checked;      // the radio button checked: 0 標準 … 3 2倍
    const char* inUse;
    int greyedFrom;   // the first greyed button, or 4 for none
};

class CardSizeDialog : public SettingsDialog, public testing::WithParamInterface<SizeCase> {
protected:
    void TearDown() override {
        CardScaleLimit = LargestCardScale;
        SettingsDialog::TearDown();
    }
};

TEST_P(CardSizeDialog, ChecksTheSizeInUse) {
    static SizeCase c;
    c = GetParam();
    WriteSettings(c.settings);
    CardScaleLimit = c.limit;
    Then([] { Command(CmdCardSize); });
    Then([] {
        ASSERT_STREQ(OpenName(), "OOKISA");
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(IsDialogButtonChecked(ActiveDialog(), IdFirstSize + i), i == c.checked) << c.what << " " << i;
            EXPECT_EQ(IsWinEnabled(Item(IdFirstSize + i)), i < c.greyedFrom) << c.what << " " << i;
        }
        EXPECT_EQ(ItemText(IdInUse), c.inUse) << c.what;
        Click(Item(11));
    });
    Run(c.commandLine);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, CardSizeDialog, testing::Values(
    SizeCase{"2倍 kept, the cards cut to fit", "FUDAOOKISA=20\n", "", 17, 2, "使用中：68×105", 3},
    SizeCase{"1.2倍 kept, every size fits", "FUDAOOKISA=12\n", "", 20, 1, "使用中：48×74", 4},
    SizeCase{"/F15 over 2倍 kept", "FUDAOOKISA=20\n", "/F15", 20, 2, "使用中：60×93", 4},
    SizeCase{"the standard cards on a small display", "", "", 10, 0, "使用中：40×62", 1}));
// clang-format on

}  // namespace
