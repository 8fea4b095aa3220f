// The one way the game opens its modal dialogs.
#pragma once
#include "cards/game_state.h"
#include "platform/dialog.h"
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

// A dialog of the game, modal under ModalOpen.
// While the game waits for the human's card, the keyboard goes back to the player area after it.
inline LResult RunGameDialog(const DialogTemplate& tpl, Window* owner, DialogProc proc) {
    LResult result = WithModalOpen([&] { return RunDialog(tpl, owner, proc); });
    RestoreTurnFocus();
    return result;
}
