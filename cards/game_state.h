// The game's shared state above the month: the stage of the program, the game being played,
// the card size, the opponents chosen for the match and the score records of its twelve months.
// Each table is declared once here and defined in game_state.cpp.
#pragma once

// GameMode values.
enum : int {
    ModeTitle = -1,      // title screen; no game chosen since the start
    ModeIdle = 0,        // a game is chosen, no month in progress
    ModeDealing = 1,     // a month is being set up
    ModeSeated = 2,      // participation decided; computer hands and dealer being settled
    ModePlaying = 3,     // the human may play a hand card
    ModeStockEmpty = 4,  // the last stock card is turned (also a month the human sits out)
    ModeMatchOver = 5,   // the match-end ceremony
};
extern int GameMode;
extern int ModalOpen;  // 1 while one of the program's modal dialogs is open

enum : int { GameNone = 0, GameHachiHachi = 1, GameBakappana = 2, GameKoikoi = 3 };
extern int CurrentGame;  // GameNone, GameHachiHachi, GameBakappana or GameKoikoi

// Card size for the whole run: 40 × 62, or scaled by the start-up option.
extern int CardWidth;
extern int CardHeight;

// clang-format off
enum : int {
    MatchMonths = 12,
    MaxChosen = 4,                       // at most four opponents in a match, at least two
    MatchSeatLimit = MaxChosen + 1,      // the human and the chosen opponents
};
// clang-format on
// The opponents chosen for the match (OpponentIds), in the order picked: chosen opponent k has
// match seat k + 1 and opponent panel k.
extern int ChosenOpponent[MaxChosen];
extern int ChosenCount;
// The chosen opponents held to 0 … MaxChosen, and the seats of the match (the human and
// them) to 1 … MatchSeatLimit, whatever a hand-edited file left in ChosenCount.
inline int ChosenInMatch() { return ChosenCount < 0 ? 0 : ChosenCount > MaxChosen ? MaxChosen : ChosenCount; }
inline int MatchSeats() { return ChosenInMatch() + 1; }

extern int MonthIndex;                               // 0 … 11
extern int MonthScore[MatchSeatLimit][MatchMonths];  // by match seat and month
extern int MatchTotal[MatchSeatLimit];               // running total by match seat
