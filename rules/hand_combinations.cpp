// Hand combinations of 八八, their announcement texts, and the 総カス check of 馬鹿っ花.
#include "rules/hand_combinations.h"
#include "platform/translate.h"

#include "cards/table_state.h"

// clang-format off
const ComboRow HandComboTable[ComboRows] = {
    {N_("三本"), 10}, {N_("立三本"), 15}, {N_("赤"), 15}, {N_("短一"), 20}, {N_("十一"), 20}, {N_("光一"), 20},
    {N_("喰付"), 20}, {N_("空巣"), 25}, {N_("手四"), 30}, {N_("はねけん"), 30}, {N_("一二四"), 35}, {N_("四三"), 50},
};
// clang-format on

static const CardList& HandList(int position) {
    return position == 0 ? PlayerCardList : SeatCardList[position == 2 ? 1 : 0];
}

static bool Holds(const int cards[7], int card) {
    for (int i = 0; i < 7; i++)
        if (cards[i] == card) return true;
    return false;
}

// Patterns of the month counts: three of a month is 三本, or 立三本 for April, May, July and for
// December without its 20-point card; four of a month is 手四; three pairs are 喰付; two pairs
// and a triple are はねけん instead of the triple. Four, two and one make 一二四 instead of
// 手四, and four and three make 四三 instead of 手四 and the triple.
static void CountMonthPatterns(const int cards[7], const int month[MonthCount], int count[ComboRows]) {
    int triples = 0, pairs = 0, fours = 0, singles = 0;
    for (int m = 0; m < MonthCount; m++) {
        if (month[m] == 3) {
            triples++;
            bool tate = m == 3 || m == 4 || m == 6 || (m == 11 && !Holds(cards, PhoenixCard));
            count[tate ? HandTateSanbon : HandSanbon]++;
        } else if (month[m] == 4) {
            fours++;
            count[HandTeshi] = 1;
        } else if (month[m] == 2) {
            pairs++;
        } else if (month[m] == 1) {
            singles++;
        }
    }
    if (pairs == 3) count[HandKuttsuki] = 1;
    if (pairs == 2 && triples == 1) {
        count[HandHaneken] = 1;
        count[HandSanbon] = count[HandTateSanbon] = 0;
    }
    if (fours == 1 && pairs == 1 && singles == 1) {
        count[HandTeshi] = 0;
        count[HandIchiNiShi] = 1;
    }
    if (fours == 1 && triples == 1) {
        count[HandTeshi] = 0;
        count[HandSanbon] = count[HandTateSanbon] = 0;
        count[HandShiSan] = 1;
    }
}

// Patterns of the points: two ribbons or more and nothing higher is 赤; one ribbon, one 10-point
// or one 20-point card (but not the rain 20-point card) with six 0-point cards is 短一, 十一 or
// 光一; seven cards that are 0-point or November cards are 空巣, which replaces 十一 and 短一.
static void CountPointPatterns(const int cards[7], const int month[MonthCount], int count[ComboRows]) {
    int z = 0, r = 0, t = 0, g = 0;
    for (int i = 0; i < 7; i++) {
        switch (CardPoints[cards[i]]) {
        case 0: z++; break;
        case 5: r++; break;
        case 10: t++; break;
        default: g++; break;
        }
    }
    if (r >= 2 && t == 0 && g == 0) count[HandAka] = 1;
    if (r == 1 && z == 6) count[HandTanIchi] = 1;
    if (t == 1 && z == 6) count[HandJuIchi] = 1;
    if (g == 1 && z == 6 && !Holds(cards, RainBrightCard)) count[HandHikariIchi] = 1;
    int w = z + month[RainMonth] - (Holds(cards, RainChaffCard) ? 1 : 0);
    if (w == 7) {
        count[HandKarasu] = 1;
        count[HandJuIchi] = count[HandTanIchi] = 0;
    }
}

// Which cards a computer player shows for a row it holds: the triples for 三本 and 立三本, the
// 0-point cards for the point rows, the pairs for 喰付, the four of a month for 手四, the whole
// hand otherwise.
static void MarkShown(const int cards[7], const int month[MonthCount], const int count[ComboRows], bool shown[7]) {
    for (int row = 0; row < ComboRows; row++) {
        if (count[row] <= 0) continue;
        for (int i = 0; i < 7; i++) {
            int held = month[CardMonth(cards[i])];
            bool show = false;
            // clang-format off
            switch (row) {
            case HandSanbon: case HandTateSanbon: show = held == 3; break;
            case HandAka: case HandTanIchi: case HandJuIchi: case HandHikariIchi: show = CardPoints[cards[i]] == 0; break;
            case HandKuttsuki: show = held == 2; break;
            case HandTeshi: show = held == 4; break;
            default: show = true; break;
            }
            // clang-format on
            if (show) shown[i] = true;
        }
    }
}

void CountHandCombinations(const int cards[7], int count[ComboRows], bool shown[7]) {
    for (int row = 0; row < ComboRows; row++) count[row] = 0;
    if (shown)
        for (int i = 0; i < 7; i++) shown[i] = false;
    for (int i = 0; i < 7; i++)
        if (!IsCard(cards[i])) return;
    int month[MonthCount] = {};
    for (int i = 0; i < 7; i++) month[CardMonth(cards[i])]++;
    CountMonthPatterns(cards, month, count);
    CountPointPatterns(cards, month, count);
    if (shown) MarkShown(cards, month, count, shown);
}

void EvaluateHandCombinations() {
    for (int p = 0; p < 3; p++) {
        const CardList& list = HandList(p);
        int cards[7];
        for (int i = 0; i < 7; i++) cards[i] = list.entry[i].card;
        bool shown[7];
        CountHandCombinations(cards, HandComboCount[p], shown);
        if (p == 0) continue;
        CardList& seat = SeatCardList[p - 1];
        for (int i = 0; i < 7; i++)
            if (shown[i]) seat.entry[i].state = EntryFaceUp;
    }
}

bool HumanHandAnnouncement(char* text, size_t size) {
    if (size == 0) return false;
    text[0] = '\0';
    if (AppendComboLines(text, size, HandComboTable, HandComboCount[0], true) == 0) return false;
    AppendText(text, size, Tr("が出来ました"));
    return true;
}

bool ComputerHandAnnouncement(int position, char* text, size_t size) {
    if (size == 0) return false;
    text[0] = '\0';
    if (position != 1 && position != 2) return false;
    return AppendComboNames(text, size, HandComboTable, HandComboCount[position]) > 0;
}

bool HandIsAllChaff(int position) {
    if (position < 0 || position > 2) return false;
    const CardList& list = HandList(position);
    int sum = 0;
    for (int i = 0; i < 7; i++) {
        int c = list.entry[i].card;
        if (!IsCard(c)) return false;
        sum += CardPoints[c];
    }
    return sum == 0;
}
