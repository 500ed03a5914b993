#pragma once
// Numbers with a fixed count of decimals as "%.*f" writes them in the C locale (a point, no
// grouping, the exact value rounded to nearest, ties to even), whatever the user's locale, and
// without the format parsing and locale look-ups of the C library: exports write millions of them.
#include <string>

// Room for any double with 17 decimals: 309 integer digits, the sign, the point and the decimals.
constexpr int kFixedCMaxChars = 330;

// Writes the number into [first, last) and returns the end of what it wrote; "0" when it does not
// fit (kFixedCMaxChars hold any number of up to 17 decimals).
char* WriteFixedC(char* first, char* last, double value, int decimals);

std::string FormatFixedC(double value, int decimals);
