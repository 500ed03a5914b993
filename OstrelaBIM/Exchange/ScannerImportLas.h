#pragma once
// What the LAS reader derives from a header: the creation date and the thinning step.
#include <cstdint>

namespace scanner_import {
inline constexpr std::uint64_t kLasPointLimit = 40000000;
struct DayAndMonth {
  int day, month;
};
// Month lengths of a common year; day 0 is day 0 of month 1, a day above 365 day 0 of month 0.
DayAndMonth LasCreationDate(int dayOfYear);
// 1 up to the limit, else every k-th record so that about the limit stays.
std::uint64_t LasThinningStep(std::uint64_t records);
// Bytes of a record of the format; 0 for a format above 10.
int LasRecordSize(int format);
}  // namespace scanner_import
