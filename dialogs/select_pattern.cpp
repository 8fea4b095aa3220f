// The colour dialog SELPAT (手札場色): the three colour rows, the preview, 了解 and 取消.
#include "dialogs/select_pattern.h"
#include "platform/translate.h"
#include "dialogs/colour_controls.h"
#include "table/message_dialog.h"

// Edits a colour of the player area with the colour controls it shares with the background dialog.
// The procedure passes scrolling, drawing and fields that lose the focus on to those controls, and
// handles only the opening and the two buttons itself. Both buttons leave by the same path and
// differ only in the flag given to EndColourControls.
enum : int { IdOk = 10, IdCancel = 11 };

static constexpr DialogControl OwnControls[] = {
    {ControlButton, IdPreview, "", ButtonOwnerDraw, 272, 14, 86, 80},
    {ControlButton, IdOk, N_("了解"), ButtonDefault | StyleTabStop | StyleGroup, 188, 112, 80, 26},
    {ControlButton, IdCancel, N_("取消"), StyleTabStop, 278, 112, 80, 26},
};
static constexpr auto SelectPatternControls = WithColourRows(OwnControls);
// clang-format off
static const DialogTemplate SelectPatternTemplate = {
    "SELPAT", N_("手札場色"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, 370, 150,
    SelectPatternControls.data(), int(SelectPatternControls.size()),
};
// clang-format on

static bool SelectPatternProc(Window* dlg, unsigned msg, WParam wp, LParam lp) {
    switch (msg) {
    case MsgInitDialog:
        OpenColourControls(dlg, false);
        SetWinText(dlg, Tr("手札場色"));
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    case MsgHScroll: ColourScrolled(dlg, wp, lp); return true;
    case MsgDrawItem: return DrawColourItem(reinterpret_cast<const DrawItem*>(lp));
    case MsgCommand:
        // Tested before the ids, so that a field losing the focus is never taken for a press of a
        // button.
        if (CommandNotification(wp) == NotifyEditKillFocus) {
            ColourFieldLeft(dlg, CommandId(wp));
        } else if (CommandId(wp) == IdOk || CommandId(wp) == IdCancel) {
            // Must come before WriteAreaColours, so that the colours written are those left after
            // 取消 has been dealt with.
            EndColourControls(dlg, CommandId(wp) == IdCancel);
            WriteAreaColours();
            EndDialog(dlg, 1);
        }
        return true;  // every other command, Esc too, is ignored
    }
    return false;
}

void SelectPattern(Window* owner) { RunDialog(SelectPatternTemplate, owner, SelectPatternProc); }
