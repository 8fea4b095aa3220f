// A MIDI file as the game plays it: the game's look at its chunks, then, when it passes, its
// bytes handed to the synthesiser's player and a few milliseconds of it rendered. The audio
// stream is this target's own: the mixer's renderer is called here, in place of the device's
// thread. The synthesiser is a system library, so libFuzzer sees coverage of the game's check
// only; AddressSanitizer still watches every allocation the synthesiser makes and frees.
#include <cstdint>
#include <cstdlib>
#include "platform/audio.h"
#include "platform/audio_state.h"
#include "sound/midi_file.h"

static MidiRenderer Renderer = nullptr;
bool OpenAudioStream() { return true; }
void LockAudioStream() {}
void UnlockAudioStream() {}
void MixerSetMidi(MidiRenderer render) { Renderer = render; }
bool MixerMidiSilent() { return false; }

constexpr int RenderedFrames = AudioRate / 50;  // 20 ms

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!IsStandardMidiFile(data, size)) return 0;
    int id = 0;
    int error = OpenMidiSequence(data, size, &id);
    if (error == MidiNoSoundfont) std::abort();  // the target is no use without the soundfont
    if (error) return 0;
    if (PlayMidiSequence(id) == MidiOk && Renderer) {
        static int16_t out[2 * RenderedFrames];
        for (int16_t& s : out) s = 0;
        Renderer(out, RenderedFrames);
    }
    CloseMidiSequence(id);
    return 0;
}
