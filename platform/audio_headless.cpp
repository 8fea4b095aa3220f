// The audio stream of the headless screen: the mixer runs on the program's thread whenever the
// virtual clock has moved, as far as the clock has gone, and what it mixes can be recorded to
// a 16-bit stereo WAV file.
#include <cstdio>
#include <cstring>
#include "platform/audio.h"
#include "platform/audio_state.h"
#include "platform/clock.h"
#include "platform/screen.h"

constexpr int ChunkFrames = 1024;

static bool Started = false;
static uint32_t MixedUpTo = 0;  // the virtual time mixed so far
static uint32_t Remainder = 0;  // thousandths of a frame carried to the next catch-up
static FILE* Recording = nullptr;
static uint32_t RecordedBytes = 0;

static void Put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; i++) p[i] = (unsigned char)(v >> (8 * i));
}

// The header of a 16-bit stereo PCM file of `dataBytes` bytes of samples.
static void WriteHeader(FILE* f, uint32_t dataBytes) {
    unsigned char h[44];
    std::memcpy(h, "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0", 24);
    Put32(h + 4, 36 + dataBytes);
    Put32(h + 24, AudioRate);
    Put32(h + 28, AudioRate * 4);
    std::memcpy(h + 32, "\x04\0\x10\0data", 8);
    Put32(h + 40, dataBytes);
    std::fseek(f, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, f);
    std::fseek(f, 0, SEEK_END);
}

void HeadlessOpenAudio() {
    if (Started) return;
    Started = true;
    MixedUpTo = TickCount();
    Remainder = 0;
}

uint32_t HeadlessAudioNow() { return MixedUpTo; }

static void Mix(uint32_t frames) {
    int16_t chunk[ChunkFrames * 2];
    while (frames > 0) {
        int n = int(frames < uint32_t(ChunkFrames) ? frames : uint32_t(ChunkFrames));
        std::memset(chunk, 0, sizeof chunk);
        if (MixerBusy()) MixFrames(chunk, n);
        if (Recording && RecordedBytes < 0xFFFFFF00u - uint32_t(n) * 4) {
            std::fwrite(chunk, 4, size_t(n), Recording);
            RecordedBytes += uint32_t(n) * 4;
        }
        frames -= uint32_t(n);
    }
}

void HeadlessCatchUp() {
    if (!Started) HeadlessOpenAudio();
    uint32_t now = TickCount();
    int32_t passed = int32_t(now - MixedUpTo);
    if (passed < 0) {  // the clock was set back: a new screen
        MixedUpTo = now;
        return;
    }
    if (passed == 0 || (!MixerBusy() && !Recording)) {
        MixedUpTo = now;
        return;
    }
    uint64_t thousandths = uint64_t(passed) * AudioRate + Remainder;
    Remainder = uint32_t(thousandths % 1000);
    MixedUpTo = now;
    Mix(uint32_t(thousandths / 1000));
}

bool StartAudioRecording(const char* wavPath) {
    if (!ScreenIsHeadless() || !wavPath) return false;
    StopAudioRecording();
    HeadlessCatchUp();  // what sounded before is not recorded
    Recording = std::fopen(wavPath, "wb");
    if (!Recording) return false;
    RecordedBytes = 0;
    WriteHeader(Recording, 0);
    return true;
}

void StopAudioRecording() {
    if (!Recording) return;
    HeadlessCatchUp();
    WriteHeader(Recording, RecordedBytes);
    std::fclose(Recording);
    Recording = nullptr;
}

void HeadlessCloseAudio() {
    StopAudioRecording();
    Started = false;
}
