// The set-up of a month: deal, field class, participation, dealer, the opening plays.
#pragma once

// Sets up the month MonthIndex and returns with the human to play (or sitting the month out).
void StartMonth();
// After a change of language: the main window's title and the seats' titles shown again.
void ShowTitlesAgain();
