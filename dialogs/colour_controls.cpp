// The colour rows of SELPAT and SELPAT_BA: bars, number fields, swatches and preview.
#include "dialogs/colour_controls.h"
#include <algorithm>
#include <cstdio>
#include "state/app_state.h"
#include "state/settings.h"
#include "bitmap/background.h"
#include "platform/canvas.h"

// Edits one colour triple in place: a scrolled bar or a number field that loses the focus writes
// straight into AreaColours, and the bar, the field and the preview are then brought up to date
// from that value. OpenColourControls must run first, as it saves the triple for a cancel and
// clears Closing. EndColourControls takes the field still in focus, shuts the fields off and, on a
// cancel, copies the saved triple back.
static int SavedColour[3];
static bool PictureDialog;
static bool Closing;

// ColourTarget 0 gives entries 0 to 2 and 1 gives 3 to 5; it must stay the same while the dialog
// is open, or a cancel would restore into another triple.
static int* EditedColour() { return AreaColours + 3 * ColourTarget; }
static bool ShowsPicture() { return PictureDialog && PlainBackground == 0; }

int ScrolledColour(int value, int action, int thumb) {
    switch (action) {
    case ScrollLineLeft: value -= 1; break;
    case ScrollLineRight: value += 1; break;
    case ScrollPageLeft: value -= 32; break;
    case ScrollPageRight: value += 32; break;
    case ScrollThumbTrack:
    case ScrollThumbPosition: value = thumb; break;
    case ScrollLeftEnd: value = 0; break;
    case ScrollRightEnd: value = 255; break;
    // -1 cannot be mistaken for a colour, since the other actions end in the clamp: a page left
    // from 20 gives -12, which becomes 0.
    default: return -1;
    }
    return std::clamp(value, 0, 255);
}

static void ShowValue(Window* dlg, int i, const char* format) {
    char text[8];
    std::snprintf(text, sizeof text, format, EditedColour()[i]);
    SendDialogItemMsg(dlg, IdBarRed + i, ScrollSetPos, WParam(EditedColour()[i]));
    SetDialogItemText(dlg, IdFieldRed + i, text);
}

void OpenColourControls(Window* dlg, bool pictureDialog) {
    PictureDialog = pictureDialog;
    Closing = false;
    for (int i = 0; i < 3; i++) {
        SavedColour[i] = EditedColour()[i];
        SendDialogItemMsg(dlg, IdBarRed + i, ScrollSetRange, 0, 255);
        SendDialogItemMsg(dlg, IdFieldRed + i, EditSetLimit, 3);
        ShowValue(dlg, i, "%d");
    }
}

// The colour preview follows a change; a picture shown instead stays as it is.
static void ColourChanged(Window* dlg, int i) {
    // Padded to three places, so 7 shows as two blanks and a 7; ColourFieldLeft skips the blanks
    // when it reads the field back.
    ShowValue(dlg, i, "%3d");
    if (!ShowsPicture()) RepaintPreview(dlg);
}

void ColourScrolled(Window* dlg, WParam wp, LParam lp) {
    int i = WinId(reinterpret_cast<Window*>(lp)) - IdBarRed;
    if (i < 0 || i > 2) return;
    int value = ScrolledColour(EditedColour()[i], CommandId(wp), CommandNotification(wp));
    if (value < 0) return;
    EditedColour()[i] = value;
    ColourChanged(dlg, i);
}

// The field shows its number right-aligned in three places, so blanks before the digits are
// part of the number, not the end of it.
void ColourFieldLeft(Window* dlg, int id) {
    int i = id - IdFieldRed;
    if (i < 0 || i > 2 || Closing) return;
    char text[4] = {};
    DialogItemText(dlg, id, text, sizeof text);
    const char* digits = text;
    while (*digits == ' ') digits++;
    // Three digits can reach 999, which is stored as 255.
    EditedColour()[i] = int(std::min<uint32_t>(ReadNumber(digits), 255));
    ColourChanged(dlg, i);
}

void EndColourControls(Window* dlg, bool cancelled) {
    for (int i = 0; i < 3; i++)
        if (FocusWin() == DialogItem(dlg, IdFieldRed + i)) ColourFieldLeft(dlg, IdFieldRed + i);
    // ColourFieldLeft does nothing once this is set, so it has to follow the loop; without it a
    // later loss of focus would write the field's number over the restored triple.
    Closing = true;
    if (cancelled) std::copy(SavedColour, SavedColour + 3, EditedColour());
}

// The picture from its point (1, 1) over the white box, whose frame it covers at the top left.
static void DrawPicturePreview(Canvas* c, const Rect& r) {
    SetBrush(c, Rgb{255, 255, 255});
    DrawRectangle(c, r);
    if (BackgroundBitmap)
        DrawBitmapPart(c, BackgroundBitmap, MakeRect(1, 1, r.Width() - 2, r.Height() - 2), r.left, r.top);
}

bool DrawColourItem(const DrawItem* item) {
    static const Rgb pure[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    int id = item->id;
    if (id == IdPreview && ShowsPicture()) {
        DrawPicturePreview(item->canvas, item->area);
        return true;
    }
    // Past this test a swatch's id - IdSwatchRed is 0 to 2, a valid index into pure.
    if (id != IdPreview && (id < IdSwatchRed || id > IdSwatchRed + 2)) return false;
    const int* colour = EditedColour();
    SetPen(item->canvas, Rgb{0, 0, 0});
    SetBrush(item->canvas, id == IdPreview ? MakeRgb(colour[0], colour[1], colour[2]) : pure[id - IdSwatchRed]);
    DrawRectangle(item->canvas, item->area);
    return true;
}

void RepaintPreview(Window* dlg) {
    Window* preview = DialogItem(dlg, IdPreview);
    InvalidateWin(preview, nullptr, true);
    UpdateWin(preview);
}

void WriteAreaColours() {
    char text[96];
    const int* c = AreaColours;
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d", c[0], c[1], c[2], c[3], c[4], c[5]);
    WriteSettingsKey("TAKUIRO", text);
}
