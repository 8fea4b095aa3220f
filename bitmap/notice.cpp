// The notice box of the picture readers.
#include "bitmap/notice.h"
#include "platform/dialog.h"

void ShowNotice(const char* text) { ShowMessageBox(FocusWin(), text, "花札：注意", BoxOk); }
