// MIDI pieces in wave and MIDI mode: a missing piece falls back to the event's beep melody
// after its warning, and a new piece stops the one still playing.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include "state/app_state.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/system.h"
#include "recorded_sound.h"
#include "soundfont_there.h"
#include "sound/sound_event.h"
#include "tests/app/headless_game.h"
#include "wave_bytes.h"

namespace {

class MidiPlayback : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        WriteSettings("SOUND=1\nWAV=1\n");
    }
    // A piece that is missing, whose chunks do not lie within the file, or that the
    // synthesiser cannot read, is not played: its warning comes first, then the event's beep
    // melody.
    void WarnsThenPlaysTheBeepMelody(const char* warning) {
        static uint32_t start;
        Then([] {
            start = TickCount();
            PlaySoundEvent(SoundHumanCombination);
        });
        Then([warning] {
            Window* box = ActiveDialog();
            ASSERT_TRUE(box);
            EXPECT_STREQ(WinText(box), "ＭＩＤＩ音警告");
            EXPECT_TRUE(DialogButton(warning));
            EXPECT_EQ(TickCount(), start);  // the warning comes first
            start = TickCount();
            PressKey(KeyEnter);
        });
        Then([] {
            EXPECT_EQ(TickCount() - start, 4 * 136u + 181 + 272);  // melody 1, "T110L16GAGEG12>C8"
            EXPECT_TRUE(WaveEnabled);                              // MIDI warnings leave waves alone
        });
        Run("/T");
    }
};

// A one-track MIDI file at 96 ticks a quarter (120 a minute): the events after the header.
static Bytes MidiFile(const Bytes& events) {
    Bytes f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    uint32_t n = uint32_t(events.size());
    for (int shift = 24; shift >= 0; shift -= 8) f.push_back(uint8_t(n >> shift));
    f.insert(f.end(), events.begin(), events.end());
    return f;
}
// Middle C held for ten seconds, on the piano a channel has when the piece chooses none; or
// ten seconds of nothing.
static const Bytes HeldNote = MidiFile({0, 0x90, 60, 100, 0x8F, 0, 0x80, 60, 0, 0, 0xFF, 0x2F, 0});
static const Bytes Nothing = MidiFile({0x8F, 0, 0xFF, 0x2F, 0});

static double Loudness(const std::vector<int16_t>& left, int fromMs, int toMs) {
    double sum = 0;
    size_t a = size_t(fromMs) * AudioRate / 1000, b = std::min(left.size(), size_t(toMs) * AudioRate / 1000);
    for (size_t i = a; i < b; i++) sum += double(left[i]) * left[i];
    return b > a ? std::sqrt(sum / double(b - a)) : 0;
}

TEST_F(MidiPlayback, AMissingPieceWarnsAndPlaysTheBeepMelody) {
    WarnsThenPlaysTheBeepMelody("ＭＩＤＩファイルをオープン出来ません");
}

TEST_F(MidiPlayback, APieceWithItsTrackCutWarnsAndPlaysTheBeepMelody) {
    WriteBytes(dir + "/HANA1.MID", Bytes(HeldNote.begin(), HeldNote.end() - 1));
    WarnsThenPlaysTheBeepMelody("ＭＩＤＩファイルではありません");
}

// A system-exclusive continuation passes the game's look at the file, but the synthesiser's
// player cannot read it: the piece would play nothing.
TEST_F(MidiPlayback, APieceTheSynthesiserCannotReadWarnsAndPlaysTheBeepMelody) {
    if (!SoundfontThere()) GTEST_SKIP() << "no soundfont";
    WriteBytes(dir + "/HANA1.MID", MidiFile({0, 0xF7, 1, 0x7E, 0, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0, 0xFF, 0x2F, 0}));
    WarnsThenPlaysTheBeepMelody("ＭＩＤＩファイルを演奏できません\nUnrecognized MIDI event");
}

