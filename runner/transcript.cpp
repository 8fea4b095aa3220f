// Printing what the user is shown: dialogs, message dialogs and boxes, balloons, titles, sounds.
#include "platform/translate.h"
#include "runner/transcript.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "state/app_state.h"
#include "state/game_watch.h"
#include "platform/cp932.h"
#include "platform/canvas.h"
#include "platform/dialog.h"
#include "platform/text_walk.h"
#include "platform/window.h"
#include "platform/watch.h"
#include "runner/watched_windows.h"
#include "table/panel_geometry.h"
#include "table/window_set.h"

// Prints dialog, message, caption, balloon and sound events as single lines on standard output.
// InstallTranscript puts the callbacks into two watcher structures; a callback builds its line
// from its arguments and passes it to PrintLine, which flushes it. The state kept between events
// is the text of the last message box and the last caption known for each watched window name.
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

// Escaping follows the conversion: in CP932 the second byte of a character can equal a backslash,
// while in UTF-8 an ASCII byte stands only for itself. Null is quoted as an empty string.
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

// With HANAFUDA_SCRIPT_FIT set, each dialog as it opens is held to its texts: a caption wider
// than its bar, a control's text that is wider (a button's, one line) or taller (a static's,
// wrapped to its width) than the control, and two controls that overlap (but a group box round
// others), print a "fit" line.
static bool FitWanted() {
    static const bool wanted = std::getenv("HANAFUDA_SCRIPT_FIT") != nullptr;
    return wanted;
}

// A caption wider than its caption bar is cut at the bar's end.
static void CheckCaptionFit(Window* w, const char* name, const char* text) {
    if (!FitWanted() || !IsWinShown(w)) return;
    if (MeasureTextBox(0, text, TextSingleLine).x > CaptionTextWidth(w))
        PrintLine(std::string("fit caption ") + name + " " + Quoted(text) + ": wider than its caption");
}

static void CheckFit(Window* dialog, const char* name) {
    if (!FitWanted()) return;
    CheckCaptionFit(dialog, name ? name : "?", WinText(dialog));
    Window* controls[128];
    int count = ListChildren(dialog, controls, 128);
    const std::string dialogName = name ? name : "?";
    for (int i = 0; i < count; i++) {
        Window* w = controls[i];
        if (!IsWinShown(w)) continue;
        const char* text = WinText(w);
        if (!text || !*text) continue;
        const Rect r = ClientRect(w);
        const unsigned style = WinStyle(w);
        const std::string what = dialogName + " " + Quoted(text);
        if (std::strcmp(WinClassName(w), ControlButton) == 0) {
            // A radio button or check box keeps three cells for its mark and the gap after it (18 pixels
            // of the standard font), a group box one cell each side.
            const bool marked = style & (ButtonRadio | ButtonCheckBox);
            const int margin = (style & ButtonGroupBox) ? 2 * CharWidth : marked ? 3 * CharWidth : 0;
            if (LabelCells(text) * CharWidth + margin > r.Width()) PrintLine("fit " + what + ": wider than its button");
        } else if (std::strcmp(WinClassName(w), ControlStatic) == 0) {
            // The lines it holds: as many as its height has room for, one at the least.
            const int lineH = MeasureTextBox(r.Width(), "A", TextWordWrap).y;
            const int holds = std::max(1, r.Height() / std::max(1, lineH));
            if (MeasureTextBox(r.Width(), text, TextWordWrap).y > holds * lineH)
                PrintLine("fit " + what + ": more lines than its static holds");
        }
    }
    for (int i = 0; i < count; i++)
        for (int j = i + 1; j < count; j++) {
            Window *a = controls[i], *b = controls[j];
            if (!IsWinShown(a) || !IsWinShown(b)) continue;
            if ((WinStyle(a) | WinStyle(b)) & ButtonGroupBox) continue;
            if (!IntersectRects(WinRect(a), WinRect(b)).Empty())
                PrintLine("fit " + dialogName + " " + Quoted(WinText(a)) + " and " + Quoted(WinText(b)) + " overlap");
        }
}

