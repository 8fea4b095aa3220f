// The edit field: the byte limit with double-byte text, the editing keys, the selection,
// input-method text, and the focus notifications.
#include <string>
#include "dialog_fixture.h"
#include "platform/text_walk.h"

namespace {

// TypeText takes UTF-8, while the field's text is compared with plain CP932 literals, so typed
// text needs the u8 prefix. The prefix is pasted on, which means the argument has to be a literal
// and not a variable.
#define U8(s) reinterpret_cast<const char*>(u8##s)

// Both pos and limit count bytes, so a kanji or kana takes two. The limit applies to the whole
// text after the insertion, not to the inserted part.
struct InsertCase {
    const char* before;
    int pos;
    const char* chars;
    int limit;
    const char* after;
};

// Whole characters only: a double-byte character that would pass the limit is left out.
TEST(TextWalk, InsertWithinLimitNeverSplitsACharacter) {
    // With 9 bytes present and a limit of 10, あ would make 11 and is dropped, while aあ still gets
    // its a in. The twelve bytes of 名前名前名前 stop after five characters, at exactly 10.
    const InsertCase cases[] = {
        {"あいうえ", 8, "お", 10, "あいうえお"},
        {"あいうえお", 10, "か", 10, "あいうえお"},
        {"abcdefghi", 9, "あ", 10, "abcdefghi"},
        {"abcdefghi", 9, "aあ", 10, "abcdefghia"},
        {"", 0, "名前名前名前", 10, "名前名前名"},
        {"ab", 1, "花", 10, "a花b"},
        {"", 0, "abc", 0, ""},
    };
    for (const InsertCase& c : cases) {
        std::string text = c.before;
        int added = InsertWithinLimit(&text, c.pos, c.chars, c.limit);
        EXPECT_EQ(text, c.after) << c.before << " + " << c.chars;
        // The return value is the growth in bytes, 0 when nothing fits.
        EXPECT_EQ(added, int(text.size()) - int(std::string(c.before).size()));
    }
}

TEST(TextWalk, CharacterBoundariesStepOverDoubleByteCharacters) {
    std::string text = "a花b";  // bytes: a, 2 bytes, b
    EXPECT_EQ(NextCharEnd(text, 0), 1);
    EXPECT_EQ(NextCharEnd(text, 1), 3);
    // Offset 4 is the end of the text, and a step forward from there stays there.
    EXPECT_EQ(NextCharEnd(text, 4), 4);
    EXPECT_EQ(PreviousCharStart(text, 3), 1);
    EXPECT_EQ(PreviousCharStart(text, 1), 0);
    EXPECT_EQ(SnapToCharStart(text, 2), 1);  // the middle of 花
    EXPECT_EQ(SnapToCharStart(text, 9), 4);
    // A lead byte at the very end is one character of its own.
    std::string broken = "a\x82";
    EXPECT_EQ(NextCharEnd(broken, 1), 2);
    // A NUL byte inside the string is a character like any other: the walks reach the end.
    std::string nul("a\0\x82\0b", 5);
    EXPECT_EQ(PreviousCharStart(nul, 5), 4);
    // 0x82 is a lead byte, but the NUL after it is no trail byte. The two do not pair, so offset 3
    // starts a character.
    EXPECT_EQ(SnapToCharStart(nul, 3), 3);
    EXPECT_EQ(NextCharEnd(nul, 1), 2);
    std::string into = "xy";
    EXPECT_EQ(InsertWithinLimit(&into, 1, std::string("\0\0z", 3), 10), 3);
    EXPECT_EQ(into, std::string("x\0\0zy", 5));
    EXPECT_EQ(InsertWithinLimit(&into, 99, "w", 10), 1);  // a place past the end is the end
    EXPECT_EQ(into.back(), 'w');
    // Three double-width kana make 6 cells and the brackets with G make 3; the & that marks the
    // mnemonic takes none. In the next label && counts as one cell, for a drawn &.
    EXPECT_EQ(LabelCells("ゲーム(&G)"), 9);
    EXPECT_EQ(LabelCells("&&A"), 2);
    EXPECT_EQ(LabelCells("Gok\xf0\x44 (&K)"), 8);  // a letter with a macron is one cell
    EXPECT_EQ(LabelMnemonic("設定(&s)"), 'S');
    EXPECT_EQ(LabelMnemonic("&&x"), 0);
}

const int EditId = 150, OtherId = 151;
// The order matters to the tests: typing starts in EditId without a click, and one Tab leads to
// OtherId.
const DialogControl EditControls[] = {
    {ControlEdit, EditId, "", StyleTabStop, 10, 10, 120, 22},
    {ControlEdit, OtherId, "", StyleTabStop, 10, 40, 120, 22},
    {ControlButton, 10, "了解", ButtonDefault | StyleTabStop, 10, 70, 72, 24},
};
// clang-format off
const DialogTemplate EditDialog = {"SETNAME", "名前登録", DialogCaption | DialogModalFrame, 100, 100, 200, 110,
                                   EditControls, 3};
// clang-format on

std::vector<SeenCommand> notifications;

// Only EditId gets the 10-byte limit. Button 10 ends the dialog and is not recorded; other
// commands go into notifications.
bool EditProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    if (msg == MsgInitDialog) {
        SendDialogItemMsg(dlg, EditId, EditSetLimit, 10);
        return true;
    }
    if (msg != MsgCommand) return false;
    if (CommandId(wp) == 10) EndDialog(dlg, 1);
    else notifications.push_back(SeenCommand{CommandId(wp), CommandNotification(wp)});
    return true;
}

