// How a connector paints itself: through the engine's pens and brushes on the view and on
// printers, as selected, with its grips, as the previews of the editing tools, as SVG elements and
// as entities for the exchange converter.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/EscrituraSVG.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Enlace.h"
#include "OstrelaCAD/Entities/EnlaceGeometria.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/PartesConversor.h"
#include "Platform/Gdi/DC.h"

// Draws the route it is given rather than the stored one, which lets the previews pass a modified
// copy. The shape still comes from m_forma, so the route must have been computed for it.
int CEnlace::Trazar(CDC* dc, const Ruta& r) const {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 0;
  switch (m_forma) {
    case kFormaFlechas:
      // Both halves of the route have the same layout, so offset 0 draws the origin's arrow and
      // offset 4 the destination's.
      for (const int k : {0, 4}) {
        const cad::PuntoMundo n = cad::PuntoMuescaFlecha(r[k], r[k + 1], r[k + 2], r[k + 3]);
        dc->MoveTo(motor->ConviertePuntoALogico(r[k].x, r[k].y));
        dc->LineTo(motor->ConviertePuntoALogico(n.x, n.y));
        // The order notch, barb, tip, barb walks round the head; crossing directly from barb to
        // barb would lose the notch.
        const POINT flecha[4] = {motor->ConviertePuntoALogico(n.x, n.y),
                                 motor->ConviertePuntoALogico(r[k + 2].x, r[k + 2].y),
                                 motor->ConviertePuntoALogico(r[k + 1].x, r[k + 1].y),
                                 motor->ConviertePuntoALogico(r[k + 3].x, r[k + 3].y)};
        dc->Polygon(flecha, 4);
      }
      return 1;
    case kFormaClavija:
      // With no extension and no point to test, the call only draws.
      TrazarExtremoClavija(dc, r[0], r[1], 0, nullptr, nullptr);
      TrazarExtremoClavija(dc, r[4], r[5], 1, nullptr, nullptr);
      return 1;
    case kFormaArco: {
      const auto arco = cad::ArcoDeRuta(*this, r);
      return arco->Trazar(dc, arco->m_centro, arco->PuntoInicial(), arco->PuntoFinal());
    }
    default:
      return 1;
  }
}

int CEnlace::Dibujar(CDC* dc, const double* /*clip*/) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  // The results are put back into the context after drawing, brush first and then pen, so that the
  // engine's objects do not remain selected.
  CPen* pluma = motor->SeleccionaPlumaDibujo(dc, props);
  CBrush* brocha = motor->SeleccionaBrochaDibujo(dc, props);
  Trazar(dc, m_puntos);
  dc->SelectObject(brocha);
  dc->SelectObject(pluma);
  return 1;
}

int CEnlace::DibujarSeleccionado(CDC* dc) { return DibujarContornoPunteado(dc); }

// Selects no pen or brush: the outline takes whatever the caller has in the context.
int CEnlace::DibujarContorno(CDC* dc) { return Trazar(dc, m_puntos); }

// Works on a copy, so the connector itself does not change. Each point is shifted in the plane by
// b - a before TransformarPunto scales and turns it; swapping the two steps would scale and turn
// the shift differently.
int CEnlace::DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                                 const double escala[3]) {
  Ruta ruta;
  std::copy(std::begin(m_puntos), std::end(m_puntos), std::begin(ruta));
  for (cad::PuntoMundo& p : ruta) {
    p.x += b.x - a.x, p.y += b.y - a.y;
    cad::TransformarPunto(p, a, escala, angulo);
  }
  // The arc keeps its radius and angles in points 2 and 3, which are no positions to transform.
  if (m_forma == kFormaArco) CalcularRuta(ruta[0], ruta[4], ruta, m_longitudTramo);
  Trazar(dc, ruta);
  return 1;
}

// Preview of the edit MoverPunto makes, testing the grips in the same order. Here a dragged end
// follows the cursor freely, whereas the real edit settles on a connection point. A grip that
// matches nothing draws the connector unmoved.
int CEnlace::DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) {
  const CDatosGraficos* motor = Motor();
  Ruta ruta;
  std::copy(std::begin(m_puntos), std::end(m_puntos), std::begin(ruta));
  double longitud = m_longitudTramo;
  if (cad::DentroDeTolerancia(motor, &agarre.x, &ruta[0].x)) ruta[0] = nuevo;
  else if (cad::DentroDeTolerancia(motor, &agarre.x, &ruta[4].x)) ruta[4] = nuevo;
  else if (cad::DentroDeTolerancia(motor, &agarre.x, &ruta[1].x)) longitud = cad::Distancia2P(nuevo, ruta[0]);
  else if (cad::DentroDeTolerancia(motor, &agarre.x, &ruta[5].x)) longitud = cad::Distancia2P(nuevo, ruta[4]);
  // The limit is taken from the moved ends: a stub of 1 shrinks to 0.45 when the ends are dragged
  // to 1 unit apart.
  CalcularRuta(ruta[0], ruta[4], ruta, LimitaTramo(longitud, ruta[0], ruta[4]));
  return Trazar(dc, ruta);
}

