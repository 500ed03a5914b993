// Font services: preferred faces and the text-height factor of a face.
#include "OstrelaCAD/Engine/Fuentes.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/Fonts.h"
#include "Platform/Gdi/GdiObject.h"

namespace cad {
namespace {

constexpr const char* kFuentesPreferidas[] = {"Technic", "Segoe UI", "Segoe", "Century Gothic"};
constexpr const char* kFuentesPreferidasLigeras[] = {"TechnicLite", "Segoe UI Light", "Segoe", "Century Gothic"};
constexpr const char* kFuenteUltimoRecurso = "Arial";
// A name no font has: what fontconfig answers for it is its fallback for unknown faces.
constexpr const char* kFuenteInexistente = "Ostrela-cara-inexistente";

std::string Minusculas(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

template <std::size_t N>
CString PrimeraInstalada(const char* const (&lista)[N]) {
  for (const char* face : lista)
    if (FuenteInstalada(face)) return face;
  return kFuenteUltimoRecurso;
}

}  // namespace

bool FuenteInstalada(const char* face) {
  if (!face || !*face) return false;
  const std::string pedida = kv::Cp1252ToUtf8(face);
  const std::string resuelta = kv::gdi::ResolveFontFamily(pedida);
  if (Minusculas(resuelta) == Minusculas(pedida)) return true;
  // Our aliases (and the system's own substitutes) resolve to a face of their own; an unknown
  // face falls to the generic fallback.
  return resuelta != kv::gdi::ResolveFontFamily(kFuenteInexistente);
}

const CString& DameFuentePreferida() {
  static const CString face = PrimeraInstalada(kFuentesPreferidas);
  return face;
}

const CString& DameFuentePreferidaLigera() {
  static const CString face = PrimeraInstalada(kFuentesPreferidasLigeras);
  return face;
}

}  // namespace cad

double CDatosGraficos::DameFactorAlturaFuente(const LOGFONT& fuente) {
  const CString nombre = cad::NombreDeFuente(fuente);
  const auto encontrado = m_factoresAlturaFuente.find(nombre);
  if (encontrado != m_factoresAlturaFuente.end()) return encontrado->second;

  LOGFONT medida = fuente;
  medida.lfHeight = cad::kAlturaMedida;
  CImageDC dc(1, 1);  // measures as the screen does: 96 pixels per inch
  CFont font;
  double factor = cad::kFactorAlturaFuentePorDefecto;
  if (font.CreateFontIndirect(&medida)) {
    CFont* anterior = dc.SelectObject(&font);
    GLYPHMETRICS gm{};
    const MAT2 identidad{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    if (dc.GetGlyphOutline('M', GGO_METRICS, &gm, 0, nullptr, &identidad) != GDI_ERROR && gm.gmptGlyphOrigin.y != 0)
      factor = double(dc.GetTextExtent("M").cy) / double(gm.gmptGlyphOrigin.y);
    dc.SelectObject(anterior);
  }
  m_factoresAlturaFuente[nombre] = factor;
  return factor;
}

CString CDatosGraficos::DameNombreFuenteActual() const {
  const PlantillaTexto* plantilla = DamePlantillaTextoActual();
  return plantilla ? plantilla->nombreFuente : CString();
}

PlantillaTexto* CDatosGraficos::DamePlantillaTextoActual() const {
  CHerr* texto = BuscaHerramienta(kHerrTexto);
  return texto ? texto->DamePlantillaTexto() : nullptr;
}
