// Wave output: PCM samples converted to the stream's format and played from one buffer by the
// mixer; the end of the buffer is posted to the window that opened the output.
#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <new>
#include "platform/audio.h"
#include "platform/audio_state.h"
#include "platform/shared_library.h"

// A buffer whose samples would take more than this in the stream's format is refused.
constexpr uint64_t MaxPreparedBytes = uint64_t(1) << 30;
// Frames of silence fed in after the samples to push the last real ones out of the converter.
constexpr int PaddingFrames = 4096;

// The notify window is only referred to, not owned; closing the output leaves it alone.
struct WaveOutput {
    WaveFormat format;
    Window* notify = nullptr;
    unsigned message = 0;
};
// Owned by the WaveBuffer through its prepared pointer and freed by UnprepareWaveBuffer, not by
// closing the output.
struct PreparedSamples {
    int16_t* frames = nullptr;  // stereo at AudioRate
    uint32_t count = 0;
};
// Only one buffer plays at a time.
static WaveOutput* PlayingOutput = nullptr;
// Set and cleared together with PlayingOutput. It stays set after the sound has ended, until
// something stops or forgets it.
static WaveBuffer* PlayingBuffer = nullptr;

// SDL's sample converter, opened with the first wave: the headless screen's programs start
// without SDL.
constexpr const char* SdlLibrary = "libSDL2-2.0.so.0";
// Valid only after ConverterLoaded has returned true. The decltype members take their signatures
// from the SDL header without linking to the library.
static struct {
    decltype(&SDL_NewAudioStream) NewAudioStream;
    decltype(&SDL_AudioStreamPut) AudioStreamPut;
    decltype(&SDL_AudioStreamFlush) AudioStreamFlush;
    decltype(&SDL_AudioStreamAvailable) AudioStreamAvailable;
    decltype(&SDL_AudioStreamGet) AudioStreamGet;
    decltype(&SDL_FreeAudioStream) FreeAudioStream;
} Sdl;

// The outcome is kept in both cases, so a missing library or function is looked up once and not
// tried again.
static bool ConverterLoaded() {
    static int state = 0;  // 1 loaded, -1 missing
    if (state == 0) {
        void* library = OpenSharedLibrary(SdlLibrary);
        bool found = FindFunction(library, SdlLibrary, "SDL_NewAudioStream", Sdl.NewAudioStream) &&
            FindFunction(library, SdlLibrary, "SDL_AudioStreamPut", Sdl.AudioStreamPut) &&
            FindFunction(library, SdlLibrary, "SDL_AudioStreamFlush", Sdl.AudioStreamFlush) &&
            FindFunction(library, SdlLibrary, "SDL_AudioStreamAvailable", Sdl.AudioStreamAvailable) &&
            FindFunction(library, SdlLibrary, "SDL_AudioStreamGet", Sdl.AudioStreamGet) &&
            FindFunction(library, SdlLibrary, "SDL_FreeAudioStream", Sdl.FreeAudioStream);
        state = found ? 1 : -1;
    }
    return state == 1;
}

// 8-bit samples are unsigned and 16-bit ones are signed little-endian; WaveFormatPlayable has
// ruled out other sizes.
static SDL_AudioFormat SampleFormat(const WaveFormat& f) { return f.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB; }

// Converts to 16-bit stereo in native byte order at AudioRate. The caller frees the result; null
// means SDL is missing or refused the format.
static SDL_AudioStream* NewConverter(const WaveFormat& f) {
    if (!ConverterLoaded()) return nullptr;
    return Sdl.NewAudioStream(SampleFormat(f), Uint8(f.channels), int(f.rate), AUDIO_S16SYS, 2, AudioRate);
}

bool WaveFormatPlayable(const WaveFormat& f) {
    if (f.tag != 1 || (f.channels != 1 && f.channels != 2)) return false;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
    // Two channels of 16 bits must give 4. This also keeps blockAlign from being zero, which
    // PrepareWaveBuffer divides by.
    if (f.blockAlign != f.channels * f.bitsPerSample / 8) return false;
    if (f.rate < 1000 || f.rate > 384000) return false;
    // A converter is made and thrown away just to learn whether SDL accepts the format.
    SDL_AudioStream* converter = NewConverter(f);
    if (!converter) return false;
    Sdl.FreeAudioStream(converter);
    return OpenAudioStream();
}

WaveOutput* OpenWaveOutput(const WaveFormat& format, Window* notify, unsigned message) {
    if (!WaveFormatPlayable(format)) return nullptr;
    WaveOutput* out = new (std::nothrow) WaveOutput;
    if (!out) return nullptr;
    out->format = format;
    out->notify = notify;
    out->message = message;
    return out;
}

