// The start of a match: the windows in their match places, the match's scores cleared and its
// first month kept for a save. The same for a chosen game and playing on;
// a resumed match is only set up, its save kept as it is.
#pragma once

// Places the windows for the match (table/match_places.h) and clears the match state.
void SetUpMatch();
// A new match: set up, marked, and its first month kept and saved.
void BeginMatch();