static void OnDialogOpened(Window* dialog, const char* name, const char* caption) {
    CheckFit(dialog, name);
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

// A balloon shows the lines its text box holds; a word wider than the box is cut in two.
static void CheckBalloonFit(int panel, const char* text) {
    if (!FitWanted() || panel < 0 || panel >= OpponentPanelCount || !SpeechBalloon[panel]) return;
    const Rect client = ClientRect(SpeechBalloon[panel]);
    const Rect box = BalloonTextBox(client.Width(), client.Height());
    const std::string what = "fit balloon " + std::to_string(panel) + " " + Quoted(text);
    if (MeasureTextBox(box.Width(), text, TextWordWrap).y > box.Height())
        PrintLine(what + ": more lines than its balloon holds");
    // A word: single-byte letters between blanks (a line may break between double-byte ones,
    // and a word too long for a line after a hyphen).
    std::string word;
    for (const char* c = text;; c += std::max(1, CharBytesAt(c))) {
        const bool letter = *c && *c != ' ' && *c != '\n' && CharBytesAt(c) == 1;
        if (letter) {
            word += *c;
            if (*c != '-') continue;
        }
        if (!word.empty() && MeasureTextBox(0, word.c_str(), TextSingleLine).x > box.Width())
            PrintLine(what + ": the word " + Quoted(word.c_str()) + " is wider than its balloon");
        word.clear();
        if (!*c) break;
    }
}

// Painted text is held to its window: a text that runs past the edge of its client area (or
// of the text box it was drawn into) is cut, and two texts whose characters overlap are
// unreadable. Each fault is printed once.
struct PaintedText {
    std::string text;
    Rect ink, room;
};
static std::map<Window*, std::vector<PaintedText>> Painted;

static void OnTextPainted(Window* w, const char* text, int length, const Rect& ink, const Rect* box) {
    if (!FitWanted()) return;
    const Rect client = ClientRect(w);
    Painted[w].push_back({std::string(text, size_t(length)), ink, box ? IntersectRects(*box, client) : client});
}

static std::string PaintedWindowName(Window* w) {
    if (const char* name = WatchedWindowName(w)) return name;
    for (Window* d = w; d; d = WinParent(d))
        if (const char* name = DialogTemplateName(d)) return name;
    return WinClassName(w);
}

static void OnPaintEnded(Window* w) {
    auto found = Painted.find(w);
    if (found == Painted.end()) return;
    static std::set<std::string> told;
    auto tell = [&](const std::string& line) {
        if (told.insert(line).second) PrintLine(line);
    };
    const std::vector<PaintedText>& texts = found->second;
    const std::string where = "fit paint " + PaintedWindowName(w) + " ";
    for (size_t i = 0; i < texts.size(); i++) {
        const PaintedText& a = texts[i];
        if (a.ink.left < a.room.left || a.ink.right > a.room.right)
            tell(where + Quoted(a.text.c_str()) + ": cut at the edge of its window");
        for (size_t j = i + 1; j < texts.size(); j++) {
            const PaintedText& b = texts[j];
            if (a.text != b.text && !IntersectRects(a.ink, b.ink).Empty())
                tell(where + Quoted(a.text.c_str()) + " and " + Quoted(b.text.c_str()) + " overlap");
        }
    }
    Painted.erase(found);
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
    CheckCaptionFit(w, name, text);
}

static void OnBalloon(int panel, int time, const char* text) {
    if (time < 0) return;
    PrintLine("balloon " + std::to_string(panel) + " " + std::to_string(time) + " " + Quoted(text));
    CheckBalloonFit(panel, text);
}

static void OnBalloonHidden(int panel) { PrintLine("hide " + std::to_string(panel)); }

static void OnSound(int event) { PrintLine("sound " + std::to_string(event)); }

void InstallTranscript() {
    static LayerWatcher layer;
    layer.dialogOpened = OnDialogOpened;
    layer.dialogEnded = OnDialogEnded;
    layer.messageBoxShown = OnMessageBox;
    layer.textChanged = OnTextChanged;
    layer.textPainted = OnTextPainted;
    layer.paintEnded = OnPaintEnded;
    Watcher = &layer;
    static GameWatcher game;
    game.balloonShown = OnBalloon;
    game.balloonHidden = OnBalloonHidden;
    game.soundPlayed = OnSound;
    GameWatch = &game;
}
