// The script's commands, each acting as a user would.
#include <cctype>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <climits>
#include <map>

#include "state/app_state.h"
#include "characters/strong_choice.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window.h"
#include "runner/runner.h"
#include "runner/transcript.h"
#include "table/window_set.h"

// Carries out the lines of a script by giving the program the input a user would give. RunLine
// splits a line and picks a handler by its first word; the handler finds its target window, checks
// that it can be used, and then injects pointer or key events or posts a menu command. Auto holds
// the options of the default user: AutoCommand fills it in and AutoStep reads it. A line that
// cannot be carried out ends in ScriptError, and the code after each check relies on that call not
// returning.
AutoUser Auto;

static Point Centre(Window* w) {
    Rect r = WinRect(w);
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The point is worked out once, so both clicks of a double click land on the same spot even if the
// first one moves the window.
void ClickWindow(Window* w, bool twice) {
    Point p = Centre(w);
    InjectMouseMove(p);
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        InjectMouseButton(p, true);
        InjectMouseButton(p, false);
    }
}

// The modifiers go down before the key and come up after it in reverse order, so the key's press
// and release both happen while they are held.
void PressKey(unsigned key, bool shift, bool alt) {
    if (shift) InjectKey(KeyShift, true);
    if (alt) InjectKey(KeyAlt, true);
    InjectKey(key, true);
    InjectKey(key, false);
    if (alt) InjectKey(KeyAlt, false);
    if (shift) InjectKey(KeyShift, false);
}

// The bounds are those of int, so the callers' later int(...) casts lose nothing.
static bool ParseInt(const std::string& s, long long* value) { return ParseNumber(s, INT_MIN, INT_MAX, value); }

// The longest `wait`: an hour of the virtual clock.
static constexpr long long LongestWait = 3600000;

// Key names of the `key` command.
static bool KeyByName(const std::string& name, unsigned* key, bool* shift, bool* alt) {
    // clang-format off
    static const std::map<std::string, unsigned> keys = {
        {"Left", KeyLeft},   {"Right", KeyRight}, {"Up", KeyUp},       {"Down", KeyDown},
        {"Tab", KeyTab},     {"Enter", KeyEnter}, {"Escape", KeyEscape}, {"F10", KeyF10},
        {"Space", KeySpace}, {"Home", KeyHome},   {"End", KeyEnd},     {"Backspace", KeyBackspace},
        {"Delete", KeyDelete}, {"PageUp", KeyPageUp}, {"PageDown", KeyPageDown},
    };
    // clang-format on
    *shift = *alt = false;
    // Prefixes are taken off in a fixed order, Shift+ before Alt+. "Shift+Alt+f" gives F with both
    // flags set, while "Alt+Shift+f" leaves "Shift+f", which matches nothing and is refused.
    std::string n = name;
    if (n.rfind("Shift+", 0) == 0) {
        *shift = true;
        n = n.substr(6);
    }
    if (n.rfind("Alt+", 0) == 0) {
        *alt = true;
        n = n.substr(4);
        if (n.size() == 1 && std::isalpha(static_cast<unsigned char>(n[0]))) {
            *key = unsigned(std::toupper(static_cast<unsigned char>(n[0])));
            return true;
        }
    }
    // The key code of a letter or digit is its upper-case character, so "a" and "A" both give 'A'.
    // Shift is held only when the name asks for it with Shift+.
    if (n.size() == 1 && std::isalnum(static_cast<unsigned char>(n[0]))) {
        *key = unsigned(std::toupper(static_cast<unsigned char>(n[0])));  // a letter or the digit row
        return true;
    }
    if (n.size() == 4 && n.rfind("Num", 0) == 0 && n[3] >= '0' && n[3] <= '9') {
        *key = KeyNum0 + unsigned(n[3] - '0');
        return true;
    }
    auto it = keys.find(n);
    if (it == keys.end()) return false;
    *key = it->second;
    return true;
}

