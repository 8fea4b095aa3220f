// The list box: filled from a directory listing, a selection by click and keys, and the
// notification of a changed selection.
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <string>
#include <vector>
#include "dialog_fixture.h"

namespace {

// Runs a small dialog with a list box and a button, and checks what the list holds, what is
// selected and how often a change is reported. ListProc fills the list from the file-wide
// `directory` when the dialog starts and counts the reports in the file-wide `changes`, as a plain
// function can capture nothing from a test. A test must therefore set `directory` before
// RunDialog. Scripted steps act on the open dialog and have to end it.
const int ListId = 700;
const DialogControl ListControls[] = {
    {ControlListBox, ListId, "", StyleTabStop, 10, 10, 160, 68},  // four rows of 16 inside the edge
    {ControlButton, 10, "了解", ButtonDefault | StyleTabStop, 10, 90, 72, 24},
};
// clang-format off
const DialogTemplate ListDialog = {"SELPAT_BA", "背景設定", DialogCaption | DialogModalFrame, 100, 100, 200, 120,
                                   ListControls, 2};
// clang-format on

std::string directory;
int changes = 0;

// Returns true for the messages it handles. Every command counts as handled, but only a changed
// selection of the list is counted.
bool ListProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    if (msg == MsgInitDialog) {
        std::string pattern = directory + "/*.BMP";
        // The pattern is a local string, so the pointer is good only during this call.
        SendDialogItemMsg(dlg, ListId, ListFillDirectory, 0, LParam(pattern.c_str()));
        return true;
    }
    if (msg != MsgCommand) return false;
    if (CommandId(wp) == ListId && CommandNotification(wp) == NotifyListSelChange) ++changes;
    if (CommandId(wp) == 10) EndDialog(dlg, 1);
    return true;
}

class ListBoxTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A writable array, because mkdtemp puts the final name in place of the X letters.
        char dir[] = "/tmp/listbox_testXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        // `made` keeps the real folder for TearDown, since a test may point `directory` elsewhere.
        made = directory = dir;
        // Five names match in mixed case, one more than the list's four rows, so the last is
        // reached only by scrolling. c.txt must be left out.
        for (const char* name : {"DE_BACK.BMP", "b.bmp", "c.txt", "A.BMP", "e.BMP", "f.BMP"}) {
            FILE* f = fopen((directory + "/" + name).c_str(), "w");
            ASSERT_NE(f, nullptr);
            fclose(f);
        }
        // A folder whose name fits the pattern, which must not be listed.
        mkdir((directory + "/SUB.BMP").c_str(), 0700);
        changes = 0;
    }
    void TearDown() override {
        // The contents go first, because rmdir removes only an empty folder.
        for (const char* name : {"DE_BACK.BMP", "b.bmp", "c.txt", "A.BMP", "e.BMP", "f.BMP"})
            unlink((made + "/" + name).c_str());
        rmdir((made + "/SUB.BMP").c_str());
        rmdir(made.c_str());
        DialogTest::TearDown();
    }
    std::string made;
};

std::vector<std::string> Items(Window* dlg) {
    std::vector<std::string> names;
    int n = int(SendDialogItemMsg(dlg, ListId, ListGetCount));
    for (int i = 0; i < n; ++i) {
        char name[ListTextMax + 1];
        SendDialogItemMsg(dlg, ListId, ListGetText, WParam(i), LParam(name));
        names.push_back(name);
    }
    return names;
}

int Selection() { return int(SendDialogItemMsg(ActiveDialog(), ListId, ListGetSelection)); }

// The point of row `row` as shown now.
Point Row(int row) {
    Rect r = WinRect(DialogItem(ActiveDialog(), ListId));
    // Skips the 2 pixel edge and aims at the middle of the row. With a line height of 16, row 1 is
    // at 2 + 16 + 8 = 26 below the top.
    return Point{r.left + 40, r.top + 2 + row * FontLineHeight() + FontLineHeight() / 2};
}

TEST_F(ListBoxTest, FilledWithTheMatchingFilesOnly) {
    std::vector<std::string> names;
    Script({[&] {
        names = Items(ActiveDialog());
        EndDialog(ActiveDialog(), 1);
    }});
    RunDialog(ListDialog, owner, ListProc);
    // Sorted without regard to case: by plain byte values "b.bmp" would come after "DE_BACK.BMP".
    EXPECT_EQ(names, (std::vector<std::string>{"A.BMP", "b.bmp", "DE_BACK.BMP", "e.BMP", "f.BMP"}));
}

TEST_F(ListBoxTest, ClicksAndKeysSelectAndEachChangeIsNotified) {
    std::vector<int> selections;
    std::vector<int> counts;
    // Called at the start of a step, so it records the effect of the input sent by the step
    // before.
    auto note = [&] {
        selections.push_back(Selection());
        counts.push_back(changes);
    };
    // clang-format off
    Script({
        [&] { note(); ClickAt(Row(1)); },
        [&] { note(); ClickAt(Row(1)); },  // the same row again: no change
        [&] { note(); PressKey(KeyDown); },
        [&] { note(); PressKey(KeyEnd); },  // the last row scrolls into view
        [&] { note(); PressKey(KeyDown); },  // already at the end
        [&] { note(); PressKey(KeyHome); },
        [&] { note(); ClickItem(ActiveDialog(), 10); },
    });
    // clang-format on
    RunDialog(ListDialog, owner, ListProc);
    // Read together with the counts below: nothing selected (-1, 0), click on row 1 (1, 1), the
    // same click (1, 1), Down (2, 2), End (4, 3), Down at the end (4, 3), Home (0, 4). A count
    // grows only when the selection really moves.
    EXPECT_EQ(selections, (std::vector<int>{-1, 1, 1, 2, 4, 4, 0}));
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 3, 3, 4}));
}

TEST_F(ListBoxTest, AMissingDirectoryGivesAnEmptyList) {
    int count = -1;
    // Set after SetUp has made its folder and before the dialog fills its list.
    directory = "/nonexistent/really";
    Script({[&] {
                count = int(SendDialogItemMsg(ActiveDialog(), ListId, ListGetCount));
                PressKey(KeyDown);  // nothing to select
            },
            [&] {
                // Down in an empty list selects nothing and reports no change.
                EXPECT_EQ(Selection(), -1);
                EXPECT_EQ(changes, 0);
                EndDialog(ActiveDialog(), 1);
            }});
    RunDialog(ListDialog, owner, ListProc);
    EXPECT_EQ(count, 0);
}

}  // namespace
