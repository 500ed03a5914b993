// The selection frame: the selection's extents and the tracker's view rectangle, its repaint, the
// point-in-frame test of the tools, and dragging the frame to move or scale the selection.
#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/MarcoSeleccion.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/Restaura.h"
#include "OstrelaCAD/Tools/TrackerPro.h"

namespace {

// Sides up to this length, in world units, count as none in DameExtensionSeleccion.
constexpr double kLadoMinimo = 1e-6;

}  // namespace

CRect cad::RectanguloMarcoSeleccion(const CDC& dc, const CDatosGraficos& motor, const double extension[4]) {
  CRect r = motor.ConvierteRectanguloALogico(extension);
  // The conversion can leave top below bottom, so the rectangle is normalised before it is grown;
  // growing it unnormalised would shrink it.
  dc.LPtoDP(&r);
  r.NormalizeRect();
  return CRect(r.left - 1, r.top - 1, r.right + 2, r.bottom + 2);
}

CTrackerPro& cad::MarcoSeleccion(const CDatosGraficos& motor) { return static_cast<CTrackerPro&>(*motor.m_marco); }

namespace {

// A side of the frame that was of no length keeps its size.
double Factor(int nuevo, int viejo) { return viejo == 0 ? 1.0 : double(nuevo) / double(viejo); }

}  // namespace

void CDatosGraficos::CalculaExtensionSeleccion() {
  // Everything is cleared first, so an empty selection or a missing window leaves empty
  // rectangles, which RedibujaSeleccion takes as no frame to paint.
  std::fill(std::begin(m_marcoSeleccion), std::end(m_marcoSeleccion), 0.0);
  CTrackerPro& marco = cad::MarcoSeleccion(*this);
  marco.m_rect.SetRectEmpty();
  marco.m_rectGuardado.SetRectEmpty();
  if (!CalculaExtensionGrupo(m_seleccion, m_marcoSeleccion) || !IsWindow(m_hWndVista)) return;
  marco.AsignarExtension(m_marcoSeleccion);
  CDCEx dc(m_hWndVista);
  marco.ActualizarRectDispositivo(dc);
}

void CDatosGraficos::RedibujaSeleccion(int flag) {
  // The marks of selected entities reach a grip beyond the extents; the frame its handles.
  const int margen = m_marco->m_nHandleSize + 1 + std::max<int>(m_medioAgarre.cx, m_medioAgarre.cy);
  // The old frame is invalidated from its saved copy before the extents are computed again,
  // because that call overwrites the tracker's rectangle. Without this step the old marks would
  // stay on screen when the selection moves or empties.
  if (!m_rectMarcoPrevio.IsRectEmpty() && IsWindow(m_hWndVista)) {
    CRect previo = m_rectMarcoPrevio;
    previo.InflateRect(margen, margen);
    InvalidateRect(m_hWndVista, &previo, TRUE);
  }
  CalculaExtensionSeleccion();
  m_rectMarcoPrevio = m_marco->m_rect;
  if (m_marco->m_rect.IsRectEmpty() || !IsWindow(m_hWndVista)) return;
  CRect nuevo = m_marco->m_rect;
  nuevo.InflateRect(margen, margen);
  InvalidateRect(m_hWndVista, &nuevo, FALSE);
  if (!flag && !m_herrActual) UpdateWindow(m_hWndVista);  // drawn now rather than at the next paint
}

// Both sides must exceed the minimum, so a selection that is one horizontal line gives 0 although
// it has extents.
int CDatosGraficos::DameExtensionSeleccion(double rect[4]) const {
  if (!CalculaExtensionGrupo(m_seleccion, rect)) return 0;
  return std::fabs(rect[2] - rect[0]) > kLadoMinimo && std::fabs(rect[1] - rect[3]) > kLadoMinimo ? 1 : 0;
}

