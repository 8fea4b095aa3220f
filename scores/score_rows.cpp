// The month section of the score table: what each player holds and scores this month.
#include "scores/score_rows.h"
#include "platform/translate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "state/app_state.h"
#include "characters/roster.h"
#include "cards/month_state.h"
#include "rules/field_class.h"
#include "rules/hand_combinations.h"
#include "rules/made_combinations.h"
#include "rules/participation.h"

static const char* const HandLabel = N_("手  役");
static const char* const MadeLabel = N_("出来役");
static const char* const PointsLabel = N_("札  点");
static const char* const FeeLabel = N_("下り賃");
static const char* const TotalLabel = N_("合  計");
static const char* const ClassCaption[FieldClassCount] = {N_("：小場"), N_("：大場（２倍付）"), N_("：絶場（４倍付）")};

enum : int { SectionRows = 4 };  // rows 0 … 3 take the combinations and points

static int ColumnSeat(int column) {
    int seat = column == 0 ? 0 : TableSeat[column];
    return seat >= 0 && seat < MatchSeatLimit ? seat : 0;
}

static int CurrentMonth() { return MonthIndex >= 0 && MonthIndex < MatchMonths ? MonthIndex : MatchMonths - 1; }

// "name (value x2)" once, "name(n組) (value x2)" for a combination held n times: the value is
// what each of the other two pays for one.
static void FormatComboLine(char* cell, const ComboRow& row, int count, int multiplier) {
    if (count == 1) std::snprintf(cell, ScoreCellSize, "%s (%2d x2)", Tr(row.name), row.value * multiplier);
    else
        std::snprintf(cell, ScoreCellSize, TrN("%s(%1d組) (%2d x2)", "%s(%1d組) (%2d x2)", count), Tr(row.name), count,
                      row.value * multiplier);
}

// The counting combinations of 馬鹿っ花 show how many cards made them: ribbons and 10-point
// cards counted from 7 (the count + 5), chaff from 12 (the count + 10).
static void FormatBakappanaLine(char* cell, int row, int count) {
    const ComboRow& r = BakappanaMadeTable[row];
    if (row == BakaShichitan || row == BakaShichito)
        std::snprintf(cell, ScoreCellSize, "%s[%2d](%2dx2)", Tr(r.name), count + 5, r.value * count);
    else if (row == BakaJuniKasu)
        std::snprintf(cell, ScoreCellSize, "%s[%2d](%2dx2)", Tr(r.name), count + 10, r.value * count);
    else std::snprintf(cell, ScoreCellSize, "%s (%2d x2)", Tr(r.name), r.value);
}

// The lines of a column's combinations from row `from`; returns the row after the last.
static int ComboLines(MonthSection* s, int column, int from, const ComboRow* table, const int* count, int multiplier,
                      bool bakappana) {
    int row = from;
    for (int i = 0; i < ComboRows; ++i) {
        if (count[i] <= 0 || !table[i].name || !table[i].name[0]) continue;
        if (row < SectionRows) {
            if (bakappana) FormatBakappanaLine(s->cell[column][row], i, count[i]);
            else FormatComboLine(s->cell[column][row], table[i], count[i], multiplier);
        }
        ++row;
    }
    return row;
}

int FeeShare(bool takesShare[ScoreColumns]) {
    const int month = CurrentMonth();
    int pool = 0;
    for (int s = 0; s < MatchSeats(); ++s) pool -= FoldFee[s] < 0 ? FoldFee[s] : 0;
    // After the settlement the seats that took a share are still the best of those that played.
    bool any = false;
    int best = 0;
    for (int s = 0; s < MatchSeats(); ++s) {
        if (FoldFee[s] != 0) continue;
        if (!any || MonthScore[s][month] > best) best = MonthScore[s][month];
        any = true;
    }
    int winners = 0;
    for (int s = 0; s < MatchSeats(); ++s) winners += FoldFee[s] == 0 && MonthScore[s][month] == best;
    for (int c = 0; c < ScoreColumns; ++c) {
        int seat = ColumnSeat(c);
        takesShare[c] = any && FoldFee[seat] == 0 && MonthScore[seat][month] == best;
    }
    return any && winners > 0 ? pool / winners : 0;
}

void BuildMonthSection(MonthSection* s) {
    *s = MonthSection{};
    const bool bakappana = CurrentGame == GameBakappana;
    const int multiplier = bakappana ? 1 : FieldClassMultiplier();
    const int month = CurrentMonth();

    // 八八: the hand combinations first; 馬鹿っ花: the made combinations.
    int longest = 0;
    s->label[0] = bakappana ? MadeLabel : HandLabel;
    for (int c = 0; c < ScoreColumns; ++c) {
        int rows = bakappana ? ComboLines(s, c, 0, BakappanaMadeTable, MadeComboCount[c], 1, true)
                             : ComboLines(s, c, 0, HandComboTable, HandComboCount[c], multiplier, false);
        longest = std::max(longest, rows);
    }
    int r = std::clamp(longest, 1, int(SectionRows) - 1);
    for (int c = 0; c < ScoreColumns; ++c)
        for (int row = r; row < SectionRows; ++row) s->cell[c][row][0] = 0;

    if (!bakappana && MonthEnded) {
        s->label[r] = MadeLabel;
        for (int c = 0; c < ScoreColumns; ++c)
            ComboLines(s, c, r, HachiHachiMadeTable, MadeComboCount[c], multiplier, false);
    } else {
        s->label[r] = PointsLabel;
        int base = bakappana ? BakappanaAverage : HachiHachiAverage;
        for (int c = 0; c < ScoreColumns; ++c)
            std::snprintf(s->cell[c][r], ScoreCellSize, "%10d", (PilePoints(c, CurrentGame) - base) * multiplier);
    }

    bool share[ScoreColumns];
    int fee = FeeShare(share);
    if (fee > 0) {
        s->label[ScoreFeeRow] = FeeLabel;
        for (int c = 0; c < ScoreColumns; ++c)
            if (share[c]) std::snprintf(s->cell[c][ScoreFeeRow], ScoreCellSize, "%10d", fee);
    }
    s->label[ScoreTotalRow] = TotalLabel;
    for (int c = 0; c < ScoreColumns; ++c)
        std::snprintf(s->cell[c][ScoreTotalRow], ScoreCellSize, "%10d", MonthScore[ColumnSeat(c)][month]);
}

void FormatScoreCaption(char* text, int size) {
    std::snprintf(text, size_t(size), "%s", Tr("得点表"));
    if (CurrentGame == GameHachiHachi && FieldClass >= 0 && FieldClass < FieldClassCount)
        std::snprintf(text + std::strlen(text), size_t(size) - std::strlen(text), "%s", Tr(ClassCaption[FieldClass]));
}
