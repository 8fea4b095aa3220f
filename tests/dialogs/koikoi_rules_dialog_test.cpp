// The こいこいのルール dialog: it opens on the options chosen, 了解 writes every option's key and
// the options the next match takes, 取消 leaves both as they were, and a restart reads them.
#include <gtest/gtest.h>
#include "dialogs/koikoi_rules_dialog.h"
#include "settings_dialog_fixture.h"
#include "state/koikoi_state.h"

namespace {

class KoikoiRulesDialog : public SettingsDialog {
protected:
    static bool Checked(int option, int choice) {
        return SendMsg(Item(KoikoiChoiceControl(option, choice)), ControlGetCheck) != 0;
    }
};

TEST_F(KoikoiRulesDialog, OkKeepsTheChoicesAndCancelLeavesThem) {
    Then([] { Command(CmdKoikoiRules); });
    Then([] {
        ASSERT_STREQ(OpenName(), "KOIRULE");
        for (int o = 0; o < KoikoiOptionCount; o++) EXPECT_TRUE(Checked(o, 0)) << "option " << o;
        EXPECT_EQ(ItemText(KoikoiChoiceControl(OptionAfterCall, 1)), "こいこいの回数＋１倍");
        Click(Item(KoikoiChoiceControl(OptionMonths, 2)));
        Click(Item(KoikoiChoiceControl(OptionAfterCall, 1)));
        Click(Item(KoikoiChoiceControl(OptionEmptyHands, 1)));
    });
    Then([] {
        EXPECT_TRUE(Checked(OptionMonths, 2));
        EXPECT_FALSE(Checked(OptionMonths, 0));
        Click(Item(10));
    });
    Then([] {
        EXPECT_EQ(OpenName(), nullptr);
        EXPECT_EQ(KoikoiRulesChosen.months, 3);
        EXPECT_EQ(KoikoiRulesChosen.afterCall, AfterCallPerCall);
        EXPECT_TRUE(KoikoiRulesChosen.dealerRight);
        EXPECT_TRUE(KoikoiRulesChosen.cupCombos);
        Command(CmdKoikoiRules);
    });
    Then([] {
        EXPECT_TRUE(Checked(OptionMonths, 2));  // the dialog shows what was kept
        Click(Item(KoikoiChoiceControl(OptionCupCombos, 1)));
        Click(Item(11));
    });
    Then([] { EXPECT_TRUE(KoikoiRulesChosen.cupCombos); });
    Run();
    EXPECT_EQ(Key("KOIKOI_MONTHS"), "3");
    EXPECT_EQ(Key("KOIKOI_AFTER_CALL"), "1");
    EXPECT_EQ(Key("KOIKOI_EMPTY"), "1");
    EXPECT_EQ(Key("KOIKOI_CUPS"), "0");

    // The next start reads them back.
    KoikoiRulesChosen = KoikoiRules{};
    Then([] {
        EXPECT_EQ(KoikoiRulesChosen.months, 3);
        EXPECT_TRUE(KoikoiRulesChosen.dealerRight);
    });
    Run();
}

}  // namespace
