#pragma once
// The maker's price list "KVRPrice.csv": one article per line (codes for the standard and the NPT
// catalogues, six descriptions, two prices), refreshed from the maker's file server when the
// server's copy is newer and loaded at each start.
#include <ctime>
#include <memory>
#include <vector>

#include "Kelvora/Catalogues/bases/CSVRecord.h"
#include "Platform/Core/String.h"

namespace kelvora {

inline constexpr const char* kListaPrecios = "KVRPrice.csv";

// Downloads host/object when the server's copy is newer than the reference time, into a temporary
// file of the user's data folder: TRUE and its path in texto, or FALSE and the reason.
BOOL DescargarArchivoSiMasReciente(const CString& host, const CString& objeto, std::time_t referencia, CString& texto);

class CListaPrecios {
 public:
  // Replaces the user's copy of the list with the file server's (machine-wide "ServidorArchivos";
  // empty turns it off) when that is newer and reads as a list: TRUE when a new file was put in place.
  // A failure keeps the old list and is written to the program's log.
  BOOL DescargarListaPrecios();
  // Loads the user's copy of the file, else the shipped one. A file that cannot be opened shows
  // "Error: <name>" (the program's string) and gives FALSE; an empty file leaves the list as it was.
  BOOL CargarListaPrecios(const CString& nombre);
  BOOL LimpiarListaPrecios();

  const std::vector<std::unique_ptr<CCSVRecord>>& Registros() const { return m_arrListaPrecios; }

 private:
  std::vector<std::unique_ptr<CCSVRecord>> m_arrListaPrecios;
};

// The start-up price step: warns when no fresh exchange rates were fetched (1620 with the cached
// rates' date, 1621 without rates), refreshes the price list and loads it, then shows the start-up
// video unless the user asked not to see it again ("NoShowVideoInfoVersion").
void ActualizarPrecios(BOOL cambioDivisasEnLinea, CListaPrecios& lista);

}  // namespace kelvora
