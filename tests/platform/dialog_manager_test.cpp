// The dialog manager: the modal loop, Enter and Esc, the tab order, radio groups, mnemonics.
#include "dialog_fixture.h"
#include "platform/watch.h"

namespace {

// Drives dialogs through their modal loop and checks what the dialog procedure, the focus and the
// owner window see of it. A test hands its steps to Script, then calls RunDialog; the steps press
// keys or click while that call is still running, and one of them has to lead to the end of the
// dialog. The procedures note the commands they get in this list, and the test compares it with
// RunDialog's result afterwards. The list and the flag are shared by the tests, so SetUp resets
// both.
std::vector<SeenCommand> commands;
bool endOnCancel = false;  // the procedure ends the dialog on command 2

// Records every command; 10 and 11 end the dialog with their id.
bool RecordingProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    // Initialisation and commands are reported as handled; other messages return false, which
    // leaves them to the dialog manager.
    if (msg == MsgInitDialog) return true;
    if (msg != MsgCommand) return false;
    int id = CommandId(wp);
    commands.push_back(SeenCommand{id, CommandNotification(wp)});
    // Command 2 is recorded but does not end the dialog unless endOnCancel is set, so a test can
    // tell a command that was sent from a dialog that closed.
    if (id == 10 || id == 11 || (id == 2 && endOnCancel)) EndDialog(dlg, id);
    return true;
}

const DialogControl TwoButtons[] = {
    {ControlButton, 10, "了解", ButtonDefault | StyleTabStop, 20, 60, 72, 24},
    {ControlButton, 11, "取消", StyleTabStop, 100, 60, 72, 24},
};
// The last number is the count of entries in TwoButtons and has to change with the array. Button
// 10 comes first and has the focus when the dialog opens.
const DialogTemplate TwoButtonDialog = {
    "TWO", "二つ", DialogCaption | DialogSysMenu | DialogModalFrame, 200, 200, 200, 100, TwoButtons, 2};

Window* Focus() { return FocusWin(); }
int FocusId() { return WinId(FocusWin()); }

class DialogManagerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Both are globals, so entries or a set flag from an earlier test would otherwise change
        // what this one sees.
        commands.clear();
        endOnCancel = false;
    }
};

// Esc and the close box each send command 2, which RecordingProc ignores here, so the same dialog
// has to be there in the next step. Enter then presses button 10. The record is therefore 2, 2, 10
// and the result is 10.
TEST_F(DialogManagerTest, EscSendsCommandTwoWhichTheProcedureMayIgnoreAndEnterPressesTheDefault) {
    // Lives outside the steps because the second step stores the window and the third compares
    // with it. Capturing it by reference works since RunDialog returns before the test does.
    Window* seen = nullptr;
    Script({
        [&] { PressKey(KeyEscape); },
        [&] {
            seen = ActiveDialog();
            // A failed ASSERT inside a lambda leaves only that lambda, not the test; here it keeps
            // a null window from being sent the close command.
            ASSERT_NE(seen, nullptr) << "Esc closed the dialog";
            SendMsg(seen, MsgSysCommand, SysClose);  // the close box
        },
        [&] {
            EXPECT_EQ(ActiveDialog(), seen) << "the close box closed the dialog";
            PressKey(KeyEnter);
        },
    });
    LResult r = RunDialog(TwoButtonDialog, owner, RecordingProc);
    EXPECT_EQ(r, 10);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].id, 2);
    EXPECT_EQ(commands[1].id, 2);
    EXPECT_EQ(commands[2].id, 10);
    EXPECT_EQ(ActiveDialog(), nullptr);
}

// The counterpart of the ignored Esc: the procedure now ends the dialog on command 2, and that id
// becomes the result.
TEST_F(DialogManagerTest, EscEndsADialogThatHandlesCancel) {
    endOnCancel = true;
    Script({[] { PressKey(KeyEscape); }});
    EXPECT_EQ(RunDialog(TwoButtonDialog, owner, RecordingProc), 2);
}

