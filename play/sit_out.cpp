// A month the human sits out: the three opponents who play get random results that sum to
// zero, the best of them takes the fees of those who sat out, and the match goes on.
#include "play/turns.h"
#include "platform/translate.h"

#include <cstdio>
#include <cstring>
#include "state/settings.h"
#include "cards/game_state.h"
#include "cards/random.h"
#include "cards/table_state.h"
#include "opponents/panels.h"
#include "characters/roster.h"
#include "play/match.h"
#include "cards/month_state.h"
#include "rules/combo_text.h"
#include "rules/field_class.h"
#include "rules/participation.h"
#include "table/table_view.h"

// 馬鹿っ花: a multiple of 5 from −80 to 75; 八八: −88 to 77.
static int RandomResult() {
    if (CurrentGame == GameBakappana) return ((Random() % 160) / 5) * 5 - 80;
    return Random() % 166 - 88;
}

static void AppendLine(char* text, size_t size, const char* name, int score) {
    size_t used = std::strlen(text);
    if (used < size) std::snprintf(text + used, size - used, Tr("%sが %d点\n"), name, score);
}

// The match's final standing, shown when the last month is sat out.
static void ShowMatchResult() {
    ComputeMatchTotals(MatchMonths - 1);
    char text[256];
    std::snprintf(text, sizeof text, "%s", Tr("今回の試合は\n"));
    for (int s = 0; s < MatchSeats(); s++)
        AppendLine(text, sizeof text, s == 0 ? ShownPlayerName() : OpponentName(ChosenOpponent[s - 1]), MatchTotal[s]);
    AppendText(text, sizeof text, Tr("でした"));
    ShowGameMessage(text, Tr("試合結果"));
}

// The three results are multiplied by the field class; a tie at the top goes to the third.
void SettleSatOutMonth(int first, int second) {
    int r[3] = {first, second, -(first + second)};
    int m = CurrentGame == GameBakappana ? 1 : FieldClassMultiplier();
    for (int& v : r) v *= m;
    int winner = r[0] > r[1] && r[0] > r[2] ? 0 : r[1] > r[0] && r[1] > r[2] ? 1 : 2;

    ShowPlayerArea(false);
    int month = MonthIndex;
    MonthScore[0][month] = FoldFee[0];
    int pool = -FoldFee[0];
    for (int k = 0; k < ChosenInMatch(); k++) {
        if (TakesPart[k]) continue;
        ShowPanel(k, false);
        MonthScore[k + 1][month] = FoldFee[k + 1];
        pool -= FoldFee[k + 1];
    }
    char text[256];
    std::snprintf(text, sizeof text, Tr("%d月は\n"), month + 1);
    for (int k = 0, j = 0; k < ChosenInMatch() && j < 3; k++) {
        if (!TakesPart[k]) continue;
        MonthScore[k + 1][month] = r[j] + (j == winner ? pool : 0);
        AppendLine(text, sizeof text, OpponentName(ChosenOpponent[k]), MonthScore[k + 1][month]);
        RepaintPanel(k);
        j++;
    }
    AppendText(text, sizeof text, Tr("でした"));
    HidePlayerCards();
    for (int c = 0; c < CardCount; c++) HideTableCard(c);
    RepaintMainWindow();
    ShowGameMessage(text, Tr("試合経過"));
}

void SitOutMonth() {
    GameMode = ModeStockEmpty;
    if (MonthIndex < 0 || MonthIndex >= MatchMonths) return;
    int first = RandomResult();
    int second = RandomResult();
    SettleSatOutMonth(first, second);
    if (MonthIndex == MatchMonths - 1) ShowMatchResult();
    ShowPlayerArea(true);
    PlayerCardList.count = 0;
    HumanHandCount = 0;
    NextMonth();
}
