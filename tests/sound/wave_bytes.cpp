/*
 * Builds wave files in memory from the inside out: format and sample bytes are wrapped by Chunk,
 * Riff joins the chunks behind a form type, and WriteBytes puts the result on disk. Multi-byte
 * numbers go through Put, low byte first. Declared sizes are not checked against the data, so
 * damaged files can be built too.
 */
#include "wave_bytes.h"
#include <cstdio>
#include <cstring>

static void Put(Bytes& b, uint32_t v, int n) {
    for (int i = 0; i < n; i++) b.push_back(uint8_t(v >> (8 * i)));
}

Bytes Chunk(const char* id, uint32_t declaredSize, const Bytes& data) {
    Bytes b(id, id + 4);
    Put(b, declaredSize, 4);
    b.insert(b.end(), data.begin(), data.end());
    // The pad follows the real length and stays out of the size field: 7 data bytes take 8 + 7 + 1
    // = 16.
    if (data.size() % 2) b.push_back(0);
    return b;
}

Bytes Chunk(const char* id, const Bytes& data) { return Chunk(id, uint32_t(data.size()), data); }

Bytes Riff(const char* form, const std::vector<Bytes>& chunks) {
    Bytes body(form, form + 4);
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    return Chunk("RIFF", body);
}

Bytes FormatChunk(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes f;
    uint16_t align = uint16_t(channels * bits / 8);
    Put(f, tag, 2);
    Put(f, channels, 2);
    Put(f, rate, 4);
    Put(f, rate * align, 4);
    Put(f, align, 2);
    Put(f, bits, 2);
    return Chunk("fmt ", f);
}

Bytes Samples(uint16_t channels, uint16_t bits, uint32_t frames) {
    Bytes s;
    for (uint32_t i = 0; i < frames; i++) {
        // The level swaps every 25 frames, so at 22050 Hz the tone is 22050 / 50 = 441 Hz.
        bool high = (i / 25) % 2 == 0;
        for (int c = 0; c < channels; c++) {
            if (bits == 8) s.push_back(high ? 200 : 56);
            else Put(s, uint16_t(high ? 12000 : -12000), 2);
        }
    }
    return s;
}

Bytes PcmWave(uint32_t ms) {
    return Riff("WAVE", {FormatChunk(1, 1, 22050, 16), Chunk("data", Samples(1, 16, 22050 * ms / 1000))});
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}
