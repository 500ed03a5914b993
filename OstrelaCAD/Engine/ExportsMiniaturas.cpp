// The exports that paint pictures of the drawing into the caller's device context.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "Platform/Gdi/DC.h"

using cad::g_motor;

// The rectangle is given as its four edges, not as a position and a size. A device context that
// cannot be wrapped means no drawing.
KV_EXPORT void sgDrawInRect(HDC hdc, int left, int top, int right, int bottom) {
  cad::ExportacionContadaSinResultado([&] {
    if (CDC* dc = CDC::FromHandle(hdc); g_motor && dc) g_motor->DibujaEnRectangulo(dc, CRect(left, top, right, bottom));
  });
}

// An id that is not found draws nothing, and the host gets no sign of it. zoom and the two layer
// options go to the engine as given.
KV_EXPORT void sgDrawEntity(HDC hdc, unsigned long id, int left, int top, int right, int bottom, double zoom,
                            int todasCapas, int grisPorCapa) {
  cad::ExportacionContadaSinResultado([&] {
    CDC* dc = CDC::FromHandle(hdc);
    if (!g_motor || !dc) return;
    if (CEntidad* entidad = g_motor->BuscaEntidadTrabajo(DWORD(id)))
      g_motor->DibujaEntidadEnRectangulo(dc, entidad, CRect(left, top, right, bottom), zoom, todasCapas, grisPorCapa);
  });
}

// Unknown ids are left out; order and duplicates are kept. With ids 7, 99, 7 and no entity 99, the
// group is entity 7 twice. A null ids or a cuenta of 0 or less gives an empty group, and the
// engine is still called with it.
KV_EXPORT void sgDrawEntsGroupIntoDialogControl(HDC hdc, unsigned long* ids, int cuenta, int left, int top, int right,
                                                int bottom, double zoom, unsigned long flags) {
  cad::ExportacionContadaSinResultado([&] {
    CDC* dc = CDC::FromHandle(hdc);
    if (!g_motor || !dc) return;
    std::vector<CEntidad*> grupo;
    for (int i = 0; ids && i < cuenta; ++i)
      if (CEntidad* entidad = g_motor->BuscaEntidad(DWORD(ids[i]))) grupo.push_back(entidad);
    // The group holds plain pointers it does not own. They are looked up afresh on each call and
    // dropped on return, so none outlives a deleted entity.
    g_motor->DibujaGrupoEnRectangulo(dc, grupo, CRect(left, top, right, bottom), zoom, DWORD(flags));
  });
}

// Finds the symbol by name, not by id; an unknown name draws nothing. nombre and rect may be null,
// which also draws nothing, but margen, color and flags are references and must refer to real
// values. *rect is copied into a CRect, so the host's rectangle is not changed.
KV_EXPORT void sgDibujarSimbolo(HDC hdc, const char* nombre, RECT* rect, const int& margen, const unsigned long& color,
                                const unsigned long& flags) {
  cad::ExportacionSinResultado([&] {
    CDC* dc = CDC::FromHandle(hdc);
    if (!g_motor || !dc || !nombre || !rect) return;
    if (CSimbolo* simbolo = g_motor->BuscarSimbolo(nombre))
      simbolo->DibujarEnRectangulo(dc, CRect(*rect), margen, COLORREF(color), DWORD(flags));
  });
}
