// The background and face readers: they take a BMP file apart, build the palette and hand the
// pixel data to the layer's bitmap conversion. Every offset and count comes from the file, so
// each is checked against the bytes there are; what lies past the end is read as zeros.
#include "bitmap/bmp_read.h"
#include "platform/translate.h"
#include <algorithm>
#include <new>
#include "platform/canvas.h"

namespace {

constexpr size_t FileHeaderSize = 14, InfoHeaderSize = 40, CoreHeaderSize = 12;
constexpr int TableEntriesHeld = 256;

// The bytes of a file, read as zeros past its end.
struct Bytes {
    const uint8_t* data;
    size_t size;
    uint8_t At(uint64_t i) const { return i < size ? data[i] : 0; }
    uint32_t U16(uint64_t i) const { return uint32_t(At(i)) | uint32_t(At(i + 1)) << 8; }
    uint32_t U32(uint64_t i) const { return U16(i) | U16(i + 2) << 16; }
    // How many bytes there are from `at` to the end.
    uint64_t From(uint64_t at) const { return at < size ? size - at : 0; }
    // `count` bytes from `from`, zero-padded to `length`.
    std::vector<uint8_t> Copy(uint64_t from, uint64_t count, size_t length) const {
        std::vector<uint8_t> out(length, 0);
        if (from < size)
            std::copy_n(data + from, size_t(std::min<uint64_t>({count, size - from, length})), out.begin());
        return out;
    }
};

// The info header's fields the readers use.
struct InfoHeader {
    uint32_t size = 0;
    int32_t width = 0, height = 0;
    int bitsPerPixel = 0;
    uint32_t compression = 0, imageSize = 0, coloursUsed = 0;
};

InfoHeader ReadInfoHeader(const Bytes& b, uint64_t at) {
    InfoHeader h;
    h.size = b.U32(at);
    h.width = int32_t(b.U32(at + 4));
    h.height = int32_t(b.U32(at + 8));
    h.bitsPerPixel = int(b.U16(at + 14));
    h.compression = b.U32(at + 16);
    h.imageSize = b.U32(at + 20);
    h.coloursUsed = b.U32(at + 32);
    return h;
}

// The core header widened: width, height and bits per pixel taken over, every other field 0.
InfoHeader ReadCoreHeader(const Bytes& b, uint64_t at) {
    InfoHeader h;
    h.size = CoreHeaderSize;
    h.width = int32_t(b.U16(at + 4));
    h.height = int32_t(b.U16(at + 6));
    h.bitsPerPixel = int(b.U16(at + 10));
    return h;
}

bool IsRunLength(const InfoHeader& h) { return h.compression == 1 || h.compression == 2; }

// A top-down picture's negative height counts as rows; a negative width as none.
uint64_t Rows(const InfoHeader& h) { return h.height < 0 ? uint64_t(-int64_t(h.height)) : uint64_t(h.height); }
uint64_t Columns(const InfoHeader& h) { return h.width < 0 ? 0 : uint64_t(h.width); }

// Bytes of uncompressed pixel data: rows padded to four bytes.
uint64_t PlainImageBytes(const InfoHeader& h) {
    return (uint64_t(h.bitsPerPixel) * Columns(h) + 31) / 32 * 4 * Rows(h);
}

bool FitsTheReader(const InfoHeader& h) {
    return h.width <= BmpMaxSide && h.height <= BmpMaxSide && h.height >= -BmpMaxSide;
}

// The colour table as 4-byte entries (blue, green, red, 0), at most 256 of them, from 3- or
// 4-byte entries in the file.
std::vector<uint8_t> ReadColourTable(const Bytes& b, uint64_t at, uint64_t count, int entryBytes) {
    std::vector<uint8_t> table(4 * TableEntriesHeld, 0);
    uint64_t held = std::min<uint64_t>(count, TableEntriesHeld);
    for (uint64_t k = 0; k < held; k++)
        for (int c = 0; c < 3; c++) table[4 * k + c] = b.At(at + k * entryBytes + c);
    return table;
}

// Hands the pixel data to the layer's conversion: the colour table, or the three masks of a
// bit-field picture, which stand right after the 40-byte header.
Bitmap* MakeBitmap(const Bytes& b, const InfoHeader& h, const std::vector<uint8_t>& table, uint64_t masksAt,
                   const std::vector<uint8_t>& bits) {
    std::vector<uint8_t> masks;
    DibInfo info;
    info.width = h.width;
    info.height = h.height;
    info.bitsPerPixel = h.bitsPerPixel;
    info.compression = int(std::min<uint32_t>(h.compression, 0x7FFF));
    if (h.compression == 3) {
        masks = b.Copy(masksAt, 12, 12);
        info.palette = masks.data();
        info.paletteCount = 3;
    } else {
        info.palette = table.data();
        info.paletteCount = TableEntriesHeld;
    }
    if (bits.empty()) return nullptr;
    return BitmapFromDib(info, bits.data(), bits.size());
}

// Pixel data short of the picture are read as zeros, but a picture may have at most 255
// pixels for each byte of pixel data in the file (the most a run of run-length data gives),
// so that a small file cannot claim a picture of 16384 rows and have it made.
bool FileCanFill(const Bytes& b, const InfoHeader& h, uint64_t at) { return Columns(h) * Rows(h) <= 255 * b.From(at); }

// `length` bytes of pixel data from `at`, zeros past the end of the file (the callers have
// checked the length against what the reader holds). The zeros are made only as far as the
// conversion can use them: the rows of a plain picture; for run-length data, the rest of an
// instruction cut short and one end of line (two zeros) for each row.
std::vector<uint8_t> ReadPixels(const Bytes& b, const InfoHeader& h, uint64_t at, uint64_t length) {
    uint64_t usable = IsRunLength(h) ? b.From(at) + 512 + 2 * Rows(h) : PlainImageBytes(h);
    length = std::min({length, usable, uint64_t(BmpMaxBytes)});
    return b.Copy(at, length, size_t(length));
}

}  // namespace

