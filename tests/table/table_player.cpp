// The headless player: one action per idle moment, as a user at the table would act.
#include "tests/table/table_player.h"

#include "state/app_state.h"
#include "app/hanamenu.h"
#include "cards/table_state.h"
#include "platform/dialog.h"
#include "platform/watch.h"
#include "cards/month_state.h"

namespace {

Window* RolledDialog = nullptr;
bool MatchBegun = false;
LayerWatcher PlayerWatch;

bool Shown(Window* w) { return w && IsWinVisible(w); }

std::string StaticText(Window* dialog, int id) {
    Window* w = DialogItem(dialog, id);
    return w ? WinText(w) : "";
}

}  // namespace

int TablePlayer::Count(const char* name, const char* caption) {
    int n = 0;
    for (const SeenDialog& d : Seen) n += d.name == name && (!caption || d.caption == caption);
    return n;
}

// A dialog: the answer the policy gives, one click per idle moment.
// The keyboard's answer: Enter presses the default or focused button; the question whether to
// play on is answered with the arrow keys and Enter.
bool TablePlayer::AnswerByKeyboard(Window* d, const std::string& name, const MatchPolicy& play) {
    if (name.empty() && DialogButton("いいえ")) {
        Window* wanted = DialogButton(play.playOn ? "はい" : "いいえ");
        if (FocusWin() != wanted) PressKey(KeyTab);
        else PressKey(KeyEnter);
        return true;
    }
    if (name == "SELGAME" || name == "SELECTAITE")
        return false;  // the choices before the match are made with the mouse
    if (name == "OYAGIME" && !IsWinVisible(DialogButton("了解")) && RolledDialog == d) return false;
    if (name == "OYAGIME") RolledDialog = d;
    PressKey(KeyEnter);
    return true;
}

bool TablePlayer::AnswerDialog(Window* d) {
    const MatchPolicy& play = Play;
    std::string name = DialogTemplateName(d) ? DialogTemplateName(d) : "";
    if (play.keyboard && AnswerByKeyboard(d, name, play)) return true;
    if (name == "SELGAME") {
        Window* game = DialogButton(play.game == 1 ? "八八（はちはち）" : "馬鹿っ花");
        if (game && SendMsg(game, ControlGetCheck) == 0) Click(game);
        else Click(DialogButton("了解"));
    } else if (name == "SELECTAITE") {
        for (const std::string& o : play.opponents) {
            Window* b = DialogButton(o.c_str());
            if (b && SendMsg(b, ControlGetCheck) == 0) {
                Click(b);
                return true;
            }
        }
        Click(DialogButton("了解"));
        MatchBegun = true;
    } else if (name == "SANNKA") {
        if (Shown(DialogButton("了解"))) Click(DialogButton("了解"));
        else Click(DialogButton(play.foldWhenAsked ? "下りる" : "行く"));
    } else if (name == "OYAGIME") {
        if (Shown(DialogButton("了解"))) Click(DialogButton("了解"));
        else if (RolledDialog != d) {
            RolledDialog = d;
            Click(DialogButton("賽振り"));
        } else {
            return false;  // the dice roll on the timer
        }
    } else if (name == "RYOUTORI") {
        Click(DialogButton("左"));
    } else if (name.empty()) {  // a message box
        if (DialogButton("いいえ")) Click(DialogButton(play.playOn ? "はい" : "いいえ"));
        else Click(DialogButton("OK"));
    } else {
        Click(DialogButton("了解"));
    }
    return true;
}

static int FirstHandEntry() {
    for (int e = 0; e < HandSize; ++e)
        if (PlayerCardList.entry[e].state == EntryInHand) return e;
    return -1;
}

// The human's turn: a double-click on the leftmost visible part of the first hand card, or
// keypad 1 and Enter in the player area (reached with Tab from the main window).
bool TablePlayer::PlayCard() {
    const MatchPolicy& play = Play;
    int e = FirstHandEntry();
    if (e < 0) return false;
    if (play.keyboard) {
        if (FocusWin() != PlayerArea) {
            PressKey(KeyTab);
            return true;
        }
        PressKey(KeyNum1);
        PressKey(KeyEnter);
        return true;
    }
    Rect r = WinRect(PlayerCardWindow[e]);
    Point p{r.left + 3, (r.top + r.bottom) / 2};
    Click(p);
    Click(p);
    return true;
}

bool TablePlayer::Act() {
    if (++TablePlayer::Idle == 20000) {
        Window* d = ActiveDialog();
        ADD_FAILURE() << "the match does not end: mode " << GameMode << ", modal " << ModalOpen << ", month "
                      << MonthIndex << ", dialog " << (d && DialogTemplateName(d) ? DialogTemplateName(d) : "none")
                      << ", focus " << (FocusWin() ? WinClassName(FocusWin()) : "none");
    }
    if (TablePlayer::Idle >= 20000) {
        if (Window* d = ActiveDialog()) EndDialog(d, 0);
        else if (MainWindow()) DestroyWin(MainWindow());
        return true;
    }
    if (TablePlayer::Observer && TablePlayer::Observer()) return true;
    if (Window* d = ActiveDialog()) {
        return AnswerDialog(d);
    }
    if (!MainWindow()) return false;
    if (GameMode == ModeTitle) {
        Command(CmdSelectGame);
        return true;
    }
    if (GameMode == ModePlaying && !ModalOpen && PlayCard()) {
        ++TablePlayer::CardsPlayed;
        return true;
    }
    if (MatchBegun && CurrentGame == GameNone) {
        DestroyWin(MainWindow());
        return true;
    }
    return false;
}

void TablePlayer::SetUp() {
    HeadlessGame::SetUp();
    Seen.clear();
    Titles.clear();
    CardsPlayed = 0;
    Idle = 0;
    Observer = nullptr;
    RolledDialog = nullptr;
    MatchBegun = false;
    PlayerWatch = LayerWatcher{};
    PlayerWatch.textChanged = [](Window* w, const char* text) {
        if (w == MainWindow() && (Titles.empty() || Titles.back() != text)) Titles.push_back(text);
    };
    // Each dialog as it opens: a dice dialog not yet thrown.
    PlayerWatch.dialogOpened = [](Window* d, const char* name, const char* caption) {
        RolledDialog = nullptr;
        if (!name || !name[0]) return;  // a message box, recorded with its text below
        SeenDialog seen{name, caption ? caption : "", ""};
        if (seen.name == "MESSAGE") seen.text = StaticText(d, 300);
        Seen.push_back(seen);
    };
    PlayerWatch.messageBoxShown = [](const char* caption, const char* text) {
        Seen.push_back(SeenDialog{"MessageBox", caption, text});
    };
    Watcher = &PlayerWatch;
    SetIdleHook(Act);
}

void TablePlayer::TearDown() {
    Observer = nullptr;
    HeadlessGame::TearDown();
}

void TablePlayer::PlayMatch(const MatchPolicy& policy) {
    Play = policy;
    Run(policy.commandLine);
}
