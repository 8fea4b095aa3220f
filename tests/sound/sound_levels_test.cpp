// The levels of the mix: a beep rises and falls over a ramp of 1.5 ms instead of starting and
// stopping at full level, and each kind of sound plays at its own volume.
#include <gtest/gtest.h>
#include <cstdlib>
#include <vector>
#include "platform/audio.h"
#include "platform/audio_state.h"

namespace {

constexpr int FullTone = 6000;
constexpr int Ramp = AudioRate * 15 / 10000;

std::vector<int16_t> MixLeft(int frames) {
    std::vector<int16_t> stereo(size_t(frames) * 2, 0), left;
    MixFrames(stereo.data(), frames);
    for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

int Largest(const std::vector<int16_t>& v, size_t from, size_t to) {
    int m = 0;
    for (size_t i = from; i < to && i < v.size(); i++) m = std::max(m, std::abs(int(v[i])));
    return m;
}

TEST(SoundLevels, ABeepRisesAndFallsWithoutAClick) {
    const struct {
        const char* what;
        uint32_t frames;
        int ramp;  // the frames of its rise and of its fall
    } cases[] = {
        {"a note of 100 ms", AudioRate / 10, Ramp},
        {"a note of half a millisecond: it rises and falls over half its length each", AudioRate / 2000,
         AudioRate / 4000},
    };
    for (const auto& c : cases) {
        MixerReset();
        for (int k = 0; k < VolumeKinds; k++) SetSoundVolume(k, 100);
        MixerStartTone(440, c.frames);
        std::vector<int16_t> left = MixLeft(int(c.frames) + 10);
        EXPECT_LE(std::abs(int(left[0])), FullTone / c.ramp + 1) << c.what;
        EXPECT_LE(std::abs(int(left[c.frames - 1])), FullTone / c.ramp + 1) << c.what;
        EXPECT_EQ(left[c.frames], 0) << c.what;
        int biggestStep = 0;  // between neighbours of the same sign: no edge jumps to full level
        for (size_t i = 1; i < c.frames; i++)
            if ((left[i] > 0) == (left[i - 1] > 0)) biggestStep = std::max(biggestStep, std::abs(left[i] - left[i - 1]));
        EXPECT_LE(biggestStep, 2 * FullTone / c.ramp + 1) << c.what;
        EXPECT_EQ(Largest(left, size_t(c.ramp) - 1, c.frames - size_t(c.ramp) + 1), FullTone) << c.what;
    }
}

// A source that adds a steady level to every frame, standing in for the synthesiser.
bool SteadyMidi(int16_t* out, int frames) {
    for (int i = 0; i < 2 * frames; i++) out[i] = int16_t(out[i] + 8000);
    return true;
}

TEST(SoundLevels, EachKindPlaysAtItsVolume) {
    static const int16_t wave[] = {10000, 10000, -10000, -10000, 10000, 10000, -10000, -10000};
    const struct {
        int kind, volume;
        int level;  // the level heard, at full volume of the other kinds
    } cases[] = {
        {VolumeWave, 100, 10000}, {VolumeWave, 50, 5000}, {VolumeWave, 0, 0},
        {VolumeMidi, 100, 8000},  {VolumeMidi, 25, 2000}, {VolumeMidi, 0, 0},
        {VolumeBeep, 50, 3000},   {VolumeBeep, 0, 0},
    };
    for (const auto& c : cases) {
        MixerReset();
        for (int k = 0; k < VolumeKinds; k++) SetSoundVolume(k, 100);
        SetSoundVolume(c.kind, c.volume);
        if (c.kind == VolumeWave) MixerStartWave(wave, 4);
        if (c.kind == VolumeMidi) MixerSetMidi(SteadyMidi);
        if (c.kind == VolumeBeep) MixerStartTone(440, AudioRate / 10);
        std::vector<int16_t> left = MixLeft(c.kind == VolumeBeep ? AudioRate / 10 : 4);
        EXPECT_EQ(Largest(left, 0, left.size()), c.level) << "kind " << c.kind << " at " << c.volume;
    }
    SetSoundVolume(VolumeWave, 120);
    EXPECT_EQ(SoundVolume(VolumeWave), 100);
    SetSoundVolume(VolumeWave, -5);
    EXPECT_EQ(SoundVolume(VolumeWave), 0);
    for (int k = 0; k < VolumeKinds; k++) SetSoundVolume(k, 100);
    MixerReset();
}

}  // namespace