// Tab moves the focus from 10 to 11. Button 10 still carries ButtonDefault, yet Enter has to give
// 11, because a focused push button goes before the default one.
TEST_F(DialogManagerTest, EnterPressesTheFocusedPushButtonRatherThanTheDefault) {
    Script({
        [] { PressKey(KeyTab); },
        [] {
            EXPECT_EQ(FocusId(), 11);
            PressKey(KeyEnter);
        },
    });
    EXPECT_EQ(RunDialog(TwoButtonDialog, owner, RecordingProc), 11);
}

TEST_F(DialogManagerTest, EnterDoesNothingWhileTheDefaultButtonIsHidden) {
    Script({
        [] {
            Window* d = ActiveDialog();
            ShowWin(DialogItem(d, 10), false);
            // The focus goes to the dialog itself, so that no push button holds it. Otherwise
            // Enter could press a focused button and the hidden default would not be put to the
            // test.
            SetFocusWin(d);
            PressKey(KeyEnter);
        },
        [] {
            // Neither 10 nor any other command may have arrived. The click on 11 then ends the
            // dialog, which would otherwise stay open.
            EXPECT_TRUE(commands.empty());
            ClickItem(ActiveDialog(), 11);
        },
    });
    EXPECT_EQ(RunDialog(TwoButtonDialog, owner, RecordingProc), 11);
}

TEST_F(DialogManagerTest, OwnerIsDisabledWhileOpenAndGetsTheFocusBack) {
    // Taken before the dialog opens, because opening it moves the focus to one of its controls.
    Window* focusBefore = FocusWin();
    Script({[&] {
                EXPECT_FALSE(IsWinEnabled(owner));
                Window* d = ActiveDialog();
                ASSERT_NE(d, nullptr);
                EXPECT_TRUE(IsDialogWin(d));
                EXPECT_STREQ(DialogTemplateName(d), "TWO");
                EXPECT_EQ(WinParent(Focus()), d) << "the focus is on a control of the dialog";
                // The template's 200 by 100 is the size of the client area; caption and frame come
                // on top of it.
                EXPECT_EQ(ClientRect(d).Width(), 200);
                EXPECT_EQ(ClientRect(d).Height(), 100);
                // A click on the disabled owner does nothing.
                ClickAt(Point{300, 400});
            },
            [] { ClickItem(ActiveDialog(), 10); }});
    EXPECT_EQ(RunDialog(TwoButtonDialog, owner, RecordingProc), 10);
    EXPECT_TRUE(IsWinEnabled(owner));
    EXPECT_EQ(FocusWin(), focusBefore);
    // The only command is the click on 10, so the click on the disabled owner reached no control
    // of the dialog either.
    EXPECT_EQ(commands.size(), 1u);
}

// Ends the dialog while it initialises: the dialog never waits.
bool EndAtOnce(Window* dlg, unsigned msg, WParam, LParam) {
    // EndDialog is called before the loop has begun to wait. The result 7 has to be kept until
    // then, and no Script is needed, since the dialog asks for no input.
    if (msg == MsgInitDialog) EndDialog(dlg, 7);
    return msg == MsgInitDialog;
}

TEST_F(DialogManagerTest, DialogEndedDuringInitialisationReturnsAtOnce) {
    EXPECT_EQ(RunDialog(TwoButtonDialog, owner, EndAtOnce), 7);
    // The owner has to be enabled again on this short path too, or the main window would stay dead
    // to input.
    EXPECT_TRUE(IsWinEnabled(owner));
}

// A dialog whose owner is destroyed meanwhile goes with it and returns -1.
TEST_F(DialogManagerTest, DestroyingTheOwnerEndsTheDialog) {
    Script({[&] { DestroyWin(owner); }});
    // No EndDialog call supplies a result here, so -1 tells this end apart from the ids that
    // RecordingProc passes on.
    EXPECT_EQ(RunDialog(TwoButtonDialog, owner, RecordingProc), -1);
    EXPECT_EQ(ActiveDialog(), nullptr);
    // The window is gone and the pointer no longer refers to anything, so it is cleared before
    // later code can use it.
    owner = nullptr;
}

