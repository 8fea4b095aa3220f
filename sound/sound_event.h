// The game's sound events, played as wave/MIDI files, beep melodies or not at all.
#pragma once

enum SoundEvent : int {
    SoundDice = 0,
    SoundHumanCombination = 1,
    SoundComputerCombination = 2,
    SoundHumanPlays = 3,
    SoundOpponentChosen = 4,
    SoundMatchWon = 5,
    SoundMatchLost = 6,
    SoundMelodyTest = 7,
};
// In beep mode returns when the melody has ended; with wave and MIDI files, once the sound
// has started (after any wave still playing has ended).
void PlaySoundEvent(int event);

// Cleared by the first wave warning: from then on no wave plays in this run.
extern bool WaveEnabled;
// A wave is playing; the wave-done notification clears it.
extern bool WavePlaying;

// The warnings of wave and MIDI problems, shown only with /T; a wave warning also ends wave
// output for the run.
void ShowMidiWarning(const char* text);
void ShowWaveWarning(const char* text);
// Waits while a wave plays, handling the messages that come meanwhile. False when a quit
// message came: it is posted again for the loop that owns it.
bool WaitForWave();
// The program ends: the playing wave and the open MIDI piece are released.
void EndSounds();
