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

// The face name arrives in code page 1252 while the font lookup takes UTF-8. A null face counts as
// not installed.
bool FuenteInstalada(const char* face) { return face && kv::gdi::IsFaceInstalled(kv::Cp1252ToUtf8(face)); }

const CString& DameFuentePreferida() {
  static const CString face(kv::gdi::PreferredDrawingFace().c_str());
  return face;
}

const CString& DameFuentePreferidaLigera() {
  static const CString face(kv::gdi::PreferredLightDrawingFace().c_str());
  return face;
}

}  // namespace cad

// The factor is the line height of "M" divided by the height of its outline above the baseline: 90
// over 60 gives 1.5. Results are cached by face name alone, so the first font measured for a face
// decides for its other weights and styles.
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
    // Each FIXED holds the fraction first and the whole part second, so {0, 1} means 1.0.
    const MAT2 identidad{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    if (dc.GetGlyphOutline('M', GGO_METRICS, &gm, 0, nullptr, &identidad) != GDI_ERROR && gm.gmptGlyphOrigin.y != 0)
      factor = double(dc.GetTextExtent("M").cy) / double(gm.gmptGlyphOrigin.y);
    // The font is destroyed before dc, so it must be deselected first.
    dc.SelectObject(anterior);
  }
  // The default factor is cached too, so a face that could not be measured is not tried again.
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