// Tab order: template order, tab stops only, shown and enabled only, one stop per radio group
// (the checked button of the group).
const DialogControl Mixed[] = {
    {ControlButton, 21, "一", StyleTabStop, 10, 10, 60, 24},
    {ControlStatic, 22, "ラベル", 0, 80, 10, 60, 16},
    {ControlEdit, 23, "", StyleTabStop, 10, 40, 100, 22},
    {ControlButton, 24, "甲", ButtonRadio | StyleGroup | StyleTabStop, 10, 70, 60, 20},
    {ControlButton, 25, "乙", ButtonRadio, 80, 70, 60, 20},
    {ControlButton, 26, "隠", StyleTabStop, 10, 100, 60, 24, true},
    {ControlButton, 27, "二", StyleTabStop, 80, 100, 60, 24},
    {ControlButton, 28, "三", 0, 150, 100, 60, 24},
};
// The 8 counts the entries of Mixed, including the label, the hidden button and the button without
// a tab stop, which the tab walk has to skip.
const DialogTemplate MixedDialog = {"MIXED", "順", DialogCaption | DialogModalFrame, 100, 100, 240, 140, Mixed, 8};

bool MixedProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    if (msg == MsgInitDialog) {
        // Checks 25 out of the range 24 to 25. Only 24 has StyleTabStop, so a stop at 25 shows
        // that the checked button stands for its group whatever its own style says.
        CheckRadioButton(dlg, 24, 25, 25);
        return true;
    }
    // Button 28 is no tab stop, so the walk never lands on the button that ends the dialog; the
    // last step clicks it.
    if (msg == MsgCommand && CommandId(wp) == 28) EndDialog(dlg, 1);
    return msg == MsgCommand;
}

TEST_F(DialogManagerTest, TabAndShiftTabWalkTheTabStopsInTemplateOrder) {
    // Each step notes the focus before it presses the next key, so a list shows where the key of
    // the step before led.
    std::vector<int> forward, backward;
    // clang-format off
    Script({
        [&] { forward.push_back(FocusId()); PressKey(KeyTab); },
        [&] { forward.push_back(FocusId()); PressKey(KeyTab); },
        [&] { forward.push_back(FocusId()); PressKey(KeyTab); },
        [&] { forward.push_back(FocusId()); PressKey(KeyTab); },
        [&] { forward.push_back(FocusId()); PressWith(KeyShift, KeyTab); },
        [&] { backward.push_back(FocusId()); PressWith(KeyShift, KeyTab); },
        [&] { backward.push_back(FocusId()); PressWith(KeyShift, KeyTab); },
        [&] { backward.push_back(FocusId()); ClickItem(ActiveDialog(), 28); },
    });
    // clang-format on
    RunDialog(MixedDialog, owner, MixedProc);
    // From 21 the walk passes over the label 22 to 23, takes 25 for the radio group, passes over
    // the hidden 26 to 27, leaves out 28 and wraps round to 21.
    EXPECT_EQ(forward, (std::vector<int>{21, 23, 25, 27, 21}));
    // Going back starts at 21, where the forward walk ended, so the first stop is 27 by wrapping
    // the other way.
    EXPECT_EQ(backward, (std::vector<int>{27, 25, 23}));
}

