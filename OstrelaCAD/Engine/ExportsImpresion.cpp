// The exports of printing: the print configuration, a printed sheet and the print pens.
#include "OstrelaCAD/Engine/ContextoAtributos.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Gdi/DC.h"

using cad::g_motor;

namespace {

// Pens run from 1 to 255: 0, negative numbers and 256 are refused. The setter and the getter share
// this test, so they accept the same range.
bool PlumillaValida(short indice) { return indice >= 1 && indice <= 255; }

}  // namespace

// The whole structure is copied into the engine, which keeps no pointer to the host's own. Without
// an engine or a structure nothing happens, and the host is not told.
KV_EXPORT void sgSetPrintConfiguration(tagLOGPRINT* configuracion) {
  cad::ExportacionSinGuarda([&] {
    if (g_motor && configuracion) g_motor->m_impresion = *configuracion;
  });
}

KV_EXPORT void sgGetPrintConfiguration(tagLOGPRINT* configuracion) {
  cad::ExportacionSinGuarda([&] {
    if (g_motor && configuracion) *configuracion = g_motor->m_impresion;
  });
}

// The print info is ignored. ConAtributos makes one CDC from the two handles, and the engine
// prints the sheet through it.
KV_EXPORT void sgOnPrint(HDC hdc, HDC atributos, CPrintInfo* /*info*/) {
  cad::ExportacionContadaSinResultado([&] {
    if (!g_motor) return;
    cad::ConAtributos(hdc, atributos, [](CDC* dc) { g_motor->OnPrint(dc); });
  });
}

// The index is checked before either table entry is written, so a refused pen changes neither its
// color nor its width.
KV_EXPORT int sgSetPlumilla(short indice, double ancho, short color) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor || !PlumillaValida(indice)) return;
    g_motor->m_tablaColores.SetPenNumber(indice, color);
    g_motor->m_tablaColores.SetPenWidth(indice, ancho);
    result = 1;
  });
}

KV_EXPORT int sgGetPlumilla(short indice, double* ancho, short* color) {
  return cad::Exportacion(0, [&](int& result) {
    // Everything is tested before the first write, so an answer of 0 for a bad index or a missing
    // pointer leaves both outputs as they were.
    if (!g_motor || !PlumillaValida(indice) || !ancho || !color) return;
    *ancho = g_motor->m_tablaColores.GetPenWidth(indice);
    *color = g_motor->m_tablaColores.GetPenNumber(indice);
    result = 1;
  });
}
