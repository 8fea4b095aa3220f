// The beep melody language and the tones it sounds in the audio stream.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "state/settings.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "recorded_sound.h"
#include "sound/beep_melody.h"

// Checks the melody language in two stages: the text is first parsed into pitch and length pairs,
// then played and recovered from the recorded audio stream. The parser tests compare exact numbers
// and need no screen. The playback tests go through one melody slot, time the blocking call by the
// tick count and find the tones again from the recording, so pitches there get a small tolerance.
static std::vector<MelodyNote> Notes(const char* text) {
    MelodyNote notes[256];
    int n = ParseMelody(text, notes, 256);
    return std::vector<MelodyNote>(notes, notes + n);
}

struct MelodyCase {
    const char* name;
    const char* text;
    std::vector<std::pair<int, int>> notes;  // hz, ms
};

// Expected lengths are whole milliseconds with the fraction dropped: at T110 a quarter is 60000 /
// 110 = 545, so a 16th is 136, a 12th is 545 * 4 / 12 = 181 and an eighth 272.
TEST(MelodyLanguage, ReadsNotesAsTheLanguageGivesThem) {
    // clang-format off
    const MelodyCase cases[] = {
        {"tempo 120, a 64th", "T120C64", {{262, 31}}},
        {"tempo 110: 545 ms a quarter", "T110L16GAGEG12>C8", {{392, 136}, {440, 136}, {392, 136}, {330, 136}, {392, 181}, {523, 272}}},
        {"octave shift stops at one octave down", "C<<<C", {{262, 500}, {131, 500}}},
        {"shifts past an octave are lost", "<<<>C>>>><C", {{262, 500}, {262, 500}}},
        {"index stops at 35", "B+>>B+", {{523, 500}, {988, 500}}},
        {"lower case", "t110l16gageg12>c8", {{392, 136}, {440, 136}, {392, 136}, {330, 136}, {392, 181}, {523, 272}}},
        {"no tempo: 500 ms a quarter", "C", {{262, 500}}},
        {"dotted quarter and eighth", "C4.C8.", {{262, 750}, {262, 375}}},
        {"sharp then flat: the flat wins", "C#-C+C-", {{247, 500}, {277, 500}, {247, 500}}},
        {"length after the accidental is no length", "L8C+8", {{277, 250}}},
        {"T0 and L0 fall back", "T60L2T0L0C", {{262, 500}}},
        {"tempo above 60000: notes of no length", "T60001C", {{262, 0}}},
        {"O, R, spaces and double bytes are skipped", "O5 R\x82\xa0" "D", {{294, 500}}},
        {"lowest index clamps at 0", "<C-", {{131, 500}}},
        {"empty melody", "", {}},
        {"a digit run beyond 23 digits is passed over whole", "C000000000000000000000008+", {{277, 500}}},
        {"a huge length gives no length", "C99999999999", {{262, 0}}},
    };
    // clang-format on
    for (const MelodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MelodyNote> got = Notes(c.text);
        // A fatal check, since the loop below indexes both lists by the same i; a wrong count ends
        // the whole test, and later cases do not run.
        ASSERT_EQ(got.size(), c.notes.size());
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].hz, c.notes[i].first) << "note " << i;
            EXPECT_EQ(got[i].ms, c.notes[i].second) << "note " << i;
        }
    }
}

TEST(MelodyLanguage, StopsAtTheCapacity) {
    // Seven notes meet three slots: C, D and E are kept, so the last slot holds E at 330 Hz.
    MelodyNote notes[3];
    EXPECT_EQ(ParseMelody("CDEFGAB", notes, 3), 3);
    EXPECT_EQ(notes[2].hz, 330);
    EXPECT_EQ(ParseMelody(nullptr, notes, 3), 0);
}

class BeepMelody : public RecordedSound {
protected:
    // Call it once in a test: Recorded() stops the recording that SetUp() started.
    std::vector<HeardTone> Play(const char* text, uint32_t* took = nullptr) {
        std::snprintf(Melodies[7], MelodySize, "%s", text);
        uint32_t start = TickCount();
        PlayBeepMelody(7);
        // Taken before the sleep below, so those 20 ms do not count as playing time.
        if (took) *took = TickCount() - start;
        SleepMs(20);  // the end of the last tone reaches the recording
        return HeardTones(Recorded(), AudioRate);
    }
};

TEST_F(BeepMelody, OneShortNoteIs31MsOf262Hz) {
    uint32_t took = 0;
    std::vector<HeardTone> tones = Play("T120C64", &took);
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_NEAR(tones[0].hz, 262, 1);
    EXPECT_NEAR(tones[0].ms, 31, 1);
    EXPECT_EQ(took, 31u);  // it returns when the tone has ended
}

TEST_F(BeepMelody, TheWorkedExampleSoundsItsNotesInTurn) {
    uint32_t took = 0;
    std::vector<HeardTone> tones = Play("T110L16GAGEG12>C8", &took);
    // Neighbouring notes differ in pitch, which lets HeardTones() part them without silence
    // between; two equal notes in a row could merge into one tone.
    const HeardTone expected[] = {{392, 136}, {440, 136}, {392, 136}, {330, 136}, {392, 181}, {523, 272}};
    ASSERT_EQ(tones.size(), 6u);
    for (int i = 0; i < 6; i++) {
        EXPECT_NEAR(tones[i].hz, expected[i].hz, 2) << "note " << i;
        EXPECT_NEAR(tones[i].ms, expected[i].ms, 2) << "note " << i;
    }
    EXPECT_EQ(took, 4 * 136u + 181 + 272);
}

TEST_F(BeepMelody, LowerCaseSoundsTheSame) {
    // The shifts move from the middle octave up one for D, then down two for E: 330 / 2 = 165 Hz.
    std::vector<HeardTone> lower = Play("t120l8c>d<<e");
    ASSERT_EQ(lower.size(), 3u);
    EXPECT_NEAR(lower[0].hz, 262, 1);
    EXPECT_NEAR(lower[1].hz, 587, 2);
    EXPECT_NEAR(lower[2].hz, 165, 1);
}

TEST_F(BeepMelody, AnEmptyMelodyReturnsAtOnce) {
    // Starts at a value other than 0, so the check below proves that Play() wrote it.
    uint32_t took = 99;
    EXPECT_TRUE(Play("", &took).empty());
    EXPECT_EQ(took, 0u);
}
