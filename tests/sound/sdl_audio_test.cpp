// The audio stream on the OS: SDL's disk audio driver stands in for a sound card, and a driver
// that does not exist for a machine without one.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window.h"
#include "wave_bytes.h"

namespace {

constexpr unsigned MsgPlayed = MsgUser + 7;
static int Played = 0;

static LResult ListenerProc(Window* w, unsigned msg, WParam wp, LParam lp) {
    if (msg == MsgPlayed) Played++;
    return DefaultWindowProc(w, msg, wp, lp);
}

class SdlAudio : public testing::Test {
protected:
    std::string raw = "/tmp/hanafuda-disk-audio-" + std::to_string(getpid()) + ".raw";
    void Open(const char* driver) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
        WindowClass wc;
        wc.name = "SoundListener";
        wc.proc = ListenerProc;
        RegisterWindowClass(wc);
        ScreenOptions o;
        o.width = 320;
        o.height = 240;
        ASSERT_TRUE(OpenScreen(o));
        ASSERT_FALSE(ScreenIsHeadless());
        Played = 0;
    }
    void TearDown() override {
        CloseScreen();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::remove(raw.c_str());
    }
};

static WaveFormat Pcm16Mono() {
    WaveFormat f;
    f.tag = 1;
    f.channels = 1;
    f.rate = 22050;
    f.blockAlign = 2;
    f.bitsPerSample = 16;
    f.bytesPerSecond = 44100;
    return f;
}

TEST_F(SdlAudio, TonesAndWavesReachTheDeviceAndTheWaveEndWakesTheProgram) {
    Open("disk");
    uint32_t start = TickCount();
    PlayTone(440, 100);
    EXPECT_GE(TickCount() - start, 100u);
    Window* w = CreateWin("SoundListener", "", StylePopup, 0, 0, 10, 10, nullptr, 0);
    ASSERT_TRUE(w);
    Bytes samples = Samples(1, 16, 22050 / 5);
    WaveBuffer b;
    b.data = samples.data();
    b.length = uint32_t(samples.size());
    WaveOutput* out = OpenWaveOutput(Pcm16Mono(), w, MsgPlayed);
    ASSERT_TRUE(out);
    ASSERT_TRUE(PrepareWaveBuffer(out, &b));
    ASSERT_TRUE(WriteWaveBuffer(out, &b));
    start = TickCount();
    // The wait blocks in the OS until the device's thread says the buffer has played.
    while (Played == 0 && TickCount() - start < 3000) {
        WaitMsg();
        Msg m;
        while (PeekMsg(&m, true)) DispatchMsg(m);
    }
    EXPECT_EQ(Played, 1);
    EXPECT_GE(TickCount() - start, 150u);
    UnprepareWaveBuffer(out, &b);
    CloseWaveOutput(out);
    CloseScreen();  // the file is complete once the device is closed
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(ReadWholeFile(raw.c_str(), &bytes));
    int loud = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) loud += std::abs(int16_t(bytes[i] | bytes[i + 1] << 8)) > 3000;
    EXPECT_GT(loud, AudioRate / 5);  // the tone and the wave, both channels
    OpenScreen(ScreenOptions{});     // for TearDown
}

TEST_F(SdlAudio, WithoutASoundCardTonesKeepTheirTimeAndNothingElsePlays) {
    Open("no-such-driver");
    uint32_t start = TickCount();
    PlayTone(440, 60);
    EXPECT_GE(TickCount() - start, 60u);
    EXPECT_FALSE(WaveFormatPlayable(Pcm16Mono()));
    int id = 0;
    // clang-format off
    const unsigned char mid[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0};
    // clang-format on
    EXPECT_EQ(OpenMidiSequence(mid, sizeof mid, &id), MidiNoDevice);
}

}  // namespace
