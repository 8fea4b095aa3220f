// The notice box of the picture readers.
#include "bitmap/notice.h"
#include "platform/translate.h"
#include "platform/dialog.h"

void ShowNotice(const char* text) { ShowMessageBox(FocusWin(), text, Tr("花札：注意"), BoxOk); }
