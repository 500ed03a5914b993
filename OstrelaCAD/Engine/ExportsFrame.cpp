// The exports that bind the engine to the host's windows.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"
#include "OstrelaCAD/Tools/Herr.h"

using cad::g_motor;

// Answers 1 only while the engine exists, the property bar has a live window and the stored frame
// is still a window. IsWindow asks the system about the handles, so once either window is
// destroyed the answer goes back to 0, even though the engine still holds the handle or the
// object.
KV_EXPORT int sgIsInitialized() {
  return cad::Exportacion(0, [](int& result) {
    result = g_motor && g_motor->m_barraPropiedades && IsWindow(g_motor->m_barraPropiedades->GetSafeHwnd()) &&
             IsWindow(g_motor->m_hWndFrame);
  });
}

// The default of 1 is never changed by the body, so the answer is 1 even without an engine, when
// the handle is not kept.
KV_EXPORT int sgOnCreateMainFrame(HWND frame) {
  return cad::ExportacionContada(1, [&](int&) {
    if (g_motor) g_motor->m_hWndFrame = frame;
  });
}

// The frame is stored before the other checks, so a second call rebinds the engine to the new
// frame but creates no second bar and answers 0. A null frame is stored too.
KV_EXPORT int sgCreaBarraPropiedades(HWND frame, int showCommand) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor) return;
    g_motor->m_hWndFrame = frame;
    if (!frame || g_motor->m_barraPropiedades) return;
    // The bar stays in a local until Crear succeeds. After a failure m_barraPropiedades is still
    // null, so a later call gets past the check above and can try again.
    auto barra = std::make_unique<CDrawPropertiesDialog>(*g_motor);
    if (!barra->Crear(frame)) return;
    g_motor->m_barraPropiedades = std::move(barra);
    g_motor->ActualizaBarraTrasCarga();
    g_motor->m_barraPropiedades->AjustarVentanaEnPantalla(showCommand);
    // Keyboard focus ends on the host's frame, not on the bar just shown.
    SetFocus(frame);
    result = 1;
  });
}

KV_EXPORT HWND sgCreaPanelHerramientas(HWND parent) {
  return cad::Exportacion(HWND(nullptr), [&](HWND& result) {
    if (!g_motor) return;
    // The old window goes first, while its object still exists: the assignment below deletes that
    // object. A repeated call therefore replaces the panel instead of adding one.
    if (g_motor->m_panelHerramientas) g_motor->m_panelHerramientas->DestroyWindow();
    g_motor->m_panelHerramientas = std::make_unique<CGraphicsToolsSheet>(*g_motor);
    if (!g_motor->m_panelHerramientas->Crear(parent)) return;
    result = g_motor->m_panelHerramientas->GetSafeHwnd();
  });
}

// -1 means no engine or no current tool; otherwise the answer is the tool's own state.
KV_EXPORT int sgGetCurrentToolState() {
  return cad::Exportacion(-1, [](int& result) {
    if (g_motor && g_motor->HerramientaActual()) result = g_motor->HerramientaActual()->estado;
  });
}

KV_EXPORT void sgSetCurrentFilePath(const char* path) {
  cad::ExportacionSinResultado([&] {
    if (g_motor) g_motor->m_rutaFicheroActual = path;
  });
}

KV_EXPORT void sgRedibuja() {
  cad::ExportacionSinGuarda([] {
    if (g_motor) g_motor->InvalidaVista(true);
  });
}
