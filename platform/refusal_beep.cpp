// The short beep of a refused click, on the OS screen's audio; nothing when there is no audio.
#include <SDL.h>
#include <cmath>
#include <vector>
#include "platform/os_screen.h"
#include "platform/window_state.h"

constexpr int BeepRate = 22050;
constexpr int BeepMs = 90;
constexpr double BeepHz = 660.0;

static SDL_AudioDeviceID BeepDevice = 0;
static bool AudioTried = false;
static bool AudioUsable = false;

// The device is opened for a beep and closed once it has sounded, so no audio thread runs while
// the program waits.
void PlayRefusalBeep() {
    if (!AudioTried) {
        AudioTried = true;
        AudioUsable = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!AudioUsable) return;
    if (!BeepDevice) {
        SDL_AudioSpec want{}, got{};
        want.freq = BeepRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        BeepDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
        if (!BeepDevice) return;
    }
    std::vector<int16_t> wave(BeepRate * BeepMs / 1000);
    for (size_t i = 0; i < wave.size(); i++) {
        double fade = std::min(1.0, double(wave.size() - i) / 200.0);  // no click at the end
        wave[i] = int16_t(6000.0 * fade * std::sin(2 * M_PI * BeepHz * double(i) / BeepRate));
    }
    SDL_ClearQueuedAudio(BeepDevice);
    SDL_QueueAudio(BeepDevice, wave.data(), Uint32(wave.size() * sizeof(int16_t)));
    SDL_PauseAudioDevice(BeepDevice, 0);
}

bool RefusalBeepSounding() { return BeepDevice != 0; }

// Called while the program waits: a beep that has sounded gives its device back.
void FinishRefusalBeep() {
    if (BeepDevice && SDL_GetQueuedAudioSize(BeepDevice) == 0) {
        SDL_CloseAudioDevice(BeepDevice);
        BeepDevice = 0;
    }
}

void CloseRefusalBeep() {
    if (BeepDevice) SDL_CloseAudioDevice(BeepDevice);
    BeepDevice = 0;
    if (AudioUsable) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    AudioTried = AudioUsable = false;
}
