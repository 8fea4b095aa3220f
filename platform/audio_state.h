// Inside the layer only: the mixer of the audio stream, and the stream that runs it (the SDL
// device's thread, or the virtual clock of the headless screen).
#pragma once
#include <algorithm>
#include <cstdint>

// Adds `samples` 16-bit samples of `in`, at `volume` percent of their level, to `out`, clipped
// to the 16-bit range.
inline void AddSamples(int16_t* out, const int16_t* in, int samples, int volume = 100) {
    if (volume == 100)
        for (int i = 0; i < samples; i++) out[i] = int16_t(std::clamp(out[i] + in[i], -32768, 32767));
    else
        for (int i = 0; i < samples; i++) out[i] = int16_t(std::clamp(out[i] + in[i] * volume / 100, -32768, 32767));
}

// The mixer. Its sources change only under the stream lock; MixFrames runs on the audio
// thread (or, headless, on the program's thread as the clock moves).
//
// Adds `frames` stereo frames of every source to `out` (interleaved, cleared by the caller).
// Answers true when the wave ran out within these frames.
bool MixFrames(int16_t* out, int frames);
// True while a tone, the wave or the MIDI piece still sounds.
bool MixerBusy();
// A tone starts at once; those asked for while one still sounds follow it in turn.
void MixerStartTone(int hz, uint32_t frames);
// The wave: stereo frames at AudioRate, owned by the caller until MixerStopWave.
void MixerStartWave(const int16_t* frames, uint32_t count);
void MixerStopWave();
uint32_t MixerWaveFramesLeft();  // 0 when no wave plays
// True once after the wave has played to its end.
bool MixerTakeWaveEnd();
// The MIDI source adds its frames and answers whether it still sounds; null: none.
using MidiRenderer = bool (*)(int16_t* out, int frames);
void MixerSetMidi(MidiRenderer render);
// A MIDI source is set and has gone silent.
bool MixerMidiSilent();
// Silences every source.
void MixerReset();

// The stream.
//
// Opens it on the first sound: the SDL device on the OS screen, the virtual stream headless.
// False when there is no audio output.
bool OpenAudioStream();
bool AudioStreamHeadless();
void LockAudioStream();
void UnlockAudioStream();
// Headless: mixes everything up to the virtual clock's present (written to the recording).
void CatchUpAudio();
// Called by the message queue before it looks for messages: a finished wave is posted to its
// window, a synthesiser without a piece to sound is let go, and an idle SDL device is given back.
void PollAudio();
// Headless: the virtual time at which the playing wave ends.
bool NextAudioDue(uint32_t* due);
// Closes the stream and forgets every source (the screen is closing).
void CloseAudio();

// SDL side (audio_sdl.cpp).
bool SdlOpenAudio();
void SdlLockAudio();
void SdlUnlockAudio();
bool SdlAudioIdle();         // the device has played silence for a while
void SdlCloseAudioDevice();  // gives the device back; the next sound opens it again
void SdlCloseAudio();
// Headless side (audio_headless.cpp).
void HeadlessOpenAudio();
void HeadlessCatchUp();
uint32_t HeadlessAudioNow();
void HeadlessCloseAudio();
// The wave output's side (wave_output.cpp): posts the notification of a finished buffer.
void NotifyWaveEnd();
void ForgetWaveOutput();
// The synthesiser's side (midi_synth.cpp). Idle: a synthesiser is loaded, and its piece has
// gone silent or been closed (asked under the lock); it is then let go (outside the lock).
bool MidiSynthIdle();
void ReleaseIdleMidiSynth();
void CloseMidiSynth();
