/*
 * Gives valve sizes and models their tree text, type name base and picture, the last looked up by
 * type code in a fixed table.
 */
#include "Kelvora/Catalogues/catalogues/BaseValvulaModelo.h"

#include <iterator>

#include "Kelvora/Catalogues/res/Cadenas.h"
#include "OstrelaNum/OstrelaNum.h"

IMPLEMENT_SERIAL(CBaseValvulaDiametro, CDiametroFigura, 0)
IMPLEMENT_SERIAL(CBaseValvulaModelo, CModeloFiguras, 0)

namespace {

struct ImagenValvula {
  int tipo;
  int imagen;
};
// The pictures do not follow one offset: types 0 to 11 map to 62 to 73, but 12 to 15 map to 82 to
// 85, and 16 and 17 share 71 with type 9.
constexpr ImagenValvula kImagenesValvula[] = {
    {0, 62}, {1, 63}, {2, 64},  {3, 65},  {4, 66},  {5, 67},  {6, 68},  {7, 69},  {8, 70},
    {9, 71}, {10, 72}, {11, 73}, {12, 82}, {13, 83}, {14, 84}, {15, 85}, {16, 71}, {17, 71},
};

}  // namespace

CString CBaseValvulaDiametro::DameTextoArbol() const {
  CString texto;
  texto.Format("%s [%s] (%s)", m_strReferencia.GetString(), nuConvertFltToIntlStr(m_dDint1, 2, 2).GetString(),
               nuConvertFltToIntlStr(m_dLe, 2, 2).GetString());
  return texto;
}

UINT CBaseValvulaModelo::DameCadenaBaseTipo() const { return IDS_TIPO_VALVULA; }

BOOL CBaseValvulaModelo::DameIndiceImagen(int* indice) const {
  // A type without a row, such as 18, leaves the caller's index unwritten.
  for (const ImagenValvula& fila : kImagenesValvula)
    if (fila.tipo == m_nTipo) {
      *indice = fila.imagen;
      return TRUE;
    }
  return FALSE;
}
