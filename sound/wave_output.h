// Wave output: the notification the main window gets when a wave has played to its end.
#pragma once
#include "platform/window.h"

enum : unsigned { MsgWaveDone = MsgUser + 1 };
// Releases the finished wave, closes the output and lets a waiting sound request go on.
void WaveDone();
