// The beep melodies: a small note language read left to right, each note sounded as a tone.
#pragma once

struct MelodyNote {
    int hz = 0;
    int ms = 0;  // 0: the note makes no sound
};

// Reads a melody text into its notes, at most `capacity` of them, and returns how many.
// T sets the tempo, L the default length, < and > shift an octave, A … G are notes with an
// optional length, accidental and dot; every other byte is skipped.
int ParseMelody(const char* text, MelodyNote* notes, int capacity);

// Plays melody slot 0 … 7 (Melodies in the settings; 7 is the melody under test) and returns when its last note has ended.
void PlayBeepMelody(int slot);
