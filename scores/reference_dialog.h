// What the two reference dialogs (the card list and the combination pages) share: a text line,
// 了解 and 次 under it at the right, and a row of card pictures between them.
#pragma once

struct Window;
struct DialogTemplate;

enum : int { ReferenceOk = 10, ReferenceNext = 11, ReferenceText = 300 };
// An example entry drawn as the current card back instead of a card face.
inline constexpr int ReferenceBack = -1;

// The template of a reference dialog with its three controls; the sizes are set on opening.
DialogTemplate ReferenceTemplate(const char* name, const char* caption);
// Sizes the dialog for a row of cards `cardsWidth` wide (the frame is added), puts 次, 了解 and
// the text line in their places, and centres it on the main window.
void LayOutReference(Window* dlg, int cardsWidth);
// Paints `count` entries (CardIds or ReferenceBack) side by side under the text line.
void PaintReferenceCards(Window* dlg, const int* cards, int count);
// The two buttons: 次 turns `*page` on, the last of `pages` back to the first, and repaints the
// dialog; 了解 closes it with 1; any other command (Esc too) does nothing. Returns whether the
// page turned.
bool ReferenceCommand(Window* dlg, int id, int* page, int pages);
