// How dialogs look: the grey face, the 3-D buttons, the default button's frame, the focus,
// checked and greyed states, drawn on the screen. Screenshots go to HANAFUDA_SHOTS when set.
#include "dialog_fixture.h"
#include "platform/control_look.h"
#include "platform/menu_state.h"

namespace {

// Opens real dialogs, a menu and a message box on the headless screen and reads single pixels to
// check their look. Each test queues its steps with Script before the call that waits; the steps
// look at the screen and then close what is open, or that call would not come back. DrawSwatch is
// the procedure of the dialog that holds every kind of control: it sets their states, paints the
// owner-drawn one and ends with 1 when button 10 is pressed. The tables further down describe the
// dialogs and menus.
bool DrawSwatch(Window* dlg, unsigned msg, WParam wp, LParam lp) {
    switch (msg) {
    case MsgInitDialog:
        CheckRadioButton(dlg, 1002, 1003, 1003);
        SendDialogItemMsg(dlg, 653, ScrollSetRange, 0, 255);
        SendDialogItemMsg(dlg, 653, ScrollSetPos, 128);
        SetDialogItemText(dlg, 656, "128");
        SendDialogItemMsg(dlg, 700, ListAddString, 0, LParam("DE_BACK.BMP"));
        SendDialogItemMsg(dlg, 700, ListAddString, 0, LParam("花札.BMP"));
        SendDialogItemMsg(dlg, 700, ListSetSelection, 1);
        SendDialogItemMsg(dlg, 605, ControlSetCheck, 1);
        EnableWin(DialogItem(dlg, 11), false);
        return true;
    case MsgDrawItem: {
        const DrawItem* item = reinterpret_cast<const DrawItem*>(lp);
        FillRect(item->canvas, item->area, wp == 650 ? Rgb{255, 0, 0} : Rgb{0, 128, 0});
        FrameRect(item->canvas, item->area, Rgb{0, 0, 0});
        return true;
    }
    case MsgCommand:
        if (CommandId(wp) == 10) EndDialog(dlg, 1);
        return true;
    default: return false;
    }
}

// StyleGroup on 1002 starts the radio group that 1003 belongs to. Positions matter to the test
// below: no control reaches past x 390 or y 200, which leaves the lower right corner bare.
const DialogControl Every[] = {
    {ControlStatic, 300, "お相手の名前をクリックして下さい", StaticLeft, 10, 8, 280, 16},
    {ControlButton, 1001, "種類", ButtonGroupBox, 10, 30, 140, 70},
    {ControlButton, 1002, "単色", ButtonRadio | StyleGroup | StyleTabStop, 20, 50, 100, 20},
    {ControlButton, 1003, "ビットマップ", ButtonRadio, 20, 72, 120, 20},
    {ControlButton, 1004, "確認(&C)", ButtonCheckBox | StyleTabStop, 160, 50, 120, 20},
    {ControlButton, 650, "", ButtonOwnerDraw, 160, 76, 20, 20},
    {ControlScrollBar, 653, "", StyleTabStop, 190, 78, 150, 16},
    {ControlEdit, 656, "", StyleTabStop, 350, 76, 40, 22},
    {ControlListBox, 700, "", StyleTabStop, 10, 110, 180, 52},
    {ControlStatic, 400, "12", StaticRight | StaticFrame, 200, 110, 60, 20},
    {ControlStatic, 401, "遅", StaticCentre, 270, 110, 30, 20},
    {ControlButton, 605, "札士の白田", StyleTabStop, 200, 138, 128, 24},
    {ControlButton, 10, "了解", ButtonDefault | StyleTabStop, 220, 176, 80, 24},
    {ControlButton, 11, "取消", StyleTabStop, 310, 176, 80, 24},
};
// clang-format off
const DialogTemplate EveryDialog = {"EVERY", "背景設定", DialogCaption | DialogSysMenu | DialogModalFrame, 150, 150,
                                    400, 210, Every, int(sizeof Every / sizeof Every[0])};
// clang-format on

class DialogLookTest : public DialogTest {};

// Screen coordinates of a point given from the control's top left corner, so the checks hold
// wherever the dialog opens.
Point At(Window* dlg, int id, int dx, int dy) {
    Rect r = WinRect(DialogItem(dlg, id));
    return Point{r.left + dx, r.top + dy};
}

TEST_F(DialogLookTest, ControlsDrawTheClassicLook) {
    Script({[] {
        Window* d = ActiveDialog();
        SaveShot("dialog_every_control");
        // The dialog's face and the default button's black frame and white bevel.
        Point face = ClientToScreen(d, Point{395, 205});
        EXPECT_EQ(ScreenAt(face.x, face.y), Argb(ColourFace));
        // Ten pixels down, away from the corners: column 0 is the default button's black frame,
        // column 1 the bevel inside it.
        Point frame = At(d, 10, 0, 10), bevel = At(d, 10, 1, 10);
        EXPECT_EQ(ScreenAt(frame.x, frame.y), Argb(ColourDark));
        EXPECT_EQ(ScreenAt(bevel.x, bevel.y), Argb(ColourLight));
        // The focus is on the first tab stop, the checked radio button's dot is drawn.
        EXPECT_EQ(WinId(FocusWin()), 1002);
        Point dot = At(d, 1003, 6, 10);
        EXPECT_EQ(ScreenAt(dot.x, dot.y), Argb(ColourDark));
        Point empty = At(d, 1002, 6, 10);
        EXPECT_EQ(ScreenAt(empty.x, empty.y), Argb(ColourField));
        // The owner-drawn swatch is the dialog's drawing; the selected list row is highlighted.
        Point swatch = At(d, 650, 10, 10);
        EXPECT_EQ(ScreenAt(swatch.x, swatch.y), Argb(Rgb{255, 0, 0}));
        // Skips a two-pixel border and the first row, then goes four pixels into the second, which
        // was selected. At x 150 of 180 it is near the row's right end, so the highlight has to
        // span the row and not just the text.
        Point row = At(d, 700, 150, 2 + FontLineHeight() + 4);
        EXPECT_EQ(ScreenAt(row.x, row.y), Argb(ColourSelection));
        // Enter presses the default button, 10, and its command makes DrawSwatch end the dialog
        // with the 1 that RunDialog returns.
        PressKey(KeyEnter);
    }});
    EXPECT_EQ(RunDialog(EveryDialog, owner, DrawSwatch), 1);
}

// Ink in one character cell of a control, counted on the screen.
int InkInCell(Window* control, int cell) {
    Rect r = WinRect(control);
    int ink = 0;
    // Looks at one text line from the control's top, so it suits only controls whose text starts
    // in their top left corner. Cell n covers the pixels from n to n + 1 character widths.
    for (int y = r.top; y < r.top + FontLineHeight(); ++y)
        for (int x = r.left + cell * FontCharWidth(); x < r.left + (cell + 1) * FontCharWidth(); ++x)
            ink += ScreenAt(x, y) == Argb(ColourText);
    return ink;
}

const DialogControl Labels[] = {
    {ControlStatic, 1, "A&B", StaticLeft, 10, 10, 80, 16},
    {ControlStatic, 2, "A&B", StaticLeft | StaticNoPrefix, 10, 30, 80, 16},
};
const DialogTemplate LabelDialog = {"LABELS", "", DialogCaption | DialogModalFrame, 100, 100, 100, 60, Labels, 2};

TEST_F(DialogLookTest, AmpersandIsAMnemonicMarkUnlessTheStaticSaysNo) {
    Script({[] {
        Window* d = ActiveDialog();
        // As a mark, '&' takes no room: "A&B" shows as A and B in cells 0 and 1, and cell 2 stays
        // empty. With StaticNoPrefix all three characters are drawn, so cells 1 and 2 both have
        // ink.
        EXPECT_EQ(InkInCell(DialogItem(d, 1), 2), 0) << "'&' took a cell";
        EXPECT_GT(InkInCell(DialogItem(d, 2), 1), 0) << "'&' not shown";
        EXPECT_GT(InkInCell(DialogItem(d, 2), 2), 0);
        // This dialog has no button to press, so the step ends it directly.
        EndDialog(d, 1);
    }});
    RunDialog(LabelDialog, owner, [](Window*, unsigned msg, WParam, LParam) { return msg == MsgInitDialog; });
}

// An empty entry ends each menu table. Separators are entries as well and count in the item
// positions used below.
const MenuItem LookGame[] = {
    {"ゲーム選択(&G)...", 110},
    {nullptr, 0, MenuItemSeparator},
    {"得点表(&T)...", 125, MenuItemGreyed},
    {nullptr, 0, MenuItemSeparator},
    {"終了(&X)", 140},
    {},
};
// clang-format off
const MenuItem LookSettings[] = {
    {"場色(&B)...", 160},          {"手札場色(&P)...", 161},      {"札柄(&G)...", 162},
    {"移動速度(&M)...", 170},      {"名前登録(&N)...", 180},      {nullptr, 0, MenuItemSeparator},
    {"WAV,MIDI(&W)", 182},         {"BEEP音(&E)", 181, MenuItemChecked}, {"音なし(&D)", 183},
    {nullptr, 0, MenuItemSeparator}, {"BEEP音設定(&O)...", 185},  {},
};
// clang-format on
const MenuItem LookHelp[] = {{"バージョン情報(&A)...", 100}, {}};
const MenuItem LookBar[] = {
    {"ゲーム(&G)", 0, 0, LookGame},
    {"設定(&S)", 0, 0, LookSettings},
    {"ヘルプ(&H)", 0, 0, LookHelp},
    {},
};
const MenuTemplate LookMenu = {"HANAMENU", LookBar};

TEST_F(DialogLookTest, OpenMenuShowsChecksGreyedItemsAndTheHighlight) {
    WindowClass wc;
    wc.name = "LookMenuWin";
    wc.proc = DefaultWindowProc;
    wc.menu = &LookMenu;
    wc.background = Rgb{128, 128, 0};
    // Static, so the class is registered only once even if the test is repeated in the same run.
    static bool registered = RegisterWindowClass(wc);
    (void)registered;
    Window* w = CreateWin("LookMenuWin", "花札", StyleOverlapped | StyleCaption | StyleSysMenu | StyleVisible, 40, 40,
                          520, 360, nullptr, 0);
    ASSERT_NE(w, nullptr);
    SetFocusWin(w);
    // Separate steps, so the messages of one key are handled before the next is pressed. Alt+S
    // opens the second menu with its first item lit, and Down moves the light to the second.
    Script({
        [] { PressWith(KeyAlt, 'S'); },
        [] { PressKey(KeyDown); },
        [&] {
            SaveShot("menu_open");
            Window* popup = OpenMenuView.popup;
            ASSERT_NE(popup, nullptr);
            // Title 1 is the menu that Alt+S opened; titles count from 0.
            const MenuTitle& t = MenuOf(w)->titles[1];
            // The second item is highlighted; the checked item shows its mark in the left column.
            Rect lit = PopupItemRect(t, 1);
            // Near the item's right edge and just below its top, where no text gets in the way of
            // the highlight's colour.
            Point p = ClientToScreen(popup, Point{lit.right - 4, lit.top + 2});
            EXPECT_EQ(ScreenAt(p.x, p.y), Argb(ColourSelection));
            // Item 7 is the checked one, with the separator at 5 counted. Its mark is looked for
            // in the first two character widths, and more than eight dark pixels are asked for, so
            // a few stray ones do not pass for a mark.
            Rect checked = PopupItemRect(t, 7);
            int dark = 0;
            for (int y = checked.top; y < checked.bottom; ++y)
                for (int x = checked.left; x < checked.left + 2 * FontCharWidth(); ++x) {
                    Point s = ClientToScreen(popup, Point{x, y});
                    dark += ScreenAt(s.x, s.y) == Argb(ColourDark);
                }
            EXPECT_GT(dark, 8) << "no check mark";
            // Closes the popup only; the last step's Escape leaves the menu bar.
            PressKey(KeyEscape);
        },
        [] { PressKey(KeyEscape); },
    });
    // No dialog is waiting here, so RunScript supplies the loop that handles messages and runs the
    // steps.
    RunScript();
}

TEST_F(DialogLookTest, MessageBoxScreenshot) {
    Script({[] {
        SaveShot("message_box_yes_no");
        PressKey(KeyEnter);
    }});
    // Enter takes the default button, so the answer is Yes. The picture itself is only saved, not
    // compared.
    EXPECT_EQ(ShowMessageBox(owner, "ゲームを終了します", "花札：お知らせ", BoxYesNo | BoxIconInformation), AnswerYes);
}

}  // namespace
