// Metrics of the screen and of the window frames the layer draws.
#include "platform/window.h"
#include "platform/window_state.h"

int ScreenPixelsWide = 1024;
int ScreenPixelsHigh = 768;

int GetMetric(Metric m) {
    // clang-format off
    switch (m) {
    case MetricScreenWidth: return ScreenPixelsWide;
    case MetricScreenHeight: return ScreenPixelsHigh;
    case MetricBorderWidth: case MetricBorderHeight: return 1;
    case MetricSizingBorderWidth: case MetricSizingBorderHeight: return 4;
    case MetricCaptionHeight: return 20;  // the 16-pixel font with two pixels above and below
    case MetricMenuHeight: return 21;  // the caption's height and the line under the bar
    case MetricDialogFrameWidth: case MetricDialogFrameHeight: return 4;
    case MetricIconWidth: case MetricIconHeight: return 32;
    case MetricTaskBarHeight: return 24;
    }
    // clang-format on
    return 0;
}

Rect WorkArea() { return Rect{0, 0, ScreenPixelsWide, ScreenPixelsHigh - GetMetric(MetricTaskBarHeight)}; }
