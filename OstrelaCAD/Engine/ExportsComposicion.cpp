// The exports of the print composition: the sheet, its items, measuring and drawing layers at a
// scale, printing the composition and exporting it to files.
#include <algorithm>

#include "OstrelaCAD/Engine/Composicion.h"
#include "OstrelaCAD/Engine/ContextoAtributos.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/ExportaComposicion.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Gdi/DC.h"

using cad::g_motor;

namespace {

// The layers named by the ids, in the ids' order, each once; ids naming no layer are skipped.
std::vector<CCapa*> CapasDeIds(const unsigned long* ids, std::size_t cuenta) {
  // g_motor is used unchecked, so each export tests it before coming here. A null ids ends the
  // loop at once and gives an empty list. Ids 7, 3, 7 give the layers 7 and 3.
  std::vector<CCapa*> capas;
  for (std::size_t i = 0; ids && i < cuenta; ++i)
    if (CCapa* capa = g_motor->BuscarCapa(DWORD(ids[i])); capa && std::find(capas.begin(), capas.end(), capa) == capas.end())
      capas.push_back(capa);
  return capas;
}

// The ids of the layers named, in the ids' order, each once; ids naming no layer are dropped.
std::vector<DWORD> IdsDeCapas(const unsigned long* ids, std::size_t cuenta) {
  // Going from ids to layers and back is what drops the unknown and repeated ones, so an item is
  // given only ids that named a layer when it was made.
  std::vector<DWORD> capas;
  for (const CCapa* capa : CapasDeIds(ids, cuenta)) capas.push_back(capa->m_id);
  return capas;
}

// Common end of the two sgNewItemCmp overloads that take a title. A null titulo becomes an empty
// text, since a text cannot be built from a null pointer.
int NuevoItem(const unsigned long* ids, std::size_t cuenta, double x, double y, double escala, const char* titulo,
              double valor, unsigned long leyenda) {
  return g_motor->Composicion().NuevoItem(IdsDeCapas(ids, cuenta), x, y, escala, titulo ? titulo : "", valor,
                                          DWORD(leyenda));
}

// Joins the extents of the layers that have one and returns 1. The four outputs are written
// together or not at all: a single null pointer, or no layer with an extent, gives 0 and leaves
// them untouched.
int ExtensionCapas(const std::vector<CCapa*>& capas, double* x1, double* y1, double* x2, double* y2) {
  double union_[4] = {0, 0, 0, 0};
  bool alguna = false;
  for (const CCapa* capa : capas) {
    double extension[4];
    // A layer that reports no extent is passed over, so its array, which is not initialised, is
    // never read.
    if (!capa->DameExtension(extension)) continue;
    // The first extent found replaces the starting zeros and later ones are joined to it, so the
    // result rests on the layers' own extents alone.
    if (alguna) cad::UnionExtensiones(union_, extension);
    else std::copy(extension, extension + 4, union_);
    alguna = true;
  }
  if (!alguna || !x1 || !y1 || !x2 || !y2) return 0;
  *x1 = union_[0];
  *y1 = union_[1];
  *x2 = union_[2];
  *y2 = union_[3];
  return 1;
}

}  // namespace

KV_EXPORT int sgInitCmp(double ancho, double alto, int borde, double izquierdo, double superior, double derecho,
                        double inferior, double grosor) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor) return;
    CComposicion& hoja = g_motor->Composicion();
    // Emptied before the new values are stored, so that whatever Vaciar resets, the sheet size,
    // margins and frame set below stand.
    hoja.Vaciar();
    hoja.m_ancho = ancho;
    hoja.m_alto = alto;
    hoja.m_marco = borde;
    // The margins are kept in the order left, top, right, bottom, which is also the order of the
    // parameters.
    hoja.m_margenes[0] = izquierdo;
    hoja.m_margenes[1] = superior;
    hoja.m_margenes[2] = derecho;
    hoja.m_margenes[3] = inferior;
    hoja.m_grosorMarco = grosor;
    result = 1;
  });
}

// The short form, with whole-number positions and no title, value or legend; it goes through
// AnadirItem where the longer overloads use NuevoItem.
KV_EXPORT_CPP int sgNewItemCmp(unsigned long* ids, int cuenta, int x, int y, double escala) {
  return cad::Exportacion(0, [&](int& result) {
    // A negative count is refused before the cast: as a size_t, -1 would become the largest
    // possible count and the loop over ids would run far past the array.
    if (g_motor && cuenta >= 0) result = g_motor->Composicion().AnadirItem(IdsDeCapas(ids, std::size_t(cuenta)), x, y, escala);
  });
}

KV_EXPORT_CPP int sgNewItemCmp(unsigned long* ids, int cuenta, double x, double y, double escala, const char* titulo,
                               double valor, unsigned long leyenda) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor && cuenta >= 0)
      result = NuevoItem(ids, std::size_t(cuenta), x, y, escala, titulo, valor, leyenda);
  });
}

