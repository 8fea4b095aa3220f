// The main window's menu commands. Dialogs opened from the menu are modal, owned by the main
// window, and set ModalOpen while they are open; the game and opponent choices do not.
#include <cstring>
#include <string>
#include "app/about_box.h"
#include "platform/translate.h"
#include "state/app_state.h"
#include "app/hanamenu.h"
#include "app/hint_menu.h"
#include "app/strength_menu.h"
#include "characters/strong_choice.h"
#include "app/main_window.h"
#include "app/resume_match.h"
#include "app/sound_menu.h"
#include "state/match_save.h"
#include "dialogs/select_back.h"
#include "dialogs/select_card_size.h"
#include "dialogs/koikoi_rules_dialog.h"
#include "dialogs/select_game.h"
#include "dialogs/select_language.h"
#include "dialogs/select_sound.h"
#include "dialogs/select_pattern.h"
#include "dialogs/select_table_pattern.h"
#include "dialogs/set_name.h"
#include "dialogs/set_speed.h"
#include "dialogs/set_volume.h"
#include "opponents/panels.h"
#include "characters/roster.h"
#include "opponents/select_opponents.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/system.h"
#include "play/begin_match.h"
#include "play/start_month.h"
#include "play/turns.h"
#include "table/capture_dialog.h"
#include "scores/card_list_dialog.h"
#include "scores/combination_dialog.h"
#include "scores/records_dialog.h"
#include "scores/score_table.h"
#include "table/capture_hint.h"
#include "table/game_dialog.h"
#include "opponents/balloon.h"
#include "table/window_set.h"

// What is repainted after a settings dialog: the table, the player area, the chosen panels.
enum : unsigned { RepaintNone = 0, RepaintTable = 1, RepaintPlayerArea = 2, RepaintPanels = 4 };

// A command that opens a modal dialog of the menu, and what it repaints when the dialog closes.
struct DialogCommand {
    int id;
    void (*open)(Window* owner);
    unsigned repaint;
    int colourTarget;  // -1: the dialog is no colour dialog
};
static void OpenScoreTable(Window*) { ShowScoreTable(); }
static void OpenCaptures(Window*) { ShowCaptures(); }
// The help viewer holds the table like the other dialogs, so no card is played behind it.
// In another language the help file is its own, hanafuda.LANG.hlp beside hanafuda.hlp; a
// language without one has the English file, and the Japanese one when that is missing too.
static void OpenHelp(Window* owner) {
    std::string path = HelpPath;
    const Catalogue* c = CurrentCatalogue();
    const size_t stem = path.size() >= 4 && path.compare(path.size() - 4, 4, ".hlp") == 0 ? path.size() - 4 : 0;
    if (c && stem > 0) {
        for (const char* language : {c->language, "en"}) {
            std::string own = path.substr(0, stem) + "." + language + ".hlp";
            if (IsReadableRegularFile(own.c_str())) {
                path = own;
                break;
            }
        }
    }
    ShowHelpContents(owner, path.c_str());
}
// A new language shows at once: the menu bar, the titles, and every window painted again; a
// remark still in its balloon was said in the old language, and goes.
static void ChooseLanguage(Window* main) {
    if (!SelectLanguage(main)) return;
    RetranslateMenus();
    ShowTitlesAgain();
    for (int k = 0; k < OpponentPanelCount; k++) ShowBalloon(k, "", -1);
}
static const DialogCommand DialogCommands[] = {
    {CmdLanguage, ChooseLanguage, RepaintTable | RepaintPlayerArea | RepaintPanels, -1},
    {CmdAbout, ShowAboutBox, RepaintNone, -1},
    {CmdScoreTable, OpenScoreTable, RepaintNone, -1},
    {CmdCaptures, OpenCaptures, RepaintNone, -1},
    {CmdRecords, ShowRecordsDialog, RepaintNone, -1},
    {CmdHelp, OpenHelp, RepaintNone, -1},
    {CmdTableColour, SelectTablePattern, RepaintTable, 0},
    {CmdAreaColour, SelectPattern, RepaintPlayerArea | RepaintPanels, 1},
    {CmdCardBack, SelectBack, RepaintPanels | RepaintPlayerArea | RepaintTable, -1},
    {CmdSpeed, SetSpeed, RepaintNone, -1},
    {CmdVolume, SetVolumes, RepaintNone, -1},
    {CmdName, SetName, RepaintNone, -1},
    {CmdCardSize, ChooseCardSize, RepaintNone, -1},
    {CmdMelodies, SelectSound, RepaintNone, -1},
    {CmdHachiHachiYaku, ShowHachiHachiCombinations, RepaintNone, -1},
    {CmdBakappanaYaku, ShowBakappanaCombinations, RepaintNone, -1},
    {CmdKoikoiYaku, ShowKoikoiCombinations, RepaintNone, -1},
    {CmdKoikoiRules, ShowKoikoiRulesDialog, RepaintNone, -1},
    {CmdCardList, ShowCardList, RepaintNone, -1},
};