const char* BackgroundStepText(BackgroundStep step) {
    switch (step) {
    case BackgroundNotBmp: return Tr("ERR01:種類が違います");
    case BackgroundCore:
        return Tr("ERR03:このタイプのファイルは扱えません。\nペイントブラシで，いったん読み込んで\nセーブして下さい");
    case BackgroundTrueColour: return Tr("現バージョンでは２４ビットカラーはサポートしていません");
    case BackgroundNoBuffer: return Tr("ERR02:格納メモリ不足です");
    case BackgroundNoPalette: return Tr("ERR04:ローカルヒープが足りません");
    case BackgroundNoBitmap: return Tr("ERR05:ＢＩＴＭＡＰが作れません");
    default: return nullptr;
    }
}

// The header is checked in order: the type (a file too short for its file header cannot be
// read as one), the core header, 24 bits, the file size. The
// colour table follows the header (a longer info header than 40 bytes is skipped whole).
BackgroundStep ReadBackgroundBmp(const uint8_t* data, size_t size, BmpPicture* out) {
    Bytes b{data, data ? size : 0};
    if (b.size < FileHeaderSize || b.At(0) != 'B' || b.At(1) != 'M') return BackgroundNotBmp;
    InfoHeader h = ReadInfoHeader(b, FileHeaderSize);
    if (h.size == CoreHeaderSize) return BackgroundCore;
    if (h.bitsPerPixel == 24) return BackgroundTrueColour;
    uint32_t fileSize = b.U32(2), offset = b.U32(10);
    if (fileSize > BmpMaxBytes || b.size > BmpMaxBytes) return BackgroundNoBuffer;

    uint32_t count = h.coloursUsed ? h.coloursUsed : uint16_t(h.bitsPerPixel < 16 ? 1u << h.bitsPerPixel : 0);
    count &= 0xFFFF;  // a logical palette counts its entries in 16 bits
    uint64_t tableAt = FileHeaderSize + std::max<uint64_t>(h.size, InfoHeaderSize);
    std::vector<uint8_t> table = ReadColourTable(b, tableAt, count, 4);
    BmpPalette palette;
    try {
        palette.colours.assign(count, Rgb{0, 0, 0});
    } catch (const std::bad_alloc&) {
        return BackgroundNoPalette;
    }
    for (uint32_t k = 0; k < count && k < uint32_t(TableEntriesHeld); k++)
        palette.colours[k] = Rgb{table[4 * k + 2], table[4 * k + 1], table[4 * k]};

    // The pixel data run to the end of the file, or as far as the header says when it says more.
    uint64_t wanted = IsRunLength(h) ? h.imageSize : PlainImageBytes(h);
    if (fileSize > offset) wanted = std::max<uint64_t>(wanted, fileSize - offset);
    if (offset < b.size) wanted = std::max<uint64_t>(wanted, b.size - offset);
    if (!FitsTheReader(h) || wanted > BmpMaxBytes || !FileCanFill(b, h, offset)) return BackgroundNoBitmap;
    Bitmap* bitmap = MakeBitmap(b, h, table, FileHeaderSize + InfoHeaderSize, ReadPixels(b, h, offset, wanted));
    if (!bitmap) return BackgroundNoBitmap;
    out->bitmap = bitmap;
    out->palette = std::move(palette);
    // The tile is the picture's own size: a top-down picture's negative height counts as rows.
    out->width = bitmap->width;
    out->height = bitmap->height;
    return BackgroundRead;
}

