// The headless screen, the owner window and the idle-time script of the dialog tests.
#include "dialog_fixture.h"
#include <cstdlib>
#include <deque>
#include "platform/clock.h"
#include "platform/menu_state.h"

// Plays the user for code that waits for input. Tests queue steps here, and RunNextStep, set as
// the idle hook, takes one each time a waiting loop has nothing left to do; RunScript does the
// same with its own loop when no dialog is open. The steps inject keys, clicks and text, which
// then travel through the ordinary message queue. SetUp opens a headless screen and an owner
// window for each test, and TearDown undoes it.
static std::deque<Step> steps;

// Runs the next step whenever the program would wait. A dialog left open when the script has
// run out is a failure, and is ended so that the test can go on.
static bool RunNextStep() {
    if (!steps.empty()) {
        // Copied and removed before it runs: a step may open a dialog, whose waiting comes back
        // here for the next step, or may change the queue itself.
        Step s = steps.front();
        steps.pop_front();
        s();
        return true;
    }
    if (Window* d = ActiveDialog()) {
        ADD_FAILURE() << "a dialog still waits for input: " << (DialogTemplateName(d) ? DialogTemplateName(d) : "?");
        EndDialog(d, -99);
        return true;
    }
    if (OpenMenuView.menu) {
        ADD_FAILURE() << "a menu is still open";
        // One Escape closes the popup, the second leaves the menu bar.
        PressKey(KeyEscape);
        PressKey(KeyEscape);
        return true;
    }
    return false;
}

void RunScript() {
    for (;;) {
        Msg m;
        if (PeekMsg(&m, true)) {
            if (m.message == MsgQuit) {
                // Posted again, so that whichever loop runs next sees the quit as well.
                PostQuit(int(m.wp));
                return;
            }
            TranslateMsg(m);
            DispatchMsg(m);
            continue;
        }
        // Steps run only once the queue is empty, so each sees the full effect of the one before.
        if (!RunNextStep()) return;
    }
}

void Script(std::initializer_list<Step> list) { steps.assign(list.begin(), list.end()); }

void AddSteps(std::initializer_list<Step> list) {
    for (const Step& s : list) steps.push_back(s);
}

void PressKey(unsigned key) {
    InjectKey(key, true);
    InjectKey(key, false);
}

void PressWith(unsigned modifier, unsigned key) {
    InjectKey(modifier, true);
    PressKey(key);
    InjectKey(modifier, false);
}

void ClickAt(Point p) {
    InjectMouseMove(p);
    InjectMouseButton(p, true);
    InjectMouseButton(p, false);
}

Point CentreOf(Window* w) {
    Rect r = WinRect(w);
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void ClickItem(Window* dlg, int id) {
    Window* c = DialogItem(dlg, id);
    ASSERT_NE(c, nullptr) << "no control " << id;
    ClickAt(CentreOf(c));
}

void TypeText(const char* utf8) { InjectText(utf8); }

void PassTime(uint32_t ms) { AdvanceVirtualClock(ms); }

static LResult OwnerProc(Window* w, unsigned msg, WParam wp, LParam lp) { return DefaultWindowProc(w, msg, wp, lp); }

void DialogTest::SetUp() {
    ScreenOptions options;
    options.headless = true;
    ASSERT_TRUE(OpenScreen(options));
    ASSERT_TRUE(LoadFont());
    // Static, because the class is registered once for the whole run while the screen is opened
    // for each test.
    static bool registered = false;
    if (!registered) {
        WindowClass wc;
        wc.name = "DialogTestOwner";
        wc.proc = OwnerProc;
        RegisterWindowClass(wc);
        registered = true;
    }
    owner = CreateWin("DialogTestOwner", "owner", StyleOverlapped | StyleCaption | StyleSysMenu | StyleVisible, 100,
                      100, 600, 400, nullptr, 0);
    ASSERT_NE(owner, nullptr);
    SetFocusWin(owner);
    steps.clear();
    SetIdleHook(RunNextStep);
}

void DialogTest::TearDown() {
    // Unhooked first, so nothing that happens during closing can start a step.
    SetIdleHook(nullptr);
    steps.clear();
    CloseScreen();
}

uint32_t ScreenAt(int x, int y) {
    const Bitmap* b = ScreenBitmap();
    return b->pixels[size_t(y) * size_t(b->width) + size_t(x)];
}

void SaveShot(const char* name) {
    const char* dir = getenv("HANAFUDA_SHOTS");
    if (!dir || !*dir) return;
    std::string path = std::string(dir) + "/" + name + ".png";
    EXPECT_TRUE(SaveScreenshot(path.c_str())) << path;
}
