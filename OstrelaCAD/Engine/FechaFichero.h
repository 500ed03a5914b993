#pragma once
// A file's last-write time in local time, and a date and time as text (the linked files' dates).
#include "Platform/Core/String.h"
#include "Platform/Core/SystemTime.h"

namespace cad {

// False when the file cannot be opened for reading.
bool FechaHoraATexto(const CString& ruta, SYSTEMTIME& fecha);
// "%d-%02d-%02d %02d:%02d:%02d": year, month, day, hour, minute, second.
CString FechaFicheroATexto(const SYSTEMTIME& fecha);

}  // namespace cad
