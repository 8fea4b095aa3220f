// What the game flow asks of the table's windows beyond glides and layouts.
#include "table/table_view.h"

#include "state/app_state.h"
#include "state/settings.h"
#include "cards/table_state.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "table/capture_hint.h"
#include "table/command_ids.h"
#include "table/card_windows.h"
#include "table/window_set.h"


// Gives the game flow small operations on the table's windows, so that it need not handle them
// itself. Most work on the shared window arrays and PlayerArea, and skip a window that does not
// exist, so they can be called before the windows are made. Positions come from the card records,
// the caller or the remembered window places.
void ParkTableCards() {
    for (int c = 0; c < CardCount; ++c) {
        if (Window* w = TableCardWindow[c]) {
            MoveWin(w, CardRecord[c].x, CardRecord[c].y, CardWidth, CardHeight, false);
            ShowWin(w, false);
        }
    }
}

void HideTableCard(int card) {
    if (IsCard(card) && TableCardWindow[card]) ShowWin(TableCardWindow[card], false);
}

void ShowTableCardAt(int card, int x, int y) {
    if (!IsCard(card) || !TableCardWindow[card]) return;
    Window* w = TableCardWindow[card];
    MoveWin(w, x, y, CardWidth, CardHeight);
    BringToTop(w);
    ShowWin(w, true);
}

void HidePlayerCards() {
    for (Window* w : PlayerCardWindow)
        if (w) ShowWin(w, false);
}

// A computer index out of range is ignored, which also keeps the array access below within bounds.
void HideSeatCards(int computer) {
    if (computer < 0 || computer >= ComputerCount) return;
    for (Window* w : SeatCardWindow[computer])
        if (w) ShowWin(w, false);
}

void ShowWindowTitle() {
    if (Window* main = MainWindow()) SetWinText(main, WindowTitle);
}

void SetPlayerAreaTitle(const char* text) {
    if (PlayerArea) SetWinText(PlayerArea, text ? text : "");
}

void ShowPlayerArea(bool show) {
    if (!PlayerArea) return;
    ShowWin(PlayerArea, show);
    // Paints the area now instead of when the message loop next gets to it.
    if (show) UpdateWin(PlayerArea);
}

void FocusPlayerArea() {
    if (PlayerArea) SetFocusWin(PlayerArea);
}

void RepaintMainWindow() {
    if (Window* main = MainWindow()) {
        InvalidateWin(main, nullptr, true);
        UpdateWin(main);
    }
}

// PlayerCardProc receives the click and calls HandCardPlayed with entry 0, unless that entry is
// already captured. Without a window for entry 0 nothing is posted.
void PostSitOutClick() {
    if (PlayerCardWindow[0]) PostMsg(PlayerCardWindow[0], MsgLButtonDoubleClick, 0, PackLParam(1, 1));
}

Rect MainWindowRect() { return MainWindow() ? WinRect(MainWindow()) : Rect{}; }

void MoveMainWindow(const Rect& r) {
    if (Window* main = MainWindow()) MoveWin(main, r.left, r.top, r.Width(), r.Height());
}

void SetMenuForIdle() {
    Window* main = MainWindow();
    if (!main) return;
    EnableMenuItem(main, CmdSelectGame, true);
    // The opponents item is not in every menu, so it is looked up before it is enabled.
    if (HasMenuItem(main, CmdSelectOpponents)) EnableMenuItem(main, CmdSelectOpponents, true);
    EnableMenuItem(main, CmdScoreTable, false);
    EnableMenuItem(main, CmdCaptures, false);
}

bool AskYesNo(const char* text, const char* caption) {
    // Any answer other than Yes counts as No.
    return ShowMessageBox(MainWindow(), text, caption, BoxYesNo | BoxIconInformation) == AnswerYes;
}

// Selection and capture hint are cleared together, because picking a card by keypad sets both.
void ClearHandSelection() {
    SelectedHandEntry = NoSelection;
    ClearCaptureHint();
}

// A remembered place counts only with a width above 0 and a size the window can be used at;
// the default "0 0 0 0" leaves the window where the start of the match put it.
static void Restore(Window* w, const WindowMemoryRecord& memory, bool withMenu) {
    Rect r;
    // The rectangle is used only once the record has been accepted; a rejected one leaves the
    // window as it is.
    if (!w || !UsableRememberedPlace(memory, withMenu, &r)) return;
    MoveWin(w, r.left, r.top, r.Width(), r.Height());
}

void RestoreWindowPositions() {
    if (Window* main = MainWindow()) {
        Restore(main, WindowMemory[MemoryMain], true);
        UpdateWin(main);
    }
    // If the new size brings a MsgSize, PlayerAreaProc measures and lays out the cards again while
    // a game is under way.
    Restore(PlayerArea, WindowMemory[MemoryPlayerArea], false);
}

// The player area must exist when this is called, and both pointers must be valid.
void PlayerAreaClientSize(int* width, int* height) {
    Rect r = ClientRect(PlayerArea);
    *width = r.Width();
    *height = r.Height();
}
