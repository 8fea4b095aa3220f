// The eight window classes of the table, registered in this order at start-up. Only the
// player's hand cards take double-clicks; the card windows paint every pixel themselves, the
// balloons and faces are hollow.
#include "app/window_classes.h"
#include "bitmap/picture_sets.h"
#include "app/hanamenu.h"
#include "app/main_window.h"
#include "platform/window.h"
#include "opponents/panel_procs.h"
#include "table/card_window_procs.h"
#include "table/card_windows.h"
#include "table/warning_box.h"
#include "play/turns.h"

static constexpr Rgb White{255, 255, 255}, Black{0, 0, 0}, LightGrey{192, 192, 192};

// The classes stay registered for the life of the process, so a second run of the entry point
// in the same process finds them in place.
bool RegisterTableClasses() {
    static bool registered = false;
    if (registered) return true;
    // The views show the state's warnings, and a hand card double-clicked starts the human's move.
    ShowWarning = ShowWarningBox;
    HandCardPlayed = PlayHandCard;
    Cursor* cursor = ProgramCursor();
    const WindowClass classes[] = {
        {"HanaWClass", MainWindowProc, ClassRedrawOnSize, cursor, false, White, &HanaMenu, ProgramIcon()},
        {"CardWClass", TableCardProc, 0, nullptr, false, Black, nullptr, nullptr},
        {"PlayerWClass", PlayerAreaProc, ClassRedrawOnSize, cursor, false, LightGrey, nullptr, nullptr},
        {"PlayerCardWClass", PlayerCardProc, ClassDoubleClicks, nullptr, false, Black, nullptr, nullptr},
        {"AiteWClass", PanelProc, ClassRedrawOnSize, cursor, false, LightGrey, nullptr, nullptr},
        {"AiteCardWClass", SeatCardProc, 0, nullptr, false, Black, nullptr, nullptr},
        {"AiteTextWClass", BalloonProc, 0, nullptr, true, White, nullptr, nullptr},
        {"AiteFaceWClass", FaceProc, 0, nullptr, true, White, nullptr, nullptr},
    };
    for (const WindowClass& wc : classes)
        if (!RegisterWindowClass(wc)) return false;
    registered = true;
    return true;
}
