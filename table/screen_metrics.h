// The metrics the layouts and dialogs compute from (state/app_state.h), read from the screen and
// the program's font.
#pragma once

// BorderWidth, BorderHeight and CaptionHeight as the screen gives them.
void ReadFrameMetrics();
// CharWidth, DoubleCharWidth and LineHeight of the program's font.
void ReadFontMetrics();
