// The participation dialog (SANNKA, 参加宣言): the fee on offer, and whether the human goes on
// (行く) or sits the month out (下りる); once only three players are left, just 了解.
#include "play/participation_dialog.h"
#include "platform/translate.h"

#include <cstdio>

#include "state/app_state.h"
#include "opponents/balloon.h"
#include "characters/chat_lines.h"
#include "opponents/panels.h"
#include "characters/roster.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "rules/participation.h"
#include "table/game_dialog.h"
#include "table/message_dialog.h"

enum : int { IdOk = 10, IdFold = 11, IdGoOn = 12, IdFee = 400, IdFeeLabel = 401, IdFeeUnit = 402 };

static void ShowFee(Window* dlg) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", CurrentFoldFee);
    SetDialogItemText(dlg, IdFee, text);
}

static void Say(int panel, const LineTable& table, int line) {
    ShowBalloon(panel, "", -1);
    ShowBalloon(panel, ChatLine(table, ChosenOpponent[panel], line), 0);
}

// Each opponent who folds loses face and says so; then one still in says it goes on.
static int ShowFoldPass(const FoldPassResult& pass) {
    for (int i = 0; i < pass.count; i++) {
        const FoldPassRemark& r = pass.remark[i];
        if (r.folds) {
            SetPanelFace(r.opponent, LosingFace(ChosenOpponent[r.opponent]));
            RepaintPanel(r.opponent);
        }
        Say(r.opponent, r.folds ? FoldRemarks : TakePartRemarks, r.line);
    }
    return pass.onlyConfirm;
}

// After a pass of fold decisions: with at most two opponents left the human plays and can
// only confirm.
static void AfterPass(Window* dlg, int onlyConfirm) {
    ShowFee(dlg);
    if (!onlyConfirm) return;
    ShowWin(DialogItem(dlg, IdOk), true);
    ShowWin(DialogItem(dlg, IdFold), false);
    ShowWin(DialogItem(dlg, IdGoOn), false);
    SetFocusWin(DialogItem(dlg, IdOk));
}

static bool ParticipationProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        ShowWin(DialogItem(dlg, IdOk), false);
        PlaceDialog(dlg);
        AfterPass(dlg, ShowFoldPass(OpenParticipation()));
        PointAtOk(dlg);
        return true;
    case MsgCommand: {
        // A hidden button cannot be pressed, not even by Enter.
        Window* button = DialogItem(dlg, CommandId(wp));
        if (!button || !IsWinVisible(button)) return true;
        switch (CommandId(wp)) {
        case IdGoOn: AfterPass(dlg, ShowFoldPass(ParticipationGoOn())); break;
        case IdFold:
            ParticipationFold();
            EndDialog(dlg, 1);
            break;
        case IdOk: EndDialog(dlg, 1); break;
        }
        return true;
    }
    }
    return false;
}

static void RunParticipationDialog() {
    const int cw = CharWidth, lh = LineHeight;
    const int bw = 8 * cw, bh = GameButtonHeight();
    const int width = 3 * bw + 4 * cw;
    const int row = lh;
    const int buttons = 3 * lh;
    const DialogControl controls[] = {
        {ControlStatic, IdFeeLabel, N_("下り賃"), StaticRight, cw, row, 8 * cw, lh},
        {ControlStatic, IdFee, "12", StaticRight, 10 * cw, row, 5 * cw, lh},
        {ControlStatic, IdFeeUnit, N_("文"), StaticLeft, 16 * cw, row, 3 * cw, lh},
        {ControlButton, IdGoOn, N_("行く"), unsigned(StyleTabStop) | ButtonDefault, cw, buttons, bw, bh},
        {ControlButton, IdFold, N_("下りる"), StyleTabStop, 2 * cw + bw, buttons, bw, bh},
        {ControlButton, IdOk, N_("了解"), StyleTabStop, 3 * cw + 2 * bw, buttons, bw, bh, true},
    };
    const DialogTemplate tpl = SizedGameDialog("SANNKA", N_("参加宣言"), width, buttons + bh + lh, controls,
                                               int(sizeof controls / sizeof controls[0]));
    RunGameDialog(tpl, MainWindow(), ParticipationProc);
}

void RunParticipation() {
    HumanPlays = 1;
    if (!ParticipationAsked()) return;
    RunParticipationDialog();
    for (int k = 0; k < ChosenInMatch(); k++) ShowBalloon(k, "", -1);
}
