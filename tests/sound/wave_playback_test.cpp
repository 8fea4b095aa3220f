// Wave files in wave and MIDI mode: each step of reading and starting a file, its warning
// under /T, the end of wave output after the first warning, and sounds held back behind a
// playing wave.
#include <gtest/gtest.h>
#include "state/app_state.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "sound/sound_event.h"
#include "sound/wave_file.h"
#include "tests/app/headless_game.h"
#include "wave_bytes.h"

namespace {

// Starts each test in wave mode, where sound event files are named HANA0.WAV, HANA1.WAV and so on
// in the test's folder. Files are written before Run, and the queued steps then play them.
class WavePlayback : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        WriteSettings("SOUND=1\nWAV=1\n");
    }
    void Wave(int number, const Bytes& bytes) { WriteBytes(dir + "/HANA" + std::to_string(number) + ".WAV", bytes); }
    // The warning box on the screen: its caption and text, answered with OK.
    static void ExpectWarning(const char* text) {
        Window* box = ActiveDialog();
        // A failed ASSERT leaves only this helper, which keeps the lines below from using a null
        // box; the step that called it goes on.
        ASSERT_TRUE(box) << "no warning for " << text;
        // A box without a template name is a plain message box, not one of the game's own dialogs.
        EXPECT_EQ(DialogTemplateName(box), nullptr);
        EXPECT_STREQ(WinText(box), "ＷＡＶＥ出力警告");
        EXPECT_TRUE(DialogButton(text)) << "the warning is not " << text;
        // The box has to be closed here, as the next step expects no active dialog.
        PressKey(KeyEnter);
    }
};

struct WaveCase {
    const char* name;
    Bytes file;           // empty: no file
    const char* warning;  // null: the wave plays
};

// One row for each way a file can play or fail. Chunks are searched forwards only, so data placed
// before fmt counts as no data chunk. The truncated rows declare more bytes than they hold, such
// as 100000 against 64. The 7-byte list chunk also checks that the pad byte of an odd size is
// skipped.
static std::vector<WaveCase> Cases() {
    // 2205 frames at 22050 Hz last 100 ms. Rows with another format can share these samples
    // because they are refused for their format before the samples matter.
    const Bytes data = Chunk("data", Samples(1, 16, 2205));
    // clang-format off
    return {
        {"PCM 8-bit mono", Riff("WAVE", {FormatChunk(1, 1, 11025, 8), Chunk("data", Samples(1, 8, 1102))}), nullptr},
        {"PCM 16-bit mono", Riff("WAVE", {FormatChunk(1, 1, 22050, 16), data}), nullptr},
        {"PCM 8-bit stereo", Riff("WAVE", {FormatChunk(1, 2, 44100, 8), Chunk("data", Samples(2, 8, 4410))}), nullptr},
        {"PCM 16-bit stereo, a list chunk first", Riff("WAVE", {Chunk("LIST", Bytes(7, 'x')), FormatChunk(1, 2, 48000, 16), Chunk("data", Samples(2, 16, 4800))}), nullptr},
        {"ADPCM", Riff("WAVE", {FormatChunk(2, 1, 22050, 4), data}), "ＰＣＭファイルではありません"},
        {"IEEE float", Riff("WAVE", {FormatChunk(3, 1, 22050, 32), data}), "ＰＣＭファイルではありません"},
        {"mu-law", Riff("WAVE", {FormatChunk(7, 1, 8000, 8), data}), "ＰＣＭファイルではありません"},
        {"format tag 0", Riff("WAVE", {FormatChunk(0, 1, 22050, 16), data}), "ＰＣＭファイルではありません"},
        {"a format chunk of one byte", Riff("WAVE", {Chunk("fmt ", Bytes{1}), data}), "ＰＣＭファイルではありません"},
        {"24-bit PCM", Riff("WAVE", {FormatChunk(1, 1, 22050, 24), data}), "デバイスが演奏できません"},
        {"data before fmt", Riff("WAVE", {data, FormatChunk(1, 1, 22050, 16)}), "データチャンクがありません"},
        {"empty data chunk", Riff("WAVE", {FormatChunk(1, 1, 22050, 16), Chunk("data", Bytes())}), "データチャンクにデータがありません"},
        {"no fmt chunk", Riff("WAVE", {data}), "ＷＡＶファイルが不正です"},
        {"a RIFF that is no WAVE", Riff("AVI ", {FormatChunk(1, 1, 22050, 16), data}), "ＷＡＶファイルではありません"},
        {"not RIFF at all", Bytes(100, 'z'), "ＷＡＶファイルではありません"},
        {"truncated format chunk", Riff("WAVE", {Chunk("fmt ", 16, Bytes(6, 1))}), "フォーマットチャンクが読めません"},
        {"truncated data chunk", Riff("WAVE", {FormatChunk(1, 1, 22050, 16), Chunk("data", 100000, Bytes(64, 1))}), "データチャンクが読めません"},
        {"missing file", Bytes(), "ファイルがオープン出来ません"},
    };
    // clang-format on
}

