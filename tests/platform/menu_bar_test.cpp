// The menu bar: item states, choosing by mouse and keyboard, greyed items that send nothing.
#include <vector>
#include "dialog_fixture.h"
#include "platform/menu.h"
#include "platform/menu_state.h"
#include "platform/translate.h"

namespace {

// An empty entry ends each list. Separators count as items, so the indexes given to ItemPoint are
// 0 for 110, 1 for the first separator, 2 for the greyed 125 and 4 for 140.
const MenuItem GameItems[] = {
    {"ゲーム選択(&G)...", 110},
    {nullptr, 0, MenuItemSeparator},
    {"得点表(&T)...", 125, MenuItemGreyed},
    {nullptr, 0, MenuItemSeparator},
    {"終了(&X)", 140},
    {},
};
// clang-format off
const MenuItem SettingItems[] = {
    {"場色(&B)...", 160},
    {"WAV,MIDI(&W)", 182},
    {"BEEP音(&E)", 181, MenuItemChecked},
    {"音なし(&D)", 183},
    {},
};
// clang-format on
const MenuItem Bar[] = {
    {"ゲーム(&G)", 0, 0, GameItems},
    {"設定(&S)", 0, 0, SettingItems},
    {},
};
const MenuTemplate TestMenu = {"HANAMENU", Bar};

// The ids of the commands that reached the table, in order. MenuOwnerProc alone fills it, so an id
// in here also shows which window the command went to.
std::vector<int> chosen;

// Records the command and still hands every message on, because the menu keys and the bar depend
// on the default handling.
LResult MenuOwnerProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (msg == MsgCommand) chosen.push_back(CommandId(wp));
    return DefaultWindowProc(w, msg, wp, lp);
}

class MenuBarTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A window class outlives the test that registers it, while SetUp runs for each test, so
        // the registration is done just once per process.
        static bool registered = false;
        if (!registered) {
            WindowClass wc;
            wc.name = "MenuTestWin";
            wc.proc = MenuOwnerProc;
            wc.menu = &TestMenu;
            RegisterWindowClass(wc);
            registered = true;
        }
        table = CreateWin("MenuTestWin", "花札", StyleOverlapped | StyleCaption | StyleSysMenu | StyleVisible, 50, 50,
                          500, 300, nullptr, 0);
        ASSERT_NE(table, nullptr);
        // The keyboard tests need the table to have the focus before the first key. The list is
        // cleared last, so nothing from the set-up counts as chosen.
        SetFocusWin(table);
        chosen.clear();
    }
    // Runs the steps, then lets the posted command arrive.
    void Run(std::initializer_list<Step> steps) {
        Script(steps);
        RunScript();
    }
    Window* table = nullptr;
};

