// Reading a RIFF WAVE file step by step. The data chunk is looked for only after the format
// chunk, so a file whose samples come first has none.
#include "sound/wave_file.h"
#include "platform/translate.h"
#include <cstring>
#include <new>

static const char* const StepMessages[WaveStepCount] = {
    "",
    N_("ファイルがオープン出来ません"),
    N_("ＷＡＶファイルではありません"),
    N_("ＷＡＶファイルが不正です"),
    N_("メモリが不足です"),
    N_("フォーマットチャンクのメモリをロック出来ませんでした"),
    N_("フォーマットチャンクが読めません"),
    N_("ＰＣＭファイルではありません"),
    N_("デバイスが演奏できません"),
    N_("データチャンクがありません"),
    N_("データチャンクにデータがありません"),
    N_("ＷＡＶ出力デバイスをオープン出来ません"),
    N_("メモリが足りません"),
    N_("データチャンクメモリをロックできません"),
    N_("データチャンクが読めません"),
    N_("ヘッダ用のメモリが足りません"),
    N_("ヘッダーメモリをロック出来ません"),
    N_("インスタンスデータのメモリが不足です"),
    N_("インスタンスデータのメモリをロックできません"),
    N_("ＷＡＶヘッダを用意できません"),
    N_("デバイスに書き込み出来ません"),
};

// The format buffer holds chunks below 64 KiB.
constexpr uint32_t MaxFormatSize = 0xFFFF;

const char* WaveStepMessage(WaveStep step) {
    return step > WaveStepsOk && step < WaveStepCount ? Tr(StepMessages[step]) : "";
}

static uint16_t Get16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
static uint32_t Get32(const uint8_t* p) { return uint32_t(Get16(p)) | uint32_t(Get16(p + 2)) << 16; }

// Fields beyond a short chunk's end read as 0, which no device plays.
static WaveFormat DecodeFormat(const uint8_t* chunk, uint32_t size) {
    uint8_t f[16] = {};
    std::memcpy(f, chunk, size < 16 ? size : 16);
    WaveFormat w;
    w.tag = Get16(f);
    w.channels = Get16(f + 2);
    w.rate = Get32(f + 4);
    w.bytesPerSecond = Get32(f + 8);
    w.blockAlign = Get16(f + 12);
    w.bitsPerSample = Get16(f + 14);
    return w;
}

WaveStep ReadWaveFormat(RiffFile* f, WaveReading* r) {
    if (!FindRiffForm(f, FourCc("WAVE"), &r->riff)) return WaveFindRiff;
    if (!FindRiffChunk(f, FourCc("fmt "), r->riff, &r->format)) return WaveFindFormat;
    uint32_t size = r->format.size;
    uint8_t* chunk = size <= MaxFormatSize ? new (std::nothrow) uint8_t[size ? size : 1] : nullptr;
    if (!chunk) return WaveFormatMemory;
    bool whole = ReadRiff(f, chunk, size) == size;
    if (whole) r->wave = DecodeFormat(chunk, size);
    delete[] chunk;
    if (!whole) return WaveReadFormat;
    if (size < 2 || r->wave.tag != 1) return WaveNotPcm;
    return WaveStepsOk;
}

WaveStep FindWaveData(RiffFile* f, WaveReading* r) {
    LeaveRiffChunk(f, r->format);
    if (!FindRiffChunk(f, FourCc("data"), r->riff, &r->data)) return WaveFindData;
    if (r->data.size == 0) return WaveEmptyData;
    return WaveStepsOk;
}

// A chunk longer than what is left of the file cannot be read whole, so no buffer is taken for it.
WaveStep ReadWaveData(RiffFile* f, const WaveReading& r, uint8_t** samples) {
    *samples = nullptr;
    uint32_t size = r.data.size;
    if (RiffBytesLeft(f) < size) return WaveReadData;
    uint8_t* buffer = new (std::nothrow) uint8_t[size];
    if (!buffer) return WaveDataMemory;
    if (ReadRiff(f, buffer, size) != size) {
        delete[] buffer;
        return WaveReadData;
    }
    *samples = buffer;
    return WaveStepsOk;
}

WaveParse ParseWaveBytes(const uint8_t* bytes, size_t size) {
    WaveParse result;
    RiffFile* f = OpenRiffBytes(bytes, size);
    if (!f) {
        result.failed = WaveOpenFile;
        return result;
    }
    WaveReading r;
    result.failed = ReadWaveFormat(f, &r);
    if (result.failed == WaveStepsOk) result.failed = FindWaveData(f, &r);
    if (result.failed == WaveStepsOk && RiffBytesLeft(f) < r.data.size) result.failed = WaveReadData;
    result.format = r.wave;
    if (result.failed == WaveStepsOk) {
        result.dataOffset = r.data.dataStart;
        result.dataSize = r.data.size;
    }
    CloseRiff(f);
    return result;
}
