// The screen composed bit by bit, where things changed, must equal the screen composed afresh:
// any change that forgets to mark what it uncovers or covers shows up as a difference.
#include <random>
#include "platform/window_state.h"
#include "window_fixture.h"

namespace {

// Makes random changes to a crowd of overlapping windows and compares two copies of the screen:
// one composed from the areas the changes marked, and one taken after the whole 640 × 480 is
// marked dirty. The top-level windows come in two styles and have plain and hollow children, some
// partly outside their parent.
class ComposeConsistencyTest : public WindowTest {
protected:
    std::vector<uint32_t> Screen() {
        const Bitmap* b = ScreenBitmap();
        return std::vector<uint32_t>(b->pixels, b->pixels + size_t(b->width) * b->height);
    }
    std::vector<uint32_t> Afresh() {
        MarkScreenDirty(Rect{0, 0, 640, 480});
        return Screen();
    }
};

TEST_F(ComposeConsistencyTest, ChangedPartsComposeLikeTheWholeScreen) {
    // The fixed seed makes a failure repeatable at the same step. Calls of pick within one
    // argument list run in an order the compiler chooses, so another compiler may get another
    // layout.
    std::mt19937 rng(12345);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    std::vector<Window*> all;
    for (int i = 0; i < 6; i++) {
        Window* top = i % 2 ? Overlapped(pick(400), pick(300), 100 + pick(200), 80 + pick(150))
                            : CreateWin("TestWin", "", StylePopup | StyleCaption | StyleSizingBorder | StyleVisible,
                                        pick(400), pick(300), 100 + pick(200), 80 + pick(150), nullptr, 0);
        // The low bit keeps the user data from ever being zero.
        SetWinUserData(top, LParam(rng() & 0xFFFFFF) | 1);
        all.push_back(top);
        for (int j = 0; j < 4; j++) {
            const char* cls = j == 3 ? "TestHollow" : "TestWin";
            Window* child = Plain(pick(150) - 20, pick(100) - 20, 20 + pick(60), 20 + pick(60), top, cls);
            SetWinUserData(child, LParam(rng() & 0xFFFFFF) | 1);
            all.push_back(child);
        }
    }
    DrainMessages();
    for (int step = 0; step < 300; step++) {
        Window* w = all[size_t(pick(int(all.size())))];
        Rect p = WinPlacement(w);
        switch (pick(7)) {
        case 0: MoveWin(w, p.left + pick(41) - 20, p.top + pick(41) - 20, p.Width(), p.Height(), pick(2)); break;
        case 1:
            MoveWin(w, p.left, p.top, std::max(0, p.Width() + pick(21) - 10), std::max(0, p.Height() + pick(21) - 10));
            break;
        case 2: ShowWin(w, !IsWinVisible(w)); break;
        case 3: BringToTop(w); break;
        case 4: SetWinText(w, pick(2) ? "花札" : "札"); break;
        case 5: {
            Rect r{pick(50), pick(50), 50 + pick(50), 50 + pick(50)};
            InvalidateWin(w, &r, pick(2));
            break;
        }
        case 6:
            // Only top-level windows are minimised; for a child this step changes nothing.
            if (!WinParent(w)) {
                if (IsMinimised(w)) RestoreWin(w);
                else MinimiseWin(w);
            }
            break;
        }
        if (step % 3 == 0) {
            // Updating just one window leaves others with painting still due, so half-painted
            // states are compared too.
            if (pick(2)) UpdateWin(w);
            else DrainMessages();
            // Must be copied before Afresh, which marks everything dirty and so wipes out the
            // evidence.
            std::vector<uint32_t> bitByBit = Screen();
            ASSERT_EQ(bitByBit, Afresh()) << "after step " << step;
        }
    }
}

}  // namespace
