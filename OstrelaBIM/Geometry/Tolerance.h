#pragma once
// The tolerance and closed comparison windows shared by every geometric routine of the 3D side.
#include <cmath>

inline constexpr double kEpsilon = 1e-8;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.570796326794897;

// b - t <= a <= b + t, both bounds included; false for NaN.
inline bool IsWithin(double a, double b, double t) { return a >= b - t && a <= b + t; }
inline bool IsNearZero(double a) { return IsWithin(a, 0.0, kEpsilon); }
// lo - t <= a <= hi + t
inline bool IsWithinRange(double a, double lo, double hi, double t) { return a >= lo - t && a <= hi + t; }

// Exact at 0, pi/2 and pi; other results within 1e-8 of 0 are flushed to 0, so right angles and
// half turns build matrices without stray 6e-17 terms.
double SinExact(double angle);
double CosExact(double angle);
