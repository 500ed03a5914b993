// How a block paints itself: its symbol's entities placed by the block, inside other blocks, as
// the previews of the editing tools, as selected and with its connection-point grips.
#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "Platform/Gdi/DC.h"

namespace {

// A COLORREF holds its bytes as 0x00BBGGRR, so the first grip is filled in red and the second in
// blue.
constexpr COLORREF kColorPrimerAgarre = 0x0000FF, kColorSegundoAgarre = 0xFF0000;
constexpr short kColorSeleccionRapida1 = 247, kColorSeleccionRapida2 = 248;

}  // namespace

// Paints the block at its own placement. The result is 1 even when nothing could be painted, so it
// does not tell the caller whether the block was visible.
int CBloque::Dibujar(CDC* dc, const double* clip) {
  CDatosGraficos* motor = Motor();
  if (!m_simbolo || !motor || !dc) return 1;
  // Entered before the symbol's entities are visited, because an entity may itself be a block that
  // brings control back into these methods. When Dentro() refuses the level, the block counts as
  // handled and paints nothing.
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 1;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  const Colocacion c = Propia();
  // The filter's clip region holds for the members only; the context's own clip comes back.
  const int guardado = m_filtroEspacial ? dc->SaveDC() : 0;
  CRgn region;
  if (m_filtroEspacial) m_filtroEspacial->AplicarRecorte(dc, region, *motor);
  m_simbolo->Dibujar(dc, clip, c.insercion, c.angulo, c.escala, &props);
  // Restored before the connection points are drawn, so the filter does not cut them. Without a
  // filter, or if SaveDC failed, guardado is 0 and there is nothing to restore.
  if (guardado) dc->RestoreDC(guardado);
  if (motor->EstadoGFlag(cad::kGFlagConnectionPoints)) m_simbolo->DibujarPuntosConexion(dc, c.insercion, c.escala, c.angulo);
  return 1;
}

// Paints the block as a member of another symbol: insercion, angulo and escala are the outer
// block's placement, and propiedadesBloque gives the properties its members may inherit.
int CBloque::DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                              const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) {
  if (!m_simbolo) return 0;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 1;
  if (FueraDeRecorteInsertada(clip, insercion, angulo, escala)) return 1;
  tagLOGDRAWPROP props;
  DamePropiedadesEnBloque(props, propiedadesBloque);
  const Colocacion c = Anidada(insercion, angulo, escala);
  return m_simbolo->Dibujar(dc, clip, c.insercion, c.angulo, c.escala, &props);
}

// A is the insertion of the outer placement, and B - A is a shift applied before its scale and
// turn. With T = (10, 0), A = (100, 0), scale 2 and no turn, B = A puts the block at x = 120,
// while B = (105, 0) puts it at 2 * 15 + 100 = 130.
int CBloque::DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                                 const double escala[3]) {
  if (!m_simbolo) return 0;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 1;
  // R(angle)·S·(T + B - A) + A.
  const cad::PuntoMundo desplazado{m_insercion.x + b.x - a.x, m_insercion.y + b.y - a.y, m_insercion.z + b.z - a.z, 1};
  const Colocacion c = Compone(desplazado, m_escala, m_angulo, a, angulo, escala);
  return m_simbolo->DibujarEnBloque(dc, c.insercion, c.angulo, c.escala);
}

int CBloque::DibujarContorno(CDC* dc) {
  if (!m_simbolo) return 0;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 1;
  const Colocacion c = Propia();
  return m_simbolo->DibujarEnBloque(dc, c.insercion, c.angulo, c.escala);
}

// Previews dragging one connection point: the first within tolerance of the grip decides the
// shift, and m_insercion itself stays as it is. Returns 0 when no point matches.
int CBloque::DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) {
  if (!m_simbolo) return 0;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 1;
  const Colocacion c = Propia();
  for (int i = 0; i < DameNumeroPuntosConexion(); ++i) {
    double p[4];
    DamePuntoConexion(p, i);
    if (!cad::DentroDeTolerancia(Motor(), &agarre.x, p)) continue;
    // The shift is measured from the connection point, not from the grip, so that point lands
    // exactly on the new position. With the insertion at (10, 10), the point at (14, 10) and the
    // new position (20, 12), the preview is inserted at (16, 12).
    const cad::PuntoMundo T{c.insercion.x + nuevo.x - p[0], c.insercion.y + nuevo.y - p[1],
                            c.insercion.z + nuevo.z - p[2], 1};
    return m_simbolo->DibujarEnBloque(dc, T, c.angulo, c.escala);
  }
  return 0;
}

int CBloque::DibujarSimetrico(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) {
  if (!m_simbolo) return 0;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 1;
  // The same reflection that Simetria stores, so the preview and the final block agree.
  const Colocacion c = Reflejada(a, b);
  m_simbolo->DibujarEnBloque(dc, c.insercion, c.angulo, c.escala);
  return 1;
}

int CBloque::DibujarSeleccionado(CDC* dc) {
  CDatosGraficos* motor = Motor();
  if (!m_simbolo || !motor || !dc) return 1;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 1;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  const Colocacion c = Propia();
  for (const auto& entidad : m_simbolo->m_entidades) {
    short color = entidad->DameColorLinea();
    // An entity without a colour of its own takes the line colour resolved for the block.
    if (color == kPorCapa || color == kPorBloque) color = props.colorLinea;
    CPen* anterior = motor->SeleccionaPlumaSimple(dc, PS_DOT, motor->DameColor(color));
    // Passing the insertion as both A and B makes the shift zero, which leaves the plain placement
    // of the entity.
    entidad->DibujarTransformado(dc, c.insercion, c.insercion, c.angulo, c.escala);
    dc->SelectObject(anterior);
  }
  return 1;
}

int CBloque::DibujarSeleccionRapida(CDC* dc) {
  if (!m_simbolo || !dc) return 1;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 1;
  const Colocacion c = Propia();
  for (const auto& entidad : m_simbolo->m_entidades) {
    const short color = entidad->DameColorLinea();
    // The stored colour is compared as it is, without resolving by-layer or by-block colours as
    // DibujarSeleccionado does.
    if (entidad->EsPolilineaCerrada() && (color == kColorSeleccionRapida1 || color == kColorSeleccionRapida2))
      entidad->DibujarTransformado(dc, c.insercion, c.insercion, c.angulo, c.escala);
  }
  return 1;
}

int CBloque::DibujarPuntosControl(CDC* dc) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc || motor->GetConfigOpt(cad::kConfigNoConnectionPoints)) return 1;
  // The minimum keeps 0 for a block without connection points, so the loop never asks for a point
  // that does not exist.
  const int n = motor->GetConfigOpt(cad::kConfigFirstConnectionPointOnly) ? std::min(1, DameNumeroPuntosConexion())
                                                                          : DameNumeroPuntosConexion();
  const bool marcar = !motor->GetConfigOpt(cad::kConfigFirstConnectionPointOnly);
  for (int i = 0; i < n; ++i) {
    double p[4];
    DamePuntoConexion(p, i);
    const cad::PuntoMundo q{p[0], p[1], p[2], 1};
    DibujarCuadroPunto(dc, q);
    // Only the first two grips are filled, and none is when the options show just the first one.
    if (marcar && i < 2) RellenaCuadroPunto(dc, q, i == 0 ? kColorPrimerAgarre : kColorSegundoAgarre);
  }
  return 1;
}
