// The audio stream on the OS: the SDL audio device, whose thread runs the mixer. The device is
// opened on the first sound and given back after a few seconds of silence, so no audio thread
// runs while the program waits; it wakes the program's thread when a wave has ended.
#include <SDL.h>
#include <cstring>
#include "platform/audio.h"
#include "platform/audio_state.h"

constexpr int IdleFramesBeforeClosing = 3 * AudioRate;

static SDL_AudioDeviceID Device = 0;
static bool SubsystemUp = false;
static Uint32 WakeEvent = 0;
static int IdleFrames = 0;  // audio thread only, and under the lock
static bool Idle = false;

// An event wakes the program's thread from its wait for input; the message queue then polls.
static void Wake() {
    if (WakeEvent == 0 || WakeEvent == Uint32(-1)) return;
    SDL_Event e{};
    e.type = WakeEvent;
    SDL_PushEvent(&e);
}

static void Callback(void*, Uint8* stream, int bytes) {
    std::memset(stream, 0, size_t(bytes));
    int frames = bytes / 4;
    bool ended = MixFrames(reinterpret_cast<int16_t*>(stream), frames);
    if (MixerBusy()) {
        IdleFrames = 0;
    } else if (!Idle && (IdleFrames += frames) >= IdleFramesBeforeClosing) {
        Idle = true;
        ended = true;
    }
    if (ended) Wake();
}

bool SdlOpenAudio() {
    if (Device) return true;
    if (!SubsystemUp) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SubsystemUp = true;
    }
    if (WakeEvent == 0) WakeEvent = SDL_RegisterEvents(1);
    SDL_AudioSpec want{}, got{};
    want.freq = AudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    Device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (!Device) return false;
    IdleFrames = 0;
    Idle = false;
    SDL_PauseAudioDevice(Device, 0);
    return true;
}

void SdlLockAudio() {
    if (Device) SDL_LockAudioDevice(Device);
}

void SdlUnlockAudio() {
    if (Device) SDL_UnlockAudioDevice(Device);
}

bool SdlAudioIdle() {
    if (!Device) return false;
    SDL_LockAudioDevice(Device);
    bool idle = Idle && !MixerBusy();
    SDL_UnlockAudioDevice(Device);
    return idle;
}

void SdlCloseAudioDevice() {
    if (Device) SDL_CloseAudioDevice(Device);
    Device = 0;
}

void SdlCloseAudio() {
    SdlCloseAudioDevice();
    if (SubsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SubsystemUp = false;
}
