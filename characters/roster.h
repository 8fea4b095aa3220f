// The eight computer characters: names, strengths and face pictures.
#pragma once

#include "cards/game_state.h"
#include "platform/translate.h"

enum : int {
    RosterSize = 8,
    PlayerFaceIndex = 24,
    FaceCount = 25,
};

struct RosterEntry {
    const char* name;
    int strength;  // percent: how often a favoured deal stays favoured, less one
};
// Indexed by OpponentId.
extern const RosterEntry Roster[RosterSize];

// The character's name, or "" for a number outside the roster.
inline const char* OpponentName(int opponent) {
    return opponent >= 0 && opponent < RosterSize ? Tr(Roster[opponent].name) : "";
}

// The name as a seat's caption shows it beside the seat's role: without the word for who the
// character is that another language adds in brackets ("Midori (relative)" is "Midori"), cut
// to `size` bytes. The Japanese names have none and stay whole.
void SeatCaptionName(int opponent, char* out, int size);

inline int NormalFace(int opponent) { return opponent; }
inline int TalkingFace(int opponent) { return opponent + 8; }
inline int LosingFace(int opponent) { return opponent + 16; }
