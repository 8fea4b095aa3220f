// The state's warnings (state/warnings.h) as message boxes: over the table, owned by the main
// window, or above every window, owned by none.
#pragma once
#include "state/warnings.h"

void ShowWarningBox(const char* text, const char* caption, WarningPlace place);
