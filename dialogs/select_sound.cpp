// The beep melody dialog SELSOUND: seven radio buttons choose a sound event, the edit field
// holds its melody, 再生 sounds the text as it stands (in beep mode only), 登録 stores it in the
// settings file at once and 終了 closes. An edit not stored is lost when another event is chosen.
#include "dialogs/select_sound.h"
#include "platform/translate.h"
#include <cstdio>
#include <cstring>
#include "state/settings.h"
#include "platform/dialog.h"
#include "sound/beep_melody.h"
#include "sound/sound_event.h"
#include "table/message_dialog.h"

enum : int { IdStore = 10, IdClose = 11, IdNotes = 150, IdFirstEvent = 611, IdLastEvent = 617, IdPlay = 619 };

static const DialogControl SelectSoundControls[] = {
    {ControlButton, -1, N_("種類"), ButtonGroupBox, 12, 8, 176, 196},
    {ControlButton, IdFirstEvent, N_("賽子振り"), ButtonRadio | StyleGroup | StyleTabStop, 26, 30, 160, 20},
    {ControlButton, IdFirstEvent + 1, N_("貴方のあがり"), ButtonRadio, 26, 54, 160, 20},
    {ControlButton, IdFirstEvent + 2, N_("相手のあがり"), ButtonRadio, 26, 78, 160, 20},
    {ControlButton, IdFirstEvent + 3, N_("札捨て"), ButtonRadio, 26, 102, 160, 20},
    {ControlButton, IdFirstEvent + 4, N_("相手の選択"), ButtonRadio, 26, 126, 160, 20},
    {ControlButton, IdFirstEvent + 5, N_("貴方の勝ち"), ButtonRadio, 26, 150, 160, 20},
    {ControlButton, IdFirstEvent + 6, N_("貴方の負け"), ButtonRadio, 26, 174, 160, 20},
    {ControlStatic, -1, N_("音符"), StaticLeft, 202, 26, 60, 18},
    {ControlEdit, IdNotes, "", StyleTabStop | StyleGroup, 202, 48, 356, 24},
    {ControlButton, IdPlay, N_("再生"), StyleTabStop | StyleGroup, 202, 94, 80, 26},
    {ControlButton, IdStore, N_("登録"), ButtonDefault | StyleTabStop, 292, 94, 80, 26},
    {ControlButton, IdClose, N_("終了"), StyleTabStop, 382, 94, 80, 26},
};
// clang-format off
static const DialogTemplate SelectSoundTemplate = {
    "SELSOUND", N_("サウンド(ﾋﾞｰﾌﾟ音)設定"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 572, 216,
    SelectSoundControls, int(sizeof SelectSoundControls / sizeof SelectSoundControls[0]),
};
// clang-format on

static int SelectedEvent = 0;

static void ShowMelody(Window* dlg, int event) {
    SelectedEvent = event;
    SetDialogItemText(dlg, IdNotes, Melodies[event]);
}

// The text as it stands in the field, at most 63 characters.
static void ReadNotes(Window* dlg, char* melody) {
    char text[MelodySize] = {};
    DialogItemText(dlg, IdNotes, text, MelodySize);
    std::memcpy(melody, text, MelodySize);
}

static void StoreMelody(Window* dlg) {
    ReadNotes(dlg, Melodies[SelectedEvent]);
    char key[16];
    std::snprintf(key, sizeof key, "SOUND_%1d", SelectedEvent);
    WriteSettingsKey(key, Melodies[SelectedEvent]);
}

static_assert(SoundMelodyTest == MelodySlotCount - 1, "the melody under test has the last slot");

static void TryMelody(Window* dlg) {
    ReadNotes(dlg, Melodies[SoundMelodyTest]);
    PlaySoundEvent(SoundMelodyTest);
}

static bool SelectSoundProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        SendDialogItemMsg(dlg, IdNotes, EditSetLimit, MelodySize - 1);
        PlaceDialog(dlg);
        CheckRadioButton(dlg, IdFirstEvent, IdLastEvent, IdFirstEvent);
        ShowMelody(dlg, 0);
        PointAtOk(dlg);
        return true;
    case MsgCommand: {
        int id = CommandId(wp);
        if (id >= IdFirstEvent && id <= IdLastEvent) ShowMelody(dlg, id - IdFirstEvent);
        else if (id == IdStore) StoreMelody(dlg);
        else if (id == IdPlay) TryMelody(dlg);
        else if (id == IdClose) EndDialog(dlg, 1);
        return true;  // every other command, Esc too, is ignored
    }
    }
    return false;
}

void SelectSound(Window* owner) { RunDialog(SelectSoundTemplate, owner, SelectSoundProc); }
