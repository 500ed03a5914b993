// The exports of the view: preparing the host's device context, size and scroll events, zooms,
// the saved view state, painting, erasing, print preview and the grid.
#include "OstrelaCAD/Engine/ContextoAtributos.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Gdi/DC.h"

using cad::ConAtributos;
using cad::g_motor;

KV_EXPORT void sgOnPrepareDC(HDC hdc, HDC atributos, CPrintInfo* /*info*/) {
  cad::ExportacionSinResultado([&] {
    if (!g_motor) return;
    ConAtributos(hdc, atributos, [](CDC* dc) {
      dc->SetMapMode(MM_TEXT);
      // In MM_TEXT y grows downwards, and this origin puts logical -cy at the top. With a total
      // height of 800 and the viewport origin at 0, logical y -800 falls on device row 0 and
      // logical y 0 on row 800.
      dc->SetWindowOrg(0, -g_motor->m_tamanoTotal.cy);
    });
  });
}

KV_EXPORT void sgOnSize(unsigned /*type*/, int ancho, int alto) {
  cad::ExportacionSinResultado([&] {
    if (g_motor) g_motor->OnSize(ancho, alto);
  });
}

KV_EXPORT void sgOnScroll(CPoint posicion) {
  cad::ExportacionSinResultado([&] {
    if (g_motor) g_motor->OnScroll(posicion);
  });
}

KV_EXPORT void sgOnHScroll(unsigned codigo, unsigned /*posicion*/, const CPoint& scroll) {
  cad::ExportacionSinResultado([&] {
    // The bar position from the event is ignored; the engine works from the code and the scroll
    // offset the host passes. The first argument is false for the horizontal bar and true for the
    // vertical one.
    if (g_motor) g_motor->OnScrollBarra(false, codigo, scroll);
  });
}

KV_EXPORT void sgOnVScroll(unsigned codigo, unsigned /*posicion*/, const CPoint& scroll) {
  cad::ExportacionSinResultado([&] {
    if (g_motor) g_motor->OnScrollBarra(true, codigo, scroll);
  });
}

KV_EXPORT void sgDameParametrosScroll(CSize* total, CPoint* scroll) {
  cad::ExportacionSinResultado([&] {
    if (!g_motor) return;
    // Either pointer may be null when the host wants only the other value.
    if (total) *total = g_motor->m_tamanoTotal;
    if (scroll) *scroll = g_motor->m_posicionScroll;
  });
}

KV_EXPORT void sgZoom(unsigned codigo) {
  cad::ExportacionSinResultado([&] {
    if (g_motor) g_motor->Zoom(codigo);
  });
}

KV_EXPORT int sgZoomVentana(double x1, double y1, double x2, double y2) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->ZoomVentana(RectanguloMundo{x1, y1, x2, y2});
  });
}

KV_EXPORT int sgGetCurrentZoomRect(double* x1, double* y1, double* x2, double* y2) {
  return cad::Exportacion(0, [&](int& result) {
    CZoom* zoom = g_motor ? g_motor->ZoomActual() : nullptr;
    // All four pointers are required; if one is missing, nothing is written.
    if (!zoom || !x1 || !y1 || !x2 || !y2) return;
    // The visible window is recalculated before it is read. The corners go out top first: a window
    // from (0, 0) to (200, 100) gives x1 = 0, y1 = 100, x2 = 200, y2 = 0.
    g_motor->CalculaVentanaVisible(*zoom);
    *x1 = zoom->m_visible.xmin;
    *y1 = zoom->m_visible.ymax;
    *x2 = zoom->m_visible.xmax;
    *y2 = zoom->m_visible.ymin;
    result = 1;
  });
}

KV_EXPORT int sgBackupCurrentZoom(const long& clave) {
  return cad::Exportacion(0, [&](int& result) {
    // The key is narrowed to LONG here and in sgRestoreZoom alike, so a value used to save a zoom
    // also finds it again.
    if (g_motor) result = g_motor->GuardaZoom(LONG(clave));
  });
}

KV_EXPORT int sgRestoreZoom(const long& clave) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->RecuperaZoom(LONG(clave));
  });
}

KV_EXPORT int sgSalvaEstadoVista() {
  return cad::Exportacion(0, [](int& result) {
    if (g_motor) g_motor->SalvaEstadoVista();
    // The answer is 1 whether or not there is an engine, so it does not tell the host that a state
    // was saved.
    result = 1;
  });
}

KV_EXPORT int sgRestauraEstadoVista() {
  return cad::Exportacion(0, [](int& result) {
    if (g_motor) g_motor->RestauraEstadoVista();
    result = 1;
  });
}

KV_EXPORT int sgDameExtDib(double* x1, double* y1, double* x2, double* y2) {
  return cad::Exportacion(0, [&](int& result) {
    double extension[4];
    // The extent goes to a local array first, so the caller's four values change only when the
    // whole call succeeds.
    if (!g_motor || !x1 || !y1 || !x2 || !y2 || !g_motor->DameExtensionDibujo(extension, false)) return;
    *x1 = extension[0];
    *y1 = extension[1];
    *x2 = extension[2];
    *y2 = extension[3];
    result = 1;
  });
}

KV_EXPORT int sgRecalcExtDib() {
  // Nothing is recalculated here and the engine is not consulted; the call just answers 1.
  return cad::ExportacionSinGuarda([] { return 1; });
}

KV_EXPORT int sgAjustaPapelADibujo() {
  return cad::Exportacion(0, [](int& result) {
    // This takes the same route as sgZoom with a fixed code, and answers 1 regardless of the
    // engine.
    if (g_motor) g_motor->Zoom(6);
    result = 1;
  });
}

KV_EXPORT int sgAjustaPapelASeleccion() {
  return cad::Exportacion(0, [](int& result) {
    if (g_motor) g_motor->Zoom(3);
    result = 1;
  });
}

KV_EXPORT int sgOnMouseWheel(UINT flags, short delta, const CPoint& punto) {
  return cad::Exportacion(0, [&](int&) {
    // GiraRueda's return value is not passed on; it is 0 on both of its paths.
    if (g_motor) g_motor->GiraRueda(flags, delta, punto);
  });
}

KV_EXPORT void sgOnDraw(HDC hdc, HDC atributos) {
  cad::ExportacionContadaSinResultado([&] {
    // The engine is tested before ConAtributos because the lambda dereferences g_motor without a
    // test of its own.
    if (g_motor) ConAtributos(hdc, atributos, [](CDC* dc) { g_motor->OnDraw(dc); });
  });
}

KV_EXPORT int sgOnEraseBkgnd(HDC hdc) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->BorraFondoImpresion(hdc);
  });
}

KV_EXPORT void sgOnSetPreviewMode(int activo) {
  cad::ExportacionSinResultado([&] {
    if (g_motor) g_motor->ModoPresentacion(activo);
  });
}

KV_EXPORT int sgSetScreenAsPrinting(int activo) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor) return;
    // The previous setting is read before it is overwritten, so the host can put it back later:
    // from 0, a call with 1 answers 0, and the next call with 0 answers 1. The view is invalidated
    // even if the value stays the same.
    result = g_motor->m_pantallaComoImpresion;
    g_motor->m_pantallaComoImpresion = activo;
    g_motor->InvalidaVista(true);
  });
}

KV_EXPORT int sgAjustaEntramado(double origenX, double origenY, double espaciadoX, double espaciadoY) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->AsignaEntramado(origenX, origenY, espaciadoX, espaciadoY);
  });
}