// The frame is worked out afresh from the selection, leaving the tracker's rectangles untouched.
// It is widened by half a grip so that a point on a grip at the border counts as inside.
bool CDatosGraficos::PuntoEnRectanguloSeleccion(CPoint punto) const {
  double extension[4];
  if (!CalculaExtensionGrupo(m_seleccion, extension) || !IsWindow(m_hWndVista)) return false;
  CDCEx dc(m_hWndVista);
  CRect marco = cad::RectanguloMarcoSeleccion(dc, *this, extension);
  marco.InflateRect(m_medioAgarre.cx, m_medioAgarre.cy);
  return marco.PtInRect(punto);
}

int CDatosGraficos::ArrastraMarcoSeleccion(CPoint punto) {
  if (m_seleccion.empty() || !IsWindow(m_hWndVista)) return 0;
  CalculaExtensionSeleccion();
  CTrackerPro& marco = cad::MarcoSeleccion(*this);
  // The frame before the drag, copied because it is what the tracked rectangle is compared with
  // below.
  const CRect viejo = marco.m_rectGuardado;
  {
    Restaura<bool> siguiendo(marco.m_siguiendo, true);
    if (!marco.Track(CWnd::FromHandle(m_hWndVista), punto, TRUE)) return 0;
  }
  CRect nuevo = marco.m_rect;
  nuevo.NormalizeRect();
  CDCEx dc(m_hWndVista);
  // A copy, so the loops walk a fixed list even if m_seleccion changes while notices are sent and
  // entities are modified.
  const std::vector<CEntidad*> seleccion = m_seleccion;
  bool cambiada = false;
  UINT operacion;
  // An unchanged size means the whole frame was moved; any other result is a scaling.
  if (nuevo.Width() == viejo.Width() && nuevo.Height() == viejo.Height()) {
    operacion = cad::kOpMover;
    CSize paso(nuevo.left - viejo.left, nuevo.top - viejo.top);
    dc.DPtoLP(&paso);
    // Device y grows downwards and world y upwards, hence the minus. At one logical unit per pixel
    // and an inverse scale of 0.5, a step of (10, 5) becomes (5, -2.5).
    const double vector[3] = {paso.cx * m_escalaInversa, -(paso.cy * m_escalaInversa), 0};
    NotificaInicioOperacion(operacion, 0);
    for (CEntidad* e : seleccion) {
      if (e->m_flags & kEFlagNoMover) continue;
      // Filed before Mover, while the entity still has its old geometry; the scaling loop keeps
      // the same order.
      ArchivaEnAccion(e, CAction::kModificada);
      e->Mover(vector);
      cambiada = true;
    }
  } else {
    operacion = cad::kOpEscalar;
    // On each axis the side that stayed put is the base of the scaling. A frame going from
    // 100..200 to 100..250 keeps its left side, so the base is x = 100 and the factor 150/100 =
    // 1.5.
    CPoint fijo(nuevo.left == viejo.left ? viejo.left : viejo.right, nuevo.top == viejo.top ? viejo.top : viejo.bottom);
    dc.DPtoLP(&fijo);
    double base[3] = {0, 0, 0};
    ConviertePuntoAMundo(fijo, base[0], base[1]);
    const double factores[3] = {Factor(nuevo.Width(), viejo.Width()), Factor(nuevo.Height(), viejo.Height()), 1};
    NotificaInicioOperacion(operacion, 0);
    for (CEntidad* e : seleccion) {
      if (e->m_flags & kEFlagNoEscalar) continue;
      ArchivaEnAccion(e, CAction::kModificada);
      e->Escalar(base, factores);
      cambiada = true;
    }
  }
  // When flags exclude every selected entity the operation is announced as cancelled, yet the
  // result is still 1: it tells that the drag was completed, not that something changed.
  EnviaMensajeVista(cambiada ? cad::kMsgOperationDone : cad::kMsgOperationCancelled, operacion, LPARAM(operacion));
  InvalidaVista(false);
  RedibujaSeleccion(1);
  NotificaDibujoModificado();
  return 1;
}
