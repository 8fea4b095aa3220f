// The look at a MIDI file before the synthesiser gets it: every well-made file passes (the
// game's own pieces are checked with the program's files); a file whose header or chunks are
// broken or cut does not.
#include <gtest/gtest.h>
#include <cstdlib>
#include <vector>
#include "platform/audio.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "sound/midi_file.h"
#include "soundfont_there.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Chunk(const char* type, const Bytes& body, long long claimed = -1) {
    Bytes c(type, type + 4);
    uint32_t n = uint32_t(claimed >= 0 ? claimed : (long long)body.size());
    for (int shift = 24; shift >= 0; shift -= 8) c.push_back(uint8_t(n >> shift));
    c.insert(c.end(), body.begin(), body.end());
    return c;
}
Bytes Header(int format, int tracks, int division) {
    return Chunk("MThd",
                 {uint8_t(format >> 8), uint8_t(format), uint8_t(tracks >> 8), uint8_t(tracks), uint8_t(division >> 8),
                  uint8_t(division)});
}
const Bytes EndOfTrack = {0, 0xFF, 0x2F, 0};
Bytes Track() { return Chunk("MTrk", EndOfTrack); }
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
Bytes Cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

struct MidiCase {
    const char* name;
    Bytes file;
    bool standard;
};

// A track of the given events, closed by its end of track.
Bytes TrackOf(const Bytes& events) { return Chunk("MTrk", Join({events, EndOfTrack})); }
Bytes OneTrack(const Bytes& events) { return Join({Header(0, 1, 96), TrackOf(events)}); }

TEST(MidiFile, TakesWellMadeFilesOnly) {
    const Bytes one = Join({Header(0, 1, 96), Track()});
    // clang-format off
    const MidiCase cases[] = {
        {"one track", one, true},
        {"two tracks of format 1", Join({Header(1, 2, 480), Track(), Track()}), true},
        {"format 2", Join({Header(2, 1, 96), Track()}), true},
        {"another chunk between the tracks", Join({Header(1, 2, 96), Track(), Chunk("XFIH", {1, 2, 3}), Track()}), true},
        {"bytes after the last track", Join({one, {1, 2, 3}}), true},
        {"a note, then running status", OneTrack({0, 0x90, 60, 100, 0x60, 60, 0}), true},
        {"program, tempo, a system-exclusive message", OneTrack({0, 0xC0, 5, 0, 0xFF, 0x51, 3, 7, 0xA1, 0x20, 0, 0xF0, 2, 0x7E, 0xF7}), true},
        {"channel pressure of one data byte, then running status", OneTrack({0, 0xD3, 0x40, 0, 0x41, 0, 0x93, 60, 100}), true},
        {"channel pressure with a second data byte", OneTrack({0, 0xD0, 0x40, 0x40}), false},
        {"a delta time of four bytes", OneTrack({0xFF, 0xFF, 0xFF, 0x7F, 0x80, 60, 0}), true},
        {"nothing", {}, false},
        {"a RIFF file", Join({Chunk("RIFF", {'R', 'M', 'I', 'D'})}), false},
        {"the header cut", Cut(one, 12), false},
        {"a header of 5 bytes", Join({Chunk("MThd", {0, 0, 0, 1, 0}), Track()}), false},
        {"a header of 8 bytes", Join({Chunk("MThd", {0, 0, 0, 1, 0, 96, 7, 7}), Track()}), false},
        {"a header longer than the file", Join({Chunk("MThd", {0, 0, 0, 1, 0, 96}, 0xFFFFFFF0), Track()}), false},
        {"format 3", Join({Header(3, 1, 96), Track()}), false},
        {"no tracks", Header(1, 0, 96), false},
        {"format 0 with two tracks", Join({Header(0, 2, 96), Track(), Track()}), false},
        {"division 0", Join({Header(0, 1, 0), Track()}), false},
        {"a division in frames", Join({Header(0, 1, 0xE728), Track()}), false},
        {"no track chunk", Header(0, 1, 96), false},
        {"a track short of the header's count", Join({Header(1, 3, 96), Track(), Track()}), false},
        {"a track cut", Cut(one, one.size() - 1), false},
        {"a track longer than the file", Join({Header(0, 1, 96), Chunk("MTrk", EndOfTrack, 0xFFFFFFFF)}), false},
        {"a chunk header cut", Join({Header(1, 2, 96), Track(), {'M', 'T', 'r', 'k', 0, 0}}), false},
        {"only another chunk", Join({Header(0, 1, 96), Chunk("MTrX", EndOfTrack)}), false},
        {"another chunk with an 8-bit name", Join({Header(0, 1, 96), Chunk("MT\xF2k", {}), Track()}), false},
        {"larger than a piece may be", Join({Header(0, 1, 96), Chunk("MTrk", Bytes(MidiMaxBytes))}), false},
        {"no end of track", Join({Header(0, 1, 96), Chunk("MTrk", {0, 0x90, 60, 100})}), false},
        {"bytes after the end of track", Join({Header(0, 1, 96), Chunk("MTrk", Join({EndOfTrack, {0}}))}), false},
        {"a key of 255 in a note-off", OneTrack({1, 0x80, 0xFF, 0xFF}), false},
        {"a velocity of 128", OneTrack({0, 0x90, 60, 0x80}), false},
        {"running status at the start", OneTrack({0, 60, 100}), false},
        {"running status after a meta event", OneTrack({0, 0x90, 60, 100, 0, 0xFF, 0x01, 0, 0, 60, 0}), false},
        {"a system real-time byte", OneTrack({0, 0xF8}), false},
        {"a delta time of five bytes", OneTrack({0x81, 0x81, 0x81, 0x81, 0x01, 0x80, 60, 0}), false},
        {"a tempo of two bytes", OneTrack({0, 0xFF, 0x51, 2, 7, 0xA1}), false},
        {"a meta event longer than its track", OneTrack({0, 0xFF, 0x01, 0x7F}), false},
        {"a system-exclusive message longer than its track", OneTrack({0, 0xF0, 0x7F, 1}), false},
        {"a system-exclusive message of no bytes", OneTrack({0, 0xF7, 0}), false},
    };
    // clang-format on
    for (const MidiCase& c : cases) EXPECT_EQ(IsStandardMidiFile(c.file.data(), c.file.size()), c.standard) << c.name;
    EXPECT_FALSE(IsStandardMidiFile(nullptr, 0));
}

