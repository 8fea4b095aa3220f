// The look at a MIDI file before the synthesiser gets it: every well-made file passes (the
// game's own pieces are checked with the program's files); a file whose header or chunks are
// broken or cut does not.
#include <gtest/gtest.h>
#include <vector>
#include "sound/midi_file.h"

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
    return Chunk("MThd", {uint8_t(format >> 8), uint8_t(format), uint8_t(tracks >> 8), uint8_t(tracks),
                          uint8_t(division >> 8), uint8_t(division)});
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

TEST(MidiFile, TakesWellMadeFilesOnly) {
    const Bytes one = Join({Header(0, 1, 96), Track()});
    const MidiCase cases[] = {
        {"one track", one, true},
        {"two tracks of format 1", Join({Header(1, 2, 480), Track(), Track()}), true},
        {"format 2", Join({Header(2, 1, 96), Track()}), true},
        {"a longer header", Join({Chunk("MThd", {0, 0, 0, 1, 0, 96, 7, 7}), Track()}), true},
        {"another chunk between the tracks", Join({Header(1, 2, 96), Track(), Chunk("XFIH", {1, 2, 3}), Track()}), true},
        {"bytes after the last track", Join({one, {1, 2, 3}}), true},
        {"a division in frames", Join({Header(0, 1, 0xE728), Track()}), true},
        {"nothing", {}, false},
        {"a RIFF file", Join({Chunk("RIFF", {'R', 'M', 'I', 'D'})}), false},
        {"the header cut", Cut(one, 12), false},
        {"a header of 5 bytes", Join({Chunk("MThd", {0, 0, 0, 1, 0}), Track()}), false},
        {"a header longer than the file", Join({Chunk("MThd", {0, 0, 0, 1, 0, 96}, 0xFFFFFFF0), Track()}), false},
        {"format 3", Join({Header(3, 1, 96), Track()}), false},
        {"no tracks", Header(1, 0, 96), false},
        {"format 0 with two tracks", Join({Header(0, 2, 96), Track(), Track()}), false},
        {"division 0", Join({Header(0, 1, 0), Track()}), false},
        {"no track chunk", Header(0, 1, 96), false},
        {"a track short of the header's count", Join({Header(1, 3, 96), Track(), Track()}), false},
        {"a track cut", Cut(one, one.size() - 1), false},
        {"a track longer than the file", Join({Header(0, 1, 96), Chunk("MTrk", EndOfTrack, 0xFFFFFFFF)}), false},
        {"a chunk header cut", Join({Header(1, 2, 96), Track(), {'M', 'T', 'r', 'k', 0, 0}}), false},
        {"only another chunk", Join({Header(0, 1, 96), Chunk("MTrX", EndOfTrack)}), false},
        {"larger than a piece may be", Join({Header(0, 1, 96), Chunk("MTrk", Bytes(MidiMaxBytes))}), false},
    };
    for (const MidiCase& c : cases) EXPECT_EQ(IsStandardMidiFile(c.file.data(), c.file.size()), c.standard) << c.name;
    EXPECT_FALSE(IsStandardMidiFile(nullptr, 0));
}

}  // namespace
