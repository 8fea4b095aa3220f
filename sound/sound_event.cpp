// The sound dispatcher: each event becomes a wave file, a MIDI file or a beep melody, as the
// sound menu chose; and the two sound warnings.
#include "sound/sound_event.h"
#include "platform/translate.h"
#include "state/app_state.h"
#include "state/game_watch.h"
#include "state/settings.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "sound/beep_melody.h"
#include "sound/midi_output.h"
#include "sound/wave_playback.h"

bool WaveEnabled = true;
bool WavePlaying = false;

constexpr int MidiErrorTextSize = 1536;

// Events 0, 3 and 4 are wave files 2, 0 and 1; events 1, 2, 5 and 6 are MIDI files 1 … 4.
static const int WaveOfEvent[7] = {2, -1, -1, 0, 1, -1, -1};
static const int MidiOfEvent[7] = {-1, 1, 2, -1, -1, 3, 4};

// The wait blocks on the message queue: waiting costs no CPU, and the wave-done notification
// is handled among the other messages.
bool WaitForWave() {
    while (WavePlaying) {
        WaitMsg();
        Msg m;
        while (WavePlaying && PeekMsg(&m, true)) {
            if (m.message == MsgQuit) {
                PostQuit(0);
                return false;
            }
            TranslateMsg(m);
            DispatchMsg(m);
        }
    }
    return true;
}

void PlaySoundEvent(int event) {
    if (GameWatch && GameWatch->soundPlayed) GameWatch->soundPlayed(event);
    if (SoundOn != 1) return;
    if (WaveMidiMode != 1) {
        PlayBeepMelody(event);
        return;
    }
    if (!WaitForWave()) return;
    if (event < 0 || event > 6) return;
    if (WaveOfEvent[event] >= 0) {
        PlayWaveFile(WaveOfEvent[event]);
        return;
    }
    if (int error = PlayMidiFile(MidiOfEvent[event])) {
        char text[MidiErrorTextSize];
        MidiErrorText(error, text, MidiErrorTextSize);
        ShowMidiWarning(text);
        PlayBeepMelody(event);
    }
}

static void ShowSoundWarning(const char* text, const char* caption) {
    ShowMessageBox(FocusWin(), text, caption, BoxOk | BoxIconExclamation);
}

void ShowMidiWarning(const char* text) {
    if (ShowSoundWarnings) ShowSoundWarning(text, Tr("ＭＩＤＩ音警告"));
}

void ShowWaveWarning(const char* text) {
    if (!ShowSoundWarnings) return;
    ShowSoundWarning(text, Tr("ＷＡＶＥ出力警告"));
    WaveEnabled = false;
}

void EndSounds() {
    if (WavePlaying) WaveDone();
    CloseMidiFile();
}
