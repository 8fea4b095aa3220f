// The player who answers the game's dialogs: a click on the centre of the button, as the pointer
// would give it.
#include "tests/play/dialog_answers.h"

#include <cstdio>
#include <cstring>

#include "cards/month_state.h"
#include "platform/dialog.h"
#include "platform/screen.h"
#include "platform/watch.h"
#include "platform/window.h"

std::vector<std::string> ShownDialogs;

namespace {

LayerWatcher Log;
bool Thrown = false;  // the dice of the dialog that waits have been thrown

// The shown button of the dialog whose text is `text`, or null.
Window* ShownButton(Window* dlg, const char* text) {
    Window* children[64];
    int n = ListChildren(dlg, children, 64);
    for (int i = 0; i < n; i++)
        if (IsWinVisible(children[i]) && std::strcmp(WinText(children[i]), text) == 0) return children[i];
    return nullptr;
}

bool Click(Window* button) {
    if (!button) return false;
    Rect r = WinRect(button);
    Point p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    InjectMouseMove(p);
    InjectMouseButton(p, true);
    InjectMouseButton(p, false);
    return true;
}

// One click; false when the dialog waits for its timer, or for an answer this player lacks.
bool Answer(Window* dlg, const std::string& name) {
    if (name == "SANNKA") {
        // Only confirmed once two opponents are left; else on at the first fee, out at a higher one.
        if (Window* ok = ShownButton(dlg, "了解")) return Click(ok);
        return Click(ShownButton(dlg, CurrentFoldFee <= FoldFeeStep ? "行く" : "下りる"));
    }
    if (name == "OYAGIME") {
        // The dice are thrown once; the timer rolls them, and 了解 shows when they have stopped.
        if (Window* ok = ShownButton(dlg, "了解")) return Click(ok);
        if (Thrown) return false;
        Thrown = true;
        return Click(ShownButton(dlg, "賽振り"));
    }
    if (name == "RYOUTORI") return Click(ShownButton(dlg, "左"));
    // こいこい: the first card of the dealer's draw, then 了解; 勝負 at every decision.
    if (name == "FUDAHIKI") return Click(ShownButton(dlg, "了解")) || Click(DialogItem(dlg, 11));
    if (name == "KOIKOI") return Click(ShownButton(dlg, "勝負"));
    if (name == "MESSAGE" || name == "TOKUTEN") return Click(ShownButton(dlg, "了解"));
    if (name.empty())  // a message box: no to a question, else OK
        return Click(ShownButton(dlg, "いいえ")) || Click(ShownButton(dlg, "OK"));
    return false;
}

}  // namespace

bool AnswerDialogs() {
    Window* dlg = ActiveDialog();
    if (!dlg) return false;
    const char* tpl = DialogTemplateName(dlg);
    std::string name = tpl ? tpl : "";
    if (Answer(dlg, name)) return true;
    if (name == "OYAGIME") return false;
    std::fprintf(stderr, "the player has no answer for the dialog %s\n",
                 name.empty() ? "(a message box)" : name.c_str());
    return false;
}

void StartAnsweringDialogs() {
    ShownDialogs.clear();
    Log = LayerWatcher{};
    Log.dialogOpened = [](Window*, const char* name, const char*) {
        ShownDialogs.push_back(name ? name : "");
        Thrown = false;
    };
    Log.messageBoxShown = [](const char*, const char*) { ShownDialogs.push_back(""); };
    Watcher = &Log;
    SetIdleHook(AnswerDialogs);
}

void StopAnsweringDialogs() {
    SetIdleHook(nullptr);
    if (Watcher == &Log) Watcher = nullptr;
}
