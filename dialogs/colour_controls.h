// The controls both colour dialogs share: a scroll bar and a number field for each of red,
// green and blue of the edited colour, a swatch of the pure colour beside each bar, and the
// preview. The edited colour is the triple of AreaColours that ColourTarget names.
#pragma once
#include <array>
#include "platform/dialog.h"

enum : int {
    IdSwatchRed = 650,  // 650 … 652, owner-drawn
    IdBarRed = 653,     // 653 … 655, 0 … 255
    IdFieldRed = 656,   // 656 … 658
    IdPreview = 659,    // owner-drawn
};
inline constexpr int ColourRowControls = 9;

// The three rows of a template, then the template's own controls.
template <size_t N>
constexpr std::array<DialogControl, ColourRowControls + N> WithColourRows(const DialogControl (&own)[N]) {
    std::array<DialogControl, ColourRowControls + N> all{};
    for (int i = 0; i < 3; i++) {
        int y = 14 + 30 * i;
        all[3 * i] = {ControlButton, IdSwatchRed + i, "", ButtonOwnerDraw, 12, y, 20, 20};
        all[3 * i + 1] = {ControlScrollBar, IdBarRed + i, "", StyleTabStop | StyleGroup, 40, y + 1, 170, 18};
        all[3 * i + 2] = {ControlEdit, IdFieldRed + i, "", StyleTabStop | StyleGroup, 218, y - 1, 40, 22};
    }
    for (size_t k = 0; k < N; k++) all[ColourRowControls + k] = own[k];
    return all;
}

// The colour value after a scroll action: a step 1, a page 32, the thumb where it is, the ends
// 0 and 255; -1 for an action that changes nothing.
int ScrolledColour(int value, int action, int thumb);

// On opening: remembers the edited triple for 取消 and shows it in the bars and fields. In the
// picture dialog the preview shows the picture while the table is not plain.
void OpenColourControls(Window* dlg, bool pictureDialog);
// A bar moved: the colour changes at once, the field shows it, and the colour preview follows.
void ColourScrolled(Window* dlg, WParam wp, LParam lp);
// A field lost the focus: its number (at most three digits, 0 … 255) becomes the colour.
void ColourFieldLeft(Window* dlg, int id);
// 了解 or 取消 ends the dialog: the field that has the focus is taken as if it lost it (Enter
// may end the dialog from a field), a field that loses the focus as the dialog goes changes
// nothing any more, and 取消 gives back the edited triple as it was on opening.
void EndColourControls(Window* dlg, bool cancelled);
// Paints the swatches and the preview; false for another control.
bool DrawColourItem(const DrawItem* item);
void RepaintPreview(Window* dlg);
// Writes all six AreaColours under TAKUIRO.
void WriteAreaColours();