// Passing the bar's rectangle in screen coordinates gives the title's rectangle in them too, ready
// for ClickAt. Unlike ItemPoint, this needs no open menu.
Point TitlePoint(Window* w, int title) {
    MenuState* m = MenuOf(w);
    Rect r = MenuTitleRect(m, title, MenuBarScreenRect(w));
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The centre of an item of the open pop-up, in screen coordinates.
Point ItemPoint(Window* w, int title, int item) {
    // The rectangle is relative to the pop-up's client area, hence the conversion. The pop-up has
    // to be open and has to belong to this title, so call it from inside a step and not when the
    // script is put together.
    Rect r = PopupItemRect(MenuOf(w)->titles[title], item);
    Point p = ClientToScreen(OpenMenuView.popup, Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return p;
}

TEST_F(MenuBarTest, StatesFromTheTemplateAndTheirChanges) {
    EXPECT_TRUE(HasMenuBar(table));
    EXPECT_TRUE(HasMenuItem(table, 183));
    // An id that no item of the template has.
    EXPECT_FALSE(HasMenuItem(table, 120));
    EXPECT_TRUE(IsMenuItemChecked(table, 181));
    EXPECT_FALSE(IsMenuItemChecked(table, 182));
    EXPECT_FALSE(IsMenuItemEnabled(table, 125));
    EXPECT_TRUE(IsMenuItemEnabled(table, 110));
    // Each call changes one item only: checking 183 does not uncheck 181, which is why both calls
    // are made.
    CheckMenuItem(table, 181, false);
    CheckMenuItem(table, 183, true);
    EnableMenuItem(table, 110, false);
    EnableMenuItem(table, 125, true);
    EXPECT_FALSE(IsMenuItemChecked(table, 181));
    EXPECT_TRUE(IsMenuItemChecked(table, 183));
    EXPECT_FALSE(IsMenuItemEnabled(table, 110));
    EXPECT_TRUE(IsMenuItemEnabled(table, 125));
    // Client area below the caption and the bar.
    EXPECT_EQ(ClientToScreen(table, Point{0, 0}).y,
              50 + GetMetric(MetricDialogFrameHeight) + GetMetric(MetricCaptionHeight) + GetMetric(MetricMenuHeight));
}

TEST_F(MenuBarTest, ClickATitleThenAnItemPostsItsCommand) {
    Run({
        [&] { ClickAt(TitlePoint(table, 0)); },
        [&] {
            // ItemPoint converts through the pop-up, so it must exist before the next click is
            // worked out. Opening it has sent no command yet.
            ASSERT_NE(OpenMenuView.popup, nullptr);
            EXPECT_TRUE(chosen.empty());
            ClickAt(ItemPoint(table, 0, 4));
        },
    });
    // Item 4 is 140. The command is posted, and it is here because RunScript also handles the
    // messages left after the last step.
    EXPECT_EQ(chosen, (std::vector<int>{140}));
    EXPECT_EQ(OpenMenuView.popup, nullptr);
    EXPECT_EQ(FocusWin(), table);
}

TEST_F(MenuBarTest, GreyedItemsAndSeparatorsSendNothing) {
    // A greyed item gets a click and its letter, a separator a click, and after each the pop-up
    // must still be there. The first Esc then closes the pop-up but leaves the bar active, with
    // menu set and popup null; the second Esc leaves the bar.
    Run({
        [&] { ClickAt(TitlePoint(table, 0)); },
        [&] { ClickAt(ItemPoint(table, 0, 2)); },  // greyed: the menu stays open
        [&] {
            EXPECT_NE(OpenMenuView.popup, nullptr);
            ClickAt(ItemPoint(table, 0, 1));  // a separator
        },
        [&] {
            EXPECT_NE(OpenMenuView.popup, nullptr);
            PressKey('T');  // the greyed item's letter
        },
        [&] {
            EXPECT_NE(OpenMenuView.popup, nullptr);
            PressKey(KeyEscape);
        },
        [&] {
            EXPECT_EQ(OpenMenuView.popup, nullptr) << "Esc closes the pop-up first";
            EXPECT_NE(OpenMenuView.menu, nullptr);
            PressKey(KeyEscape);
        },
    });
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(OpenMenuView.menu, nullptr);
}

TEST_F(MenuBarTest, HoverSwitchesPopupsAndAClickOutsideCloses) {
    Run({
        [&] { ClickAt(TitlePoint(table, 0)); },
        [&] { InjectMouseMove(TitlePoint(table, 1)); },
        [&] {
            EXPECT_EQ(OpenMenuView.title, 1);
            // The table covers x 50 to 550 and y 50 to 350, so this point is inside the window but
            // off the menu.
            ClickAt(Point{400, 300});  // the client area
        },
    });
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(OpenMenuView.menu, nullptr);
    // The same hover again, now with a choice: item 3 of the second title is 183, so the pop-up
    // that was switched to really takes clicks.
    Run({
        [&] { ClickAt(TitlePoint(table, 0)); },
        [&] { InjectMouseMove(TitlePoint(table, 1)); },
        [&] { ClickAt(ItemPoint(table, 1, 3)); },
    });
    EXPECT_EQ(chosen, (std::vector<int>{183}));
}

struct KeyboardCase {
    const char* name;
    std::vector<std::vector<unsigned>> presses;  // each a key, or Alt and a key
    std::vector<int> commands;
};

// Plays the case's presses, one a step, and runs them.
void PlayPresses(const KeyboardCase& c) {
    // Starts from an empty script and adds one step for each press, so that a key is sent only
    // when the menu waits for input again after the one before.
    Script({});
    for (const auto& p : c.presses)
        AddSteps({[p] {
            if (p.size() == 2) PressWith(p[0], p[1]);
            else PressKey(p[0]);
        }});
    RunScript();
}

TEST_F(MenuBarTest, KeyboardChoosesItems) {
    // A pop-up opens with its first item selected: after Alt+S, Down moves from 160 to 182, and
    // after Alt+G, Up goes round to 140. F10 selects the first title without opening it, so Right
    // and Enter open the second one and another Enter takes 160.
    const KeyboardCase cases[] = {
        {"Alt+G then X", {{KeyAlt, 'G'}, {'X'}}, {140}},
        {"Alt+S, Down, Enter", {{KeyAlt, 'S'}, {KeyDown}, {KeyEnter}}, {182}},
        {"Alt+G, Up wraps to the last item", {{KeyAlt, 'G'}, {KeyUp}, {KeyEnter}}, {140}},
        {"F10, Right, Enter opens, Enter chooses", {{KeyF10}, {KeyRight}, {KeyEnter}, {KeyEnter}}, {160}},
        {"Alt alone, then the letter of a title and an item", {{KeyAlt}, {'S'}, {'D'}}, {183}},
        {"Alt+G, Left goes round to the last pop-up", {{KeyAlt, 'G'}, {KeyLeft}, {'B'}}, {160}},
        {"Alt+G, Esc, Esc", {{KeyAlt, 'G'}, {KeyEscape}, {KeyEscape}}, {}},
        {"Alt+G, Alt closes", {{KeyAlt, 'G'}, {KeyAlt}}, {}},
    };
    for (const KeyboardCase& c : cases) {
        chosen.clear();
        PlayPresses(c);
        EXPECT_EQ(chosen, c.commands) << c.name;
        EXPECT_EQ(OpenMenuView.menu, nullptr) << c.name << ": the menu is still open";
        // A failed case may leave the menu open. Two Escs, for the pop-up and the bar, keep it
        // from spoiling the cases after it.
        if (OpenMenuView.menu) {
            Script({[] { PressKey(KeyEscape); }, [] { PressKey(KeyEscape); }});
            RunScript();
        }
    }
}

// The menu keys work from a window beside the table that has no menu of its own (a panel, the
// player area) and from its child windows: they open the table's menu.
TEST_F(MenuBarTest, KeysBesideTheTableOpenItsMenu) {
    static bool registered = false;
    if (!registered) {
        WindowClass wc;
        wc.name = "BesideTestWin";
        wc.proc = DefaultWindowProc;
        RegisterWindowClass(wc);
        registered = true;
    }
    // Owned by the table but without a menu in its class, and placed to the right of the table's
    // edge at x 550.
    Window* beside =
        CreateWin("BesideTestWin", "", StylePopup | StyleCaption | StyleVisible, 600, 50, 200, 150, table, 0);
    ASSERT_NE(beside, nullptr);
    Window* card = CreateWin("BesideTestWin", "", StyleChild | StyleVisible, 10, 10, 40, 62, beside, 1);
    ASSERT_NE(card, nullptr);
    const KeyboardCase cases[] = {
        {"Alt+G then X", {{KeyAlt, 'G'}, {'X'}}, {140}},
        {"F10, Right, Enter opens, Enter chooses", {{KeyF10}, {KeyRight}, {KeyEnter}, {KeyEnter}}, {160}},
        {"Alt alone, then the letter of a title and an item", {{KeyAlt}, {'S'}, {'D'}}, {183}},
    };
    for (Window* focus : {beside, card})
        for (const KeyboardCase& c : cases) {
            chosen.clear();
            SetFocusWin(focus);
            // Holds for the card as well: the focus may be in a child, but the active window is
            // the one that contains it.
            ASSERT_EQ(ActiveWin(), beside);
            PlayPresses(c);
            EXPECT_EQ(chosen, c.commands) << c.name << (focus == card ? " in the child" : "");
            // The menu has to give the focus back to the very window that had it, the child
            // included, and not to the table.
            EXPECT_EQ(FocusWin(), focus) << c.name << ": the focus goes back";
        }
    DestroyWin(beside);
}

}  // namespace

// A change of language shows in the bar at once: the titles and items take the catalogue's
// texts (and their mnemonics), and the states set before stay as they were.
TEST_F(MenuBarTest, ANewLanguageTakesEffectInTheBarAtOnce) {
    const Catalogue* english = FindCatalogue("en");
    ASSERT_NE(english, nullptr);
    // A state that differs from the template, so that a menu rebuilt from the template would be
    // noticed below.
    CheckMenuItem(table, 183, true);
    UpdateWin(table);
    Rect bar = MenuBarScreenRect(table);
    // Reads the screen and not the menu's data, so the table has to be painted with UpdateWin
    // before each call.
    auto barPixels = [&] {
        std::vector<uint32_t> pixels;
        for (int y = bar.top; y < bar.bottom; ++y)
            for (int x = bar.left; x < bar.right; ++x) pixels.push_back(ScreenAt(x, y));
        return pixels;
    };
    std::vector<uint32_t> japanese = barPixels();
    UseCatalogue(english);
    RetranslateMenus();
    UpdateWin(table);
    MenuState* m = MenuOf(table);
    // Comparing with Tr keeps the test free of the English wording. The next check is needed too,
    // since Tr giving back the Japanese text would satisfy this one.
    EXPECT_STREQ(m->titles[0].text, Tr("ゲーム(&G)"));
    EXPECT_STRNE(m->titles[0].text, "ゲーム(&G)");
    EXPECT_STREQ(m->titles[1].items[3].text, Tr("音なし(&D)"));
    EXPECT_NE(barPixels(), japanese);
    EXPECT_TRUE(IsMenuItemChecked(table, 183));
    EXPECT_FALSE(IsMenuItemEnabled(table, 125));
    chosen.clear();
    // PlayPresses does not look at the expected commands, so they are compared separately in the
    // next line.
    PlayPresses(KeyboardCase{"Alt+S, D", {{KeyAlt, 'S'}, {'D'}}, {183}});
    EXPECT_EQ(chosen, (std::vector<int>{183}));
    // The catalogue in use is shared by the whole process, so it is put back for the tests that
    // follow. The bar must then match its first picture pixel for pixel.
    UseCatalogue(nullptr);
    RetranslateMenus();
    UpdateWin(table);
    EXPECT_EQ(barPixels(), japanese);
}
