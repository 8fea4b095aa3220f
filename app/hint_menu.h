// The settings menu's 取れる札を示す: capture hints on or off, kept in the settings file.
#pragma once

struct Window;

// The item's check mark as the settings file gave it.
void CheckCaptureHintItem(Window* main);
// Turns the hints on or off, checks the item and writes HINT at once.
void ToggleCaptureHints(Window* main);