// Two groups of automatic radio buttons: a click checks one and clears the rest of its group
// only; arrows move and check within the group.
const DialogControl Radios[] = {
    {ControlButton, 101, "松", ButtonRadio | StyleGroup | StyleTabStop, 10, 10, 60, 20},
    {ControlButton, 102, "竹", ButtonRadio, 10, 30, 60, 20},
    {ControlButton, 103, "梅", ButtonRadio, 10, 50, 60, 20},
    {ControlButton, 201, "赤", ButtonRadio | StyleGroup | StyleTabStop, 100, 10, 60, 20},
    {ControlButton, 202, "青", ButtonRadio, 100, 30, 60, 20},
    {ControlButton, 10, "了解", ButtonDefault | StyleTabStop, 100, 60, 72, 24},
};
// The groups are marked by StyleGroup alone: 101 starts one and 201 the next, and the buttons
// after each belong to it until the next StyleGroup. The 6 is the count of Radios.
const DialogTemplate RadioDialog = {"RADIO", "選択", DialogCaption | DialogModalFrame, 100, 100, 200, 100, Radios, 6};

bool RadioProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    if (msg == MsgInitDialog) {
        // Each group starts with one checked button, 101 and 202, so the first click has something
        // to clear in its own group and something to leave alone in the other.
        CheckRadioButton(dlg, 101, 103, 101);
        CheckRadioButton(dlg, 201, 202, 202);
        return true;
    }
    if (msg != MsgCommand) return false;
    commands.push_back(SeenCommand{CommandId(wp), CommandNotification(wp)});
    if (CommandId(wp) == 10) EndDialog(dlg, 1);
    return true;
}

// Collects the checked buttons of both groups in a fixed order. A correct state gives two ids,
// first from 101 to 103, then 201 or 202; two from one group would show as an extra entry.
std::vector<int> Checked(Window* dlg) {
    std::vector<int> ids;
    for (int id : {101, 102, 103, 201, 202})
        if (IsDialogButtonChecked(dlg, id)) ids.push_back(id);
    return ids;
}

TEST_F(DialogManagerTest, AutomaticRadioButtonsKeepOneCheckedPerGroup) {
    std::vector<std::vector<int>> states;
    // clang-format off
    Script({
        [] { ClickItem(ActiveDialog(), 103); },
        [&] { states.push_back(Checked(ActiveDialog())); ClickItem(ActiveDialog(), 201); },
        [&] { states.push_back(Checked(ActiveDialog())); ClickItem(ActiveDialog(), 102); },
        [&] {
            states.push_back(Checked(ActiveDialog()));
            // The click has to move the focus as well as the check, because the arrow key starts
            // from the focused button.
            EXPECT_EQ(FocusId(), 102);
            PressKey(KeyDown);  // within the group: 102 → 103
        },
        [&] { states.push_back(Checked(ActiveDialog())); PressKey(KeyDown); },  // wraps to 101
        [&] { states.push_back(Checked(ActiveDialog())); ClickItem(ActiveDialog(), 10); },
    });
    // clang-format on
    RunDialog(RadioDialog, owner, RadioProc);
    // Clicking 103 clears 101 but leaves 202; clicking 201 clears 202 but leaves 103; clicking 102
    // clears 103. Down then checks 103, and Down again wraps to 101, while 201 stays checked
    // throughout.
    std::vector<std::vector<int>> expected = {{103, 202}, {103, 201}, {102, 201}, {103, 201}, {101, 201}};
    EXPECT_EQ(states, expected);
    // A lower bound, so the test does not settle how many commands the arrow keys send.
    ASSERT_GE(commands.size(), 3u);
    // The first command is the click on 103, so the CheckRadioButton calls during initialisation
    // sent none to the procedure.
    EXPECT_EQ(commands[0].id, 103);
    EXPECT_EQ(commands[0].notification, NotifyClicked);
}

// Mnemonics: Alt+letter presses a button; a letter alone does too outside an edit field.
const DialogControl Mnemonics[] = {
    {ControlEdit, 30, "", StyleTabStop, 10, 10, 100, 22},
    {ControlButton, 31, "再試行(&R)", StyleTabStop, 10, 40, 90, 24},
    {ControlButton, 32, "中止(&A)", StyleTabStop, 110, 40, 90, 24},
};
const DialogTemplate MnemonicDialog = {"MNEMONIC", "", DialogCaption | DialogModalFrame, 100, 100, 220, 80,
                                       Mnemonics,  3};