// Without "BM" the file starts with its info header and the pixel data follow the colour
// table; with it, the file header says where they are.
bool ReadFaceBmp(const uint8_t* data, size_t size, BmpPicture* out) {
    Bytes b{data, data ? size : 0};
    if (b.size < FileHeaderSize) return false;
    bool fileHeader = b.At(0) == 'B' && b.At(1) == 'M';
    uint64_t headerAt = fileHeader ? FileHeaderSize : 0;
    uint32_t offset = fileHeader ? b.U32(10) : 0;
    uint32_t headerSize = b.U32(headerAt);
    if (headerSize != CoreHeaderSize && headerSize != InfoHeaderSize) return false;
    if (b.size - headerAt < headerSize) return false;
    bool core = headerSize == CoreHeaderSize;
    InfoHeader h = core ? ReadCoreHeader(b, headerAt) : ReadInfoHeader(b, headerAt);

    // Top-down pictures count their rows as they are.
    if (h.imageSize == 0) {
        uint64_t bytes = PlainImageBytes(h);
        if (bytes > BmpMaxBytes) return false;
        h.imageSize = uint32_t(bytes);
    }
    if (h.coloursUsed == 0)
        h.coloursUsed = h.bitsPerPixel == 1 ? 2 : h.bitsPerPixel == 4 ? 16 : h.bitsPerPixel == 8 ? 256 : 0;
    int entryBytes = core ? 3 : 4;
    uint64_t tableAt = headerAt + headerSize, tableBytes = uint64_t(h.coloursUsed) * entryBytes;
    if (tableBytes > BmpMaxBytes || h.imageSize > BmpMaxBytes || !FitsTheReader(h)) return false;
    std::vector<uint8_t> table = ReadColourTable(b, tableAt, h.coloursUsed, entryBytes);

    uint64_t pixelsAt = offset ? offset : tableAt + tableBytes;
    out->bitmap = nullptr;
    if (FileCanFill(b, h, pixelsAt))
        out->bitmap = MakeBitmap(b, h, table, headerAt + InfoHeaderSize, ReadPixels(b, h, pixelsAt, h.imageSize));
    out->palette.colours.clear();
    out->width = h.width;
    out->height = h.height;
    return true;
}
