// The table background dialog SELPAT_BA: a plain colour or a picture of the picture folders.
#pragma once

struct Window;

// Opens the dialog over the owner; BARGB and, for a picture, BANAME or, for a plain colour,
// TAKUIRO are written to the settings file when it closes.
void SelectTablePattern(Window* owner);
