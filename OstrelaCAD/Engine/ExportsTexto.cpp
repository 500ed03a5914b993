// Exports of the current text properties and the preferred faces.
#include <algorithm>
#include <cstring>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"

using cad::g_motor;

namespace {

// Reads and sets the text properties held in the templates of the text tools. Setters go through
// CambiaPlantillas, which changes the template of both tools, while the getter reads that of
// kHerrTexto alone; a change made elsewhere to the other template would not show here. The
// preferred-font exports use no template and just copy a face name to the caller.
constexpr LONG kPesoNegrita = 700;
constexpr int kHerramientasTexto[] = {kHerrTexto, kHerrMTexto};

PlantillaTexto* Plantilla(int herramienta) {
  // Null stands for a missing engine as well as a missing tool, so callers test one pointer.
  CHerr* herr = g_motor ? g_motor->BuscaHerramienta(herramienta) : nullptr;
  return herr ? herr->DamePlantillaTexto() : nullptr;
}

// Runs cambio on each model text that exists; 1 when there was one.
template <typename Cambio>
int CambiaPlantillas(Cambio&& cambio) {
  int hecho = 0;
  for (int herramienta : kHerramientasTexto) {
    if (PlantillaTexto* plantilla = Plantilla(herramienta)) {
      cambio(*plantilla);
      hecho = 1;
    }
  }
  return hecho;
}

// A face into a caller's 32-character buffer, zero-filled when shorter.
void CopiaNombreFuente(const CString& nombre, char* face) {
  if (!face) return;
  // The length is limited to the buffer and the rest is zeroed below, so the whole buffer is
  // written each time: a name of 5 characters is followed by 27 zeros.
  const int n = std::min(nombre.GetLength(), cad::kLongitudNombreFuente);
  std::memcpy(face, nombre.GetString(), std::size_t(n));
  std::memset(face + n, 0, std::size_t(cad::kLongitudNombreFuente - n));
}

}  // namespace

int sgSetCurrentTextProperties(char* face, unsigned long flags, int bold, int italic, int underline, int strikeout) {
  return cad::ExportacionContada(0, [&](int& result) {
    // Both templates get the same values, and the result is 0 only when neither exists.
    result = CambiaPlantillas([&](PlantillaTexto& p) {
      p.AsignaNombreFuente(face);
      p.flags = DWORD(flags);
      // Bold is kept as a weight, 700 or 0, and the getter compares with the same constant.
      p.peso = bold ? kPesoNegrita : 0;
      p.cursiva = BYTE(italic);
      p.subrayado = BYTE(underline);
      p.tachado = BYTE(strikeout);
    });
  });
}

int sgGetCurrentTextProperties(char* face, unsigned long* flags, int* bold, int* italic, int* underline,
                               int* strikeout) {
  return cad::Exportacion(0, [&](int& result) {
    const PlantillaTexto* p = Plantilla(kHerrTexto);
    if (!p) return;
    CopiaNombreFuente(p->nombreFuente, face);
    if (flags) *flags = p->flags;
    // Only a weight of exactly 700 counts as bold, so 600 or 800 would read as 0.
    if (bold) *bold = p->peso == kPesoNegrita ? 1 : 0;
    if (italic) *italic = p->cursiva == 1 ? 1 : 0;
    if (underline) *underline = p->subrayado == 1 ? 1 : 0;
    if (strikeout) *strikeout = p->tachado == 1 ? 1 : 0;
    result = 1;
  });
}

int sgSetCurrentTextHeight(const double& h) {
  return cad::ExportacionContada(0, [&](int& result) {
    result = CambiaPlantillas([&](PlantillaTexto& p) { p.altura = h; });
  });
}

int sgGetPreferredFont(char* face) {
  return cad::Exportacion(0, [&](int& result) {
    // A null face is ignored by the copy, and the result is still 1.
    CopiaNombreFuente(cad::DameFuentePreferida(), face);
    result = 1;
  });
}

int sgGetPreferredLightFont(char* face) {
  return cad::Exportacion(0, [&](int& result) {
    CopiaNombreFuente(cad::DameFuentePreferidaLigera(), face);
    result = 1;
  });
}
