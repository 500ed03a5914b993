/*
 * Takes a file's modification time through an open handle, splits it into local time fields, and
 * formats such fields as text.
 */
#include "OstrelaCAD/Engine/FechaFichero.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "Platform/Core/Path.h"

namespace cad {

bool FechaHoraATexto(const CString& ruta, SYSTEMTIME& fecha) {
  const std::string nativa = kv::NativePath(ruta);
  std::FILE* archivo = std::fopen(nativa.c_str(), "rb");
  if (!archivo) return false;
  struct stat estado {};
  const bool leido = fstat(fileno(archivo), &estado) == 0;
  std::fclose(archivo);
  // The handle is already closed here, so a failed fstat leaks nothing; fecha is still untouched.
  if (!leido) return false;
  std::tm local{};
  localtime_r(&estado.st_mtim.tv_sec, &local);
  // tm counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
  fecha.wYear = WORD(local.tm_year + 1900);
  fecha.wMonth = WORD(local.tm_mon + 1);
  fecha.wDayOfWeek = WORD(local.tm_wday);
  fecha.wDay = WORD(local.tm_mday);
  fecha.wHour = WORD(local.tm_hour);
  fecha.wMinute = WORD(local.tm_min);
  fecha.wSecond = WORD(local.tm_sec);
  // Nanoseconds are cut down to milliseconds, not rounded: 987654321 gives 987.
  fecha.wMilliseconds = WORD(estado.st_mtim.tv_nsec / 1000000);
  return true;
}

CString FechaFicheroATexto(const SYSTEMTIME& fecha) {
  CString texto;
  texto.Format("%d-%02d-%02d %02d:%02d:%02d", fecha.wYear, fecha.wMonth, fecha.wDay, fecha.wHour, fecha.wMinute,
               fecha.wSecond);
  return texto;
}

}  // namespace cad