// No count to check here, as the vector brings its own. An empty vector may give a null data(),
// which CapasDeIds accepts.
KV_EXPORT_CPP int sgNewItemCmp(const std::vector<unsigned long>& ids, const double& x, const double& y,
                               const double& escala, const char* titulo, const double& valor,
                               const unsigned long& leyenda) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = NuevoItem(ids.data(), ids.size(), x, y, escala, titulo, valor, leyenda);
  });
}

KV_EXPORT_CPP int sgGetItemCmpExt(unsigned long* ids, int cuenta, double* x1, double* y1, double* x2, double* y2) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor && cuenta >= 0) result = ExtensionCapas(CapasDeIds(ids, std::size_t(cuenta)), x1, y1, x2, y2);
  });
}

// Same measuring as the array form; an empty vector gives 0, because there is no layer to take an
// extent from.
KV_EXPORT_CPP int sgGetItemCmpExt(const std::vector<unsigned long>& ids, double* x1, double* y1, double* x2,
                                  double* y2) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = ExtensionCapas(CapasDeIds(ids.data(), ids.size()), x1, y1, x2, y2);
  });
}

KV_EXPORT_CPP int sgDrawItemCmp(unsigned long* ids, int cuenta, HDC hdc, int x, int y, double pixelesPorMm,
                                double escala) {
  return cad::ExportacionContada(0, [&](int& result) {
    CDC* dc = CDC::FromHandle(hdc);
    // The device context is tested along with the engine, so a handle that yields no CDC gives 0
    // and nothing is drawn.
    if (!g_motor || !dc || cuenta < 0) return;
    g_motor->DibujaCapasAEscala(dc, CapasDeIds(ids, std::size_t(cuenta)), x, y, pixelesPorMm, escala);
    // 1 says that the drawing call was made, not that something was drawn: ids that name no layer
    // still lead here with an empty list.
    result = 1;
  });
}

KV_EXPORT_CPP int sgDrawItemCmp(unsigned long* ids, int cuenta, HDC hdc, double x, double y, double pixelesPorMm,
                                double escala, const char* titulo, double /*valor*/, unsigned long leyenda) {
  return cad::ExportacionContada(0, [&](int& result) {
    CDC* dc = CDC::FromHandle(hdc);
    if (!g_motor || !dc || cuenta < 0) return;
    // Adds the title and legend to the plain drawing call above; a null title is drawn as an empty
    // one.
    g_motor->DibujaCapasAEscala(dc, CapasDeIds(ids, std::size_t(cuenta)), x, y, pixelesPorMm, escala,
                                titulo ? titulo : "", DWORD(leyenda));
    result = 1;
  });
}

KV_EXPORT void sgOnPrintCmp(HDC hdc, HDC atributos, CPrintInfo* /*info*/) {
  cad::ExportacionContadaSinResultado([&] {
    if (!g_motor) return;
    // ConAtributos joins the output handle and the attribute handle into the one CDC that
    // ImprimeComposicion works with. There is no return value, so a call before the engine exists
    // passes silently.
    cad::ConAtributos(hdc, atributos, [](CDC* dc) { g_motor->ImprimeComposicion(dc); });
  });
}

// The exports to a given path share this pattern: the format is the only difference, the factor is
// fixed at 1.0, and a null path gives 0 without trying to write.
KV_EXPORT int sgExportaFicheroCmpBitmap(const char* ruta) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor && ruta) result = cad::ExportaComposicion(*g_motor, cad::FormatoComposicion::MapaBits, ruta, 1.0);
  });
}

KV_EXPORT int sgExportaFicheroCmpWMF(const char* ruta) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor && ruta) result = cad::ExportaComposicion(*g_motor, cad::FormatoComposicion::Wmf, ruta, 1.0);
  });
}

KV_EXPORT int sgExportaFicheroCmpSVG(const char* ruta) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor && ruta) result = cad::ExportaComposicion(*g_motor, cad::FormatoComposicion::Svg, ruta, 1.0);
  });
}

KV_EXPORT int sgExportaFicheroCmpPDF(const char* ruta) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor && ruta) result = cad::ExportaComposicion(*g_motor, cad::FormatoComposicion::Pdf, ruta, 1.0);
  });
}

KV_EXPORT int sgExportaFicheroCmpDWG(const char* ruta, const int& /*version*/, const double& /*escala*/) {
  return cad::Exportacion(0, [&](int& result) {
    // The conditional reduces a nonzero answer to exactly 1.
    if (g_motor && ruta) result = cad::ExportaComposicion(*g_motor, cad::FormatoComposicion::Dwg, ruta, 1.0) ? 1 : 0;
  });
}

// Hands the dialog an empty path and the caller's own factor, unlike the exports to a fixed path.
KV_EXPORT_CPP int sgExportaFicheroCmp(double factor) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = cad::ExportaComposicionConDialogo(*g_motor, "", factor);
  });
}

// A null path counts as an empty one, so (nullptr, 2.0) does the same as calling the overload
// above with 2.0.
KV_EXPORT_CPP int sgExportaFicheroCmp(const char* ruta, const double& factor) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = cad::ExportaComposicionConDialogo(*g_motor, ruta ? ruta : "", factor);
  });
}
