// Frames, captions, the pointer and its shape as the layer shows them.
#include "platform/window_state.h"
#include "window_fixture.h"

namespace {

// Checks what the window layer itself draws and tracks: caption colours, the cursor, the pointer,
// refused clicks, and calls with bad sizes or destroyed windows. Input is injected, then drained,
// before its effect on windows is read. The parameterised part takes the frame's pixels from the
// screen before a change, after it and after its undoing, and each case states whether the change
// should show. This catches both a needed repaint that was skipped and a repaint that alters what
// should stay the same.
class WindowFrameTest : public WindowTest {};

TEST_F(WindowFrameTest, TheActiveWindowsCaptionIsDarkBlueTheOthersGrey) {
    Window* a = Overlapped(0, 0, 200, 100);
    Window* b = Overlapped(300, 0, 200, 100);
    DrainMessages();
    int y = GetMetric(MetricDialogFrameHeight) + 2;
    const uint32_t blue = Pixel(Rgb{0, 0, 128}), grey = Pixel(Rgb{128, 128, 128});
    // b was created last and so is the active window until ActivateWin is called; x = 100 and x =
    // 400 are the middles of the two captions.
    EXPECT_EQ(ScreenPixel(100, y), grey);
    EXPECT_EQ(ScreenPixel(400, y), blue);
    ActivateWin(a);
    EXPECT_EQ(ScreenPixel(100, y), blue);
    EXPECT_EQ(ScreenPixel(400, y), grey);
    (void)b;
}

TEST_F(WindowFrameTest, AClassCursorIsSetOverTheClientAreaOnly) {
    Bitmap* image = CreateBitmap(8, 8);
    Cursor* arrow = CreateCursor(image, 20, -3);  // the hot spot is kept inside the picture
    // The picture is destroyed while the cursor is still to be used, so the cursor must not depend
    // on it.
    DestroyBitmap(image);
    ASSERT_NE(arrow, nullptr);
    static Cursor* classCursor;
    classCursor = arrow;
    WindowClass wc;
    wc.name = "CursorWin";
    wc.proc = DefaultWindowProc;
    wc.cursor = arrow;
    RegisterWindowClass(wc);
    Window* w =
        CreateWin("CursorWin", "", StyleOverlapped | StyleCaption | StyleVisible, 100, 100, 200, 100, nullptr, 0);
    // Starting from null shows whether the move over the caption set a cursor.
    CurrentCursor = nullptr;
    InjectMouseMove(Point{150, 105});  // the caption
    DrainMessages();
    EXPECT_EQ(CurrentCursor, nullptr);
    InjectMouseMove(ClientToScreen(w, Point{20, 20}));
    DrainMessages();
    EXPECT_EQ(CurrentCursor, classCursor);
    EXPECT_EQ(CreateCursor(nullptr, 0, 0), nullptr);
}

TEST_F(WindowFrameTest, MovingThePointerFromTheProgramIsSeenAsAMove) {
    Window* w = Plain(100, 100, 100, 100);
    DrainMessages();
    SeenLog.clear();
    SetPointerPos(Point{150, 160});
    EXPECT_EQ(PointerPos(), (Point{150, 160}));
    DrainMessages();
    auto moves = SeenBy(w, MsgMouseMove);
    ASSERT_EQ(moves.size(), 1u);
    // The message carries client coordinates: 150 - 100 = 50 in the low half and 160 - 100 = 60 in
    // the high half.
    EXPECT_EQ(LowHalf(moves[0].lp), 50);
    EXPECT_EQ(HighHalf(moves[0].lp), 60);
    SetPointerPos(Point{-5, 9999});  // kept on the screen
    // Each axis is limited on its own: -5 becomes 0, and 9999 becomes 479, the last of the 480
    // rows.
    EXPECT_EQ(PointerPos(), (Point{0, 479}));
}

TEST_F(WindowFrameTest, AClickOnADisabledWindowIsRefused) {
    Window* w = Plain(0, 0, 100, 100);
    EnableWin(w, false);
    DrainMessages();
    SeenLog.clear();
    // The count is not reset between tests, so only its growth is compared. A press and its
    // release together count as one refusal.
    int before = RefusalCount;
    InjectMouseButton(Point{50, 50}, true);
    InjectMouseButton(Point{50, 50}, false);
    DrainMessages();
    EXPECT_EQ(RefusalCount, before + 1);
    EXPECT_EQ(CountSeen(w, MsgLButtonDown) + CountSeen(w, MsgLButtonUp), 0);
}

TEST_F(WindowFrameTest, BadSizesAndDeadWindowsDoNoHarm) {
    Window* w = Plain(0, 0, -50, -10);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(WinRect(w), (Rect{0, 0, 0, 0}));
    MoveWin(w, 10, 10, -1, 5);
    // A negative width becomes 0 while the valid height is kept, so right is 10 + 0 and bottom is
    // 10 + 5.
    EXPECT_EQ(WinRect(w), (Rect{10, 10, 10, 15}));
    DestroyWin(w);
    // From here w names a destroyed window. Each call has to notice that from the pointer alone
    // and do nothing, or return its empty result.
    MoveWin(w, 0, 0, 10, 10);
    ShowWin(w, true);
    InvalidateWin(w, nullptr, true);
    UpdateWin(w);
    EXPECT_EQ(BeginPaint(w, nullptr), nullptr);
    EXPECT_EQ(WinCanvas(nullptr), nullptr);
    DestroyWin(nullptr);
    MinimiseWin(nullptr);
    BringToTop(nullptr);
    EXPECT_EQ(SetFocusWin(w), FocusWin());
    SetCaptureWin(w);
    EXPECT_EQ(CaptureWin(), nullptr);
    EXPECT_EQ(ListChildren(w, nullptr, 0), 0);
    EXPECT_EQ(CreateWin("TestWin", "", StyleChild, 0, 0, 1, 1, w, 0), nullptr);  // a dead parent
    Window* huge = Plain(0, 0, 1 << 30, 1 << 30);                                // shows what a surface can hold
    ASSERT_NE(huge, nullptr);
    DrainMessages();
    EXPECT_EQ(ScreenPixel(639, 400), Pixel(Rgb{255, 255, 255}));
}

// A frame painted again with what it already shows stays as it is; every change of what it is
// drawn from, or a surface made anew, shows at the next paint all the same.
struct FrameChange {
    const char* name;
    void (*change)(Window* w, Window* other);
    void (*undo)(Window* w, Window* other);
    bool showsOtherwise;
};
// GoogleTest finds this function by its name and uses it to print the parameter of a failing case.
void PrintTo(const FrameChange& c, std::ostream* os) { *os << c.name; }
class FrameChanges : public WindowTest, public testing::WithParamInterface<FrameChange> {};

// The frame's pixels as the screen shows them: every pixel of the window outside its client area.
std::vector<uint32_t> FramePixels(Window* w) {
    std::vector<uint32_t> pixels;
    Rect r = WinRect(w), client = ClientRect(w);
    Point origin = ClientToScreen(w, Point{0, 0});
    // ClientRect is relative to the client area, so it is moved to screen coordinates before being
    // compared with the window's rectangle.
    Rect inside = MakeRect(origin.x, origin.y, client.Width(), client.Height());
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            if (!inside.Contains(Point{x, y})) pixels.push_back(ScreenPixel(x, y));
    // Pixels are gathered row by row from the window's own corner, so the lists of a window before
    // and after a move can be compared directly.
    return pixels;
}

void PressBox(Window* w, int box) {
    // Writes the window's state directly, which by itself asks for no repaint; hence the call that
    // marks the frame dirty.
    w->pressedBox = box;
    MarkFrameDirty(w);
}

TEST_P(FrameChanges, ShowAtTheNextPaint) {
    // The two windows must not overlap, since FramePixels reads the composed screen. w reaches 259
    // across, or 279 in the case that moves it, and this one starts at 300. w is made second so
    // that it starts out active.
    Window* other = Overlapped(300, 200, 200, 100);
    Window* w = Overlapped(20, 20, 240, 120);
    DrainMessages();
    std::vector<uint32_t> before = FramePixels(w);
    MarkFrameDirty(w);
    EXPECT_EQ(FramePixels(w), before) << "painted again as it was";
    GetParam().change(w, other);
    DrainMessages();
    if (GetParam().showsOtherwise) EXPECT_NE(FramePixels(w), before) << "changed";
    else EXPECT_EQ(FramePixels(w), before) << "changed";
    GetParam().undo(w, other);
    DrainMessages();
    EXPECT_EQ(FramePixels(w), before) << "back as it was";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Frame, FrameChanges, testing::Values(
    FrameChange{"Activation", [](Window*, Window* other) { ActivateWin(other); },
                [](Window* w, Window*) { ActivateWin(w); }, true},
    FrameChange{"Caption", [](Window* w, Window*) { SetWinText(w, "other"); },
                [](Window* w, Window*) { SetWinText(w, "win"); }, true},
    FrameChange{"PressedBox", [](Window* w, Window*) { PressBox(w, HitCloseBox); },
                [](Window* w, Window*) { PressBox(w, 0); }, true},
    FrameChange{"Disabled", [](Window* w, Window*) { EnableWin(w, false); },
                [](Window* w, Window*) { EnableWin(w, true); }, false},
    FrameChange{"Moved", [](Window* w, Window*) { SetWinPos(w, 40, 30); },
                [](Window* w, Window*) { SetWinPos(w, 20, 20); }, false},
    FrameChange{"NewSurface", [](Window* w, Window*) {
                    // Sizing down and back ends at the same rectangle, so a check of size alone
                    // would see no change although the surface was made anew. The frame must still
                    // be painted on it, and there is nothing left to undo.
                    MoveWin(w, 20, 20, 230, 110, false);
                    MoveWin(w, 20, 20, 240, 120, false);
                }, [](Window*, Window*) {}, false}),
    [](const testing::TestParamInfo<FrameChange>& info) { return std::string(info.param.name); });
// clang-format on

// A caption longer than its bar ends in "..." after its last whole character that leaves room
// for it: its frame looks as that of a window of the same size whose caption is the shortened text.
TEST_F(WindowFrameTest, ACaptionTooLongForItsBarEndsInDots) {
    Window* w = Overlapped(0, 0, 200, 60);
    Window* same = Overlapped(0, 100, 200, 60);
    Window* active = Overlapped(300, 0, 100, 60);
    ActivateWin(active);
    const int room = CaptionTextWidth(w) / FontCharWidth();
    ASSERT_GT(room, 8);
    auto letters = [](int n) { return std::string(size_t(n), 'W'); };
    struct Case {
        const char* name;
        std::string caption, shown;
    };
    const Case cases[] = {
        {"fits", letters(room), letters(room)},
        {"one letter over", letters(room + 1), letters(room - 3) + "..."},
        {"far over", letters(3 * room), letters(room - 3) + "..."},
        {"blanks before the cut", letters(room - 5) + "  " + letters(9), letters(room - 5) + "..."},
        {"a double-byte character across the cut", letters(room - 4) + "月月月", letters(room - 4) + "..."},
        {"double-byte characters", letters(room - 5) + "月月月", letters(room - 5) + "月..."},
    };
    for (const Case& c : cases) {
        SetWinText(w, c.caption.c_str());
        SetWinText(same, c.shown.c_str());
        DrainMessages();
        std::vector<uint32_t> shown = FramePixels(w);
        // The other window's frame, moved to the first one's place.
        MoveWin(same, 0, 0, 200, 60, true);
        MoveWin(w, 0, 100, 200, 60, true);
        DrainMessages();
        EXPECT_EQ(shown, FramePixels(same)) << c.name;
        MoveWin(w, 0, 0, 200, 60, true);
        MoveWin(same, 0, 100, 200, 60, true);
    }
    // The whole caption shows otherwise than the shortened one.
    SetWinText(w, letters(room).c_str());
    SetWinText(same, (letters(room - 3) + "...").c_str());
    DrainMessages();
    std::vector<uint32_t> whole = FramePixels(w);
    MoveWin(same, 0, 0, 200, 60, true);
    MoveWin(w, 0, 100, 200, 60, true);
    DrainMessages();
    EXPECT_NE(whole, FramePixels(same));

    // A bar too narrow for the dots themselves shows what fits of them; the text stays whole.
    Window* narrow = Overlapped(0, 200, 40, 60);
    SetWinText(narrow, "Hanafuda");
    DrainMessages();
    EXPECT_STREQ(WinText(narrow), "Hanafuda");
}

}  // namespace
