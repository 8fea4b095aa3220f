// The language choice GENGO: a radio button for the desktop's language, one for 日本語 and one
// for each catalogue built into the program, each language under its own name; 了解 and 取消.
#include "dialogs/select_language.h"
#include <vector>
#include "platform/dialog.h"
#include "platform/translate.h"
#include "state/settings.h"
#include "table/message_dialog.h"

// Lets the player pick the program's language from a dialog whose controls are put together at run
// time, since the number of radio buttons follows CatalogueCount. Button ids tie the parts
// together: SelectLanguage numbers the catalogue buttons upwards from IdFirstCatalogue, ButtonOf
// turns the setting into such an id, and the dialog procedure turns the checked id back into a
// setting. SelectLanguage then reports a change by comparing the catalogue in use before and
// after, not by how the dialog was closed.
enum : int { IdOk = 10, IdCancel = 11, IdDesktop = 101, IdJapanese = 102, IdFirstCatalogue = 103 };

// The button of a setting: "" the desktop's language, "ja", or a catalogue's language.
static int ButtonOf(const char* setting) {
    if (!setting[0]) return IdDesktop;
    for (int i = 0; i < CatalogueCount; i++)
        if (std::string_view(setting) == Catalogues[i].language) return IdFirstCatalogue + i;
    // Reached by "ja", and also by a setting that matches no catalogue, so one button is marked in
    // every case.
    return IdJapanese;
}

static bool SelectLanguageProc(Window* dlg, unsigned msg, WParam wp, LParam) {
    switch (msg) {
    case MsgInitDialog:
        // The range needs consecutive ids: two catalogues give 101 to 104, and none gives 101 to
        // 102, which still covers both fixed buttons.
        CheckRadioButton(dlg, IdDesktop, IdFirstCatalogue + CatalogueCount - 1, ButtonOf(LanguageSetting));
        PlaceDialog(dlg);
        PointAtOk(dlg);
        return true;
    case MsgCommand:
        switch (CommandId(wp)) {
        case IdOk: {
            const char* chosen = IsDialogButtonChecked(dlg, IdJapanese) ? "ja" : "";
            for (int i = 0; i < CatalogueCount; i++)
                if (IsDialogButtonChecked(dlg, IdFirstCatalogue + i)) chosen = Catalogues[i].language;
            SetLanguageSetting(chosen);
            EndDialog(dlg, 1);
            return true;
        }
        case IdCancel: EndDialog(dlg, 0); return true;
        }
        return true;
    }
    return false;
}

bool SelectLanguage(Window* owner) {
    const Catalogue* before = CurrentCatalogue();
    const int lineH = 24, buttonW = 88, buttonH = 26, width = 300;
    std::vector<DialogControl> controls;
    controls.push_back({ControlButton, IdDesktop, N_("デスクトップの言語"), ButtonRadio | StyleGroup | StyleTabStop, 24,
                        14, width - 48, 20});
    controls.push_back(
        {ControlButton, IdJapanese, "日本語", ButtonRadio | StyleTabStop, 24, 14 + lineH, width - 48, 20});  // untranslated: each language names itself
    for (int i = 0; i < CatalogueCount; i++)
        controls.push_back({ControlButton, IdFirstCatalogue + i, Catalogues[i].name, ButtonRadio | StyleTabStop, 24,
                            14 + (2 + i) * lineH, width - 48, 20});
    // Below the two fixed rows and the catalogue rows: two catalogues give 14 + 4 * 24 + 12 = 122.
    const int buttonsY = 14 + (2 + CatalogueCount) * lineH + 12;
    controls.push_back({ControlButton, IdOk, N_("了解"), ButtonDefault | StyleGroup | StyleTabStop,
                        width / 2 - buttonW - 8, buttonsY, buttonW, buttonH});
    controls.push_back({ControlButton, IdCancel, N_("取消"), StyleTabStop, width / 2 + 8, buttonsY, buttonW, buttonH});
    // Built after the last push_back, because a growing vector may move its array and leave data()
    // pointing at the old one.
    const DialogTemplate tpl{"GENGO", N_("言語 (Language)"), DialogCaption | DialogSysMenu | DialogModalFrame, 0, 0, width,
                             buttonsY + buttonH + 12, controls.data(), int(controls.size())};
    RunDialog(tpl, owner, SelectLanguageProc);
    return CurrentCatalogue() != before;
}
