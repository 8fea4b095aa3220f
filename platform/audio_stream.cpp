// The audio stream both screens share: opened on the first sound, locked around every change
// of the mixer's sources, polled by the message queue, closed with the screen.
#include "platform/audio.h"
#include "platform/audio_state.h"
#include "platform/screen.h"

enum class StreamState { Closed, Headless, Device, NoDevice };
static StreamState State = StreamState::Closed;

// A device that cannot be opened is not asked again in this run.
bool OpenAudioStream() {
    switch (State) {
    case StreamState::Headless: return true;
    case StreamState::NoDevice: return false;
    case StreamState::Device:
    case StreamState::Closed: break;
    }
    if (ScreenIsHeadless()) {
        HeadlessOpenAudio();
        State = StreamState::Headless;
        return true;
    }
    if (!SdlOpenAudio()) {
        State = StreamState::NoDevice;
        return false;
    }
    State = StreamState::Device;
    return true;
}

bool AudioStreamHeadless() { return State == StreamState::Headless; }

void LockAudioStream() {
    if (State == StreamState::Headless) HeadlessCatchUp();
    if (State == StreamState::Device) SdlLockAudio();
}

void UnlockAudioStream() {
    if (State == StreamState::Device) SdlUnlockAudio();
}

void CatchUpAudio() {
    if (State == StreamState::Headless) HeadlessCatchUp();
}

void PollAudio() {
    if (State == StreamState::Closed || State == StreamState::NoDevice) return;
    LockAudioStream();
    bool ended = MixerTakeWaveEnd();
    bool midiIdle = MidiSynthIdle();
    UnlockAudioStream();
    if (ended) NotifyWaveEnd();
    if (midiIdle) ReleaseIdleMidiSynth();
    if (State == StreamState::Device && SdlAudioIdle()) SdlCloseAudioDevice();
}

bool NextAudioDue(uint32_t* due) {
    if (State != StreamState::Headless) return false;
    uint32_t left = MixerWaveFramesLeft();
    if (left == 0) return false;
    *due = HeadlessAudioNow() + uint32_t((uint64_t(left) * 1000 + AudioRate - 1) / AudioRate);
    return true;
}

void CloseAudio() {
    CloseMidiSynth();
    LockAudioStream();
    MixerReset();
    UnlockAudioStream();
    ForgetWaveOutput();
    if (State == StreamState::Device) SdlCloseAudio();
    if (State == StreamState::Headless) HeadlessCloseAudio();
    State = StreamState::Closed;
}
