// The start of a match: the windows in their match places, the match's scores cleared and its
// first month kept for a save. The same for a chosen game, a resumed match and playing on.
#pragma once

// Places the windows for the match (table/match_places.h) and clears the match state.
void BeginMatch();
