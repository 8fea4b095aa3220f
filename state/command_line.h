// The start-up switches: /F with two digits (card scale), /O (open hands), /T (sound warnings).
#pragma once

// Reads the switches of the command line (without the program name) into CardScale,
// ScaledCards, OpenHands and ShowSoundWarnings. Only the first 254 characters count.
void ReadCommandLine(const char* commandLine);
// CardWidth × CardHeight for the whole run: 40 × 62, or scaled by CardScale tenths.
void FixCardSize();
