// The linear congruential generator shared by every random choice of the game.
#include "cards/random.h"

static uint32_t randomState = 1;

int Random() {
    randomState = randomState * 214013u + 2531011u;
    return int((randomState >> 16) & 0x7FFF);
}

int RandomBelow(int n) {
    int r = Random();
    return n > 0 ? r % n : 0;
}

void SeedRandom(uint32_t seed) { randomState = seed; }

uint32_t RandomState() { return randomState; }
