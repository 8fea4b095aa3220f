// The one way the game opens its modal dialogs.
#pragma once
#include "cards/game_state.h"
#include "platform/dialog.h"
#include "platform/translate.h"
#include "state/app_state.h"
#include "table/turn_cue.h"

// Runs `open` with ModalOpen set, so that a double-click on a hand card meanwhile plays
// nothing, and puts ModalOpen back as it was, for dialogs opened from inside another.
template <class Open>
auto WithModalOpen(Open&& open) {
    struct Restore {
        int was;
        ~Restore() { ModalOpen = was; }
    } restore{ModalOpen};
    ModalOpen = 1;
    return open();
}

// The template of a game dialog laid out when it opens: a caption without a system menu, the
// client size and the controls worked out then.
inline DialogTemplate SizedGameDialog(const char* name, const char* caption, int width, int height,
                                      const DialogControl* controls, int count) {
    return DialogTemplate{name, caption, DialogCaption | DialogModalFrame, 0, 0, width, height, controls, count};
}

// A push button of such a dialog is a line of text high with room for its edges.
inline int GameButtonHeight() { return LineHeight + 6 * BorderHeight; }
// Its 了解 button (id 10) is six cells wide, in the bottom right corner of a client area of
// width × height: a cell from the right edge, `bottom` pixels above the bottom.
inline int OkButtonWidth() { return 6 * CharWidth + 2 * BorderWidth; }
inline DialogControl OkButtonInCorner(int width, int height, int bottom) {
    const int w = OkButtonWidth(), h = GameButtonHeight();
    return {ControlButton,       10, N_("了解"), unsigned(StyleTabStop) | ButtonDefault, width - CharWidth - w,
            height - bottom - h, w,  h};
}

// A dialog of the game, modal under ModalOpen.
// While the game waits for the human's card, the keyboard goes back to the player area after it.
inline LResult RunGameDialog(const DialogTemplate& tpl, Window* owner, DialogProc proc) {
    LResult result = WithModalOpen([&] { return RunDialog(tpl, owner, proc); });
    RestoreTurnFocus();
    return result;
}
