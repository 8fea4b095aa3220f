// The computer characters' chat lines, and the remark that may follow the human's play.
#pragma once

// clang-format off
enum : int {
    ChatCharacters = 8,  // one voice per character of the roster
    BalloonTalkDeal = 20,   // talking time of a combination announced at the deal
    BalloonTalkTurn = 5,    // of a remark after the human's play
    BalloonTalkMatch = 10,  // of the farewell at the end of a match
};
// clang-format on

// A table of lines: character i's line j is lines[i × perCharacter + j].
struct LineTable {
    const char* const* lines;
    int perCharacter;
};

extern const LineTable Greetings;        // 3 each, shown in the opponent selection
extern const LineTable TakePartRemarks;  // 3 each, "行：…"
extern const LineTable FoldRemarks;      // 3 each, "下：…"
extern const LineTable DiceSuffixes;     // 1 each, follows the dice announcement
extern const LineTable ComboRemarks;     // 3 each, follows the announced combination names
extern const LineTable PraiseLines;      // 6 each
extern const LineTable TauntLines;       // 6 each
extern const LineTable SmallTalkLines;   // 8 each
extern const LineTable MatchWonLines;    // 2 each
extern const LineTable MatchLostLines;   // 2 each

// Line `line` of the character, or "" when either is out of range.
const char* ChatLine(const LineTable& table, int opponent, int line);
// Draws the next random number r and returns the character's line r % perCharacter.
const char* PickChatLine(const LineTable& table, int opponent);

// The table the remark after the human's play (opponents/turn_comment.h) is taken from, by the
// match totals and the human's latest play: praise for a leading human who played well, taunts
// for a human who is behind, small talk otherwise.
const LineTable& TurnCommentTable();
