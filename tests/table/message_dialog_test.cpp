// The message dialog: its size from the text, 了解 as the only way out, ModalOpen around it, the
// pointer on 了解 and back; and where PlaceDialog puts a dialog.
#include <cstring>
#include "state/app_state.h"
#include "table/message_dialog.h"
#include "tests/platform/dialog_fixture.h"

namespace {

// Runs the real message dialog and checks its size, its closing, its pointer handling and where it
// is placed. Say fills the global text and title that ShowMessage reads, and Script queues the
// steps that run while ShowMessage has the dialog open. The steps copy what they see into locals,
// since the dialog is gone when the checks after ShowMessage run. The fixture loads the global
// metrics first, because the expected sizes are computed from them.
class MessageDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The game's metrics, as the main window reads them when it is created.
        CharWidth = FontCharWidth();
        LineHeight = FontLineHeight();
        DialogFrameWidth = GetMetric(MetricDialogFrameWidth);
        DialogFrameHeight = GetMetric(MetricDialogFrameHeight);
        CaptionHeight = GetMetric(MetricCaptionHeight);
        BorderHeight = GetMetric(MetricBorderHeight);
        ScreenWidth = GetMetric(MetricScreenWidth);
        ScreenHeight = GetMetric(MetricScreenHeight);
        SetMainWindow(owner);
        ModalOpen = 0;
    }
    void TearDown() override {
        // Undoes SetUp in reverse order: the global lets go of owner before the base fixture is
        // torn down.
        SetMainWindow(nullptr);
        DialogTest::TearDown();
    }
    void Say(const char* text, const char* title) {
        // The "%s" keeps a percent sign in a message from being read as a format, and snprintf
        // cuts and terminates the text within the buffer.
        snprintf(MessageText, sizeof MessageText, "%s", text);
        snprintf(MessageTitle, sizeof MessageTitle, "%s", title);
    }
};

