// Creating the window set of the table.
#include "table/window_set.h"
#include "platform/translate.h"
#include "state/app_state.h"
#include "table/screen_metrics.h"
#include "table/card_scale.h"
#include "state/command_line.h"
#include "state/paths.h"
#include "platform/window.h"

// Builds the table's windows top down and keeps their handles in the arrays below, which other
// code reads by index. CreateWindowSet settles paths, screen size and card size first, since later
// positions and sizes are computed from them. Parents come before children: the main window, the
// player area, the panels, then the cards. A failure in any step after the main window destroys
// that window and clears all the handles.
Window* PlayerArea;
Window* OpponentPanel[OpponentPanelCount];
Window* SpeechBalloon[OpponentPanelCount];
Window* PanelFace[OpponentPanelCount];
Window* TableCardWindow[CardCount];
Window* PlayerCardWindow[CardListLimit];
Window* SeatCardWindow[ComputerCount][CardListLimit];

// Without StyleVisible these windows start hidden; only the panel faces add it.
static constexpr unsigned CardStyle = StyleChild | StyleClipSiblings;
static constexpr unsigned OwnedStyle = StylePopup | StyleCaption | StyleSizingBorder;

static void ReadScreenMetrics() {
    ScreenWidth = GetMetric(MetricScreenWidth);
    ScreenHeight = GetMetric(MetricScreenHeight);
    ReadFrameMetrics();
}

// The main window, centred on the screen at a quarter of its area; its creation loads the
// pictures and the settings before any other window exists.
static Window* CreateMainWindow(int show, int* bottom) {
    // On a 1024 × 768 screen this gives 512 × 384 at (256, 192), and *bottom becomes 576.
    int w = ScreenWidth / 2, h = ScreenHeight / 2, y = (ScreenHeight - h) / 2;
    *bottom = y + h;
    Window* main = CreateWin("HanaWClass", Tr("花札"), StyleOverlapped | StyleCaption | StyleSysMenu | StyleMinimiseBox,
                             (ScreenWidth - w) / 2, y, w, h, nullptr, 0);
    if (!main) return nullptr;
    if (show == ShowMinimised) MinimiseWin(main);
    else ShowWin(main, true);
    UpdateWin(main);
    return main;
}

static bool CreatePanels(Window* main) {
    for (int i = 0; i < OpponentPanelCount; i++) {
        OpponentPanel[i] = CreateWin("AiteWClass", "", OwnedStyle, 0, 0, 140, 140, main, 0);
        if (!OpponentPanel[i]) return false;
        // Both coordinates are ScreenWidth, far outside the 140 × 140 panel, so even the visible
        // face stays out of sight until it is placed.
        SpeechBalloon[i] =
            CreateWin("AiteTextWClass", "", CardStyle, ScreenWidth, ScreenWidth, 10, 10, OpponentPanel[i], 0);
        PanelFace[i] = CreateWin("AiteFaceWClass", "", CardStyle | StyleVisible, ScreenWidth, ScreenWidth, CardWidth,
                                 CardHeight, OpponentPanel[i], 0);
        if (!SpeechBalloon[i] || !PanelFace[i]) return false;
    }
    return true;
}

static bool CreateCardWindows(Window* main) {
    Rect client = ClientRect(main);
    // All table cards start stacked in the middle of the client area.
    int x = client.Width() / 2 - CardWidth / 2, y = client.Height() / 2 - CardHeight / 2;
    for (int card = 0; card < CardCount; card++) {
        TableCardWindow[card] = CreateWin("CardWClass", "", CardStyle, x, y, CardWidth, CardHeight, main, card);
        if (!TableCardWindow[card]) return false;
    }
    for (int i = 0; i < CardListLimit; i++) {
        PlayerCardWindow[i] = CreateWin("PlayerCardWClass", "", CardStyle, 0, 0, CardWidth, CardHeight, PlayerArea, i);
        if (!PlayerCardWindow[i]) return false;
    }
    // Only the first ComputerCount panels get card windows; the others have just a balloon and a
    // face.
    for (int i = 0; i < CardListLimit; i++) {
        for (int panel = 0; panel < ComputerCount; panel++) {
            SeatCardWindow[panel][i] = CreateWin("AiteCardWClass", "", CardStyle, 0, 0, CardWidth, CardHeight,
                                                 OpponentPanel[panel], SeatCardId(panel, i));
            if (!SeatCardWindow[panel][i]) return false;
        }
    }
    return true;
}

// Only clears the handles and destroys nothing, so it belongs after DestroyWin, when they would
// otherwise dangle.
static void ForgetWindows() {
    SetMainWindow(nullptr);
    PlayerArea = nullptr;
    for (int i = 0; i < OpponentPanelCount; i++) OpponentPanel[i] = SpeechBalloon[i] = PanelFace[i] = nullptr;
    for (Window*& w : TableCardWindow) w = nullptr;
    for (Window*& w : PlayerCardWindow) w = nullptr;
    for (auto& panel : SeatCardWindow)
        for (Window*& w : panel) w = nullptr;
}

bool CreateWindowSet(int show) {
    DeriveProgramPaths();
    ReadScreenMetrics();
    SettleCardScale();
    FixCardSize();
    int mainBottom = 0;
    Window* main = CreateMainWindow(show, &mainBottom);
    if (!main) return false;
    // Nine cards wide and two high, centred just below the main window: 360 × 124 at (332, 577)
    // for 40 × 62 cards on 1024 × 768.
    PlayerArea = CreateWin("PlayerWClass", "", OwnedStyle, (ScreenWidth - 9 * CardWidth) / 2, mainBottom + 1,
                           9 * CardWidth, 2 * CardHeight, main, 0);
    // The short circuit matters: the card windows need the player area and panels as parents.
    if (PlayerArea && CreatePanels(main) && CreateCardWindows(main)) return true;
    DestroyWin(main);
    ForgetWindows();
    return false;
}
