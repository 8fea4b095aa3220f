// The こいこいのルール dialog: each option on its own line, its name and a radio button for each
// of its choices, and 了解 / 取消 along the bottom.
#include "dialogs/koikoi_rules_dialog.h"

#include "platform/dialog.h"
#include "platform/translate.h"
#include "rules/koikoi_rules.h"
#include "state/app_state.h"
#include "state/koikoi_state.h"
#include "table/message_dialog.h"

// Shows each rule option as a group of radio buttons and edits a copy of the chosen rules. Opening
// copies KoikoiRulesChosen into Shown, a click on a choice changes Shown, and only 了解 copies it
// back and writes the settings, so 取消 just drops it. ShowKoikoiRulesDialog builds the controls
// from the two name tables, and RulesProc recovers option and choice from the control number.
enum : int { IdOk = 10, IdCancel = 11, MostChoices = 3 };

// clang-format off
static const char* const OptionNames[KoikoiOptionCount] = {
    N_("月数"),
    N_("花見で一杯・月見で一杯"),
    N_("菊に盃をカスにも数える"),
    N_("７点以上は２倍"),
    N_("相手のこいこいの後"),
    N_("手四・くっつき"),
    N_("両者の手札が尽きたら"),
};
// Row and column are the option and choice numbers, so their order must match KoikoiChoice and
// SetKoikoiChoice; "" fills the third place of options with two choices.
static const char* const ChoiceNames[KoikoiOptionCount][MostChoices] = {
    {N_("12か月"), N_("６か月"), N_("３か月")},
    {N_("数える"), N_("数えない"), ""},
    {N_("数える"), N_("数えない"), ""},
    {N_("２倍にする"), N_("しない"), ""},
    {N_("２倍"), N_("こいこいの回数＋１倍"), N_("倍にしない")},
    {N_("６点で勝ち"), N_("数えない"), ""},
    {N_("誰も勝たない"), N_("親権（親に６点）"), ""},
};
// clang-format on

const char* KoikoiOptionName(int option) {
    return option >= 0 && option < KoikoiOptionCount ? Tr(OptionNames[option]) : "";
}

const char* KoikoiChoiceName(int option, int choice) {
    if (choice < 0 || choice >= KoikoiChoiceCount(option)) return "";
    return Tr(ChoiceNames[option][choice]);
}

static KoikoiRules Shown;

static void ShowChoices(Window* dlg) {
    for (int o = 0; o < KoikoiOptionCount; o++)
        CheckRadioButton(dlg, KoikoiChoiceControl(o, 0), KoikoiChoiceControl(o, KoikoiChoiceCount(o) - 1),
                         KoikoiChoiceControl(o, KoikoiChoice(Shown, o)));
}

static bool RulesProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        Shown = KoikoiRulesChosen;
        ShowChoices(dlg);
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    case MsgCommand: {
        int id = CommandId(wp);
        int option = (id - 400) / 10, choice = (id - 400) % 10;
        // The lower bound is needed because 了解, id 10, would give option -39 and choice 0; id 421
        // gives option 2, choice 1.
        if (id >= 400 && option < KoikoiOptionCount && choice < KoikoiChoiceCount(option)) {
            SetKoikoiChoice(Shown, option, choice);
        } else if (id == IdOk) {
            KoikoiRulesChosen = Shown;
            WriteKoikoiSettings();
            EndDialog(dlg, 1);
        } else if (id == IdCancel) {
            EndDialog(dlg, 0);
        }
        return true;
    }
    }
    return false;
}

void ShowKoikoiRulesDialog(Window* owner) {
    const int cw = CharWidth, lh = LineHeight;
    const int nameW = 24 * cw, choiceW = 25 * cw, rowH = lh + lh / 2;
    const int bw = 10 * cw, bh = lh + 6 * BorderHeight;
    const int width = nameW + MostChoices * choiceW + 2 * cw;
    // Room for a label and three choices per option plus the two buttons; options with fewer
    // choices leave entries unused, so n is the count handed to the template.
    DialogControl controls[KoikoiOptionCount * (MostChoices + 1) + 2];
    int n = 0;
    for (int o = 0; o < KoikoiOptionCount; o++) {
        int y = lh / 2 + o * rowH;
        controls[n++] = {ControlStatic, -1, OptionNames[o], StaticLeft, cw, y + BorderHeight, nameW, lh};
        for (int c = 0; c < KoikoiChoiceCount(o); c++) {
            // The group mark on an option's first button starts a new radio group; 了解 carries it
            // too and so ends the last one.
            unsigned style = ButtonRadio | StyleTabStop | (c == 0 ? StyleGroup : 0u);
            controls[n++] = {ControlButton, KoikoiChoiceControl(o, c), ChoiceNames[o][c], style,
                             cw + nameW + c * choiceW, y, choiceW - cw, lh + 2 * BorderHeight};
        }
    }
    const int by = lh / 2 + KoikoiOptionCount * rowH + lh / 2;
    // With cw 8 the width is 192 + 600 + 16 = 808: 了解 spans 632 to 712 and 取消 720 to 800, leaving
    // one cell between them and one at the right.
    controls[n++] = {ControlButton, IdOk, N_("了解"), ButtonDefault | StyleTabStop | StyleGroup, width - 2 * cw - 2 * bw,
                     by, bw, bh};
    controls[n++] = {ControlButton, IdCancel, N_("取消"), StyleTabStop, width - cw - bw, by, bw, bh};
    DialogTemplate tpl;
    tpl.name = "KOIRULE";
    tpl.caption = N_("こいこいのルール");
    tpl.style = DialogCaption | DialogSysMenu | DialogModalFrame;
    tpl.w = width;
    tpl.h = by + bh + lh / 2;
    tpl.controls = controls;
    tpl.controlCount = n;
    RunDialog(tpl, owner, RulesProc);
}
