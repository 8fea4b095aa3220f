// The texts of the score table's month section: per column the combination rows, the card
// points, the share of fold fees and the month's score, as the current game settles them.
#pragma once

// clang-format off
enum : int {
    ScoreRows = 6,       // rows 0 … 3 for combinations and points, 4 the fee share, 5 the total
    ScoreFeeRow = 4,
    ScoreTotalRow = 5,
    ScoreCellSize = 40,
    ScoreColumns = 3,    // the human and the two computer players at the table
};
// clang-format on
struct MonthSection {
    const char* label[ScoreRows] = {};  // label column; null where there is none
    char cell[ScoreColumns][ScoreRows][ScoreCellSize] = {};
};

// Builds the section from the month's combination counts, piles, fees and month scores (run
// the settlement first). Combination lines that do not fit rows 0 … 3 are left out; the card
// points (or made combinations) start below the longest list of combinations, at row 1 at the
// least, and at row 3 at the most.
void BuildMonthSection(MonthSection* section);

// The fold fee pool shared this month and which columns' seats took a share: a share goes to
// every seat that played and scored most. 0 when nobody paid a fee.
int FeeShare(bool takesShare[ScoreColumns]);

// The caption: "得点表", with the field class and its multiplier in 八八.
void FormatScoreCaption(char* text, int size);
