// The soundfont as a piece's synthesiser reads it: the presets of the piece's programs in every
// bank and no others, and every byte before the preset chunk as the file has it.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "platform/soundfont_view.h"
#include "platform/system.h"

namespace {

const char* Soundfont() {
    const char* font = std::getenv("HANAFUDA_SOUNDFONT");
    return font && *font ? font : "/usr/share/sounds/sf2/default-GM.sf2";
}

// The view's bytes: its first `head` bytes and, padded with zeros between, everything from
// `tailFrom` on (the preset chunk lies there; the samples before it are many megabytes).
std::vector<unsigned char> ReadView(const bool* programs, size_t head, size_t tailFrom) {
    KeepSoundfontPrograms(programs);
    std::vector<unsigned char> bytes;
    void* view = OpenSoundfontView(Soundfont());
    if (!view) return bytes;
    SeekSoundfontView(view, 0, SEEK_END);
    bytes.resize(size_t(TellSoundfontView(view)));
    SeekSoundfontView(view, 0, SEEK_SET);
    bool read = ReadSoundfontView(bytes.data(), (long long)std::min(head, bytes.size()), view) == 0;
    if (tailFrom < bytes.size()) {
        SeekSoundfontView(view, (long long)tailFrom, SEEK_SET);
        read = read && ReadSoundfontView(bytes.data() + tailFrom, (long long)(bytes.size() - tailFrom), view) == 0;
    }
    CloseSoundfontView(view);
    KeepSoundfontPrograms(nullptr);
    if (!read) bytes.clear();
    return bytes;
}

// Where the preset chunk starts, from the chunk headers alone.
size_t PresetsAt(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    size_t found = 0;
    unsigned char c[12];
    for (long at = 12; std::fseek(f, at, SEEK_SET) == 0 && std::fread(c, 1, 12, f) == 12;) {
        uint32_t n = uint32_t(c[4]) | uint32_t(c[5]) << 8 | uint32_t(c[6]) << 16 | uint32_t(c[7]) << 24;
        if (std::string(c + 8, c + 12) == "pdta") found = size_t(at);
        at += long(8 + n + (n & 1));
    }
    std::fclose(f);
    return found;
}

uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The (bank, program) of every preset, and where the preset chunk starts.
std::set<std::pair<int, int>> Presets(const std::vector<unsigned char>& f, size_t* presetsAt) {
    std::set<std::pair<int, int>> out;
    for (size_t at = 12; at + 12 <= f.size();) {
        uint32_t n = Le32(&f[at + 4]);
        if (std::string(f.begin() + long(at + 8), f.begin() + long(at + 12)) == "pdta") {
            *presetsAt = at;
            uint32_t phdr = Le32(&f[at + 16]);
            for (size_t k = 0; k + 1 < phdr / 38; k++) {
                const unsigned char* r = &f[at + 20 + 38 * k];
                out.insert({r[22] | r[23] << 8, r[20] | r[21] << 8});
            }
        }
        at += 8 + n + (n & 1);
    }
    return out;
}

TEST(SoundfontView, HoldsThePresetsOfThePiecesProgramsOnly) {
    std::vector<unsigned char> probe;
    if (!ReadFileStart(Soundfont(), 1, &probe)) GTEST_SKIP() << "no soundfont";
    size_t at = PresetsAt(Soundfont());
    ASSERT_GT(at, 1u << 20);
    bool programs[128] = {};
    programs[0] = programs[77] = true;
    std::vector<unsigned char> whole = ReadView(nullptr, 1 << 20, at - (1 << 20)),
                               some = ReadView(programs, 1 << 20, at - (1 << 20));
    ASSERT_FALSE(whole.empty());
    ASSERT_FALSE(some.empty());
    size_t wholeAt = 0, someAt = 0;
    std::set<std::pair<int, int>> all = Presets(whole, &wholeAt), kept = Presets(some, &someAt);
    ASSERT_GT(all.size(), 100u);
    std::set<std::pair<int, int>> expected;
    for (const auto& p : all)
        if (p.second == 0 || p.second == 77) expected.insert(p);
    EXPECT_EQ(kept, expected);
    EXPECT_GT(expected.size(), 2u) << "the kits of bank 128 and the variations of program 0";
    EXPECT_EQ(someAt, wholeAt);
    EXPECT_TRUE(std::equal(whole.begin() + 8, whole.begin() + long(wholeAt), some.begin() + 8)) << "the samples moved";
    EXPECT_LT(some.size(), whole.size());
    EXPECT_EQ(Le32(&some[4]), some.size() - 8);
}

}  // namespace
