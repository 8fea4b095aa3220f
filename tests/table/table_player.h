// A player at the headless table: answers every dialog as a user would and plays the first card
// of the hand whenever it is the human's turn, recording what the user is shown on the way.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tests/app/headless_game.h"

struct SeenDialog {
    std::string name;  // template name
    std::string caption;
    std::string text;  // the message dialog's text, or the message box's
};

struct MatchPolicy {
    int game = 1;                        // 1 八八, 2 馬鹿っ花
    std::vector<std::string> opponents;  // names clicked in the opponent choice
    bool foldWhenAsked = false;          // 下りる instead of 行く in the participation dialog
    bool playOn = false;                 // the answer to "ゲームを続けますか"
    bool keyboard = false;               // hand cards played with keypad 1 and Enter
    const char* commandLine = "";        // the switches the program starts with
};

class TablePlayer : public HeadlessGame {
public:
    static inline MatchPolicy Play;
    static inline std::vector<SeenDialog> Seen;
    static inline std::vector<std::string> Titles;  // main window captions, in order
    static inline int CardsPlayed = 0;              // hand cards the player has played
    static inline int Idle = 0;
    // Called at every idle moment before the player acts; true when it acted itself.
    static inline std::function<bool()> Observer;

    void SetUp() override;
    void TearDown() override;
    // Runs the program from the title screen to the end of the first match.
    void PlayMatch(const MatchPolicy& policy);
    static int Count(const char* name, const char* caption = nullptr);

    static bool Act();
    static Window* DialogButtonOf(const char* text) { return DialogButton(text); }
    static bool AnswerDialog(Window* d);
    static bool AnswerByKeyboard(Window* d, const std::string& name, const MatchPolicy& play);
    static bool PlayCard();
};
