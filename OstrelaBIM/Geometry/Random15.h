#pragma once
// The control's pseudo-random numbers: 15 bits (0 to 32767) from one linear congruential step
// shared by the whole control, seedable so that a run can be repeated.

void SeedRandom15(unsigned seed);
int Random15();
// Random15() / 32768: in [0, 1).
double RandomUnit15();