// Works only while the dialog is open, so steps may call it but code after RunDialog may not.
std::string EditText() { return WinText(DialogItem(ActiveDialog(), EditId)); }

class EditControlTest : public DialogTest {
protected:
    // Runs the dialog with the steps and returns the field's text at the end.
    std::string Run(std::initializer_list<Step> steps) {
        // Cleared before the run and not after it, so that a test can look at the notifications
        // once Run has returned.
        notifications.clear();
        std::string result;
        Script(steps);
        // This step follows the caller's own and is what ends the run, since EditProc closes the
        // dialog only for button 10. The text has to be read before that click.
        AddSteps({[&] {
            result = EditText();
            ClickItem(ActiveDialog(), 10);
        }});
        RunDialog(EditDialog, owner, EditProc);
        return result;
    }
};

TEST_F(EditControlTest, ByteLimitCountsDoubleByteCharactersAsTwo) {
    EXPECT_EQ(Run({[] { TypeText(U8("名前名前名前")); }}), "名前名前名");
    EXPECT_EQ(Run({[] { TypeText(U8("abcdefghi")); }, [] { TypeText(U8("花")); }}), "abcdefghi");
    EXPECT_EQ(Run({[] { TypeText(U8("abcdefghi")); }, [] { TypeText(U8("x")); }}), "abcdefghix");
}

struct KeyCase {
    const char* name;
    std::vector<unsigned> keys;  // KeyShift | key means with Shift held
    const char* typed;           // typed after the keys, UTF-8
    const char* result;          // CP932
};
// Lies above the 16 bits that the mask 0xFFFF keeps, so it can be combined with a key code and
// taken off again.
const unsigned WithShift = 0x10000;

TEST_F(EditControlTest, EditingKeysMoveAndDeleteWholeCharacters) {
    // Each case starts from a花b with the caret at the end, byte 4. Two Lefts go to 3 and then 1,
    // so Delete removes the whole 花. In the last case Shift+Home selects everything, Left drops
    // the selection at 0, Right moves to 1, and y lands after the a.
    const KeyCase cases[] = {
        {"backspace", {KeyBackspace}, "", "a花"},
        {"two backspaces", {KeyBackspace, KeyBackspace}, "", "a"},
        {"home delete", {KeyHome, KeyDelete}, "", "花b"},
        {"left left delete", {KeyLeft, KeyLeft, KeyDelete}, "", "ab"},
        {"select left and type", {WithShift | KeyLeft, WithShift | KeyLeft}, "x", "ax"},
        {"select to home and delete", {WithShift | KeyHome, KeyDelete}, "", ""},
        {"home then end then type", {KeyHome, KeyEnd}, "z", "a花bz"},
        {"left collapses a selection", {WithShift | KeyHome, KeyLeft, KeyRight}, "y", "ay花b"},
    };
    for (const KeyCase& c : cases) {
        std::string text = Run({
            [] { TypeText(U8("a花b")); },
            [&] {
                for (unsigned k : c.keys) {
                    if (k & WithShift) PressWith(KeyShift, k & 0xFFFF);
                    else PressKey(k);
                }
            },
            [&] {
                if (*c.typed) TypeText(c.typed);
            },
        });
        EXPECT_EQ(text, c.result) << c.name;
    }
}

TEST_F(EditControlTest, CompositionIsShownButNotTypedUntilCommitted) {
    std::string whileComposing;
    std::string text = Run({
        [] { TypeText(U8("a")); },
        [&] {
            Window* edit = DialogItem(ActiveDialog(), EditId);
            static const char composing[] = "なまえ";
            // The composing text is passed as a pointer to a CP932 string, and an empty string
            // ends the composition. WinText in between must still give only what was really typed.
            SendMsg(edit, MsgTextComposition, 0, LParam(composing));
            whileComposing = WinText(edit);
            SendMsg(edit, MsgTextComposition, 0, LParam(""));
            TypeText(U8("名"));
        },
    });
    EXPECT_EQ(whileComposing, "a");
    EXPECT_EQ(text, "a名");
}

TEST_F(EditControlTest, ChangesAndLeavingTheFieldAreNotified) {
    Run({[] { TypeText(U8("1")); }, [] { PressKey(KeyTab); }});
    ASSERT_FALSE(notifications.empty());
    // Looks anywhere in the list, so neither the order nor other notifications in between matter.
    auto has = [](int id, int n) {
        for (const SeenCommand& c : notifications)
            if (c.id == id && c.notification == n) return true;
        return false;
    };
    EXPECT_TRUE(has(EditId, NotifyEditChange));
    EXPECT_TRUE(has(EditId, NotifyEditKillFocus));
    EXPECT_TRUE(has(OtherId, NotifyEditSetFocus));
}

TEST_F(EditControlTest, TabIntoAFieldSelectsItsTextSoTypingReplacesIt) {
    std::string other;
    // The text is set before the field has the focus. If Tab did not select it, the 7 would join
    // the 255 instead of replacing it.
    Run({
        [] { SetDialogItemText(ActiveDialog(), OtherId, "255"); },
        [] { PressKey(KeyTab); },
        [] { TypeText(U8("7")); },
        [&] { other = WinText(DialogItem(ActiveDialog(), OtherId)); },
    });
    EXPECT_EQ(other, "7");
}

}  // namespace
