// The card list DISPFUDA: the four cards of a month a page, with the month's plant and name.
#pragma once

struct Window;

// Opens the card list at January, modal over `owner`; 次 turns to the next month.
void ShowCardList(Window* owner);
