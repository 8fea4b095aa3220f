// Where dialogs open: centred on the main window and kept on the screen; and the pointer moved
// onto a dialog's OK button and back.
#include "state/app_state.h"
#include "platform/dialog.h"
#include "table/message_dialog.h"

static Point savedPointer;
static bool pointerSaved = false;

// A dialog larger than the screen sticks to its left or top edge.
void PlaceDialog(Window* dialog) {
    if (!dialog) return;
    Window* main = MainWindow();
    Rect m = main ? WinRect(main) : Rect{0, 0, ScreenWidth, ScreenHeight};
    Rect d = WinRect(dialog);
    int w = d.Width(), h = d.Height();
    int x = (m.left + m.right - w) / 2;
    if (x + w > ScreenWidth) x = ScreenWidth - w;
    if (x < 0) x = 0;
    int y = (m.top + m.bottom - h) / 2;
    if (y + h > ScreenHeight) y = ScreenHeight - h;
    if (y < 0) y = 0;
    MoveWin(dialog, x, y, w, h, true);
}

void PlaceButtonsAtRight(Window* dialog, int leftId, int rightId, int clientWidth, int y) {
    Window* left = DialogItem(dialog, leftId);
    Window* right = DialogItem(dialog, rightId);
    Rect l = left ? WinPlacement(left) : Rect{}, r = right ? WinPlacement(right) : Rect{};
    int rightX = clientWidth - CharWidth - r.Width();
    if (right) MoveWin(right, rightX, y, r.Width(), r.Height());
    if (left) MoveWin(left, rightX - CharWidth - l.Width(), y, l.Width(), l.Height());
}

void PointAtOk(Window* dialog) {
    savedPointer = PointerPos();
    pointerSaved = true;
    Window* ok = dialog ? DialogItem(dialog, 10) : nullptr;
    if (!ok) return;
    Rect r = WinRect(ok);
    SetPointerPos(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void RestorePointer() {
    if (pointerSaved) SetPointerPos(savedPointer);
}

void EndWithPointerBack(Window* dialog) {
    EndDialog(dialog, 1);
    RestorePointer();
}
