// The two colour dialogs: the bars and fields of the edited colour, the preview, what 取消
// gives back, and the background dialog's modes, picture list and keys written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include "../bitmap/bmp_file.h"
#include "state/settings.h"
#include "bitmap/background.h"
#include "dialogs/colour_controls.h"
#include "settings_dialog_fixture.h"

namespace {

struct ScrollCase {
    int value, action, thumb, result;  // result -1: nothing changes
};
class ColourScroll : public testing::TestWithParam<ScrollCase> {};

TEST_P(ColourScroll, StaysWithinTheByte) {
    const ScrollCase& c = GetParam();
    EXPECT_EQ(ScrolledColour(c.value, c.action, c.thumb), c.result);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Actions, ColourScroll, testing::Values(
    ScrollCase{200, ScrollPageRight, 0, 232},
    ScrollCase{232, ScrollPageRight, 0, 255},
    ScrollCase{20, ScrollPageLeft, 0, 0},
    ScrollCase{255, ScrollLineRight, 0, 255},
    ScrollCase{0, ScrollLineLeft, 0, 0},
    ScrollCase{90, ScrollLeftEnd, 0, 0},
    ScrollCase{90, ScrollRightEnd, 0, 255},
    ScrollCase{90, ScrollThumbTrack, 17, 17},
    ScrollCase{90, ScrollEndScroll, 0, -1}));
// clang-format on

class ColourDialog : public SettingsDialog {
protected:
    static Rgb Edited(int target) {
        return MakeRgb(AreaColours[3 * target], AreaColours[3 * target + 1], AreaColours[3 * target + 2]);
    }
};

// Paging, typing and the ends: each changes the colour at once, the field shows it in three
// places and the preview takes it; 了解 writes all six colours.
TEST_F(ColourDialog, BarsAndFieldsEditTheColour) {
    Then([] { Command(CmdAreaColour); });
    Then([] {
        ASSERT_STREQ(OpenName(), "SELPAT");
        EXPECT_STREQ(WinText(ActiveDialog()), "手札場色");
        EXPECT_EQ(ItemText(656), "128");
        EXPECT_EQ(SendMsg(Item(655), ScrollGetPos), 255);
        Keys({KeyPageDown, KeyPageDown, KeyTab});  // red 128 → 192 on the first bar
    });
    Then([] { Type(u8"300"); });
    Then([] { Keys({KeyTab, KeyHome}); });  // the field is left; green goes to 0
    Then([] {
        EXPECT_EQ(ItemText(656), "255");
        EXPECT_EQ(SendMsg(Item(653), ScrollGetPos), 255);
        EXPECT_EQ(ItemText(657), "  0");
        EXPECT_EQ(Edited(1), (Rgb{255, 0, 255}));
        EXPECT_EQ(ColourAt(Item(659)), (Rgb{255, 0, 255}));
        EXPECT_EQ(ColourAt(Item(650)), (Rgb{255, 0, 0}));
        Keys({KeyTab});
    });
    Then([] { Type(u8"7"); });
    Then([] { PressKey(KeyEnter); });  // Enter in the green field takes its number too
    Then([] { EXPECT_EQ(OpenName(), nullptr); });
    Run();
    EXPECT_EQ(Key("TAKUIRO"), "128,128,0,255,7,255");
}

// A field shown as "  7" is read as 7 when it is left again.
TEST_F(ColourDialog, APaddedNumberReadsAsItself) {
    Then([] { Command(CmdAreaColour); });
    Then([] { Keys({KeyTab}); });
    Then([] { Type(u8"7"); });
    Then([] { Keys({KeyTab}); });
    Then([] {
        EXPECT_EQ(ItemText(656), "  7");
        ShiftTab();
    });
    Then([] { Keys({KeyTab}); });
    Then([] {
        EXPECT_EQ(AreaColours[3], 7);
        Click(Item(10));
    });
    Run();
}

// 取消 puts the colour back and still writes it.
TEST_F(ColourDialog, CancelRestoresAndWrites) {
    Then([] { Command(CmdAreaColour); });
    Then([] { Keys({KeyEnd}); });
    Then([] {
        EXPECT_EQ(AreaColours[3], 255);
        Click(Item(11));
    });
    Then([] { EXPECT_EQ(Edited(1), (Rgb{128, 128, 255})); });
    Run();
    EXPECT_EQ(Key("TAKUIRO"), "128,128,0,128,128,255");
}

// A number typed into a field and then cancelled is gone.
TEST_F(ColourDialog, CancelFromAFieldRestoresToo) {
    Then([] { Command(CmdAreaColour); });
    Then([] { Keys({KeyTab}); });
    Then([] { Type(u8"9"); });
    Then([] { Click(Item(11)); });
    Then([] { EXPECT_EQ(Edited(1), (Rgb{128, 128, 255})); });
    Run();
    EXPECT_EQ(Key("TAKUIRO"), "128,128,0,128,128,255");
}

class BackgroundDialog : public ColourDialog {
protected:
    void Picture(const char* name, uint32_t colour) {
        BmpFile f;
        f.width = 8;
        f.height = 6;
        f.palette = {colour};
        f.coloursUsed = 1;
        f.pixels.assign(48, 0);
        ASSERT_TRUE(f.Write(dir + "/" + name));
    }
    static int ListCount() { return int(SendMsg(Item(700), ListGetCount)); }
    static std::string ListItem(int i) {
        char text[ListTextMax + 1] = {};
        SendMsg(Item(700), ListGetText, WParam(i), LParam(text));
        return text;
    }
    // Picks the list's entry as the user does: the list takes the focus, an arrow key moves.
    static void PickEntry(int i) {
        SetFocusWin(Item(700));
        SendMsg(Item(700), ListSetSelection, WParam(i == 0 ? 1 : i - 1));
        PressKey(i == 0 ? KeyUp : KeyDown);
    }
    void TearDown() override {
        DestroyBitmap(BackgroundBitmap);
        BackgroundBitmap = nullptr;
        ColourDialog::TearDown();
    }
};

// The list holds the BMP files of the folder, whatever the case of their extension, files
// only, sorted by name.
TEST_F(BackgroundDialog, ListsThePictureFiles) {
    Picture("b.bmp", 0xFF0000);
    Picture("A.BMP", 0x00FF00);
    Picture("c.Bmp", 0x0000FF);
    Picture("notes.txt", 0);
    ASSERT_EQ(mkdir((dir + "/folder.BMP").c_str(), 0755), 0);
    Then([] { Command(CmdTableColour); });
    Then([] {
        ASSERT_STREQ(OpenName(), "SELPAT_BA");
        ASSERT_EQ(ListCount(), 3);
        EXPECT_EQ(ListItem(0), "A.BMP");
        EXPECT_EQ(ListItem(1), "b.bmp");
        EXPECT_EQ(ListItem(2), "c.Bmp");
        EXPECT_TRUE(IsDialogButtonChecked(ActiveDialog(), 1002));
        Click(Item(10));
    });
    Run();
    rmdir((dir + "/folder.BMP").c_str());
    EXPECT_EQ(Key("BARGB"), "1");
    EXPECT_EQ(Key("TAKUIRO"), "128,128,0,128,128,255");
    EXPECT_EQ(Key("BAIRO"), "128,128,0");
    EXPECT_EQ(Key("BANAME"), "-");
}

// In picture mode the picked picture is loaded and previewed, and its name is kept.
TEST_F(BackgroundDialog, PictureModeKeepsThePicture) {
    Picture("A.BMP", 0x00FF00);
    Picture("B.BMP", 0xFF0000);
    Then([] { Command(CmdTableColour); });
    Then([] { Click(Item(1003)); });
    Then([] { PickEntry(1); });
    Then([] {
        EXPECT_EQ(PlainBackground, 0);
        ASSERT_TRUE(BackgroundBitmap);
        EXPECT_EQ(BackgroundWidth, 8);
        EXPECT_EQ(BackgroundHeight, 6);
        EXPECT_STREQ(BackgroundFile, "B.BMP");
        Rect preview = WinRect(Item(659));
        EXPECT_EQ(ColourAt(Item(659)), (Rgb{255, 255, 255}));  // the picture is smaller than the box
        Point inside{preview.left + 2, preview.top + 2};
        EXPECT_EQ(PixelAt(ScreenBitmap(), inside.x, inside.y) & 0xFFFFFF, 0xFF0000u);
        Keys({KeyTab, KeyTab, KeyEnter});  // Enter on 了解, whatever has the focus
    });
    Run();
    EXPECT_EQ(Key("BARGB"), "0");
    EXPECT_EQ(Key("BANAME"), "B.BMP");
    EXPECT_EQ(Key("TAKUIRO"), "-");
}

// A picture picked while 単色 is checked is loaded, but the table stays plain; one that cannot
// be read is told and changes nothing; 取消 gives back the colour, not the picture.
TEST_F(BackgroundDialog, PlainModeLoadsButStaysPlain) {
    Picture("A.BMP", 0x00FF00);
    FILE* f = std::fopen((dir + "/BROKEN.BMP").c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
    Then([] { Command(CmdTableColour); });
    Then([] { PickEntry(0); });
    Then([] {
        EXPECT_EQ(PlainBackground, 1);
        ASSERT_TRUE(BackgroundBitmap);
        EXPECT_STREQ(BackgroundFile, "A.BMP");
        EXPECT_EQ(ColourAt(Item(659)), (Rgb{128, 128, 0}));
        PickEntry(1);
    });
    Then([] {
        Window* box = ActiveDialog();
        ASSERT_TRUE(box && !DialogTemplateName(box));
        PressKey(KeyEnter);
    });
    Then([] {
        EXPECT_STREQ(BackgroundFile, "A.BMP");
        EXPECT_EQ(BackgroundWidth, 8);
        SetFocusWin(Item(653));
        Keys({KeyEnd});
    });
    Then([] {
        EXPECT_EQ(Edited(0), (Rgb{255, 128, 0}));
        EXPECT_EQ(ColourAt(Item(659)), (Rgb{255, 128, 0}));
        Click(Item(11));
    });
    Then([] {
        EXPECT_EQ(Edited(0), (Rgb{128, 128, 0}));
        EXPECT_EQ(PlainBackground, 1);
    });
    Run();
    EXPECT_EQ(Key("BARGB"), "1");
    EXPECT_EQ(Key("TAKUIRO"), "128,128,0,128,128,255");
}

}  // namespace
