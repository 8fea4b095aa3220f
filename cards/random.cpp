// The linear congruential generator shared by every random choice of the game.
#include "cards/random.h"

static uint32_t randomState = 1;
static uint64_t searchState = 1;

int Random() {
    randomState = randomState * 214013u + 2531011u;
    return int((randomState >> 16) & 0x7FFF);
}

int RandomBelow(int n) {
    int r = Random();
    return n > 0 ? r % n : 0;
}

void SeedRandom(uint32_t seed) {
    randomState = seed;
    searchState = 0x5EA2C4ED00000000ull | seed;
}

// A step of splitmix64.
uint32_t NextSearchSeed() {
    uint64_t z = (searchState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((z ^ (z >> 31)) >> 16);
}

uint32_t RandomState() { return randomState; }
