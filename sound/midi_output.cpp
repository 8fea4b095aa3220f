// MIDI playback through the sequencer: a new piece closes the one before, which stops it.
#include "sound/midi_output.h"
#include <cstdio>
#include <vector>
#include "state/app_state.h"
#include "platform/system.h"
#include "sound/midi_file.h"

static const char* const MidiNames[6] = {"HANA0.MID", "HANA1.MID", "HANA2.MID", "HANA3.MID", "HANA4.MID", "HANA5.MID"};
static bool MidiOpen = false;
static int MidiId = 0;

int PlayMidiFile(int number) {
    if (number < 0 || number > 5) return MidiNoFile;
    char path[PathSize + 16];
    std::snprintf(path, sizeof path, "%s/%s", ProgramDirectory, MidiNames[number]);
    // A piece that has played to its end has been let go already: closing it again is no fault.
    CloseMidiFile();
    // The synthesiser gets only a file whose chunks lie within it; one byte more than a piece
    // may hold is read, so that a larger file is known as such.
    std::vector<unsigned char> bytes;
    if (!ReadFileStart(path, MidiMaxBytes + 1, &bytes)) return MidiNoFile;
    if (!IsStandardMidiFile(bytes.data(), bytes.size())) return MidiNotMidiFile;
    int id = 0;
    if (int error = OpenMidiSequence(bytes.data(), bytes.size(), &id)) return error;
    MidiId = id;
    if (int error = PlayMidiSequence(id)) {
        CloseMidiSequence(id);
        return error;
    }
    MidiOpen = true;
    return 0;
}

void CloseMidiFile() {
    if (MidiOpen) CloseMidiSequence(MidiId);
    MidiOpen = false;
}
