#pragma once
// The maker's price list "KVRPrice.csv": one article per line (codes for the standard and the NPT
// catalogues, six descriptions, two prices), refreshed from the maker's file server when the
// server's copy is newer and loaded at each start.
#include <ctime>
#include <memory>
#include <vector>

#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

namespace kelvora {

inline constexpr const char* kListaPrecios = "KVRPrice.csv";

class CCSVRecord : public CObject {
 public:
  // Fills the record from one line of 12 ";"-separated fields (more are ignored); FALSE, the record
  // unchanged, for fewer.
  BOOL Leer(const CString& linea);
  // The description in "ENG", "FRA", "ITA", "DEU" or "PTB", else the Spanish one; without its
  // double quotes when it has one at both ends.
  CString DameDescripcion(const CString& idioma) const;

  CString m_strCodigo;
  CString m_strCodigoNPT;
  CString m_strDescripcion;
  CString m_strDescripcionENG;
  CString m_strDescripcionFRA;
  CString m_strDescripcionITA;
  CString m_strDescripcionDEU;
  CString m_strDescripcionPTB;
  double m_dPrecio = 0;
  double m_dPrecioNPT = 0;
  CString m_strCampo10;
  CString m_strCampo11;
};

// A price as the list writes it: a decimal comma (points then group thousands), or a point when
// there is no comma; read alike under every locale.
double LeerPrecioLista(const CString& texto);

// Downloads host/object when the server's copy is newer than the reference time, into a temporary
// file of the user's data folder: TRUE and its path in texto, or FALSE and the reason.
BOOL DescargarArchivoSiMasReciente(const CString& host, const CString& objeto, std::time_t referencia, CString& texto);

class CListaPrecios {
 public:
  // Replaces the user's copy of the list with the file server's (machine-wide "ServidorArchivos";
  // empty turns it off) when that is newer and reads as a list: TRUE when a new file was put in place.
  BOOL DescargarListaPrecios();
  // Loads the user's copy of the file, else the shipped one. A file that cannot be opened shows
  // "Error: <name>" and gives FALSE; an empty file leaves the list as it was.
  BOOL CargarListaPrecios(const CString& nombre);
  BOOL LimpiarListaPrecios();

  const std::vector<std::unique_ptr<CCSVRecord>>& Registros() const { return m_arrListaPrecios; }

 private:
  std::vector<std::unique_ptr<CCSVRecord>> m_arrListaPrecios;
};

}  // namespace kelvora
