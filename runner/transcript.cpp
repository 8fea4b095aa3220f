// Printing what the user is shown: dialogs, message dialogs and boxes, balloons, titles, sounds.
#include "platform/translate.h"
#include "runner/transcript.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "state/app_state.h"
#include "state/game_watch.h"
#include "platform/cp932.h"
#include "platform/dialog.h"
#include "platform/watch.h"
#include "runner/watched_windows.h"

static std::string lastMessageBoxText;

const std::string& LastMessageBoxText() { return lastMessageBoxText; }

void PrintLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void PrintLines(const std::string& lines) {
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    std::fflush(stdout);
}

std::string Quoted(const char* cp932) {
    std::string utf8 = Cp932ToUtf8(cp932 ? cp932 : "");
    std::string out = "\"";
    for (char ch : utf8) {
        if (ch == '\n') out += "\\n";
        else if (ch == '"') out += "\\\"";
        else if (ch == '\\') out += "\\\\";
        else out += ch;
    }
    return out + "\"";
}

static void OnDialogOpened(Window* dialog, const char* name, const char* caption) {
    if (name && std::strcmp(name, "MESSAGE") == 0) {
        char text[512] = "";
        DialogItemText(dialog, 300, text, sizeof text);
        PrintLine("message " + Quoted(caption) + " " + Quoted(text));
        return;
    }
    PrintLine(std::string("dialog ") + (name ? name : "?") + " " + Quoted(caption));
}

static void OnDialogEnded(Window*, const char* name, LResult result) {
    if (name && std::strcmp(name, "MESSAGE") == 0) return;
    PrintLine(std::string("end ") + (name ? name : "?") + " " + std::to_string(long(result)));
}

static void OnMessageBox(const char* caption, const char* text) {
    lastMessageBoxText = text ? text : "";
    PrintLine("msgbox " + Quoted(caption) + " " + Quoted(text));
}

// A caption set again to the text it already has is no change and is not printed. The
// windows start with the captions they are created with: the main window "花札", the others none.
static void OnTextChanged(Window* w, const char* text) {
    static std::map<std::string, std::string> shown = {{"main", Tr("花札")}};
    const char* name = WatchedWindowName(w);
    if (!name) return;
    std::string& last = shown[name];
    if (last == text) return;
    last = text;
    PrintLine(std::string("title ") + name + " " + Quoted(text));
}

static void OnBalloon(int panel, int time, const char* text) {
    if (time < 0) return;
    PrintLine("balloon " + std::to_string(panel) + " " + std::to_string(time) + " " + Quoted(text));
}

static void OnBalloonHidden(int panel) { PrintLine("hide " + std::to_string(panel)); }

static void OnSound(int event) { PrintLine("sound " + std::to_string(event)); }

void InstallTranscript() {
    static LayerWatcher layer;
    layer.dialogOpened = OnDialogOpened;
    layer.dialogEnded = OnDialogEnded;
    layer.messageBoxShown = OnMessageBox;
    layer.textChanged = OnTextChanged;
    Watcher = &layer;
    static GameWatcher game;
    game.balloonShown = OnBalloon;
    game.balloonHidden = OnBalloonHidden;
    game.soundPlayed = OnSound;
    GameWatch = &game;
}
