// The sound choice of the settings menu: WAV,MIDI, BEEP音 or 音なし, exactly one checked.
#pragma once

struct Window;

// Checks the item of the sound settings read at start-up.
void CheckSoundItem(Window* w);
// Commands 181, 182 and 183: the new choice in memory (written at exit) and its check mark.
void ChooseSound(Window* w, int id);
