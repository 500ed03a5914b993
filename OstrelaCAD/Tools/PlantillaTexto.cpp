/*
 * Fills a text template from the stored default font and packs its style fields into effect bits.
 * CargarFuentePorDefecto gives every profile read a default, so missing settings still produce a
 * complete template.
 */
#include "OstrelaCAD/Tools/PlantillaTexto.h"

#include <charconv>
#include <cstring>

#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/Settings.h"

void PlantillaTexto::AsignaNombreFuente(const char* face) {
  // A face field is 32 characters and holds no terminator when full: nothing past it is read.
  nombreFuente = face ? CString(face, int(strnlen(face, std::size_t(cad::kLongitudNombreFuente)))) : CString();
}

// Bold requires a weight of exactly 700, the value the loader writes; bold plus italic gives
// kEfectoNegrita | kEfectoCursiva.
int PlantillaTexto::DameEfectos() const {
  constexpr LONG kPesoNegrita = 700;
  return (peso == kPesoNegrita ? cad::kEfectoNegrita : 0) | (cursiva ? cad::kEfectoCursiva : 0) |
         (subrayado ? cad::kEfectoSubrayado : 0) | (tachado ? cad::kEfectoTachado : 0);
}

void PlantillaTexto::CargarFuentePorDefecto() {
  const kv::Profile& perfil = cad::CadProfile();
  const char* seccion = cad::kSeccionFuentePorDefecto;
  AsignaNombreFuente(perfil.GetProfileString(seccion, cad::kValorNombreFuente, cad::DameFuentePreferida()));
  const CString textoAltura = perfil.GetProfileString(seccion, cad::kValorAltura, "0.25");
  double leida = 0.25;  // stored as "%.8f", always in the C format
  // from_chars ignores the locale, and leaves the 0.25 in place when the text does not begin with
  // a number.
  std::from_chars(textoAltura.GetString(), textoAltura.GetString() + textoAltura.GetLength(), leida);
  altura = leida;
  flags = DWORD(perfil.GetProfileInt(seccion, cad::kValorFlags, 0));
  const int efectos = perfil.GetProfileInt(seccion, cad::kValorEfectos, 0);
  // Unpacks the bits the way DameEfectos packs them, so both must change together.
  peso = (efectos & cad::kEfectoNegrita) ? 700 : 0;
  cursiva = (efectos & cad::kEfectoCursiva) ? 1 : 0;
  subrayado = (efectos & cad::kEfectoSubrayado) ? 1 : 0;
  tachado = (efectos & cad::kEfectoTachado) ? 1 : 0;
  colorLinea = short(perfil.GetProfileInt(seccion, cad::kValorColor, 256));
  const int hjust = perfil.GetProfileInt(seccion, cad::kValorJustificacion, 0);
  // Only 2 and 6 are kept; a stored 1, for example, becomes 0.
  justificacion = hjust == 2 || hjust == 6 ? hjust : 0;
}