bool MnemonicProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    if (msg == MsgInitDialog) return true;
    // Only a click ends the dialog. The edit field sends commands as well, for instance on a
    // change of its text, and without this test typing into field 30 would end the dialog with 30.
    if (msg == MsgCommand && CommandNotification(wp) == NotifyClicked) EndDialog(dlg, CommandId(wp));
    return msg == MsgCommand;
}

TEST_F(DialogManagerTest, AltLetterPressesTheButtonOfThatMnemonic) {
    Script({
        [] { PressKey('A'); },  // in the edit field a letter is no mnemonic
        [] {
            // The plain A went to field 30, which comes first and has the focus. Were it taken as
            // a mnemonic, button 32 would already have ended the dialog.
            EXPECT_NE(ActiveDialog(), nullptr);
            PressWith(KeyAlt, 'A');
        },
    });
    EXPECT_EQ(RunDialog(MnemonicDialog, owner, MnemonicProc), 32);
}

// Tab leaves field 30 for button 31. With no field to take the letter, R alone presses 31.
TEST_F(DialogManagerTest, LetterAlonePressesTheMnemonicWhenTheFocusIsOnAButton) {
    Script({
        [] { PressKey(KeyTab); },
        [] { PressKey('R'); },
    });
    EXPECT_EQ(RunDialog(MnemonicDialog, owner, MnemonicProc), 31);
}

// A message box over a dialog: the dialog's owner stays held, and the focus returns to the
// dialog's button afterwards.
bool AskingProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    if (msg == MsgInitDialog) return true;
    if (msg != MsgCommand) return false;
    // The message box runs its own modal loop inside this command, so the procedure does not get
    // past it until the box is answered. The recorded id is that answer, not a control id.
    if (CommandId(wp) == 11)
        commands.push_back(SeenCommand{ShowMessageBox(dlg, "本当に？", "花札：お知らせ", BoxYesNo), 0});
    if (CommandId(wp) == 10) EndDialog(dlg, 1);
    return true;
}

TEST_F(DialogManagerTest, MessageBoxOverADialogKeepsTheOwnerHeldAndGivesTheFocusBack) {
    Window* outer = nullptr;
    Script({
        [&] {
            outer = ActiveDialog();
            ClickItem(outer, 11);
        },
        [&] {
            EXPECT_NE(ActiveDialog(), outer);
            // The box is owned by the dialog and disables only that; the main window stays
            // disabled on behalf of the outer dialog.
            EXPECT_EQ(WinOwner(ActiveDialog()), outer);
            EXPECT_FALSE(IsWinEnabled(outer));
            // Enter presses the default button of the box, which is Yes, as the first recorded
            // answer shows.
            PressKey(KeyEnter);
        },
        [&] {
            EXPECT_EQ(ActiveDialog(), outer);
            EXPECT_TRUE(IsWinEnabled(outer));
            // Closing the box may enable only its own owner. If it enabled the main window too,
            // that would take input while the outer dialog is still open.
            EXPECT_FALSE(IsWinEnabled(owner)) << "the inner box let the main window go";
            EXPECT_EQ(FocusId(), 11);
            PressKey(KeyEnter);  // the focused 取消 asks again
        },
        [] { ClickItem(ActiveDialog(), AnswerNo); },
        [] { ClickItem(ActiveDialog(), 10); },
    });
    EXPECT_EQ(RunDialog(TwoButtonDialog, owner, AskingProc), 1);
    // One entry for each time the box was shown, since AskingProc records nothing for button 10.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].id, AnswerYes);
    EXPECT_EQ(commands[1].id, AnswerNo);
    EXPECT_TRUE(IsWinEnabled(owner));
}