int CEnlace::DibujarPuntosControl(CDC* dc) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  auto agarre = [&](const cad::PuntoMundo& p) { DibujarCuadroPunto(dc, p); };
  // The grips depend on what the points mean in each shape: a plug shows only its ends, and an arc
  // adds point 1, its centre, but not the unused point 5.
  switch (m_forma) {
    case kFormaFlechas:
      for (const int i : {0, 4, 1, 5}) agarre(m_puntos[i]);
      break;
    case kFormaClavija:
      for (const int i : {0, 4}) agarre(m_puntos[i]);
      break;
    case kFormaArco:
      for (const int i : {0, 4, 1}) agarre(m_puntos[i]);
      break;
    default:
      break;
  }
  return 1;
}

// Gives both exports one description of the shapes, which must stay in step with what Trazar
// paints. Unlike Trazar, it returns 0 for an unknown shape.
int CEnlace::RecorrerTrazos(const Trazos& trazos) const {
  const auto& r = m_puntos;
  switch (m_forma) {
    case kFormaFlechas:
      for (const int k : {0, 4}) {
        const cad::PuntoMundo n = cad::PuntoMuescaFlecha(r[k], r[k + 1], r[k + 2], r[k + 3]);
        trazos.contorno({r[k], n}, false);
        trazos.contorno({n, r[k + 2], r[k + 1], r[k + 3]}, true);
      }
      return 1;
    case kFormaClavija:
      // End 0 uses route points 0 and 1, end 1 uses points 4 and 5.
      for (const int extremo : {0, 1}) {
        const cad::PuntoMundo& a = r[4 * extremo];
        const cad::PuntoMundo& b = r[4 * extremo + 1];
        const cad::PuntoMundo m = cad::FinBarraClavija(a, b);
        // The ring's radius equals the bar's full width. A stub of length 1 gives a bar 0.7 long
        // and 0.035 wide, hence a ring of radius 0.035, and leaves 0.3 for the body.
        const auto [barra, radioAnillo] = cad::ContornoBarraClavija(a, m);
        trazos.contorno(barra, true);
        trazos.anillo(a, radioAnillo);
        trazos.contorno(cad::ContornoCuerpoClavija(m, b, extremo), true);
      }
      return 1;
    case kFormaArco:
      return trazos.arco(cad::ArcoDeRuta(*this, r));
    default:
      return 0;
  }
}

int CEnlace::ExportarSVG(CString& salida, const CString& estilo, const double* matriz) const {
  const CDatosGraficos* motor = Motor();
  // The ring callback below dereferences the engine, so it must exist before the walk starts.
  if (!motor) return 0;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  // Outlines go out as polylines of the connector's properties, closed ones filled by its style.
  return RecorrerTrazos({[&](const std::vector<cad::PuntoMundo>& puntos, bool cerrado) {
                           // The line reads the points as consecutive doubles from the first x,
                           // four per point. This relies on the layout of PuntoMundo and on a
                           // non-empty outline; the shortest one passed has two points.
                           CLinea linea(CLinea::PuntosXYZW{&puntos[0].x, int(puntos.size())}, &props,
                                        cerrado ? kEFlagCerrada : 0);
                           // The line is a temporary outside the drawing, so it borrows the
                           // connector's engine and layer before it is written.
                           linea.m_motor = m_motor;
                           linea.m_capa = m_capa;
                           linea.ExportarSVG(salida, estilo, matriz);
                         },
                         [&](const cad::PuntoMundo& centro, double radio) {
                           cad::EscribirCirculoSVG(salida, *motor, matriz, centro, radio, props);
                         },
                         [&](std::unique_ptr<CCurva> arco) { return arco->ExportarSVG(salida, estilo, matriz); }});
}

// Collects the parts in drawing order and hands them over together. The result is that of
// ExportarPartes; the one from RecorrerTrazos is dropped, so a shape that draws nothing arrives
// there as an empty list.
int CEnlace::ExportarConversor(CConversorDibujo& conversor) const {
  ListaEntidades partes;
  RecorrerTrazos({[&](const std::vector<cad::PuntoMundo>& puntos, bool cerrado) {
                    partes.push_back(std::make_unique<CLinea>(CLinea::PuntosXYZW{&puntos[0].x, int(puntos.size())},
                                                              &m_props, cerrado ? kEFlagCerrada : 0));
                  },
                  [&](const cad::PuntoMundo& centro, double radio) {
                    partes.push_back(std::make_unique<CCurva>(centro, radio, 0, 0, &m_props, 0));
                  },
                  [&](std::unique_ptr<CCurva> arco) {
                    partes.push_back(std::move(arco));
                    return 1;
                  }});
  return ExportarPartes(*this, partes, conversor);
}
