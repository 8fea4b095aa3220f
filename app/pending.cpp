// Do-nothing versions of operations whose real code has not been written yet, so that the
// game runs end to end meanwhile. Whoever writes the real operation deletes it from here.
#include "table/message_dialog.h"

char MessageText[256];
char MessageTitle[64];
int ShowMessage(Window*, bool) { return 1; }
void PlaceDialog(Window*) {}
void PointAtOk(Window*) {}
void RestorePointer() {}

#include "table/card_windows.h"
void ShowTurnedUpCard(int, bool) {}
