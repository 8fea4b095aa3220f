// The default user of `auto`: confirms every message and the score table, takes the left card
// when asked to choose, goes (or folds) when asked to take part, throws the dice, declines a
// new match, and otherwise plays the lowest card still in hand; in こいこい it picks the first
// card of the dealer's draw and calls こいこい (or, folding, 勝負).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/translate.h"
#include "state/app_state.h"
#include "cards/table_state.h"
#include "cards/month_state.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "runner/runner.h"
#include "runner/transcript.h"
#include "table/koikoi_call_dialog.h"
#include "table/koikoi_draw_dialog.h"
#include "table/window_set.h"

// How long the default user waits for something to happen before it gives up.
static const uint32_t PatienceMs = 600000;
static uint32_t idleSince = 0;
static bool idleCounting = false;

static bool Shown(Window* w) { return w && IsWinShown(w) && IsWinEnabled(w); }

// What changes when the program takes an action in; the same picture after many actions means
// the actions do nothing (a click that misses), and the default user gives up.
static const int StuckLimit = 50;
static std::string lastPicture;
static int sameActions = 0;

static std::string Picture() {
    Window* d = ActiveDialog();
    return std::to_string(GameMode) + "/" + std::to_string(HumanHandCount) + "/" + std::to_string(MonthIndex) + "/" +
        std::to_string(PlayerCardList.count) + "/" + std::to_string(reinterpret_cast<uintptr_t>(d)) + "/" +
        std::to_string(ModalOpen);
}

// Before each action: a dump and a numbered screenshot when asked.
static void BeforeAction() {
    idleCounting = false;
    std::string picture = Picture();
    if (picture == lastPicture) {
        if (++sameActions > StuckLimit) {
            PrintLine("error auto: the default user's actions change nothing");
            EndRun(1);
        }
    } else {
        lastPicture = picture;
        sameActions = 0;
    }
    if (Auto.dump) DumpState();
    if (!Auto.shotsDirectory.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.png", ++Auto.shotNumber);
        std::string path = Auto.shotsDirectory + name;
        if (!SaveScreenshot(path.c_str())) {
            PrintLine("error auto: cannot write the screenshot " + path);
            EndRun(1);
        }
    }
}

static bool Press(Window* dialog, int id) {
    Window* button = DialogItem(dialog, id);
    if (!Shown(button)) return false;
    BeforeAction();
    ClickWindow(button);
    return true;
}

static bool AnswerBox(Window* box) {
    const std::string& text = LastMessageBoxText();
    if (text.find(Tr("ゲームを続けますか")) != std::string::npos && Press(box, AnswerNo)) return true;
    for (int id : {AnswerOk, AnswerYes, AnswerRetry})
        if (Press(box, id)) return true;
    return false;
}

// Lets virtual time pass (balloons, dice) while the program is busy with its own timers.
static bool LetTimePass() {
    uint32_t now = TickCount();
    if (!idleCounting) {
        idleCounting = true;
        idleSince = now;
    } else if (now - idleSince > PatienceMs) {
        PrintLine("error auto: nothing happened for 600 seconds");
        EndRun(1);
    }
    AdvanceVirtualClock(10);
    return true;
}

// `until M [DIALOG]`: the default user stops once month M has begun (at DIALOG, if named);
// `until M hand N` when the human may play in month M with N cards or fewer in hand.
static bool ReachedUntil() {
    if (Auto.untilMonth <= 0 || MonthIndex + 1 < Auto.untilMonth || GameMode == ModeIdle) return false;
    if (Auto.untilHand >= 0)
        return MonthIndex + 1 == Auto.untilMonth && GameMode == ModePlaying && !ActiveDialog() &&
            HumanHandCount <= Auto.untilHand;
    if (Auto.untilDialog.empty()) return true;
    Window* dialog = ActiveDialog();
    const char* name = dialog ? DialogTemplateName(dialog) : nullptr;
    return name && Auto.untilDialog == name;
}

bool AutoStep() {
    if (ReachedUntil()) return false;
    if (Window* dialog = ActiveDialog()) {
        const char* name = DialogTemplateName(dialog);
        std::string t = name ? name : "";
        if (!name) return AnswerBox(dialog) || LetTimePass();
        if (t == "MESSAGE" || t == "TOKUTEN" || t == "RYOUTORI") return Press(dialog, 10) || LetTimePass();
        if (t == "SANNKA") return Press(dialog, 10) || Press(dialog, Auto.fold ? 11 : 12) || LetTimePass();
        // こいこい: the default user calls こいこい whenever it may but on its last card; folding,
        // it always stops. In the first dealer's draw it picks the first card.
        if (t == "KOIKOI")
            return Press(dialog, !Auto.fold && HumanHandCount > 0 ? CallKoikoiButton : CallShoubuButton) ||
                LetTimePass();
        if (t == "FUDAHIKI") return Press(dialog, DealerDrawFirstCard) || Press(dialog, 10) || LetTimePass();
        if (t == "OYAGIME") {
            // 賽振り once, then the dice roll on the dialog's timer until 了解 shows.
            static Window* rolled = nullptr;
            if (Press(dialog, 10)) return true;
            if (rolled != dialog && Press(dialog, 11)) {
                rolled = dialog;
                return true;
            }
            return LetTimePass();
        }
        return false;  // the game and opponent choices are the script's
    }
    if (GameMode == ModePlaying && !ModalOpen) {
        for (int e = 0; e < PlayerCardList.count && e < CardListLimit; ++e) {
            if (PlayerCardList.entry[e].state == EntryInHand) {
                BeforeAction();
                ClickWindow(PlayerCardWindow[e], true);
                return true;
            }
        }
    }
    // The match is over once the game can be chosen again.
    Window* main = MainWindow();
    if (GameMode == ModeIdle && main && IsMenuItemEnabled(main, 110)) return false;
    return LetTimePass();
}