// The checks refuse whatever a user could not pick at this moment: an item that is missing or
// greyed, or any item while a dialog is open. The command then goes to the main window as a
// message, without the pointer opening a menu.
static void Menu(const ScriptLine& line, const std::string& idText) {
    long long id;
    Window* main = MainWindow();
    if (!ParseInt(idText, &id)) ScriptError(line, "a menu command id is a number");
    if (!main || !IsWin(main)) ScriptError(line, "there is no main window");
    if (ActiveDialog()) ScriptError(line, "a dialog is open");
    if (!HasMenuItem(main, int(id))) ScriptError(line, "no such menu item");
    if (!IsMenuItemEnabled(main, int(id))) ScriptError(line, "the menu item is greyed");
    PostMsg(main, MsgCommand, PackCommand(int(id), 0), 0);
}

// The id is looked up in the active dialog only. A hidden or disabled control is an error here, so
// that a script does not carry on after a click that could do nothing.
static void Click(const ScriptLine& line, const std::string& idText) {
    long long id;
    if (!ParseInt(idText, &id)) ScriptError(line, "a control id is a number");
    Window* dialog = ActiveDialog();
    if (!dialog) ScriptError(line, "no dialog is open");
    Window* control = DialogItem(dialog, int(id));
    if (!control) ScriptError(line, "the dialog has no such control");
    if (!IsWinShown(control)) ScriptError(line, "the control is hidden");
    if (!IsWinEnabled(control)) ScriptError(line, "the control is disabled");
    ClickWindow(control);
}

static void Answer(const ScriptLine& line, const std::string& word) {
    // clang-format off
    static const std::map<std::string, int> answers = {
        {"ok", AnswerOk}, {"cancel", AnswerCancel}, {"retry", AnswerRetry},
        {"yes", AnswerYes}, {"no", AnswerNo}};
    // clang-format on
    auto it = answers.find(word);
    if (it == answers.end()) ScriptError(line, "answer yes, no, ok, retry or cancel");
    Window* box = ActiveDialog();
    Window* button = box ? ChildById(box, it->second) : nullptr;
    // A message box is told from the game's own dialogs by having no template name, the same test
    // AutoStep uses before it answers one.
    if (!box || DialogTemplateName(box)) ScriptError(line, "no message box is open");
    if (!button || !IsWinShown(button)) ScriptError(line, "the message box has no such button");
    ClickWindow(button);
}

// The number is an index into the player's card list, counted from 0, and not the number of a
// card. The range check must come before PlayerCardWindow is indexed.
static Window* HandCardWindow(const ScriptLine& line, const std::string& entryText) {
    long long entry;
    if (!ParseInt(entryText, &entry) || entry < 0 || entry >= CardListLimit) ScriptError(line, "no such hand entry");
    return PlayerCardWindow[entry];
}

static void DoubleClickHand(const ScriptLine& line, const std::string& entryText) {
    ClickWindow(HandCardWindow(line, entryText), true);
}

// The pointer comes to rest on the middle of the card.
static void HoverHand(const ScriptLine& line, const std::string& entryText) {
    InjectMouseMove(Centre(HandCardWindow(line, entryText)));
}

static void AutoCommand(const ScriptLine& line, const std::vector<std::string>& words) {
    if (words.size() < 2 || (words[1] != "go" && words[1] != "fold")) ScriptError(line, "auto go or auto fold");
    // Starting from a fresh AutoUser keeps the options of an earlier `auto` line, and its
    // screenshot count, out of this one.
    Auto = AutoUser{};
    Auto.active = true;
    Auto.fold = words[1] == "fold";
    for (size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "dump") Auto.dump = true;
        else if (words[i] == "shots" && i + 1 < words.size()) Auto.shotsDirectory = words[++i];
        else if (words[i] == "until" && i + 1 < words.size()) {
            long long month;
            // Months count from 1 here, while MonthIndex counts from 0; ReachedUntil adds the 1
            // when it compares. It takes 0 or less as no limit, so 0 cannot be allowed.
            if (!ParseInt(words[++i], &month) || month < 1 || month > 12) ScriptError(line, "until a month 1 … 12");
            Auto.untilMonth = int(month);
            // In "auto go until 3 hand 2 dump", i stands on the 3, so "hand" is at i + 1 and its
            // number at i + 2. Adding 2 leaves i on that number, and the loop goes on with "dump".
            if (i + 2 < words.size() && words[i + 1] == "hand") {
                long long cards;
                if (!ParseInt(words[i + 2], &cards) || cards < 0 || cards > 8) ScriptError(line, "hand 0 … 8");
                Auto.untilHand = int(cards);
                // Any other word after the month is taken as a dialog name. The options "dump" and
                // "shots" are kept out so that they can follow the month directly.
                i += 2;
            } else if (i + 1 < words.size() && words[i + 1] != "dump" && words[i + 1] != "shots") {
                Auto.untilDialog = words[++i];
            }
        } else ScriptError(line, "unknown auto option " + words[i]);
    }
    // The folder is made now because BeforeAction only adds a file name such as "/0001.png" to it,
    // and ends the run if the picture cannot be written.
    if (!Auto.shotsDirectory.empty() && !MakeFolders(Auto.shotsDirectory.c_str(), 0777))
        ScriptError(line, "cannot make the folder " + Auto.shotsDirectory);
}

