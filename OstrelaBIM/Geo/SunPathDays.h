#pragma once
// The days whose curves the sun-path drawings show: the 21st of June, May, April, March,
// February, November and December, which stand for the declinations of the whole year.
struct SunPathDay {
  int day, month;
};

inline constexpr SunPathDay kSunPathDays[] = {{21, 6}, {21, 5}, {21, 4}, {21, 3}, {21, 2}, {21, 11}, {21, 12}};
