// The message dialog: a caption, a text of one or more lines and a 了解 button, sized to the text.
#include "state/app_state.h"
#include "platform/translate.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "table/game_dialog.h"
#include "table/message_dialog.h"

char MessageText[256];
char MessageTitle[64];

static const int OkButton = 10, TextControl = 300;

// The template's sizes are replaced from the text when the dialog opens; only the button's size
// stays as it is here. The text shows an '&' (in a player's name, say) as it is.
static const DialogControl MessageControls[] = {
    {ControlButton, OkButton, N_("了解"), ButtonDefault | StyleTabStop, 8, 40, 64, 24},
    {ControlStatic, TextControl, "", StaticLeft | StaticNoPrefix, 8, 16, 16, 16},
};
// clang-format off
static const DialogTemplate MessageTemplate = {
    "MESSAGE", "Dialog", DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 160, 80,
    MessageControls, int(sizeof MessageControls / sizeof MessageControls[0]),
};
// clang-format on

void MeasureMessageText(const char* text, int* cells, int* lines) {
    int longest = 0, current = 0, count = 1;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '\n') {
            ++count;
            current = 0;
            continue;
        }
        if (++current > longest) longest = current;
    }
    *cells = longest > 0 ? longest : 1;
    *lines = count;
}

// The dialog grows around the text: the text one character and one line in from the corner, the
// button under it at the right; and around the caption.
static void LayOutMessage(Window* dlg) {
    int cells = 1, lines = 1;
    MeasureMessageText(MessageText, &cells, &lines);
    int tw = cells * CharWidth, th = lines * LineHeight;
    Window* button = DialogItem(dlg, OkButton);
    Rect b = button ? WinPlacement(button) : Rect{};
    int bw = b.Width(), bh = b.Height();
    int w = DialogFrameWidth + tw + 2 * CharWidth;
    int h = CaptionHeight + 3 * DialogFrameHeight + 2 * LineHeight + 4 * BorderHeight + bh + th;
    Rect at = WinRect(dlg);
    MoveWin(dlg, at.left, at.top, w, h);
    // A caption longer than the text (another language's may be) widens the dialog to show it whole.
    // A dialog too narrow for its boxes has no room at all: it grows until the caption's room is its own.
    const int caption = MeasureTextBox(0, MessageTitle, TextSingleLine).x;
    for (int room = CaptionTextWidth(dlg), tries = 0; caption > room && tries < 4;
         room = CaptionTextWidth(dlg), tries++) {
        w += room > 0 ? caption - room : caption;
        MoveWin(dlg, at.left, at.top, w, h);
    }
    if (Window* text = DialogItem(dlg, TextControl)) MoveWin(text, CharWidth, LineHeight, tw, th);
    if (button) MoveWin(button, w - 2 * CharWidth - DialogFrameWidth - bw, th + 2 * LineHeight, bw, bh);
}

// Only 了解 (or Enter) ends the message; Esc and the close box do nothing.
static bool MessageProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        LayOutMessage(dlg);
        PlaceDialog(dlg);
        SetWinText(dlg, MessageTitle);
        SetDialogItemText(dlg, TextControl, MessageText);
        PointAtOk(dlg);
        return true;
    case MsgCommand:
        if (CommandId(wp) == OkButton) EndDialog(dlg, 1);
        return true;
    default: return false;
    }
}

int ShowMessage(Window* owner, bool restorePointer) {
    MessageText[sizeof MessageText - 1] = 0;
    MessageTitle[sizeof MessageTitle - 1] = 0;
    LResult result = RunGameDialog(MessageTemplate, owner, MessageProc);
    if (restorePointer) RestorePointer();
    return int(result);
}
