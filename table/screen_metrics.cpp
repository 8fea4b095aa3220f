// The metrics the layouts and dialogs compute from, read from the screen and the font.
#include "table/screen_metrics.h"
#include "state/app_state.h"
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
