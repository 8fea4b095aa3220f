// The standings at the end of a match.
#include "rules/standings.h"

#include <cstdio>
#include "characters/roster.h"
#include "platform/translate.h"
#include "rules/combo_text.h"

// Ranks the seats of a match by MatchTotal and puts the ranking into words for the player.
// MatchTotal must be up to date before either function runs, since both only read it.
// FormatStandings calls MatchStandings itself, then goes through the ranked seats for the winners,
// the player's own place and the table of lines.
int MatchStandings(Standing standings[MatchSeatLimit]) {
    const int seats = MatchSeats();
    for (int s = 0; s < seats; s++) {
        Standing entry{s, MatchTotal[s], 1};
        int at = s;
        // The strict comparison lets equal totals keep seat order. Totals 10, 30, 30 for seats 0,
        // 1, 2 end as seats 1, 2, 0.
        while (at > 0 && standings[at - 1].total < entry.total) {
            standings[at] = standings[at - 1];
            at--;
        }
        standings[at] = entry;
    }
    // A tied seat copies the place before it, and the next lower total takes its own position: 30,
    // 30, 10 gives places 1, 1, 3. This needs the sorted order.
    for (int i = 0; i < seats; i++)
        standings[i].place = i > 0 && standings[i].total == standings[i - 1].total ? standings[i - 1].place : i + 1;
    return seats;
}

static const char* SeatName(int seat, const char* playerName) {
    return seat == 0 ? playerName : OpponentName(ChosenOpponent[seat - 1]);
}

// Digits 0 … 9 as full-width characters, as the game writes small counts in its Japanese
// sentences; another language has the plain digits.
static const char* const WideDigit[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};  // untranslated: Japanese only
static const char* const PlainDigit[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
static const char* Wide(int n) {
    if (CurrentCatalogue()) return n >= 0 && n <= 9 ? PlainDigit[n] : "?";
    return n >= 0 && n <= 9 ? WideDigit[n] : "？";  // untranslated: Japanese only
}

void FormatStandings(char* text, size_t size, const char* playerName) {
    // With no room even for the terminator, nothing may be written.
    if (size == 0) return;
    text[0] = '\0';
    Standing standings[MatchSeatLimit];
    const int seats = MatchStandings(standings);
    char line[96];
    AppendText(text, size, Tr("優勝は"));
    int winners = 0, playerPlace = 1;
    bool playerTied = false;
    for (int i = 0; i < seats; i++) {
        if (standings[i].place == 1) {
            if (winners++ > 0) AppendText(text, size, Tr("と"));
            AppendText(text, size, SeatName(standings[i].seat, playerName));
        }
        if (standings[i].seat == 0) playerPlace = standings[i].place;
    }
    // A second pass, because playerPlace is known only once the first has met seat 0.
    for (int i = 0; i < seats; i++)
        if (standings[i].seat != 0 && standings[i].place == playerPlace) playerTied = true;
    const char* tie = Tr("（同点）");
    std::snprintf(line, sizeof line, Tr("%sです。%sは%s人中%s位%sでした。\n\n"), winners > 1 ? tie : "", playerName,
                  Wide(seats), Wide(playerPlace), playerTied ? tie : "");
    AppendText(text, size, line);
    for (int i = 0; i < seats; i++) {
        // こいこい counts points, the other games 文.
        const char* format = CurrentGame == GameKoikoi ? Tr("　%s位　%-10s %+7d点\n") : Tr("　%s位　%-10s %+7d文\n");
        std::snprintf(line, sizeof line, format, Wide(standings[i].place), SeatName(standings[i].seat, playerName),
                      standings[i].total);
        AppendText(text, size, line);
    }
}
