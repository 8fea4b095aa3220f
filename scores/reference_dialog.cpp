// The frame both reference dialogs share: their template, their layout from the card size and
// the font, and the row of cards they paint.
#include "scores/reference_dialog.h"
#include "platform/translate.h"

#include "state/app_state.h"
#include "bitmap/picture_sets.h"
#include "cards/cards.h"
#include "platform/dialog.h"
#include "table/card_picture.h"
#include "table/game_dialog.h"
#include "table/message_dialog.h"

// The buttons keep these sizes; everything else is placed on opening. Enter is 了解, and Esc,
// like any other command than the two buttons, does nothing.
static const DialogControl ReferenceControls[] = {
    {ControlStatic, ReferenceText, "", StaticLeft | StaticNoPrefix, 0, 0, 16, 16},
    {ControlButton, ReferenceOk, N_("了解"), ButtonDefault | StyleTabStop, 0, 0, 64, 24},
    {ControlButton, ReferenceNext, N_("次"), StyleTabStop, 0, 0, 64, 24},
};

DialogTemplate ReferenceTemplate(const char* name, const char* caption) {
    return SizedGameDialog(name, caption, 160, 80, ReferenceControls,
                           int(sizeof ReferenceControls / sizeof ReferenceControls[0]));
}

// The window is the card row plus the frame wide, and as high as a card, four lines, the
// frame and the buttons: the caption comes out of that height, so the buttons sit close under
// the cards.
void LayOutReference(Window* dlg, int cardsWidth) {
    Window* next = DialogItem(dlg, ReferenceNext);
    int buttonHeight = next ? WinPlacement(next).Height() : 0;
    MoveWin(dlg, 0, 0, cardsWidth + 2 * DialogFrameWidth,
            CardHeight + 2 * (DialogFrameHeight + 2 * LineHeight) + buttonHeight);
    Rect client = ClientRect(dlg);
    PlaceButtonsAtRight(dlg, ReferenceOk, ReferenceNext, client.Width(), client.Height() - buttonHeight - 2);
    if (Window* text = DialogItem(dlg, ReferenceText))
        MoveWin(text, CharWidth, LineHeight / 2, client.Width() - 2 * CharWidth, LineHeight);
    PlaceDialog(dlg);
}

void PaintReferenceCards(Window* dlg, const int* cards, int count) {
    PaintInfo pi;
    Canvas* c = BeginPaint(dlg, &pi);
    for (int i = 0; i < count; ++i) {
        const Bitmap* picture = IsCard(cards[i]) ? CardFacePicture(cards[i]) : CurrentCardBack();
        DrawCardPicture(c, picture, CardWidth / 2 + i * (3 * CardWidth / 2), 2 * LineHeight);
    }
    EndPaint(dlg, &pi);
}

bool ReferenceCommand(Window* dlg, int id, int* page, int pages) {
    if (id == ReferenceOk) EndDialog(dlg, 1);
    if (id != ReferenceNext) return false;
    *page = *page + 1 < pages ? *page + 1 : 0;
    InvalidateWin(dlg, nullptr, true);
    return true;
}
