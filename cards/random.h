// The game's one random generator: every random choice of the game draws from it in turn, so a
// game seeded alike plays alike.
#pragma once
#include <cstdint>

// The next number, 0 … 32767: the state becomes state × 214013 + 2531011 (mod 2^32) and the
// result is bits 16 to 30 of the new state.
int Random();
// A choice among n: the next number modulo n (0 when n is not positive; a number is drawn
// either way, so the sequence of draws does not depend on n).
int RandomBelow(int n);
// Seeds the generator; the main window does it once with the system's millisecond tick count.
void SeedRandom(uint32_t seed);
// The 32-bit state, for tests and for replaying a game.
uint32_t RandomState();

// The strong computer players' search has a generator of its own, so that searching never
// moves the game's: seeding the game's seeds it too, from the same seed. Each search takes the
// next seed of it.
uint32_t NextSearchSeed();
