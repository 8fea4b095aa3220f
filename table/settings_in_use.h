// What the settings read at start-up (state/settings.h) set in the views.
#pragma once

// The glide speed from SPEED, and the table picture when BARGB asks for one.
void UseSettings();
