/*
 * Turns the value of a colour line into a name for display and typed text back into a value,
 * trying the names first and then a number.
 */
#include "OstrelaCAD/Tools/PropertyColor.h"

#include <cstdlib>

#include "OstrelaCAD/Engine/Colores.h"

namespace {
constexpr short kMezcla = -1, kPrimerColor = 1, kUltimoColor = 255;
}  // namespace

namespace cad {

CPropertyColor::CPropertyColor(const CString& name, const CString& description, DWORD_PTR data, CColorTable& tabla)
    : bimui::CPropertyColor(name, kMezcla, description, data, &tabla) {}

CString CPropertyColor::FormatProperty() {
  CString nombre;
  if (Index() != kMezcla) DameNombreColor(Index(), nombre);
  return nombre;
}

BOOL CPropertyColor::TextToVar(const CString& text) {
  // The named values run on from the table's colours: 256 by layer, 257 by block.
  for (short valor = kPrimerColor; valor <= kPorBloque; ++valor)
    if (CString nombre; DameNombreColor(valor, nombre), nombre == text) {
      m_varValue = CComVariant(SHORT(valor));
      return TRUE;
    }
  char* fin = nullptr;
  const long numero = std::strtol(text.GetString(), &fin, 10);
  // The whole text has to be a number: "12a" stops at the letter and is refused, as is 300. Empty
  // text needs its own test because strtol also ends at the terminator there. By layer and by
  // block are reached by name only.
  if (text.IsEmpty() || *fin != '\0' || numero < kPrimerColor || numero > kUltimoColor) return FALSE;
  m_varValue = CComVariant(SHORT(numero));
  return TRUE;
}

}  // namespace cad
