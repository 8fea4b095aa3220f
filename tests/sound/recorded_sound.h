// What the audio stream played, recorded on the headless screen and read back from the WAV
// file: the left channel, and the tones found in it.
#pragma once
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>

struct HeardTone {
    int hz = 0;
    int ms = 0;
};

// A headless screen whose stream is recorded from the start of the test.
class RecordedSound : public testing::Test {
protected:
    std::string wavPath;
    void SetUp() override;
    void TearDown() override;
    // Ends the recording and returns its left channel.
    std::vector<int16_t> Recorded();
};

// The 16-bit stereo samples of a WAV file written by the recorder (left channel), with its rate.
std::vector<int16_t> ReadRecording(const std::string& path, int* rate = nullptr);
// Splits a recording into square-wave tones: a run of sound whose half periods keep their
// length is one tone; silence ends one.
std::vector<HeardTone> HeardTones(const std::vector<int16_t>& left, int rate);
// Frames that are not silent.
int SoundingFrames(const std::vector<int16_t>& left);