extern void StartWait(uint32_t ms);

// The processor time of every search so far, in microseconds, one a line.
static void WriteDecisionTimes(const ScriptLine& line, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) ScriptError(line, "cannot write " + path);
    // Caps the loop at DecisionTimeLimit in case the count stands higher than that.
    int n = SearchTimes.count < DecisionTimeLimit ? SearchTimes.count : DecisionTimeLimit;
    for (int i = 0; i < n; i++) std::fprintf(f, "%u\n", unsigned(SearchTimes.micros[i]));
    std::fclose(f);
}

// The number of words is part of each match, so a known command with too few or too many words
// falls through to "unknown command". `auto` is the exception and checks its own words. The line
// must hold at least one word, as words[0] is read unchecked.
void RunLine(const ScriptLine& line) {
    // A `type` line is split only once, so that its text may contain spaces and still be the
    // single second word the branch below expects.
    std::vector<std::string> words = SplitWords(line.text, line.text.rfind("type ", 0) == 0 ? 1 : -1);
    const std::string& command = words[0];
    long long n;
    if (command == "menu" && words.size() == 2) Menu(line, words[1]);
    else if (command == "click" && words.size() == 2) Click(line, words[1]);
    else if (command == "answer" && words.size() == 2) Answer(line, words[1]);
    else if (command == "dblclick" && words.size() == 3 && words[1] == "hand") DoubleClickHand(line, words[2]);
    else if (command == "hover" && words.size() == 3 && words[1] == "hand") HoverHand(line, words[2]);
    else if (command == "key" && words.size() == 2) {
        unsigned key;
        bool shift, alt;
        if (!KeyByName(words[1], &key, &shift, &alt)) ScriptError(line, "unknown key");
        PressKey(key, shift, alt);
    } else if (command == "type" && words.size() == 2) InjectText(words[1].c_str());
    else if (command == "wait" && words.size() == 2) {
        if (!ParseNumber(words[1], 0, LongestWait, &n)) ScriptError(line, "wait takes 0 to 3600000 ms");
        StartWait(uint32_t(n));
    } else if (command == "dump" && words.size() == 1) DumpState();
    else if (command == "signal" && words.size() == 1) raise(SIGTERM);  // a logout ends the game
    else if (command == "signal" && words.size() == 2 && (words[1] == "HUP" || words[1] == "KILL"))
        raise(words[1] == "HUP" ? SIGHUP : SIGKILL);  // a hang-up; a kill, a crash or a power cut
    else if (command == "screenshot" && words.size() == 2) {
        if (!SaveScreenshot(words[1].c_str())) ScriptError(line, "cannot write the screenshot " + words[1]);
    } else if (command == "auto") AutoCommand(line, words);
    else if (command == "strong" && words.size() == 2) {
        if (!ParseNumber(words[1], 0, RosterSize - 1, &n)) ScriptError(line, "strong takes a character 0 … 7");
        // Everyone goes back to standard first, so at most one character is strong: "strong 3"
        // followed by "strong 5" leaves only 5 strong.
        SetEveryCharacterStrength(StrengthStandard);
        CharacterStrength[n] = StrengthStrong;
    } else if (command == "times" && words.size() == 2) WriteDecisionTimes(line, words[1]);
    else if (command == "seed" || command == "screen" || command == "record")
        ScriptError(line, "only allowed on the first lines");
    else ScriptError(line, "unknown command");
}
