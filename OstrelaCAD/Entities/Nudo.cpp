/*
 * Paints a node's marker and number directly on a device context and tests whether the node lies
 * at a given point.
 */
#include "OstrelaCAD/Entities/Nudo.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Gdi/DC.h"

IMPLEMENT_SERIAL(CNudo, CObject, 0)

void CNudo::Dibujar(CDC& dc, const CDatosGraficos& motor) const {
  constexpr int kRadio = 3;
  const CPoint p = motor.ConviertePuntoALogico(m_x, m_y);
  dc.Ellipse(p.x - kRadio, p.y + kRadio, p.x + kRadio, p.y - kRadio);
  CString numero;
  numero.Format("%ld", long(m_numero));
  dc.TextOut(p.x + kRadio + 1, p.y, numero);
}

bool CNudo::Coincide(const double* punto) const {
  // Gathered into an array for the shared comparison; m_w takes no part.
  const double propio[3] = {m_x, m_y, m_z};
  return cad::PuntosIguales(propio, punto);
}
