#include "OstrelaCAD/Engine/ContextoMedida.h"

#include <memory>

#include "OstrelaCAD/Engine/DatosGraficos.h"

namespace {

// One context on the view is made once and lent to each measurement: making a context costs far
// more than measuring a short text, and labelling a drawing measures thousands. For each
// measurement its mapping goes back to a new context's and the host prepares it, so it measures
// exactly as a new one would (only the mapping and the font count); while a run of measurements
// is held, the host's first preparation serves the whole run. A measurement made while another
// holds it (a host measuring as it prepares) gets one of its own.
struct ContextoGuardado {
  std::unique_ptr<CDCEx> dc;
  bool prestado = false;
  int retenciones = 0;
  bool preparado = false;  // by the host, within the run held now
};

ContextoGuardado& Guardado() {
  static ContextoGuardado guardado;
  return guardado;
}

// The kept context, or none while another measurement has it; preparar tells whether the host must
// prepare it still.
CDCEx* TomaGuardado(HWND vista, bool& preparar) {
  ContextoGuardado& g = Guardado();
  if (g.prestado) return nullptr;
  if (!g.dc || g.dc->Ventana() != vista) {
    g.dc = std::make_unique<CDCEx>(vista, false);
    g.preparado = false;
  }
  g.prestado = true;
  preparar = !g.preparado;
  if (!preparar) return g.dc.get();
  CDCEx& dc = *g.dc;
  const bool comoNuevo = dc.GetMapMode() == MM_TEXT && dc.GetWindowOrg() == CPoint(0, 0) &&
                     dc.GetViewportOrg() == CPoint(0, 0) && dc.GetWindowExt() == CSize(1, 1) &&
                     dc.GetViewportExt() == CSize(1, 1);
  if (!comoNuevo) {
    dc.SetMapMode(MM_TEXT);  // the extents too
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
  }
  return g.dc.get();
}

}  // namespace

CContextoMedida::Prestamo::~Prestamo() {
  if (tomado) Guardado().prestado = false;
}

CContextoMedida::CContextoMedida(CDatosGraficos* motor, const LOGFONT& fuente) {
  if (motor) {
    bool preparar = true;
    if (CDCEx* guardado = TomaGuardado(motor->m_hWndVista, preparar)) {
      m_prestamo.tomado = true;
      m_dc = guardado;
      if (preparar) {
        guardado->Prepara();
        Guardado().preparado = Guardado().retenciones > 0;
      }
    } else {
      m_dc = &m_propio.emplace(motor->m_hWndVista);
    }
    m_anterior = motor->SeleccionaFuenteDibujo(m_dc, fuente);
    return;
  }
  m_dc = &m_propio.emplace(nullptr);
  m_propia.CreateFontIndirect(&fuente);
  m_anterior = m_dc->SelectObject(&m_propia);
}

CContextoMedida::~CContextoMedida() { m_dc->SelectObject(m_anterior); }

void CContextoMedida::Retener(bool retener) {
  ContextoGuardado& g = Guardado();
  if (retener) ++g.retenciones;
  else if (g.retenciones > 0) --g.retenciones;
  if (!g.retenciones) g.preparado = false;
}
