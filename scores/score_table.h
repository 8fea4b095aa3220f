// The score table: the month's settlement and the running totals of every seat.
#pragma once

// Opens the score table modally over the main window; its painting settles the month and
// computes the totals.
void ShowScoreTable();
