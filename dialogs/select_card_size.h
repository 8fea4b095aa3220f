// The card-size dialog OOKISA: 標準, 1.2倍, 1.5倍 or 2倍, kept for the next start.
#pragma once

struct Window;

// Opens the choice over the owner; 了解 writes the size chosen to the settings.
void ChooseCardSize(Window* owner);
