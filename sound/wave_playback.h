// Wave playback: a RIFF WAVE file of PCM samples from the program's directory, played from one
// buffer in the background; the main window hears of its end.
#pragma once
#include "platform/window.h"

enum : unsigned { MsgWaveDone = MsgUser + 1 };
// Plays HANA0.WAV … HANA2.WAV (after a wave still playing); a step that fails gives its
// warning and no sound.
void PlayWaveFile(int number);
// Releases the finished wave, closes the output and lets a waiting sound request go on.
void WaveDone();