TEST_F(WavePlayback, EachStepGivesItsWarningAndTheFirstEndsWaveOutput) {
    for (const WaveCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A warning ends wave output for the rest of a game, so each case needs a new one. The
        // missing-file case also relies on the HANA0.WAV of the case before it being gone.
        TearDown();
        SetUp();
        if (!c.file.empty()) Wave(0, c.file);
        Wave(1, PcmWave(100));
        const char* warning = c.warning;
        Then([] {
            EXPECT_TRUE(WaveEnabled);
            PlaySoundEvent(SoundHumanPlays);  // HANA0.WAV
            // The warning is not yet up when the event returns; it is looked for in the next step.
            EXPECT_EQ(ActiveDialog(), nullptr);
        });
        // Queued only for the failing files, since a wave that plays brings no box to answer.
        if (warning) Then([warning] { ExpectWarning(warning); });
        Then([warning] {
            EXPECT_EQ(WavePlaying, warning == nullptr);
            EXPECT_EQ(WaveEnabled, warning == nullptr);
            // The playable files last about 100 ms, so one second is ample for the wave to end by
            // itself.
            RunFor(1000);  // the wave, if any, plays to its end
            EXPECT_FALSE(WavePlaying);
            PlaySoundEvent(SoundOpponentChosen);  // HANA1.WAV, a good file
            // HANA1.WAV is good in every case, so silence here can only come from the earlier
            // warning, which must not be followed by a second one.
            EXPECT_EQ(WavePlaying, warning == nullptr) << "no wave after the first warning";
            EXPECT_EQ(ActiveDialog(), nullptr);
        });
        Run("/T");
    }
}

// The same missing file as above, but run without /T: no box appears, WaveEnabled stays set and
// the next event still plays its wave.
TEST_F(WavePlayback, WithoutTheSwitchProblemsAreSilentAndWavesGoOn) {
    Wave(1, PcmWave(100));
    Then([] {
        PlaySoundEvent(SoundHumanPlays);  // HANA0.WAV is missing
        EXPECT_EQ(ActiveDialog(), nullptr);
        EXPECT_FALSE(WavePlaying);
        EXPECT_TRUE(WaveEnabled);
        PlaySoundEvent(SoundOpponentChosen);
        EXPECT_TRUE(WavePlaying);
    });
    Run();
}

TEST_F(WavePlayback, AnEventWhileAWavePlaysStartsAfterIt) {
    Wave(0, PcmWave(300));
    Wave(2, PcmWave(50));
    Then([] {
        uint32_t start = TickCount();
        PlaySoundEvent(SoundHumanPlays);
        EXPECT_TRUE(WavePlaying);
        EXPECT_EQ(TickCount() - start, 0u);  // playback goes on in the background
        // This call returns only when the first wave has ended: the clock goes from 0 to 300 ms,
        // with 10 ms allowed for the change-over.
        PlaySoundEvent(SoundDice);
        EXPECT_GE(TickCount() - start, 300u);
        EXPECT_LE(TickCount() - start, 310u);
        EXPECT_TRUE(WavePlaying);  // the second wave
    });
    Run();
}

TEST_F(WavePlayback, TheWavesSound) {
    // 11025 / 5 = 2205 frames at 11025 Hz make 200 ms of 8-bit stereo, which the mixer must bring
    // to its own rate and sample size.
    Wave(0, Riff("WAVE", {FormatChunk(1, 2, 11025, 8), Chunk("data", Samples(2, 8, 11025 / 5))}));
    std::string path = dir + "/heard.wav";
    Then([path] {
        ASSERT_TRUE(StartAudioRecording(path.c_str()));
        PlaySoundEvent(SoundHumanPlays);
        // Twice the length of the wave, so the recording holds all of it and then silence, which
        // the count below leaves out.
        RunFor(400);
        StopAudioRecording();
    });
    Run();
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(ReadWholeFile(path.c_str(), &bytes));
    int loud = 0;
    // Skips the 44-byte header and joins two bytes, low one first, into each 16-bit sample. Left
    // and right are both counted, hence the halving below; the tolerance of AudioRate / 50 is 20
    // ms.
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) loud += std::abs(int16_t(bytes[i] | bytes[i + 1] << 8)) > 8000;
    EXPECT_NEAR(loud / 2, AudioRate / 5, AudioRate / 50);  // 200 ms of both channels
}

TEST(WaveFile, TheFileStepsFindTheFormatAndTheSamples) {
    // The 3-byte fact chunk is followed by a pad byte; a parser that ignored it would look for the
    // fmt chunk one byte too early.
    Bytes file =
        Riff("WAVE", {Chunk("fact", Bytes(3, 0)), FormatChunk(1, 2, 22050, 16), Chunk("data", Samples(2, 16, 10))});
    WaveParse p = ParseWaveBytes(file.data(), file.size());
    EXPECT_EQ(p.failed, WaveStepsOk);
    EXPECT_EQ(p.format.channels, 2);
    EXPECT_EQ(p.format.rate, 22050u);
    EXPECT_EQ(p.format.bitsPerSample, 16);
    // 10 frames of 2 channels at 2 bytes each. The data chunk comes last and has an even size, so
    // its samples are the final 40 bytes of the file.
    EXPECT_EQ(p.dataSize, 40u);
    EXPECT_EQ(p.dataOffset, file.size() - 40);
    EXPECT_EQ(ParseWaveBytes(nullptr, 0).failed, WaveFindRiff);
    // The fmt chunk declares 65536 bytes but holds 16. Its size is refused first, so the result is
    // WaveFormatMemory and not a failed read.
    Bytes huge = Riff("WAVE", {Chunk("fmt ", 0x10000, Bytes(16, 1))});
    EXPECT_EQ(ParseWaveBytes(huge.data(), huge.size()).failed, WaveFormatMemory);
}

}  // namespace
