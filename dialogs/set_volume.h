// The volume dialog ONRYOU: how loud beeps, waves and MIDI pieces play.
#pragma once

struct Window;

// Opens it modal over `owner`; each bar sets its kind's volume at once, 了解 keeps them in the
// settings (VOLBEEP, VOLWAV, VOLMIDI).
void SetVolumes(Window* owner);
// Gives the sound output the volumes read from the settings.
void UseVolumeSettings();
