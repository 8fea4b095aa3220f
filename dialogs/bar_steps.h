// The steps of the settings dialogs' bars (the speed, the volumes).
#pragma once

// The value after a scroll action of a bar: one step 1, a page `page`, the thumb where it is
// dragged, kept within low … high; other actions leave it.
int ScrolledBarValue(int value, int action, int thumb, int page, int low, int high);
