// The volume dialog ONRYOU: a bar from 0 to 100 for each kind of sound, BEEP音, WAV and MIDI,
// with its number beside it, and 了解. As in the speed dialog there is no cancel: what the bars
// were moved to stays, and 了解 writes it.
#include "dialogs/set_volume.h"
#include "platform/translate.h"
#include "dialogs/bar_steps.h"
#include "platform/audio.h"
#include "platform/dialog.h"
#include "state/settings.h"
#include "table/message_dialog.h"

// Sets the loudness of each kind of sound with one scroll bar per kind. The index k links
// everything: bar IdFirstBar + k, number IdFirstNumber + k, SoundVolumeSetting[k] and the kind
// given to SetSoundVolume. A scroll changes the setting, passes it to the sound output and redraws
// bar and number from it, while the settings file is written only on 了解.
enum : int { IdOk = 10, IdFirstBar = 150, IdFirstNumber = 160, VolumePage = 10 };
// The loops below run to VolumeKinds and index SoundVolumeSetting with the same k, so the two
// counts must agree. A further kind also needs its own row in the control table, with the next bar
// and number ids.
static_assert(int(VolumeSettingCount) == int(VolumeKinds), "a setting for each kind of sound");

// clang-format off
static const DialogControl SetVolumeControls[] = {
    {ControlStatic, -1, N_("BEEP音"), StaticLeft, 14, 20, 64, 18},
    {ControlScrollBar, IdFirstBar, "", StyleTabStop | StyleGroup, 80, 20, 160, 18},
    {ControlStatic, IdFirstNumber, "", StaticRight, 244, 20, 36, 18},
    {ControlStatic, -1, "WAV", StaticLeft, 14, 48, 64, 18},
    {ControlScrollBar, IdFirstBar + 1, "", StyleTabStop | StyleGroup, 80, 48, 160, 18},
    {ControlStatic, IdFirstNumber + 1, "", StaticRight, 244, 48, 36, 18},
    {ControlStatic, -1, "MIDI", StaticLeft, 14, 76, 64, 18},
    {ControlScrollBar, IdFirstBar + 2, "", StyleTabStop | StyleGroup, 80, 76, 160, 18},
    {ControlStatic, IdFirstNumber + 2, "", StaticRight, 244, 76, 36, 18},
    {ControlButton, IdOk, N_("了解"), ButtonDefault | StyleTabStop | StyleGroup, 106, 108, 80, 26},
};
static const DialogTemplate SetVolumeTemplate = {
    "ONRYOU", N_("音量"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 294, 146,
    SetVolumeControls, int(sizeof SetVolumeControls / sizeof SetVolumeControls[0]),
};
// clang-format on

void UseVolumeSettings() {
    for (int k = 0; k < VolumeKinds; k++) SetSoundVolume(k, SoundVolumeSetting[k]);
}

// Bar and number are both set from the stored setting, so they can't show different values.
static void ShowVolume(Window* dlg, int k) {
    SendDialogItemMsg(dlg, IdFirstBar + k, ScrollSetPos, WParam(SoundVolumeSetting[k]));
    SetDialogItemInt(dlg, IdFirstNumber + k, SoundVolumeSetting[k]);
}

static bool SetVolumeProc(Window* dlg, unsigned msg, WParam wp, LParam lp) {
    switch (msg) {
    case MsgInitDialog:
        for (int k = 0; k < VolumeKinds; k++) {
            // The range is set before ShowVolume places the thumb, so that the position is taken
            // on the scale of 0 to 100.
            SendDialogItemMsg(dlg, IdFirstBar + k, ScrollSetRange, 0, 100);
            ShowVolume(dlg, k);
        }
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    case MsgHScroll:
        for (int k = 0; k < VolumeKinds; k++) {
            // Every bar sends the same message; lp holds the window of the one moved, and the
            // other bars are passed over.
            if (reinterpret_cast<Window*>(lp) != DialogItem(dlg, IdFirstBar + k)) continue;
            // The value is kept within 0 to 100: from 95, a page of 10 upwards ends at 100.
            SoundVolumeSetting[k] = ScrolledBarValue(SoundVolumeSetting[k], CommandId(wp), CommandNotification(wp),
                                                      VolumePage, 0, 100);
            SetSoundVolume(k, SoundVolumeSetting[k]);
            ShowVolume(dlg, k);
        }
        return true;
    case MsgCommand:
        if (CommandId(wp) == IdOk) {
            WriteVolumeSettings();
            EndDialog(dlg, 1);
        }
        return true;  // every other command, Esc too, is ignored
    }
    return false;
}

void SetVolumes(Window* owner) { RunDialog(SetVolumeTemplate, owner, SetVolumeProc); }