TEST(MessageText, CellsAreTheLongestLineInBytesAndLinesCountEveryBreak) {
    // A full-width character counts as two cells, so eight of them give 16. Empty text still
    // measures one cell by one line, and a break at the very end opens another line.
    struct Case {
        const char* text;
        int cells, lines;
    } cases[] = {
        {"次の月へ行きます", 16, 1},
        {"0123456789\n今回は「大場」です。１２\nabcdef", 24, 3},
        {"", 1, 1},
        {"ends in a break\n", 15, 2},
        {"\n\n", 1, 3},
    };
    for (const Case& c : cases) {
        int cells = 0, lines = 0;
        MeasureMessageText(c.text, &cells, &lines);
        EXPECT_EQ(cells, c.cells) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST_F(MessageDialogTest, DialogIsLaidOutFromTheText) {
    struct Case {
        const char* text;
        int cells, lines;
    } cases[] = {
        {"次の月へ行きます", 16, 1},
        {"0123456789\n今回は「大場」です。１２\nabcdef", 24, 3},
        {"", 1, 1},  // the caption is wider than the text: the dialog widens to show it whole
    };
    const int caption = MeasureTextBox(0, "終了", TextSingleLine).x;
    for (const Case& c : cases) {
        Say(c.text, "終了");
        Rect outer, text, button;
        int captionRoom = 0;
        // The step has to close the dialog itself, or ShowMessage would not return. Item 300 is
        // the text and item 10 the button.
        Script({[&] {
            Window* d = ActiveDialog();
            outer = WinRect(d);
            text = WinPlacement(DialogItem(d, 300));
            button = WinPlacement(DialogItem(d, 10));
            captionRoom = CaptionTextWidth(d);
            PressKey(KeyEnter);
        }});
        EXPECT_EQ(ShowMessage(owner, true), 1);
        int tw = c.cells * CharWidth, th = c.lines * LineHeight, bh = button.Height();
        // The text has a margin of one cell on either side, so 24 cells need 26 plus the frame.
        // Empty text would give only three cells, so there the caption sets the width and must fit
        // exactly.
        if (*c.text) EXPECT_EQ(outer.Width(), DialogFrameWidth + tw + 2 * CharWidth) << c.text;
        else EXPECT_EQ(captionRoom, caption);
        EXPECT_GE(captionRoom, caption) << c.text;
        EXPECT_EQ(outer.Height(), CaptionHeight + 3 * DialogFrameHeight + 2 * LineHeight + 4 * BorderHeight + bh + th)
            << c.text;
        EXPECT_EQ(text, MakeRect(CharWidth, LineHeight, tw, th)) << c.text;
        // The button keeps to the right, one blank line below the text: three lines of text end at
        // four line heights, and the button starts at five.
        EXPECT_EQ(button.left, outer.Width() - 2 * CharWidth - DialogFrameWidth - button.Width()) << c.text;
        EXPECT_EQ(button.top, th + 2 * LineHeight) << c.text;
    }
    // "次の月へ行きます": DialogFrameWidth + 18 character cells.
    Say("次の月へ行きます", "終了");
    int width = 0;
    Script({[&] {
        width = WinRect(ActiveDialog()).Width();
        PressKey(KeyEnter);
    }});
    ShowMessage(owner, true);
    EXPECT_EQ(width, DialogFrameWidth + 18 * CharWidth);
}

TEST_F(MessageDialogTest, OnlyTheOkButtonEndsItAndModalOpenIsSetMeanwhile) {
    Say("総カスが出来ました", "貴方の出来役");
    // Starts at -1 so that a step that never ran cannot pass for a reading of 0 or 1.
    int modalWhileOpen = -1;
    std::string caption, shown;
    Script({
        [&] {
            Window* d = ActiveDialog();
            modalWhileOpen = ModalOpen;
            caption = WinText(d);
            shown = WinText(DialogItem(d, 300));
            SaveShot("message_dialog");
            // Whether Escape was ignored is checked in the next step, after the dialog has had the
            // key.
            PressKey(KeyEscape);
        },
        [] {
            ASSERT_NE(ActiveDialog(), nullptr) << "Esc closed the message";
            SendMsg(ActiveDialog(), MsgSysCommand, SysClose);
        },
        [] {
            ASSERT_NE(ActiveDialog(), nullptr) << "the close box closed the message";
            ClickItem(ActiveDialog(), 10);
        },
    });
    EXPECT_EQ(ShowMessage(owner, true), 1);
    EXPECT_EQ(modalWhileOpen, 1);
    EXPECT_EQ(ModalOpen, 0);
    EXPECT_EQ(caption, "貴方の出来役");
    EXPECT_EQ(shown, "総カスが出来ました");
}

TEST_F(MessageDialogTest, PointerGoesOntoOkAndBackWhenAsked) {
    for (bool restore : {true, false}) {
        // Both rounds start from the same point; without this the second would begin wherever the
        // first left the pointer.
        SetPointerPos(Point{50, 60});
        Point during, centre;
        Say("お相手は最低２名選んで下さい", "花札：注意");
        Script({[&] {
            during = PointerPos();
            Rect b = WinRect(DialogItem(ActiveDialog(), 10));
            centre = Point{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
            PressKey(KeyEnter);
        }});
        ShowMessage(owner, restore);
        EXPECT_EQ(during, centre);
        EXPECT_EQ(PointerPos(), restore ? (Point{50, 60}) : centre) << restore;
    }
}

TEST_F(MessageDialogTest, PlaceDialogCentresOnTheMainWindowAndKeepsOnTheScreen) {
    // Centred means 100 + (600 - 200) / 2 = 300 across. Near the right edge that sum is 1000,
    // pulled back to 824. A dialog larger than the screen keeps its top left corner visible.
    struct Case {
        const char* name;
        Rect main;
        int w, h;
        Point expected;
    } cases[] = {
        {"centred", MakeRect(100, 100, 600, 400), 200, 100, {300, 250}},
        {"near the right edge", MakeRect(800, 100, 600, 400), 200, 100, {1024 - 200, 250}},
        {"near the bottom edge", MakeRect(100, 600, 600, 400), 200, 100, {300, 768 - 100}},
        {"near the left edge", MakeRect(-500, 100, 600, 400), 200, 100, {0, 250}},
        {"larger than the screen", MakeRect(100, 100, 600, 400), 1100, 800, {0, 0}},
    };
    Window* dialog =
        CreateWin("DialogTestOwner", "", StylePopup | StyleDialogFrame | StyleVisible, 5, 5, 10, 10, owner, 0);
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : cases) {
        MoveWin(owner, c.main.left, c.main.top, c.main.Width(), c.main.Height());
        MoveWin(dialog, 5, 5, c.w, c.h);
        PlaceDialog(dialog);
        Rect r = WinRect(dialog);
        EXPECT_EQ((Point{r.left, r.top}), c.expected) << c.name;
        EXPECT_EQ(r.Width(), c.w) << c.name;
        EXPECT_EQ(r.Height(), c.h) << c.name;
    }
}

TEST_F(MessageDialogTest, OverlongBuffersAreCutRatherThanReadPastTheirEnd) {
    // Fills the buffers to the last byte, leaving no terminator, which Say could not do because
    // snprintf writes one.
    memset(MessageText, 'x', sizeof MessageText);
    memset(MessageTitle, 'y', sizeof MessageTitle);
    int width = 0;
    Script({[&] {
        width = WinRect(ActiveDialog()).Width();
        PressKey(KeyEnter);
    }});
    EXPECT_EQ(ShowMessage(owner, true), 1);
    EXPECT_EQ(width, DialogFrameWidth + (255 + 2) * CharWidth);
}

}  // namespace
