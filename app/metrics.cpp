// The metrics the layouts and dialogs compute from, read from the screen and the font. Apart
// from the state they set, so that the readers of the settings build without the windows.
#include "app/app_state.h"
#include "platform/canvas.h"
#include "platform/window.h"

void ReadFrameMetrics() {
    BorderWidth = GetMetric(MetricBorderWidth);
    BorderHeight = GetMetric(MetricBorderHeight);
    CaptionHeight = GetMetric(MetricCaptionHeight);
}

void ReadFontMetrics() {
    CharWidth = FontCharWidth();
    DoubleCharWidth = 2 * CharWidth;
    LineHeight = FontLineHeight();
}
