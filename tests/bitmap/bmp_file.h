// BMP files made by the tests, field by field, so that each case can lie in one field.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct BmpFile {
    int width = 2, height = 2, bitsPerPixel = 8;
    uint32_t compression = 0, coloursUsed = 0;
    bool core = false;              // the 12-byte header with 3-byte colour entries
    bool fileHeader = true;         // the 14 bytes starting with "BM"
    uint32_t headerSize = 0;        // 0: 12 or 40 as `core` says
    std::vector<uint32_t> palette;  // 0xRRGGBB
    std::vector<uint8_t> pixels;
    long long fileSizeField = -1;  // -1: the real size
    size_t cutAt = SIZE_MAX;       // the file ends after this many bytes

    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> b;
        // clang-format off
        auto put16 = [&](uint32_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
        auto put32 = [&](uint32_t v) { put16(v & 0xFFFF); put16(v >> 16); };
        // clang-format on
        uint32_t header = headerSize ? headerSize : core ? 12 : 40;
        size_t entry = core ? 3 : 4;
        size_t offset = (fileHeader ? 14 : 0) + header + entry * palette.size();
        if (fileHeader) {
            b = {'B', 'M'};
            put32(uint32_t(fileSizeField >= 0 ? fileSizeField : (long long)(offset + pixels.size())));
            put32(0);
            put32(uint32_t(offset));
        }
        put32(header);
        if (core) {
            put16(uint32_t(width));
            put16(uint32_t(height));
            put16(1);
            put16(uint32_t(bitsPerPixel));
        } else {
            put32(uint32_t(width));
            put32(uint32_t(height));
            put16(1);
            put16(uint32_t(bitsPerPixel));
            put32(compression);
            put32(compression ? uint32_t(pixels.size()) : 0);
            put32(2835);
            put32(2835);
            put32(coloursUsed);
            put32(0);
            b.insert(b.end(), header - 40, 0);
        }
        for (uint32_t c : palette) {
            b.push_back(uint8_t(c));
            b.push_back(uint8_t(c >> 8));
            b.push_back(uint8_t(c >> 16));
            if (!core) b.push_back(0);
        }
        b.insert(b.end(), pixels.begin(), pixels.end());
        if (cutAt < b.size()) b.resize(cutAt);
        return b;
    }
    bool Write(const std::string& path) const {
        std::vector<uint8_t> bytes = Bytes();
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        return std::fclose(f) == 0 && ok;
    }
};