// A disabled control cannot take keys, so the focus has to leave it within EnableDialogItem
// itself: the checks follow in the same step. Enter then goes to 11 and ends the dialog with that
// id.
TEST_F(DialogManagerTest, GreyingTheFocusedControlPassesTheFocusOn) {
    Script({[] {
        Window* d = ActiveDialog();
        EXPECT_EQ(FocusId(), 10);
        EnableDialogItem(d, 10, false);
        EXPECT_FALSE(IsWinEnabled(DialogItem(d, 10)));
        EXPECT_EQ(FocusId(), 11);
        PressKey(KeyEnter);
    }});
    EXPECT_EQ(RunDialog(TwoButtonDialog, owner, RecordingProc), 11);
}

// The quit message ends the dialog and stays for the loop outside it.
TEST_F(DialogManagerTest, QuitEndsTheDialogAndIsKeptForTheMainLoop) {
    Script({[] { PostQuit(3); }});
    EXPECT_EQ(RunDialog(TwoButtonDialog, owner, RecordingProc), 0);
    Msg m;
    // If the dialog's loop used up the quit message, the loop outside would never learn that it
    // has to stop. It must still be in the queue, with its exit code 3.
    ASSERT_TRUE(PeekMsg(&m, true));
    EXPECT_EQ(m.message, unsigned(MsgQuit));
    EXPECT_EQ(m.wp, 3u);
}

// A tool watching the screen hears of dialogs as they open and end, and of message boxes.
std::vector<std::string> watched;
TEST_F(DialogManagerTest, WatcherHearsOfDialogsAndMessageBoxes) {
    // The global Watcher holds the address of this object, hence the static. The callbacks capture
    // nothing and write to the list at namespace scope.
    static LayerWatcher watcher;
    watcher.dialogOpened = [](Window*, const char* name, const char* caption) {
        watched.push_back(std::string("dialog ") + name + " " + caption);
    };
    watcher.dialogEnded = [](Window*, const char* name, LResult r) {
        watched.push_back(std::string("end ") + name + " " + std::to_string(r));
    };
    watcher.messageBoxShown = [](const char* caption, const char* text) {
        watched.push_back(std::string("msgbox ") + caption + " " + text);
    };
    watched.clear();
    Watcher = &watcher;
    Script({[] { ClickItem(ActiveDialog(), 11); }, [] { PressKey(KeyEnter); }, [] { ClickItem(ActiveDialog(), 10); }});
    RunDialog(TwoButtonDialog, owner, AskingProc);
    // Taken out again so that dialogs of later tests do not report to this list.
    Watcher = nullptr;
    // A message box is reported once, by its caption and text, and does not appear as a dialog of
    // its own: there is no opened or ended entry for it between those of TWO.
    EXPECT_EQ(watched, (std::vector<std::string>{"dialog TWO 二つ", "msgbox 花札：お知らせ 本当に？", "end TWO 1"}));
}

// Item helpers: text in and out, numbers, whole characters only.
TEST_F(DialogManagerTest, ItemTextNeverCutsADoubleByteCharacter) {
    char buffer[8];
    Script({[&] {
        Window* d = ActiveDialog();
        SetDialogItemText(d, 10, "ab花札");
        // The size counts the terminating zero, so 6 leaves 5 bytes for text. "ab" and one
        // double-byte character take 4, and the fifth byte stays unused rather than hold half a
        // character.
        EXPECT_EQ(DialogItemText(d, 10, buffer, 6), 4);  // "ab花" fits in 5 bytes, "札" does not
        EXPECT_STREQ(buffer, "ab花");
        SetDialogItemInt(d, 11, -42);
        // The returned length leaves out the terminating zero: the minus sign and two digits make
        // 3.
        EXPECT_EQ(DialogItemText(d, 11, buffer, sizeof buffer), 3);
        EXPECT_STREQ(buffer, "-42");
        // There is no item 99. The buffer still held "-42" and has to come back empty, so a caller
        // never reads old text.
        EXPECT_EQ(DialogItemText(d, 99, buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, "");
        EndDialog(d, 1);
    }});
    RunDialog(TwoButtonDialog, owner, RecordingProc);
}

}  // namespace
