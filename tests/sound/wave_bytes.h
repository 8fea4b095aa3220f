// Small wave files made by the tests: chunks put together in any order, with any format.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// A chunk: identifier, little-endian size, data and the pad byte of an odd size.
Bytes Chunk(const char* id, const Bytes& data);
Bytes Chunk(const char* id, uint32_t declaredSize, const Bytes& data);  // a size that lies
// "RIFF", the form type and the chunks.
Bytes Riff(const char* form, const std::vector<Bytes>& chunks);
// A "fmt " chunk; blockAlign and bytes a second follow from the others.
Bytes FormatChunk(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits);
// `frames` frames of a loud square wave in the format.
Bytes Samples(uint16_t channels, uint16_t bits, uint32_t frames);
// A playable PCM file: 16-bit mono at 22050 Hz, lasting `ms`.
Bytes PcmWave(uint32_t ms);
void WriteBytes(const std::string& path, const Bytes& bytes);
