// A player who answers the game's dialogs from the idle hook, by their template, with a click on
// the button a user would press: he goes on at the first fee of 参加宣言 and sits the month out
// at a higher one, throws the dice and confirms them once they have stopped, takes the left
// field card, confirms every message and score table, and does not play on after a match.
#pragma once
#include <string>
#include <vector>

// The template names of the dialogs shown since the player sat down, in order; a message box
// is logged as "".
extern std::vector<std::string> ShownDialogs;

// Makes the player answer from now on (the idle hook and the layer's watcher), with an empty log.
void StartAnsweringDialogs();
void StopAnsweringDialogs();
// The idle hook: one click on the dialog that waits; false when no dialog waits, or when it is
// one this player does not know (the layer then ends the run).
bool AnswerDialogs();
