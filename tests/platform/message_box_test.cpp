// Message boxes: the answers by key and click, the owner held while open, the size grown from
// the text, and the icons.
#include <string>
#include "dialog_fixture.h"
#include "platform/control_look.h"

namespace {

// Each test queues steps with Script and then calls ShowMessageBox, which gives back an answer
// only once a step has pressed a key or clicked a button. The steps run while the box is open, so
// they find it through ActiveDialog and store what they see in locals captured by reference. Those
// locals are checked after the call, when the box is gone. The script therefore has to be set
// before the box is shown, and has to end with a step that answers it.
class MessageBoxTest : public DialogTest {};

struct AnswerCase {
    const char* name;
    unsigned flags;
    std::vector<Step> steps;
    int answer;
};

TEST_F(MessageBoxTest, AnswersByKeyAndClick) {
    // The key is captured by value because the step runs long after this lambda has returned and
    // its parameter is gone.
    auto press = [](unsigned key) { return Step([key] { PressKey(key); }); };
    // ActiveDialog is asked when the step runs, not here: no box exists yet while the table is
    // being built.
    auto click = [](int id) { return Step([id] { ClickItem(ActiveDialog(), id); }); };
    auto stillOpen = Step([] { EXPECT_NE(ActiveDialog(), nullptr) << "Esc closed a Yes/No box"; });
    const AnswerCase cases[] = {
        {"OK by Enter", BoxOk, {press(KeyEnter)}, AnswerOk},
        {"OK by Esc", BoxOk, {press(KeyEscape)}, AnswerOk},
        {"Yes by Enter", BoxYesNo, {press(KeyEnter)}, AnswerYes},
        {"No by click", BoxYesNo, {click(AnswerNo)}, AnswerNo},
        {"Esc ignored, then Yes", BoxYesNo, {press(KeyEscape), stillOpen, click(AnswerYes)}, AnswerYes},
        {"No by arrow and Enter", BoxYesNo, {press(KeyRight), press(KeyEnter)}, AnswerNo},
        {"Retry by Enter", BoxRetryCancel, {press(KeyEnter)}, AnswerRetry},
        {"Cancel by Esc", BoxRetryCancel, {press(KeyEscape)}, AnswerCancel},
        {"Cancel by click", BoxRetryCancel | BoxIconExclamation, {click(AnswerCancel)}, AnswerCancel},
        {"No by Enter when No is the default", BoxYesNo | BoxDefaultSecond, {press(KeyEnter)}, AnswerNo},
        {"Yes by arrow and Enter when No is the default", BoxYesNo | BoxDefaultSecond,
         {press(KeyLeft), press(KeyEnter)}, AnswerYes},
    };
    for (const AnswerCase& c : cases) {
        // Each case begins a new script and appends its steps one at a time, as their number
        // differs from case to case.
        Script({});
        for (const Step& s : c.steps) AddSteps({s});
        EXPECT_EQ(ShowMessageBox(owner, "ゲームを終了します", "花札：お知らせ", c.flags), c.answer) << c.name;
        EXPECT_EQ(ActiveDialog(), nullptr) << c.name;
    }
}

TEST_F(MessageBoxTest, OwnerDefaultsToTheFocusWindowAndIsHeldWhileOpen) {
    // Starts as true, so the check after the call also fails if the step never ran.
    bool ownerEnabled = true;
    Window* box = nullptr;
    Script({[&] {
        box = ActiveDialog();
        ownerEnabled = IsWinEnabled(owner);
        EXPECT_EQ(WinOwner(box), owner);
        EXPECT_EQ(WinText(box), std::string("花札：警告"));
        EXPECT_TRUE(IsDialogWin(box));
        // The box counts as a dialog window but has no template name.
        EXPECT_EQ(DialogTemplateName(box), nullptr);
        PressKey(KeyEnter);
    }});
    EXPECT_EQ(ShowMessageBox(nullptr, "時計またはタイマーを使いすぎています", "花札：警告", BoxOk), AnswerOk);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(IsWinEnabled(owner));
}

TEST_F(MessageBoxTest, GrowsWithTheTextAndCentresOnItsOwner) {
    // The rectangle is taken inside the step, as the window no longer exists once ShowMessageBox
    // returns. Caption and button are the same for each call, so only the text can change the
    // size.
    auto sizeFor = [&](const char* text) {
        Rect r;
        Script({[&] {
            r = WinRect(ActiveDialog());
            PressKey(KeyEnter);
        }});
        ShowMessageBox(owner, text, "花札", BoxOk);
        return r;
    };
    Rect shortBox = sizeFor("短い");
    Rect longBox = sizeFor("とても長い文章がここに入ります。とても長い文章がここに入ります。");
    Rect twoLines = sizeFor("一行目\n二行目");
    EXPECT_GT(longBox.Width(), shortBox.Width());
    EXPECT_EQ(twoLines.Height(), shortBox.Height() + FontLineHeight());
    Rect o = WinRect(owner);
    // The sums of opposite edges are twice the centres, which avoids halving. A difference of 1
    // allows for rounding: an owner from 100 to 301 sums to 401, and a box 50 wide placed at 175
    // to 225 sums to 400.
    EXPECT_LE(std::abs((o.left + o.right) - (shortBox.left + shortBox.right)), 1);
    EXPECT_LE(std::abs((o.top + o.bottom) - (shortBox.top + shortBox.bottom)), 1);
}

TEST_F(MessageBoxTest, IconsAreDrawnBesideTheText) {
    struct Case {
        unsigned flags;
        Rgb centre;  // the colour at the icon's centre
    } cases[] = {
        {BoxIconStop, Rgb{255, 0, 0}},
        {BoxIconInformation, Rgb{0, 0, 255}},
        {BoxIconExclamation, Rgb{0, 0, 0}},
        {BoxOk, ColourFace},
    };
    for (const Case& c : cases) {
        uint32_t seen = 0;
        Script({[&] {
            Window* box = ActiveDialog();
            // The point moves with the font: a line height of 12 gives (28, 28) in the box's
            // client area, which is then turned into screen coordinates for ScreenAt.
            Point icon = ClientToScreen(box, Point{FontLineHeight() + 16, FontLineHeight() + 16});
            // The stop icon is sampled 7 pixels above that point, so the red in its row is the
            // colour there and not at the exact centre.
            seen = ScreenAt(icon.x, icon.y + (c.flags == BoxIconStop ? -7 : 0));
            if (c.flags == BoxIconStop) SaveShot("message_box_stop");
            if (c.flags == BoxIconExclamation) SaveShot("message_box_exclamation");
            PressKey(KeyEnter);
        }});
        ShowMessageBox(owner, "BMPファイルが読めません", "花札：警告", c.flags);
        EXPECT_EQ(seen, Argb(c.centre)) << c.flags;
    }
}

TEST_F(MessageBoxTest, TaskModalBoxHoldsEveryWindow) {
    // Has no owner and does not own the box's owner, so it is held only as another window of the
    // program.
    Window* other = CreateWin("DialogTestOwner", "other", StyleOverlapped | StyleCaption | StyleVisible, 700, 100, 200,
                              200, nullptr, 0);
    bool otherEnabled = true;
    Script({[&] {
        otherEnabled = IsWinEnabled(other);
        PressKey(KeyEnter);
    }});
    ShowMessageBox(owner, "貴方は既に花札で遊んでいます", "花札", BoxOk | BoxTaskModal);
    EXPECT_FALSE(otherEnabled);
    EXPECT_TRUE(IsWinEnabled(other));
    EXPECT_TRUE(IsWinEnabled(owner));
}

// Clicks on the windows behind a modal box or dialog, on their captions and inside them, leave
// it the keyboard: Enter answers it at once, and the window clicked neither takes the focus nor
// sees the click.
TEST_F(MessageBoxTest, ClicksBehindAModalBoxLeaveItTheKeyboard) {
    Window* other = CreateWin("DialogTestOwner", "other", StyleOverlapped | StyleCaption | StyleVisible, 700, 100, 200,
                              200, owner, 0);
    // Stands at y 400 to 600, below the other window's 100 to 300, so a click meant for one cannot
    // land on the other.
    Window* stranger = CreateWin("DialogTestOwner", "stranger", StyleOverlapped | StyleCaption | StyleVisible, 700,
                                 400, 200, 200, nullptr, 0);
    const struct {
        const char* what;
        unsigned flags;
        // Null stands for the fixture's owner, filled in by the loop.
        Window* clicked;
        Point at;  // in the window, from its top-left corner
    } cases[] = {
        {"the caption of a window the owner owns", BoxYesNo, other, {60, 8}},
        {"inside a window the owner owns", BoxYesNo, other, {100, 120}},
        {"the caption of a window of no owner", BoxYesNo, stranger, {60, 8}},
        {"the owner itself", BoxOk, nullptr, {100, 120}},
    };
    for (const auto& c : cases) {
        Window* clicked = c.clicked ? c.clicked : owner;
        Window* focusAfterClick = nullptr;
        // The click and the look at the focus are separate steps, so the focus is read only after
        // the click's step has ended.
        Script({[&] {
                    Rect r = WinRect(clicked);
                    ClickAt(Point{r.left + c.at.x, r.top + c.at.y});
                },
                [&] {
                    focusAfterClick = FocusWin();
                    PressKey(KeyEnter);
                }});
        int answer = ShowMessageBox(owner, "ゲームを終了します", "花札：お知らせ", c.flags);
        EXPECT_EQ(answer, c.flags == BoxOk ? AnswerOk : AnswerYes) << c.what;
        // The focus must be on some window, and neither on the clicked one nor on a direct child
        // of it, such as a control inside.
        EXPECT_TRUE(focusAfterClick && focusAfterClick != clicked && WinParent(focusAfterClick) != clicked) << c.what;
        EXPECT_EQ(ActiveDialog(), nullptr) << c.what;
    }
    EXPECT_TRUE(IsWinEnabled(other));
    EXPECT_TRUE(IsWinEnabled(stranger));
    DestroyWin(other);
    DestroyWin(stranger);
}

}  // namespace
