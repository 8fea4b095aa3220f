// The about box ABOUTBOX.
#pragma once

struct Window;

void ShowAboutBox(Window* owner);
