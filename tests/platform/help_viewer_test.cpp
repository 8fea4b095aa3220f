// The help viewer: it opens with the file's text, scrolls with the keys and the bar, closes by
// Esc, Enter and its button, and a file that cannot be read gives a warning instead.
#include <unistd.h>
#include <cstdio>
#include <string>
#include "dialog_fixture.h"
#include "platform/help.h"

namespace {

// Each test writes a help file, queues its input and checks as steps with Script, and then calls
// ShowHelpContents, during which the steps run. The last step has to close the window, or the call
// would not come back. What can be seen only while the viewer is open is checked in a step or
// copied into a local, and the rest is checked after the call. The viewer is observed through
// HelpView for its line numbers and through the screen pixels of its text pane.
class HelpViewerTest : public DialogTest {
protected:
    std::string path;
    void SetUp() override {
        DialogTest::SetUp();
        // The process id keeps two test runs at the same time from writing each other's file.
        path = "/tmp/help_viewer_test_" + std::to_string(getpid()) + ".hlp";
    }
    void TearDown() override {
        // This also runs after a test that wrote no file, so the result of remove is ignored.
        std::remove(path.c_str());
        DialogTest::TearDown();
    }
    // Replaces the whole file, so a test can call it again for each case. A failed ASSERT returns
    // from this helper only, and the calling test goes on.
    void WriteFile(const std::string& bytes) {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Lines "1" … "n", one a line.
    void WriteNumberedLines(int n) {
        // For n = 3 this is "1\n2\n3\n". The viewer counts three lines there, since the last line
        // end starts no further line.
        std::string text;
        for (int i = 1; i <= n; ++i) text += std::to_string(i) + "\n";
        WriteFile(text);
    }
};

// Null when no dialog is open. The pane is looked up anew at each call because every opening of
// the viewer makes another window.
Window* Pane() { return ActiveDialog() ? DialogItem(ActiveDialog(), 300) : nullptr; }

// Dark pixels in the strip of the pane's first text line, on the screen.
int DarkPixelsOfFirstLine() {
    // Works only while the viewer is open, because Pane() is used without a null check. The 6
    // pixels at the left and top skip the margin, and the 24 at the right keep the scroll bar out
    // of the count: clickBar below hits that bar 10 pixels from the right edge. The mask drops the
    // top byte, so 0xFF000000 counts as dark, while a grey does not.
    Rect r = WinRect(Pane());
    int dark = 0;
    for (int y = r.top + 6; y < r.top + 6 + FontLineHeight(); ++y)
        for (int x = r.left + 6; x < r.right - 24; ++x)
            if ((ScreenAt(x, y) & 0xFFFFFF) == 0) ++dark;
    return dark;
}

TEST_F(HelpViewerTest, OpensWithTheTextAndClosesByEscEnterOrButton) {
    struct CloseCase {
        const char* name;
        Step close;
    };
    const CloseCase cases[] = {
        {"Esc", [] { PressKey(KeyEscape); }},
        {"Enter", [] { PressKey(KeyEnter); }},
        {"閉じる", [] { ClickItem(ActiveDialog(), 10); }},
    };
    WriteFile("花札の遊び方\n二行目\n");
    // Every way of closing gets a fresh viewer on the same file, so this also shows that the
    // viewer can be opened again after each of them.
    for (const CloseCase& c : cases) {
        bool ownerHeld = false;
        // An ASSERT that fails here leaves only this step. The closing step is separate and still
        // runs.
        Script({[&] {
                    Window* viewer = ActiveDialog();
                    ASSERT_NE(viewer, nullptr);
                    EXPECT_EQ(DialogTemplateName(viewer), std::string("HELPVIEW"));
                    EXPECT_EQ(WinText(viewer), std::string("花札：ヘルプ"));
                    EXPECT_EQ(WinOwner(viewer), owner);
                    EXPECT_EQ(WinText(DialogItem(viewer, 10)), std::string("閉じる"));
                    EXPECT_EQ(FocusWin(), Pane()) << "the keys do not scroll at once";
                    // Kept for after the call, where it is compared with the owner being enabled
                    // again.
                    ownerHeld = !IsWinEnabled(owner);
                    HelpViewState v = HelpView();
                    // The text has two line ends and gives two lines, not an empty third one.
                    EXPECT_EQ(v.lineCount, 2);
                    EXPECT_EQ(v.firstLine, 0);
                    EXPECT_GT(DarkPixelsOfFirstLine(), 0) << "the first line is not drawn";
                    SaveShot("help_viewer");
                },
                c.close});
        EXPECT_TRUE(ShowHelpContents(owner, path.c_str())) << c.name;
        EXPECT_EQ(ActiveDialog(), nullptr) << c.name;
        EXPECT_TRUE(ownerHeld) << c.name;
        EXPECT_TRUE(IsWinEnabled(owner)) << c.name;
        // The closed viewer leaves no state behind: HelpView gives zero lines again.
        EXPECT_EQ(HelpView().lineCount, 0) << c.name;
    }
}

TEST_F(HelpViewerTest, ScrollsByKeysAndTheBarWithinTheText) {
    WriteNumberedLines(200);
    // Both are set by the first step, when the pane's height is known. The later steps hold them
    // by reference.
    int shown = 0, last = 0;
    auto key = [](unsigned k) { return Step([k] { PressKey(k); }); };
    // Takes the expected line as a function because the list of steps is built before the viewer
    // opens, when shown and last are still 0. The function is called when its step runs.
    auto expectAt = [](const char* what, std::function<int()> line) {
        return Step([what, line] { EXPECT_EQ(HelpView().firstLine, line()) << what; });
    };
    // The pane's rectangle is read when the step runs, since no pane exists while the list is
    // being built. A click near the bottom of the bar is expected to move by a page, not by a
    // line.
    auto clickBar = [](bool below) {
        return Step([below] {
            Rect r = WinRect(Pane());
            ClickAt(Point{r.right - 10, below ? r.bottom - 5 : r.top + 5});
        });
    };
    // clang-format off
    Script({[&] {
                HelpViewState v = HelpView();
                EXPECT_EQ(v.lineCount, 200);
                // With two lines shown, a page (shown - 1) would equal one line and the checks
                // could not tell them apart. With 200 shown there would be nothing to scroll.
                ASSERT_GT(v.linesShown, 2);
                ASSERT_LT(v.linesShown, 200);
                shown = v.linesShown;
                // The greatest first line that still fills the pane. With 20 lines shown it is
                // 180, and the steps then expect 0, 0, 1, 20, 180, 180, 180, 179, 0, 19 and 0.
                last = 200 - shown;
            },
            key(KeyUp), expectAt("Up at the top", [] { return 0; }),
            key(KeyPageUp), expectAt("PageUp at the top", [] { return 0; }),
            key(KeyDown), expectAt("Down", [] { return 1; }),
            key(KeyPageDown), expectAt("PageDown keeps a line", [&] { return 1 + shown - 1; }),
            key(KeyEnd), expectAt("End", [&] { return last; }),
            key(KeyDown), expectAt("Down at the end", [&] { return last; }),
            key(KeyPageDown), expectAt("PageDown at the end", [&] { return last; }),
            key(KeyUp), expectAt("Up", [&] { return last - 1; }),
            key(KeyHome), expectAt("Home", [] { return 0; }),
            clickBar(true), expectAt("bar below the thumb", [&] { return shown - 1; }),
            clickBar(false), expectAt("bar above the thumb", [] { return 0; }),
            key(KeyEscape)});
    // clang-format on
    EXPECT_TRUE(ShowHelpContents(owner, path.c_str()));
}

TEST_F(HelpViewerTest, ScrollingMovesTheTextOnTheScreen) {
    // Only the first line has ink, followed by 100 blank ones. Once End has scrolled it away, the
    // strip at the top of the pane must have no dark pixel, which shows that the old text was
    // erased and not only that firstLine changed.
    std::string text = "■■■■■■■■\n";
    for (int i = 0; i < 100; ++i) text += "\n";
    WriteFile(text);
    int atTop = 0, atEnd = 0;
    Script({[&] { atTop = DarkPixelsOfFirstLine(); }, [] { PressKey(KeyEnd); },
            [&] { atEnd = DarkPixelsOfFirstLine(); }, [] { PressKey(KeyEscape); }});
    EXPECT_TRUE(ShowHelpContents(owner, path.c_str()));
    EXPECT_GT(atTop, 0);
    EXPECT_EQ(atEnd, 0);
}

// Lines end as any editor leaves them; a long line is wrapped to the pane, a blank or
// between double-byte characters.
TEST_F(HelpViewerTest, BreaksLinesAtEveryKindOfLineEndAndWrapsLongOnes) {
    struct LinesCase {
        const char* name;
        std::string bytes;
        int lines;  // -1: more than one
    };
    // There is no blank in these 300 characters, so the line can be wrapped only between two of
    // them.
    std::string longJapanese;
    for (int i = 0; i < 300; ++i) longJapanese += "札";
    std::string longWords;
    for (int i = 0; i < 100; ++i) longWords += "word ";
    const LinesCase cases[] = {
        {"LF", "一\n二\n三", 3},
        {"CR LF", "一\r\n二\r\n三", 3},
        {"CR", "一\r二\r三", 3},
        {"empty file", "", 0},
        {"long double-byte line", longJapanese, -1},
        {"long line of words", longWords, -1},
    };
    for (const LinesCase& c : cases) {
        // Overwrites the file of the case before.
        WriteFile(c.bytes);
        int count = 0;
        Script({[&] { count = HelpView().lineCount; }, [] { PressKey(KeyEscape); }});
        EXPECT_TRUE(ShowHelpContents(owner, path.c_str())) << c.name;
        // The number of wrapped lines depends on the pane's width and the font, so for the long
        // lines only a count above one is required.
        if (c.lines >= 0) EXPECT_EQ(count, c.lines) << c.name;
        else EXPECT_GT(count, 1) << c.name;
    }
}

// Broken bytes (zeros, a lead byte at the very end, control characters) are shown, not fatal.
TEST_F(HelpViewerTest, ShowsAFileOfBrokenBytes) {
    std::string bytes;
    // As 37 is odd, every 256 steps go through all 256 byte values once, starting 11, 48, 85. The
    // 4000 bytes hold each value at least 15 times, in an order that is the same on every run.
    for (int i = 0; i < 4000; ++i) bytes.push_back(char((i * 37 + 11) & 0xFF));
    bytes.push_back(char(0x81));
    WriteFile(bytes);
    bool shown = false;
    // End moves to the tail of the text, where the cut-off character is.
    Script({[&] { shown = HelpView().lineCount > 0; }, [] { PressKey(KeyEnd); }, [] { PressKey(KeyEscape); }});
    EXPECT_TRUE(ShowHelpContents(owner, path.c_str()));
    EXPECT_TRUE(shown);
}

TEST_F(HelpViewerTest, AFileThatCannotBeReadGivesAWarning) {
    struct MissingCase {
        const char* name;
        const char* path;
    };
    const MissingCase cases[] = {
        {"no such file", "/tmp/no/such/dir/hanafuda.hlp"},
        {"a directory", "/tmp"},
        {"a name ending in ?", "/tmp/hanafuda.?"},
        {"no path", nullptr},
    };
    for (const MissingCase& c : cases) {
        std::string caption, text;
        bool viewer = false;
        Script({[&] {
            Window* box = ActiveDialog();
            ASSERT_NE(box, nullptr);
            // A message box has no template name, whereas the viewer's is "HELPVIEW", so a
            // non-null name means that the viewer opened after all.
            viewer = DialogTemplateName(box) != nullptr;
            caption = WinText(box);
            Window* children[16];
            int n = ListChildren(box, children, 16);
            // The box's children include its button as well as the message. The longest text is
            // taken as the message, so the test needs no control id.
            for (int i = 0; i < n; ++i)
                if (std::string(WinText(children[i])).size() > text.size()) text = WinText(children[i]);
            // Comes last because Enter closes the box, and its texts have to be read before that.
            PressKey(KeyEnter);
        }});
        EXPECT_FALSE(ShowHelpContents(owner, c.path)) << c.name;
        EXPECT_FALSE(viewer) << c.name << ": not a message box";
        EXPECT_EQ(caption, "花札：警告") << c.name;
        EXPECT_EQ(text, "ヘルプファイルが見つかりません") << c.name;
        EXPECT_EQ(ActiveDialog(), nullptr) << c.name;
        EXPECT_TRUE(IsWinEnabled(owner)) << c.name;
    }
}

}  // namespace
