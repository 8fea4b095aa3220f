// Beep tones: a square wave in the audio stream, timed on the program's clock.
#include "platform/audio.h"
#include "platform/audio_state.h"
#include "platform/clock.h"
#include "platform/window.h"

// Once the session ends the melody is not waited for: the program is on its way out.
void PlayTone(int hz, uint32_t ms) {
    if (ms == 0 || SessionEnding()) return;
    if (OpenAudioStream()) {
        LockAudioStream();
        MixerStartTone(hz, uint32_t(uint64_t(ms) * AudioRate / 1000));
        UnlockAudioStream();
    }
    SleepMs(ms);
}
