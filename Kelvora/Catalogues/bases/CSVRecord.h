#pragma once
// One article of the maker's price list "KVRPrice.csv": codes for the standard and the NPT
// catalogues, six descriptions, two prices. The shell downloads and loads the list; the budget
// reads its articles.
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

namespace kelvora {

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

}  // namespace kelvora
