// The state's warnings as message boxes.
#include "table/warning_box.h"
#include "platform/dialog.h"
#include "state/app_state.h"

// Both places use the same OK box with an exclamation icon; the unowned one is task-modal, having
// no owner.
void ShowWarningBox(const char* text, const char* caption, WarningPlace place) {
    if (place == WarningOverTable)
        ShowMessageBox(MainWindow(), text, caption, BoxOk | BoxIconExclamation);
    else
        ShowMessageBox(nullptr, text, caption, BoxOk | BoxIconExclamation | BoxTaskModal);
}
