#pragma once
// A calendar date and time split in fields, as the platform's file and clock calls give it.
#include "Platform/Core/Types.h"

struct SYSTEMTIME {
  WORD wYear = 0;
  WORD wMonth = 0;  // 1-12
  WORD wDayOfWeek = 0;  // 0 Sunday
  WORD wDay = 0;
  WORD wHour = 0;
  WORD wMinute = 0;
  WORD wSecond = 0;
  WORD wMilliseconds = 0;
};