static void RunDialogCommand(Window* main, const DialogCommand& c) {
    if (c.colourTarget >= 0) ColourTarget = c.colourTarget;
    ClearCaptureHint();
    if (c.open) WithModalOpen([&] { c.open(main); });
    RestoreTurnFocus();
    if (c.repaint & RepaintPanels)
        for (int k = 0; k < ChosenCount && k < OpponentPanelCount; k++) RepaintPanel(k);  // with its cards
    if (c.repaint & RepaintPlayerArea) RepaintWindow(PlayerArea);
    if (c.repaint & RepaintTable) RepaintWindow(main);
}

void LeaveTitleScreen(Window* main) {
    if (GameMode != ModeTitle) return;
    GameMode = ModeIdle;
    RepaintWindow(main);
}

// The game choice names the game in the caption and goes on to the opponents.
static void ChooseGame(Window* main) {
    LeaveTitleScreen(main);
    SelectGame(main);
    std::strcpy(WindowTitle, GameTitle());
    SetWinText(main, WindowTitle);
    PostMsg(main, MsgCommand, PackCommand(CmdSelectOpponents, 0));
}

// With enough opponents the match begins at once with its first month.
static void ChooseOpponents(Window* main) {
    LeaveTitleScreen(main);
    SelectOpponents(main);
    if (ChosenCount < MinimumOpponents(CurrentGame)) return;
    BeginMatch();
    StartMonth();
}

// During a match the question says that the match is kept for the next start.
static void ConfirmExit(Window* main) {
    const char* text = MonthStartKept() ? Tr("ゲームを終了します\n試合は残り、次に始めたときにこの月の始めから続けられます")
                                        : Tr("ゲームを終了します");
    if (ShowMessageBox(FocusWin(), text, Tr("花札：お知らせ"), BoxYesNo | BoxIconInformation) == AnswerYes)
        DestroyWin(main);
}

bool MainWindowCommand(Window* main, int id) {
    for (const DialogCommand& c : DialogCommands) {
        if (c.id != id) continue;
        RunDialogCommand(main, c);
        return true;
    }
    switch (id) {
    case CmdSelectGame: ChooseGame(main); return true;
    case CmdSelectOpponents: ChooseOpponents(main); return true;
    case CmdExit: ConfirmExit(main); return true;
    case CmdCaptureHints: ToggleCaptureHints(main); return true;
    case CmdStandardOpponents: ChooseStrength(main, StrengthStandard); return true;
    case CmdStrongOpponents: ChooseStrength(main, StrengthStrong); return true;
    case CmdResumeMatch: OfferSavedMatch(main); return true;
    case CmdBeep:
    case CmdWaveMidi:
    case CmdNoSound: ChooseSound(main, id); return true;
    default: return false;
    }
}
