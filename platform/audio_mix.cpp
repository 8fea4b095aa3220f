// The mixer of the audio stream: square-wave tones one after another, the wave
// buffer and the MIDI synthesiser, each at its volume, added together into 16-bit stereo frames.
#include <algorithm>
#include "platform/audio.h"
#include "platform/audio_state.h"

// A square wave at about a fifth of full scale: loud enough beside the wave and MIDI sounds.
constexpr int ToneLevel = 6000;
// Tones asked for while one still sounds wait their turn (the device may start late).
constexpr int ToneQueueSize = 8;
// A tone rises from silence and falls back to it over 1.5 ms, so its edges do not click.
constexpr uint32_t ToneRampFrames = AudioRate * 15 / 10000;

struct Tone {
    int hz = 0;
    uint32_t frames = 0;  // its whole length
    uint32_t framesLeft = 0;
    uint64_t phase = 0;  // in units of 1 / (2 × AudioRate) of a period
};
static int Volume[VolumeKinds] = {100, 100, 100};
static Tone Queue[ToneQueueSize];  // Queue[First] sounds; the others follow in turn
static int First = 0, Queued = 0;
static const int16_t* WaveFrames = nullptr;
static uint32_t WaveCount = 0, WavePosition = 0;
static bool WaveEnded = false;
static MidiRenderer Midi = nullptr;
static bool MidiSounding = false;

static int16_t Clip(int v) { return int16_t(std::clamp(v, -32768, 32767)); }

// The level of a tone at its next frame: full between its ramps, a straight rise and fall at
// its edges (over half the tone when it is shorter than two ramps).
static int ToneLevelAt(const Tone& t) {
    uint32_t ramp = std::max<uint32_t>(1, std::min(ToneRampFrames, t.frames / 2));
    uint32_t edge = std::min({t.frames - t.framesLeft + 1, t.framesLeft, ramp});
    return int(int64_t(ToneLevel) * Volume[VolumeBeep] / 100 * edge / ramp);
}

// Half periods are counted exactly, so the wave keeps its frequency over any length.
static void MixTone(int16_t* out, int frames) {
    for (int i = 0; i < frames && Queued > 0; i++) {
        Tone& t = Queue[First];
        bool high = (t.phase / AudioRate) % 2 == 0;
        t.phase += uint64_t(2 * t.hz);
        int level = ToneLevelAt(t);
        int v = high ? level : -level;
        out[2 * i] = Clip(out[2 * i] + v);
        out[2 * i + 1] = Clip(out[2 * i + 1] + v);
        if (--t.framesLeft == 0) {
            First = (First + 1) % ToneQueueSize;
            Queued--;
        }
    }
}

static bool MixWave(int16_t* out, int frames) {
    if (!WaveFrames || WavePosition >= WaveCount) return false;
    uint32_t n = std::min<uint32_t>(uint32_t(frames), WaveCount - WavePosition);
    AddSamples(out, WaveFrames + size_t(WavePosition) * 2, int(2 * n), Volume[VolumeWave]);
    WavePosition += n;
    if (WavePosition < WaveCount) return false;
    WaveEnded = true;
    return true;
}

// Below full volume the synthesiser renders into a buffer of its own, added in at its volume.
static void MixMidi(int16_t* out, int frames) {
    const int volume = Volume[VolumeMidi];
    if (volume == 100) {
        MidiSounding = Midi(out, frames);
        return;
    }
    constexpr int Chunk = 1024;
    static int16_t own[2 * Chunk];
    bool sounding = false;
    for (int done = 0; done < frames; done += Chunk) {
        int n = std::min(Chunk, frames - done);
        std::fill_n(own, 2 * n, int16_t(0));
        sounding = Midi(own, n) || sounding;
        AddSamples(out + 2 * done, own, 2 * n, volume);
    }
    MidiSounding = sounding;
}

bool MixFrames(int16_t* out, int frames) {
    MixTone(out, frames);
    if (Midi) MixMidi(out, frames);
    return MixWave(out, frames);
}

void SetSoundVolume(int kind, int percent) {
    if (kind < 0 || kind >= VolumeKinds) return;
    LockAudioStream();
    Volume[kind] = std::clamp(percent, 0, 100);
    UnlockAudioStream();
}

int SoundVolume(int kind) { return kind >= 0 && kind < VolumeKinds ? Volume[kind] : 0; }

bool MixerBusy() { return Queued > 0 || (WaveFrames && WavePosition < WaveCount) || (Midi && MidiSounding); }

void MixerStartTone(int hz, uint32_t frames) {
    if (frames == 0) return;
    if (Queued == ToneQueueSize) {  // the oldest waiting tone gives way
        First = (First + 1) % ToneQueueSize;
        Queued--;
    }
    Tone& t = Queue[(First + Queued) % ToneQueueSize];
    t = Tone{};
    t.hz = std::max(hz, 0);
    t.frames = t.framesLeft = frames;
    Queued++;
}

void MixerStartWave(const int16_t* frames, uint32_t count) {
    WaveFrames = frames;
    WaveCount = count;
    WavePosition = 0;
    WaveEnded = count == 0;  // nothing to play has played at once
}

void MixerStopWave() {
    WaveFrames = nullptr;
    WaveCount = WavePosition = 0;
    WaveEnded = false;
}

uint32_t MixerWaveFramesLeft() { return WaveFrames ? WaveCount - WavePosition : 0; }

bool MixerTakeWaveEnd() {
    bool ended = WaveEnded;
    WaveEnded = false;
    return ended;
}

bool MixerMidiSilent() { return Midi && !MidiSounding; }

void MixerSetMidi(MidiRenderer render) {
    Midi = render;
    MidiSounding = render != nullptr;
}

void MixerReset() {
    First = Queued = 0;
    MixerStopWave();
    Midi = nullptr;
    MidiSounding = false;
}
