// Inside the layer only: a soundfont file seen with only the presets of some programs, read by
// the synthesiser through its file callbacks (platform/soundfont_view.cpp).
#pragma once

// The programs (128 flags) whose presets the next views hold, in every bank; null: every preset.
void KeepSoundfontPrograms(const bool* programs);
// The synthesiser's file callbacks over the view: 0 on success, -1 on failure.
void* OpenSoundfontView(const char* filename);
int ReadSoundfontView(void* buffer, long long count, void* handle);
int SeekSoundfontView(void* handle, long long offset, int origin);
long long TellSoundfontView(void* handle);
int CloseSoundfontView(void* handle);
