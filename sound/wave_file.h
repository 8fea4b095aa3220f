// Wave files: the steps that read a RIFF WAVE file, in the order playback takes them, each
// with the warning given when it fails. The file steps are pure over a RIFF reader, so a
// file's bytes can be checked without any device.
#pragma once
#include <cstddef>
#include <cstdint>
#include "platform/audio.h"
#include "platform/riff.h"

// Every step of playing a wave, in order; the device steps lie between the file steps.
enum WaveStep : int {
    WaveStepsOk = 0,
    WaveOpenFile,
    WaveFindRiff,
    WaveFindFormat,
    WaveFormatMemory,
    WaveFormatPin,
    WaveReadFormat,
    WaveNotPcm,
    WaveQueryDevice,
    WaveFindData,
    WaveEmptyData,
    WaveOpenDevice,
    WaveDataMemory,
    WaveDataPin,
    WaveReadData,
    WaveHeaderMemory,
    WaveHeaderPin,
    WaveRecordMemory,
    WaveRecordPin,
    WavePrepareHeader,
    WaveWriteDevice,
    WaveStepCount,
};
// The warning of a failed step (CP932).
const char* WaveStepMessage(WaveStep step);

// What the file steps have found.
struct WaveReading {
    RiffChunk riff, format, data;
    WaveFormat wave;
};
// The RIFF chunk of form "WAVE", its "fmt " chunk read whole and its format tag.
WaveStep ReadWaveFormat(RiffFile* f, WaveReading* r);
// Leaves "fmt " and looks for "data" after it, which must hold samples.
WaveStep FindWaveData(RiffFile* f, WaveReading* r);
// The whole data chunk into a new buffer (released with delete[]).
WaveStep ReadWaveData(RiffFile* f, const WaveReading& r, uint8_t** samples);

// The file steps over bytes in memory: WaveStepsOk with the format and where the samples lie,
// or the first step that fails.
struct WaveParse {
    WaveStep failed = WaveStepsOk;
    WaveFormat format;
    uint64_t dataOffset = 0;
    uint32_t dataSize = 0;
};
WaveParse ParseWaveBytes(const uint8_t* bytes, size_t size);
