// The sound items of the settings menu and the in-memory sound choice behind them.
#include "app/sound_menu.h"
#include <initializer_list>
#include "app/hanamenu.h"
#include "state/settings.h"

static void CheckOnly(Window* w, int id) {
    for (int item : {CmdBeep, CmdWaveMidi, CmdNoSound}) CheckMenuItem(w, item, item == id);
}

void CheckSoundItem(Window* w) {
    if (SoundOn != 1) CheckOnly(w, CmdNoSound);
    else if (WaveMidiMode == 1) CheckOnly(w, CmdWaveMidi);
    else CheckOnly(w, CmdBeep);
}

// Turning the sound off keeps the kind of sound chosen before.
void ChooseSound(Window* w, int id) {
    if (id == CmdBeep) {
        SoundOn = 1;
        WaveMidiMode = 0;
    } else if (id == CmdWaveMidi) {
        SoundOn = 1;
        WaveMidiMode = 1;
    } else {
        SoundOn = 0;
    }
    CheckOnly(w, id);
}
