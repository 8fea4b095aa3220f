// Tones asked for while one still sounds (a device that starts late) follow it in turn.
#include <gtest/gtest.h>
#include <vector>
#include "platform/audio.h"
#include "platform/audio_state.h"
#include "recorded_sound.h"

TEST(ToneQueue, TonesAskedForTogetherSoundOneAfterAnother) {
    MixerReset();
    const int hz[] = {440, 880, 220, 660};
    for (int f : hz) MixerStartTone(f, AudioRate / 10);
    std::vector<int16_t> stereo(size_t(AudioRate) * 2, 0), left;
    MixFrames(stereo.data(), AudioRate / 2);
    for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    std::vector<HeardTone> tones = HeardTones(left, AudioRate);
    ASSERT_EQ(tones.size(), 4u);
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(tones[i].hz, hz[i], 3) << "tone " << i;
        EXPECT_NEAR(tones[i].ms, 100, 2) << "tone " << i;
    }
    EXPECT_FALSE(MixerBusy());
}
