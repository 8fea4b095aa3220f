// The card-back dialog: its layout at every card size, its place, and the pattern kept or
// given back.
#include <gtest/gtest.h>
#include "bitmap/picture_sets.h"
#include "state/settings.h"
#include "dialogs/select_back.h"
#include "settings_dialog_fixture.h"

namespace {

class CardBackDialog : public SettingsDialog, public testing::WithParamInterface<const char*> {};

// Every picture and its radio button lie inside the dialog, the radio button a gap under its
// picture, no two overlapping, the buttons along the bottom right.
TEST_P(CardBackDialog, FitsEveryPatternWithItsButton) {
    Then([] { Command(CmdCardBack); });
    Then([] {
        ASSERT_STREQ(OpenName(), "SELPAT2");
        Window* d = ActiveDialog();
        BackLayout l = MeasureBackLayout(WinPlacement(Item(611)).Width(), WinPlacement(Item(10)).Height());
        Rect client = ClientRect(d);
        EXPECT_EQ(WinRect(d).Width(), l.width);
        EXPECT_EQ(WinRect(d).Height(), l.height);
        EXPECT_EQ(client.Width(), CharWidth + 4 * l.step);
        EXPECT_EQ(client.Height(), WinPlacement(Item(10)).Height() + 6 * l.gap + 2 * CardHeight + 2 * 3 * CharWidth);
        Rect placed[10];
        for (int k = 0; k < 8; k++) {
            Point p = l.Picture(k);
            Rect picture = MakeRect(p.x, p.y, CardWidth, CardHeight), radio = WinPlacement(Item(611 + k));
            EXPECT_EQ(radio.left, picture.left);
            EXPECT_EQ(radio.top, picture.bottom + l.gap) << k;
            EXPECT_TRUE(client.Contains(Point{radio.right - 1, radio.bottom - 1})) << k;
            placed[k] = Rect{picture.left, picture.top, std::max(picture.right, radio.right), radio.bottom};
        }
        placed[8] = WinPlacement(Item(10));
        placed[9] = WinPlacement(Item(11));
        EXPECT_EQ(placed[9].right, client.Width() - CharWidth);
        EXPECT_EQ(placed[9].bottom, client.Height() - l.gap);
        EXPECT_EQ(placed[8].right, placed[9].left - CharWidth);
        for (int a = 0; a < 10; a++)
            for (int b = a + 1; b < 10; b++) EXPECT_TRUE(IntersectRects(placed[a], placed[b]).Empty()) << a << " " << b;
        // The picture of pattern 5 is drawn where it belongs.
        Point p = ClientToScreen(d, l.Picture(5));
        EXPECT_EQ(PixelAt(ScreenBitmap(), p.x + CardWidth / 2, p.y + CardHeight / 2),
                  PixelAt(CardBackPicture(5), 20, 31));
        EXPECT_TRUE(IsDialogButtonChecked(d, 614));
        Click(Item(10));
    });
    Run(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Scales, CardBackDialog, testing::Values("", "/F11", "/F15", "/F20"));

class CardBackChoice : public SettingsDialog {};

TEST_F(CardBackChoice, CancelGivesBackThePattern) {
    Then([] { Command(CmdCardBack); });
    Then([] { Click(Item(612)); });
    Then([] {
        EXPECT_EQ(CardBack, 1);
        EXPECT_TRUE(IsDialogButtonChecked(ActiveDialog(), 612));
        EXPECT_FALSE(IsDialogButtonChecked(ActiveDialog(), 614));
        Click(Item(11));
    });
    Then([] { EXPECT_EQ(CardBack, 3); });
    Run();
    EXPECT_EQ(Key("GARA"), "3");
}

TEST_F(CardBackChoice, OkKeepsThePattern) {
    Then([] { Command(CmdCardBack); });
    Then([] { Keys({KeyRight, KeyRight}); });  // from 片 on to 帯 along the group
    Then([] {
        EXPECT_EQ(CardBack, 5);
        PressKey(KeyEnter);
    });
    Run();
    EXPECT_EQ(Key("GARA"), "5");
}

// With the main window in the right half, the dialog stands at the screen's centre.
TEST_F(CardBackChoice, NeverRightOfTheScreensCentre) {
    Then([] {
        Rect main = WinRect(MainWindow());
        MoveWin(MainWindow(), ScreenWidth - main.Width(), main.top, main.Width(), main.Height());
        Command(CmdCardBack);
    });
    Then([] {
        Rect d = WinRect(ActiveDialog());
        EXPECT_EQ(d.left, (ScreenWidth - d.Width()) / 2);
        Click(Item(10));
    });
    Run();
}

}  // namespace
