/*
 * Converts an expression written with OstrelaNum's separators into the calculator's form and has
 * the shared calculator evaluate it, after refusing a null text or one with rejected bytes.
 */
#include "OstrelaCAD/Engine/Expresion.h"

#include "OstrelaBIM/Geometry/Calculadora.h"
#include "OstrelaNum/OstrelaNum.h"

namespace cad {

namespace {

constexpr unsigned char kPrimerByteNoAscii = 0x80, kUltimoByteRechazado = 0xFE;

bool TieneByteNoAscii(const char* texto) {
  for (const char* c = texto; *c; ++c) {
    // Plain char may be signed; the cast keeps byte 0xE1 at 225 instead of a negative number.
    const auto byte = static_cast<unsigned char>(*c);
    if (byte >= kPrimerByteNoAscii && byte <= kUltimoByteRechazado) return true;
  }
  return false;
}

}  // namespace

CString ExpresionNeutra(CString texto, const CString& miles, const CString& decimal) {
  // Thousands must go first: with "." and "," as separators, "1.234,5" becomes "1234,5" and then
  // "1234.5". The reverse order would delete the new decimal point.
  if (!miles.IsEmpty()) texto.Replace(miles.GetString(), "");
  if (!decimal.IsEmpty() && decimal != ".") texto.Replace(decimal.GetString(), ".");
  return texto;
}

bool EvaluaExpresion(const char* texto, double& valor) {
  if (!texto || TieneByteNoAscii(texto)) return false;
  const CString neutra = ExpresionNeutra(texto, nuGetSThousand(), nuGetSDecimal());
  return TheCalculadora().Evaluate(neutra, valor, 0, 0);
}

}  // namespace cad
