// The game choice SELGAME: 八八 or 馬鹿っ花.
#pragma once

struct Window;

// Opens the choice over the owner; CurrentGame holds the game chosen when it returns.
void SelectGame(Window* owner);
