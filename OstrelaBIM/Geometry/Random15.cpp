/*
 * Steps one unsigned state per call, then drops its low 16 bits: seed 1 gives 2745024, and so 41.
 */
#include "OstrelaBIM/Geometry/Random15.h"

namespace {
unsigned g_state = 1;
}  // namespace

void SeedRandom15(unsigned seed) { g_state = seed; }

int Random15() {
  g_state = g_state * 214013u + 2531011u;
  return int((g_state >> 16) & 0x7FFF);
}

double RandomUnit15() { return Random15() / 32768.0; }
