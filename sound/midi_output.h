// MIDI playback: HANA1.MID … HANA4.MID from the program's directory through the sequencer.
#pragma once
#include "platform/audio.h"

// Stops the piece still playing and starts the file; 0, or the sequencer's error code
// (MidiErrorText gives its text).
int PlayMidiFile(int number);
// Stops and closes the open piece, if any.
void CloseMidiFile();