// A soundfont the synthesiser cannot load: its own line about it is part of the warning under
// /T, and without /T nothing of it reaches standard error.
TEST_F(MidiPlayback, TheSynthesisersOwnLinesGoToTheWarningOrNowhere) {
    WriteBytes(dir + "/HANA1.MID", HeldNote);
    WriteBytes(dir + "/broken.sf2", Bytes(4000, 'x'));
    const char* kept = std::getenv("HANAFUDA_SOUNDFONT");
    std::string before = kept ? kept : "";
    setenv("HANAFUDA_SOUNDFONT", (dir + "/broken.sf2").c_str(), 1);
    static std::string warning;
    warning.clear();
    Then([] { PlaySoundEvent(SoundHumanCombination); });
    Then([] {
        Window* box = ActiveDialog();
        ASSERT_TRUE(box);
        Window* children[16];
        int n = ListChildren(box, children, 16);
        for (int i = 0; i < n; i++)
            if (std::string(WinText(children[i])).rfind("音色ファイル", 0) == 0) warning = WinText(children[i]);
        PressKey(KeyEnter);
    });
    Run("/T");
    EXPECT_EQ(warning.rfind("音色ファイル（サウンドフォント）を読み込めません\n", 0), 0u) << warning;
    EXPECT_GT(warning.size(), std::string("音色ファイル（サウンドフォント）を読み込めません\n").size()) << warning;

    TearDown();
    SetUp();
    WriteBytes(dir + "/HANA1.MID", HeldNote);
    WriteBytes(dir + "/broken.sf2", Bytes(4000, 'x'));
    setenv("HANAFUDA_SOUNDFONT", (dir + "/broken.sf2").c_str(), 1);
    Then([] {
        PlaySoundEvent(SoundHumanCombination);
        EXPECT_EQ(ActiveDialog(), nullptr);
    });
    testing::internal::CaptureStderr();
    Run();
    std::string said = testing::internal::GetCapturedStderr();
    if (kept) setenv("HANAFUDA_SOUNDFONT", before.c_str(), 1);
    else unsetenv("HANAFUDA_SOUNDFONT");
    EXPECT_EQ(said, "");
}

// Each piece starts from a synthesiser as it was before any piece: the second one sounds the
// same after a piece that switched its channel to mono mode as it does alone.
TEST_F(MidiPlayback, APieceSoundsTheSameWhateverPlayedBefore) {
    if (!SoundfontThere()) GTEST_SKIP() << "no soundfont";
    // Mono mode on channel 1 and a note; then two notes that overlap on that channel.
    const Bytes mono = MidiFile({0, 0xB0, 0x7E, 0, 0, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0, 0xFF, 0x2F, 0});
    const Bytes chord =
        MidiFile({0, 0x90, 64, 100, 0x30, 0x90, 67, 100, 0x60, 0x80, 64, 0, 0, 0x80, 67, 0, 0, 0xFF, 0x2F, 0});
    std::vector<int16_t> heard[2];
    for (int after = 0; after < 2; after++) {
        SCOPED_TRACE(after ? "after another piece" : "alone");
        if (after) {
            TearDown();
            SetUp();
        }
        WriteBytes(dir + "/HANA1.MID", mono);
        WriteBytes(dir + "/HANA2.MID", chord);
        std::string path = dir + "/heard.wav";
        static bool first;
        first = after;
        Then([path] {
            if (first) {
                PlaySoundEvent(SoundHumanCombination);
                RunFor(700);
            }
            ASSERT_TRUE(StartAudioRecording(path.c_str()));
            PlaySoundEvent(SoundComputerCombination);
            RunFor(2000);
            StopAudioRecording();
            EXPECT_EQ(ActiveDialog(), nullptr);
        });
        Run("/T");
        heard[after] = ReadRecording(path);
    }
    ASSERT_GT(Loudness(heard[0], 400, 900), 100.0);
    EXPECT_TRUE(heard[0] == heard[1]);
}

TEST_F(MidiPlayback, ANewPieceStopsTheOneStillPlaying) {
    if (!SoundfontThere()) GTEST_SKIP() << "no soundfont";
    WriteBytes(dir + "/HANA1.MID", HeldNote);
    WriteBytes(dir + "/HANA2.MID", Nothing);
    std::string path = dir + "/heard.wav";
    Then([path] {
        ASSERT_TRUE(StartAudioRecording(path.c_str()));
        PlaySoundEvent(SoundHumanCombination);
        RunFor(1000);
        PlaySoundEvent(SoundComputerCombination);
        RunFor(1500);
        StopAudioRecording();
        EXPECT_EQ(ActiveDialog(), nullptr);
    });
    Run("/T");
    std::vector<int16_t> left = ReadRecording(path);
    double playing = Loudness(left, 200, 1000), stopped = Loudness(left, 2000, 2500);
    EXPECT_GT(playing, 100.0) << stopped;
    EXPECT_LT(stopped, playing / 50);
}

}  // namespace
