// The keyboard focus and the active window: keys go to the focus window, activation follows it,
// and when the window holding it is hidden, minimised or destroyed, its owner takes over.
#include "window_fixture.h"

namespace {

// Checks where the keyboard focus and the activation go as windows are focused, clicked, shown,
// hidden or destroyed. The tests build small window trees, clear SeenLog to drop the messages from
// creation, act, and then read the log or ask ActiveWin and FocusWin. Injected input takes effect
// only once DrainMessages has run, which Press does after sending a key down and up.
class FocusTest : public WindowTest {
protected:
    void Press(unsigned key) {
        InjectKey(key, true);
        InjectKey(key, false);
        DrainMessages();
    }
};

TEST_F(FocusTest, KeysGoToTheFocusWindowWhichGetsSetAndKillFocus) {
    Window* top = Overlapped(0, 0, 200, 200);
    Window* a = Plain(0, 0, 20, 20, top);
    Window* b = Plain(30, 0, 20, 20, top);
    SeenLog.clear();
    // SetFocusWin returns the window that had the focus before: the new top window first, then a.
    EXPECT_EQ(SetFocusWin(a), top);
    EXPECT_EQ(SetFocusWin(b), a);
    auto kills = SeenBy(a, MsgKillFocus);
    ASSERT_EQ(kills.size(), 1u);
    // The message about losing the focus names the window that gets it.
    EXPECT_EQ(kills[0].wp, WParam(b));
    EXPECT_EQ(CountSeen(b, MsgSetFocus), 1);
    Press(KeyNum3);
    auto keys = SeenBy(b, MsgKeyDown);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].wp, WParam(KeyNum3));
    EXPECT_EQ(CountSeen(a, MsgKeyDown), 0);
    // The focus sits on a child, but the active window is the top-level one above it.
    EXPECT_EQ(ActiveWin(), top);
}

TEST_F(FocusTest, FocusInAnotherTopLevelWindowActivatesIt) {
    Window* one = Overlapped(0, 0, 200, 200);
    Window* two = Overlapped(250, 0, 200, 200);
    Window* child = Plain(0, 0, 20, 20, one);
    // The window created last is active, so moving the focus into the other one has to switch the
    // activation.
    EXPECT_EQ(ActiveWin(), two);
    SeenLog.clear();
    SetFocusWin(child);
    EXPECT_EQ(ActiveWin(), one);
    EXPECT_EQ(SeenBy(one, MsgActivate).size(), 1u);
    // A zero here tells the window that it is being deactivated.
    EXPECT_EQ(SeenBy(two, MsgActivate)[0].wp, 0u);
}

struct LeaveCase {
    const char* what;
    void (*leave)(Window*);
};

TEST_F(FocusTest, TheOwnerTakesOverWhenTheActiveWindowGoes) {
    const LeaveCase cases[] = {
        {"hidden", [](Window* w) { ShowWin(w, false); }},
        {"destroyed", [](Window* w) { DestroyWin(w); }},
        {"closed", [](Window* w) { SendMsg(w, MsgSysCommand, SysClose); }},
    };
    for (const LeaveCase& c : cases) {
        Window* stranger = Overlapped(300, 300, 100, 100);
        Window* owner = Overlapped(0, 0, 200, 200);
        Window* dialog = Overlapped(50, 50, 100, 100, owner);
        Window* field = Plain(0, 0, 20, 20, dialog);
        SetFocusWin(field);
        // Puts an unrelated window in front, so that merely picking the next one in the stacking
        // order would give the wrong answer. The owner has to be preferred.
        BringToTop(stranger);
        c.leave(dialog);
        EXPECT_EQ(ActiveWin(), owner) << c.what;
        // The focus was on a child of the window that went, and it has to move to the owner along
        // with the activation.
        EXPECT_EQ(FocusWin(), owner) << c.what;
        DestroyWin(owner);
        DestroyWin(stranger);
    }
}

TEST_F(FocusTest, ActivatingAgainGivesTheFocusBackToTheWindowThatHadIt) {
    Window* one = Overlapped(0, 0, 200, 200);
    Window* field = Plain(0, 0, 20, 20, one);
    Window* two = Overlapped(250, 0, 200, 200);
    SetFocusWin(field);
    SetFocusWin(two);
    EXPECT_EQ(ActiveWin(), two);
    // The point lies outside the 20 by 20 field, so the click only activates the window. The focus
    // still goes to the field, because that had it last.
    InjectMouseButton(ClientToScreen(one, Point{100, 100}), true);
    InjectMouseButton(ClientToScreen(one, Point{100, 100}), false);
    DrainMessages();
    EXPECT_EQ(FocusWin(), field);
}

TEST_F(FocusTest, WhileAModalWindowHoldsTheOwnerOnlyItIsActivatedWhenShown) {
    Window* owner = Overlapped(0, 0, 300, 300);
    Window* panel = CreateWin("TestWin", "", StylePopup | StyleCaption, 300, 0, 100, 100, owner, 0);
    Window* dialog = CreateWin("TestWin", "", StylePopup | StyleCaption, 50, 50, 100, 100, owner, 0);
    // This is how a modal dialog holds its owner. The panel has the same owner but is not the
    // modal window, so showing it must not take the activation from the dialog.
    EnableWin(owner, false);
    ShowWin(dialog, true);
    EXPECT_EQ(ActiveWin(), dialog);
    ShowWin(panel, true);  // shown while the dialog is open: it does not take the activation
    EXPECT_EQ(ActiveWin(), dialog);
    EXPECT_TRUE(IsWinShown(panel));
}

TEST_F(FocusTest, KeysToADisabledWindowAreDropped) {
    Window* top = Overlapped(0, 0, 200, 200);
    SetFocusWin(top);
    // Disabled only after it has the focus, so the key has a target and is dropped because of its
    // state.
    EnableWin(top, false);
    SeenLog.clear();
    Press('A');
    EXPECT_EQ(CountSeen(top, MsgKeyDown), 0);
}

TEST_F(FocusTest, TextAndCompositionReachTheFocusWindowAsCp932) {
    Window* top = Overlapped(0, 0, 200, 200);
    SetFocusWin(top);
    SeenLog.clear();
    // Injected text is UTF-8; the window gets it converted, as a pointer in lp.
    InjectComposition(reinterpret_cast<const char*>(u8"はな"));
    DrainMessages();
    auto comp = SeenBy(top, MsgTextComposition);
    ASSERT_EQ(comp.size(), 1u);
    EXPECT_STREQ(reinterpret_cast<const char*>(comp[0].lp), "はな");
    InjectComposition("");
    InjectText(reinterpret_cast<const char*>(u8"花札"));
    DrainMessages();
    std::vector<WParam> chars;
    for (const Seen& s : SeenBy(top, MsgChar)) chars.push_back(s.wp);
    // A double-byte character arrives as one message with the lead byte in the high half, not as
    // two messages.
    EXPECT_EQ(chars, (std::vector<WParam>{0x89D4, 0x8E44}));
    // The last composition message is the empty one, which takes the pending text off the display.
    EXPECT_STREQ(reinterpret_cast<const char*>(SeenBy(top, MsgTextComposition).back().lp), "");
}

}  // namespace
