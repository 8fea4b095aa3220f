// The RIFF/WAVE reader over any bytes: the file steps end in a step, never a fault, and the
// samples read are as many as the data chunk says.
#include <cstdint>
#include <cstdlib>
#include "platform/riff.h"
#include "sound/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ParseWaveBytes(data, size);
    RiffFile* f = OpenRiffBytes(data, size);
    if (!f) return 0;
    WaveReading r;
    if (ReadWaveFormat(f, &r) == WaveStepsOk && FindWaveData(f, &r) == WaveStepsOk) {
        uint8_t* samples = nullptr;
        if (ReadWaveData(f, r, &samples) == WaveStepsOk && r.data.size > 0 && !samples) std::abort();
        delete[] samples;
    }
    CloseRiff(f);
    return 0;
}