// Whole frames only; a last partial frame is dropped.
bool PrepareWaveBuffer(WaveOutput* out, WaveBuffer* buffer) {
    if (!out || !buffer || buffer->prepared || (!buffer->data && buffer->length)) return false;
    const WaveFormat& f = out->format;
    // With blockAlign 4, a length of 4099 becomes 4096 bytes, or 1024 frames.
    uint32_t bytes = buffer->length - buffer->length % f.blockAlign;
    // Output size in bytes at 4 per stereo frame, with 64 frames to spare. One second of input
    // gives (AudioRate + 64) * 4. The 64-bit sum cannot wrap before it is compared.
    uint64_t expected = (uint64_t(bytes / f.blockAlign) * AudioRate / f.rate + 64) * 4;
    // The first test keeps the later int(bytes) from turning negative.
    if (bytes > 0x7FFFFFFFu || expected > MaxPreparedBytes) return false;
    PreparedSamples* p = new (std::nothrow) PreparedSamples;
    if (!p) return false;
    // The converter keeps back the last frames it has taken even when flushed, so silence
    // follows the samples, and what it gives beyond their length is dropped.
    uint8_t silence[PaddingFrames * 4];
    // Unsigned 8-bit samples are silent at their midpoint, 0x80, not at 0. The array allows 4
    // bytes a frame, the largest blockAlign accepted.
    std::memset(silence, f.bitsPerSample == 8 ? 0x80 : 0, sizeof silence);
    uint32_t wanted = uint32_t(uint64_t(bytes / f.blockAlign) * AudioRate / f.rate);
    SDL_AudioStream* converter = NewConverter(f);
    bool ok = converter && Sdl.AudioStreamPut(converter, buffer->data, int(bytes)) == 0 &&
        Sdl.AudioStreamPut(converter, silence, PaddingFrames * f.blockAlign) == 0 &&
        Sdl.AudioStreamFlush(converter) == 0;
    int available = ok ? Sdl.AudioStreamAvailable(converter) : 0;
    if (ok && available > 0) {
        p->frames = new (std::nothrow) int16_t[size_t(available) / 2];
        int got = p->frames ? Sdl.AudioStreamGet(converter, p->frames, available) : -1;
        ok = got >= 0;
        // got is in bytes, 4 to a stereo frame. The limit cuts off the converted padding, so the
        // sound ends where its samples do.
        p->count = ok ? std::min(uint32_t(got) / 4, wanted) : 0;
    }
    if (converter) Sdl.FreeAudioStream(converter);
    // On failure the buffer is left unprepared, so the caller has nothing to release.
    if (!ok) {
        delete[] p->frames;
        delete p;
        return false;
    }
    buffer->prepared = p;
    return true;
}

// The mixer is stopped under the stream lock before the pointers are cleared.
static void StopPlaying() {
    LockAudioStream();
    MixerStopWave();
    UnlockAudioStream();
    PlayingOutput = nullptr;
    PlayingBuffer = nullptr;
}

void UnprepareWaveBuffer(WaveOutput*, WaveBuffer* buffer) {
    if (!buffer || !buffer->prepared) return;
    // Playback has to stop before the frames it was started with are deleted.
    if (buffer == PlayingBuffer) StopPlaying();
    PreparedSamples* p = static_cast<PreparedSamples*>(buffer->prepared);
    delete[] p->frames;
    delete p;
    buffer->prepared = nullptr;
}

bool WriteWaveBuffer(WaveOutput* out, WaveBuffer* buffer) {
    if (!out || !buffer || !buffer->prepared || !OpenAudioStream()) return false;
    // A new buffer replaces the current one at once rather than queueing, and the replaced
    // buffer's window gets no end message from here.
    if (PlayingBuffer) StopPlaying();
    const PreparedSamples* p = static_cast<const PreparedSamples*>(buffer->prepared);
    LockAudioStream();
    MixerStartWave(p->frames, p->count);
    UnlockAudioStream();
    PlayingOutput = out;
    PlayingBuffer = buffer;
    return true;
}

void CloseWaveOutput(WaveOutput* out) {
    if (!out) return;
    // Without this, NotifyWaveEnd could read a deleted output. Prepared buffers survive the close
    // and still need UnprepareWaveBuffer, which ignores its output argument.
    if (out == PlayingOutput) StopPlaying();
    delete out;
}

// lp carries the WaveBuffer that ended, so the window can tell which one to unprepare or write
// again.
void NotifyWaveEnd() {
    if (!PlayingOutput || !PlayingBuffer) return;
    PostMsg(PlayingOutput->notify, PlayingOutput->message, 0, LParam(PlayingBuffer));
}

// Drops the pointers without touching the mixer, unlike StopPlaying; afterwards NotifyWaveEnd
// posts nothing.
void ForgetWaveOutput() {
    PlayingOutput = nullptr;
    PlayingBuffer = nullptr;
}
