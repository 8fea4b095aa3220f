// The steps of the settings dialogs' bars.
#include "dialogs/bar_steps.h"
#include <algorithm>
#include "platform/dialog.h"

// Moves a bar's value by one line, by one page or straight to the dragged thumb, then clamps it;
// an unlisted action returns it before the clamp.
int ScrolledBarValue(int value, int action, int thumb, int page, int low, int high) {
    switch (action) {
    case ScrollLineLeft: value -= 1; break;
    case ScrollLineRight: value += 1; break;
    case ScrollPageLeft: value -= page; break;
    case ScrollPageRight: value += page; break;
    case ScrollThumbTrack:
    case ScrollThumbPosition: value = thumb; break;
    default: return value;
    }
    return std::clamp(value, low, high);
}
