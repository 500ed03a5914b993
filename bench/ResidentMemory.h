#pragma once
// The process's resident memory as the kernel counts it: what is held now (VmRSS) and the peak
// since the last reset (VmHWM), in kilobytes.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

inline long long ResidentKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + std::strlen(field));
  return 0;
}

// The peak counts from here on.
inline void ResetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
