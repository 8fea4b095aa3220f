// Sound output: one audio stream that mixes beep tones, one wave buffer and one MIDI piece.
// On the OS screen the stream is the SDL audio device, opened on the first sound and given
// back while nothing sounds; on the headless screen the same mix runs on the virtual clock,
// and a run can be recorded to a WAV file. Only the layer touches the audio thread: the game
// hears of a finished wave through a message posted to its window.
#pragma once
#include <cstdint>
#include "platform/window.h"

// Sounds a square wave of `hz` hertz for `ms` milliseconds and returns when it has ended, on
// the program's clock. Without an audio device the time passes in silence.
void PlayTone(int hz, uint32_t ms);

// The format of a wave file's samples, as its "fmt " chunk gives it.
struct WaveFormat {
    uint16_t tag = 0;  // 1: PCM
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};

// True when the output can play the format (PCM of 8 or 16 bits, one or two channels, a rate
// the stream can convert), without opening anything.
bool WaveFormatPlayable(const WaveFormat& format);

// A buffer of samples handed to the wave output: the caller owns it and the samples.
struct WaveBuffer {
    const uint8_t* data = nullptr;
    uint32_t length = 0;  // bytes
    uint32_t flags = 0;
    uint32_t loops = 0;
    LParam user = 0;
    void* prepared = nullptr;  // the samples in the stream's format, made by PrepareWaveBuffer
};

struct WaveOutput;
// Opens the wave output for the format; when a written buffer has played, `message` is posted
// to `notify` with the buffer as lp. Null when the output cannot be opened.
WaveOutput* OpenWaveOutput(const WaveFormat& format, Window* notify, unsigned message);
// Converts the buffer's samples for the stream; false when they cannot be converted.
bool PrepareWaveBuffer(WaveOutput* out, WaveBuffer* buffer);
void UnprepareWaveBuffer(WaveOutput* out, WaveBuffer* buffer);
// Starts playing a prepared buffer; only one buffer plays at a time.
bool WriteWaveBuffer(WaveOutput* out, WaveBuffer* buffer);
// Stops the output (a buffer still playing is cut off, and not notified) and releases it.
void CloseWaveOutput(WaveOutput* out);

// The MIDI sequencer: a standard MIDI file played by a General MIDI synthesiser into the
// stream. The soundfont is Debian's default (HANAFUDA_SOUNDFONT names another), loaded with a
// fresh synthesiser for each piece; a piece that has played to its end and gone silent is let
// go with it. Operations return 0 or one of these codes.
// clang-format off
enum MidiError : int {
    MidiOk = 0,
    MidiNoDevice = 1,      // no audio output
    MidiNoSoundfont = 2,   // the soundfont cannot be loaded
    MidiNoFile = 3,        // the file cannot be opened
    MidiNotMidiFile = 4,   // the file is no standard MIDI file
    MidiCannotPlay = 5,    // the synthesiser refused the piece
    MidiNotOpen = 6,       // no such sequence is open
};
// clang-format on
// Opens the sequence of a MIDI file's bytes (copied), in place of the one before; *id
// identifies it for playing and closing.
int OpenMidiSequence(const unsigned char* data, size_t size, int* id);
// Plays the open sequence from its start; MidiCannotPlay when the synthesiser's player cannot
// read it.
int PlayMidiSequence(int id);
// Stops the sequence and releases it (MidiNotOpen once it has been let go).
int CloseMidiSequence(int id);
// The text of a code (CP932), cut to the buffer; a failure of the synthesiser's is followed by
// the synthesiser's own line about it, if it gave one.
void MidiErrorText(int code, char* buffer, int size);

// Headless only: from now on everything the stream plays is written to a 16-bit stereo PCM
// WAV file, in step with the virtual clock, until StopAudioRecording. False when the file
// cannot be written or the screen is an OS window.
bool StartAudioRecording(const char* wavPath);
void StopAudioRecording();

// The stream's rate, in frames a second.
inline constexpr int AudioRate = 44100;

// How loud each kind of sound plays, in percent of its full level (0 … 100; 100 at the start).
enum VolumeKind : int { VolumeBeep = 0, VolumeWave = 1, VolumeMidi = 2, VolumeKinds = 3 };
void SetSoundVolume(int kind, int percent);
int SoundVolume(int kind);
