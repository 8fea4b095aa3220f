// Wave playback: every step of reading the file and starting the output, in order; the first
// that fails gives its warning and releases what the call had taken.
#include "sound/wave_playback.h"
#include <cstdio>
#include <new>
#include "state/app_state.h"
#include "state/settings.h"
#include "platform/audio.h"
#include "sound/sound_event.h"
#include "sound/wave_file.h"

// What a playing wave holds, released when it has played.
struct WavePlayback {
    uint8_t* samples = nullptr;
    WaveBuffer* header = nullptr;
};
// Output and Playing are set together once a wave has started and cleared together in WaveDone, so
// they have room for one wave.
static WaveOutput* Output = nullptr;
static WavePlayback* Playing = nullptr;

// The variable s keeps the first failure: WaveStepsOk is 0, so each later step runs only while s
// is still 0.
static WaveStep StartWave(const char* path) {
    RiffFile* f = OpenRiffFile(path);
    if (!f) return WaveOpenFile;
    WaveReading r;
    WaveStep s = ReadWaveFormat(f, &r);
    if (!s && !WaveFormatPlayable(r.wave)) s = WaveQueryDevice;
    if (!s) s = FindWaveData(f, &r);
    WaveOutput* out = nullptr;
    if (!s && !(out = OpenWaveOutput(r.wave, MainWindow(), MsgWaveDone))) s = WaveOpenDevice;
    uint8_t* samples = nullptr;
    if (!s) s = ReadWaveData(f, r, &samples);
    // The samples are already in their own buffer, so the file can close before playback begins.
    CloseRiff(f);
    WaveBuffer* header = nullptr;
    WavePlayback* record = nullptr;
    if (!s && !(header = new (std::nothrow) WaveBuffer)) s = WaveHeaderMemory;
    if (!s && !(record = new (std::nothrow) WavePlayback)) s = WaveRecordMemory;
    if (!s) {
        header->data = samples;
        header->length = r.data.size;
        header->user = LParam(record);
        record->samples = samples;
        record->header = header;
        if (!PrepareWaveBuffer(out, header)) s = WavePrepareHeader;
    }
    if (!s && !WriteWaveBuffer(out, header)) s = WaveWriteDevice;
    // Output and Playing are not set yet, so everything is released through the locals; deleting a
    // null pointer does nothing.
    if (s) {
        if (header) UnprepareWaveBuffer(out, header);
        delete record;
        delete header;
        delete[] samples;
        CloseWaveOutput(out);
        return s;
    }
    Output = out;
    Playing = record;
    return WaveStepsOk;
}

void PlayWaveFile(int number) {
    if (WaveMidiMode != 1 || !WaveEnabled) return;
    // Starting while a wave plays would overwrite Output and Playing and lose its buffers. False
    // means a quit message came.
    if (!WaitForWave()) return;
    // The 16 spare bytes hold "/HANA2.WAV", 10 characters, and the closing zero.
    char path[PathSize + 16];
    std::snprintf(path, sizeof path, "%s/HANA%d.WAV", ProgramDirectory, number);
    WaveStep failed = StartWave(path);
    if (failed) {
        ShowWaveWarning(WaveStepMessage(failed));
        return;
    }
    WavePlaying = true;
}

void WaveDone() {
    if (Playing) {
        // The header points at the samples, so it is unprepared before either is deleted.
        UnprepareWaveBuffer(Output, Playing->header);
        delete[] Playing->samples;
        delete Playing->header;
        delete Playing;
    }
    CloseWaveOutput(Output);
    Playing = nullptr;
    Output = nullptr;
    // This ends the loop in WaitForWave.
    WavePlaying = false;
}