// A file on which the synthesiser hung under the fuzzer never reaches it.
TEST(MidiFile, RefusesWhatTheSynthesiserHungOn) {
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(ReadWholeFile(MIDI_FINDINGS_DIR "/synthesiser-hangs-in-a-text-event", &bytes));
    EXPECT_FALSE(IsStandardMidiFile(bytes.data(), bytes.size()));
}

// The sequencer plays what it is given, but keeps the synthesiser from striking a note on a
// channel without an instrument: a piece that leaves the channels in mono mode, then a piece
// that releases a note on a channel it has given no instrument yet (the synthesiser would
// strike the note held before it, with no instrument, and crash).
TEST(MidiSequencer, ReleasesNoNoteOnAChannelWithoutInstrument) {
    if (!SoundfontThere()) GTEST_SKIP() << "no soundfont";
    ScreenOptions o;
    o.headless = true;
    ASSERT_TRUE(OpenScreen(o));
    const Bytes monoThenTwoNotes = OneTrack({0, 0xB0, 0x7E, 0, 0, 0x90, 0x3C, 0x64, 0, 0x90, 0x40, 0x64});
    const Bytes releaseFirst = OneTrack({1, 0x80, 0x40, 0, 0, 0x80, 0x3C, 0});
    for (const Bytes& piece : {monoThenTwoNotes, releaseFirst, monoThenTwoNotes, releaseFirst}) {
        ASSERT_TRUE(IsStandardMidiFile(piece.data(), piece.size()));
        int id = 0;
        ASSERT_EQ(OpenMidiSequence(piece.data(), piece.size(), &id), MidiOk);
        ASSERT_EQ(PlayMidiSequence(id), MidiOk);
        RunFor(100);
        EXPECT_EQ(CloseMidiSequence(id), MidiOk);
    }
    CloseScreen();
}

}  // namespace
