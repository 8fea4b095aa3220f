// The files beside the program: the wave sounds are PCM RIFF files, the MIDI pieces parse, and
// the table background is a palette BMP the background reader accepts.
#include <gtest/gtest.h>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>
#include "sound/midi_file.h"

namespace {

// Reads the sound, music and background files from PROGRAM_FILES_DIR and checks their structure
// byte by byte. A missing file comes back as an empty vector, so each test checks the size before
// it indexes into the data. WalkRiff splits a wave file into chunks whose format fields are then
// compared with each other, and ParseMidi walks a piece event by event and gathers its notes,
// tempo and length in a Piece. RIFF and BMP numbers are read low byte first, MIDI numbers high
// byte first.
std::vector<unsigned char> ReadProgramFile(const std::string& name) {
    std::ifstream f(std::string(PROGRAM_FILES_DIR) + "/" + name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

uint32_t LE32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t LE16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t BE32(const unsigned char* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
uint16_t BE16(const unsigned char* p) { return uint16_t(p[0] << 8 | p[1]); }

struct Chunk {
    std::string id;
    size_t offset, size;  // of the chunk's body
};

// The sub-chunks of a RIFF form, walked in order (bodies padded to even length).
bool WalkRiff(const std::vector<unsigned char>& d, std::string* form, std::vector<Chunk>* chunks) {
    // The RIFF length leaves out the tag and the length field itself, hence the 8. The size test
    // must stay first, as the others index into the data.
    if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF" || LE32(&d[4]) + 8 != d.size()) return false;
    *form = std::string(d.begin() + 8, d.begin() + 12);
    size_t p = 12;
    while (p + 8 <= d.size()) {
        size_t size = LE32(&d[p + 4]);
        if (p + 8 + size > d.size()) return false;
        chunks->push_back({std::string(d.begin() + p, d.begin() + p + 4), p + 8, size});
        // The pad byte after an odd body is not counted in its size: a body of 5 bytes moves p on
        // by 8 + 5 + 1 = 14.
        p += 8 + size + (size & 1);
    }
    // Fails when a few stray bytes are left over, and also when the last odd body lacks its pad
    // byte, which puts p one past the end.
    return p == d.size();
}

TEST(ProgramFiles, WaveSoundsArePcmRiffFiles) {
    for (const char* name : {"HANA0.WAV", "HANA1.WAV", "HANA2.WAV"}) {
        SCOPED_TRACE(name);
        std::vector<unsigned char> d = ReadProgramFile(name);
        ASSERT_FALSE(d.empty());
        std::string form;
        std::vector<Chunk> chunks;
        ASSERT_TRUE(WalkRiff(d, &form, &chunks));
        EXPECT_EQ(form, "WAVE");
        ASSERT_EQ(chunks.size(), 2u);
        // the reader looks for the data only after the format
        ASSERT_EQ(chunks[0].id, "fmt ");
        ASSERT_EQ(chunks[1].id, "data");
        ASSERT_GE(chunks[0].size, 16u);
        const unsigned char* fmt = &d[chunks[0].offset];
        EXPECT_EQ(LE16(fmt), 1) << "format tag PCM";
        int channels = LE16(fmt + 2), bits = LE16(fmt + 14);
        uint32_t rate = LE32(fmt + 4);
        EXPECT_EQ(bits, 16);
        EXPECT_TRUE(channels == 1 || channels == 2);
        EXPECT_EQ(LE16(fmt + 12), channels * bits / 8) << "block align";
        // The derived fields must agree with the basic ones: 16-bit stereo has 4 bytes a frame, so
        // at 22050 frames a second this is 88200.
        EXPECT_EQ(LE32(fmt + 8), rate * channels * bits / 8) << "bytes per second";
        ASSERT_GT(chunks[1].size, 0u);
        EXPECT_EQ(chunks[1].size % (channels * 2), 0u);
        double seconds = double(chunks[1].size) / (rate * channels * 2);
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 2.0);
    }
}

// Reads a variable-length quantity; false when it runs past the end.
bool VarLen(const std::vector<unsigned char>& d, size_t end, size_t* p, uint32_t* v) {
    *v = 0;
    // Each byte adds seven bits, highest first, and its top bit says that another follows: 0x81
    // 0x48 gives 1 * 128 + 72 = 200. A fourth byte that still asks for more is refused.
    for (int i = 0; i < 4; ++i) {
        if (*p >= end) return false;
        unsigned char c = d[(*p)++];
        *v = (*v << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
    }
    return false;
}

// The tempo starts at the MIDI default of 120 quarter notes a minute, which holds when a piece
// sets none. If it sets several, the last one read remains.
struct Piece {
    int notesOn = 0, notesOff = 0;
    uint32_t lastTick = 0;
    uint32_t tempo = 500000;  // microseconds per quarter note
    int division = 0;
    std::map<int, int> programs;  // channel -> program
};

// Walks every event of every track of a standard MIDI file.
bool ParseMidi(const std::vector<unsigned char>& d, Piece* piece) {
    if (d.size() < 14 || std::string(d.begin(), d.begin() + 4) != "MThd" || BE32(&d[4]) != 6) return false;
    int format = BE16(&d[8]), tracks = BE16(&d[10]);
    piece->division = BE16(&d[12]);
    // Format 2, with its independent sequences, is refused, as is a division with the top bit set,
    // which would count in time-code frames instead of ticks per quarter note.
    if (format > 1 || tracks < 1 || piece->division <= 0 || piece->division >= 0x8000) return false;
    size_t p = 14;
    for (int t = 0; t < tracks; ++t) {
        if (p + 8 > d.size() || std::string(d.begin() + p, d.begin() + p + 4) != "MTrk") return false;
        size_t end = p + 8 + BE32(&d[p + 4]);
        if (end > d.size()) return false;
        p += 8;
        uint32_t tick = 0;
        // Running status belongs to one track, so it starts empty for each.
        unsigned char status = 0;
        bool ended = false;
        while (p < end && !ended) {
            uint32_t delta;
            if (!VarLen(d, end, &p, &delta)) return false;
            tick += delta;
            if (p >= end) return false;
            // A byte with the top bit set is a new status and is consumed. Otherwise it is already
            // the first data byte, p stays on it and the previous status applies again.
            if (d[p] & 0x80) status = d[p++];
            else if (!status) return false;  // running status with no status yet
            if (status == 0xFF) {
                if (p >= end) return false;
                unsigned char type = d[p++];
                uint32_t len;
                if (!VarLen(d, end, &p, &len) || p + len > end) return false;
                // Three bytes, high first: 07 A1 20 is 458752 + 41216 + 32 = 500000 microseconds.
                if (type == 0x51 && len == 3) piece->tempo = uint32_t(d[p]) << 16 | d[p + 1] << 8 | d[p + 2];
                ended = type == 0x2F;
                p += len;
                // Meta and system exclusive events cancel running status, so the next event must
                // bring its own status byte.
                status = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                uint32_t len;
                if (!VarLen(d, end, &p, &len) || p + len > end) return false;
                p += len;
                status = 0;
            } else {
                int kind = status & 0xF0;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two.
                size_t n = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                if (p + n > end) return false;
                // A note-on with velocity 0 is a release and falls through to notesOff; otherwise
                // pieces written that way would seem to leave notes sounding.
                if (kind == 0x90 && d[p + 1] > 0) piece->notesOn++;
                else if (kind == 0x80 || kind == 0x90) piece->notesOff++;
                if (kind == 0xC0) piece->programs[status & 0x0F] = d[p];
                p += n;
            }
        }
        // The end-of-track event must exist and be the last thing in its chunk.
        if (!ended || p != end) return false;
        // Tracks play side by side, so the piece lasts as long as its longest track, not their
        // sum.
        piece->lastTick = std::max(piece->lastTick, tick);
    }
    return p == d.size();
}

TEST(ProgramFiles, MidiPiecesParseAndLastAFewSeconds) {
    for (const char* name : {"HANA1.MID", "HANA2.MID", "HANA3.MID", "HANA4.MID"}) {
        SCOPED_TRACE(name);
        std::vector<unsigned char> d = ReadProgramFile(name);
        ASSERT_FALSE(d.empty());
        Piece piece;
        ASSERT_TRUE(ParseMidi(d, &piece));
        EXPECT_TRUE(IsStandardMidiFile(d.data(), d.size())) << "the game hands it to the synthesiser";
        EXPECT_GT(piece.notesOn, 3);
        EXPECT_EQ(piece.notesOn, piece.notesOff) << "every note is released";
        EXPECT_FALSE(piece.programs.empty()) << "each voice chooses its instrument";
        // Ticks become quarter notes, then microseconds, then seconds: 960 ticks at 480 a quarter
        // and 500000 microseconds give 1 second.
        double seconds = double(piece.lastTick) / piece.division * piece.tempo / 1e6;
        EXPECT_GT(seconds, 1.5);
        EXPECT_LT(seconds, 12.0);
    }
}

TEST(ProgramFiles, MidiParserRefusesBrokenFiles) {
    std::vector<unsigned char> good = ReadProgramFile("HANA1.MID");
    ASSERT_GT(good.size(), 30u);
    Piece piece;
    ASSERT_TRUE(ParseMidi(good, &piece));
    // With the track's stored length unchanged, its end now lies beyond the data, which ParseMidi
    // notices before reading an event.
    std::vector<unsigned char> cut(good.begin(), good.end() - 3);  // end of track lost
    EXPECT_FALSE(ParseMidi(cut, &piece));
    std::vector<unsigned char> wrong = good;
    wrong[0] = 'X';
    EXPECT_FALSE(ParseMidi(wrong, &piece));
}

TEST(ProgramFiles, TableBackgroundIsAPaletteBmpTheBackgroundReaderTakes) {
    std::vector<unsigned char> d = ReadProgramFile("DE_BACK.BMP");
    // 1024 bytes are a full colour table of 256 four-byte entries. The check also guards the fixed
    // header offsets read below.
    ASSERT_GE(d.size(), 54u + 1024u);
    EXPECT_EQ(d[0], 'B');
    EXPECT_EQ(d[1], 'M');
    EXPECT_EQ(LE32(&d[2]), d.size());
    EXPECT_EQ(LE32(&d[14]), 40u) << "an info header, not a core header";
    EXPECT_EQ(LE16(&d[28]), 8) << "8 bits with a colour table";
    EXPECT_EQ(LE32(&d[30]), 0u) << "uncompressed";
    int w = int(LE32(&d[18])), h = int(LE32(&d[22]));
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_LE(LE32(&d[46]), 256u);
    EXPECT_GE(LE32(&d[10]) + size_t((w + 3) / 4 * 4) * h, d.size());
}

}  // namespace
