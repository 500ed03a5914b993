// Painting a chart (its display list through GDI+ or GDI), its frame feedback on the view, and its
// outputs as plain entities.
#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Entities/PartesConversor.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

namespace {

// The frame's corners as a closed outline with the context's pen, unfilled.
void TrazaMarco(CDC* dc, const CDatosGraficos& motor, const cad::PuntoMundo esquinas[4]) {
  // Polyline neither closes nor fills, so the first corner is repeated as a fifth point to draw
  // the last side.
  POINT puntos[5];
  for (int i = 0; i < 4; ++i) puntos[i] = motor.ConviertePuntoALogico(esquinas[i].x, esquinas[i].y);
  puntos[4] = puntos[0];
  dc->Polyline(puntos, 5);
}

}  // namespace

int CGrafica::Dibujar(CDC* dc, const double* /*clip*/) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  // The layout is rebuilt here only if something marked it stale. The list holds drawing
  // coordinates and the view transformation is taken at each paint, so a zoom or pan needs no new
  // layout.
  if (m_recalcular) Recalcular();
  const auto vista = cad::TransformacionVista::DeMotor(*motor);
  if (!motor->m_dibujoGdiPlus) {
    m_listaDibujo.DrawGdi(*dc, vista);
    return 1;
  }
  Gdiplus::Graphics graficos(dc);
  cad::ConfiguraGraficosGdiPlus(*motor, *dc, graficos);
  m_listaDibujo.DrawGdiplus(graficos, vista);
  return 1;
}

int CGrafica::DibujarSeleccionado(CDC* dc) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  tagLOGDRAWPROP props;
  ResolverPropiedades(m_props, props, 0);
  // The pen handed back is kept and selected again after the outline, so the context does not stay
  // on the dotted one.
  CPen* pluma = motor->SeleccionaPlumaSimple(dc, PS_DOT, motor->DameColor(props.colorLinea));
  TrazaMarco(dc, *motor, m_esquinas);
  dc->SelectObject(pluma);
  return 1;
}

int CGrafica::DibujarPuntosControl(CDC* dc) {
  for (const cad::PuntoMundo& esquina : m_esquinas) DibujarCuadroPunto(dc, esquina);
  return 1;
}

int CGrafica::DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                                  const double escala[3]) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  cad::PuntoMundo esquinas[4];
  for (int i = 0; i < 4; ++i) {
    // Works on copies, so the chart's own corners and its layout stay as they are during the
    // preview.
    esquinas[i] = m_esquinas[i];
    esquinas[i].x += b.x - a.x, esquinas[i].y += b.y - a.y;
    cad::TransformarPunto(esquinas[i], a, escala, angulo);
  }
  TrazaMarco(dc, *motor, esquinas);
  return 1;
}

int CGrafica::DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  cad::PuntoMundo esquinas[4];
  // When no corner is moved by the grip, the frame is drawn where it stands. Passing the address
  // of x relies on x and y lying next to each other in the point.
  if (!EsquinasMovidas(&agarre.x, &nuevo.x, esquinas)) std::copy(std::begin(m_esquinas), std::end(m_esquinas), esquinas);
  TrazaMarco(dc, *motor, esquinas);
  return 1;
}

int CGrafica::Descomponer(ListaEntidades& partes) const {
  const CDatosGraficos* motor = Motor();
  if (!motor) return 0;
  // The display list is a cache of the properties, so even a const call may have to rebuild it
  // before replaying it. Without an engine there is no colour table and the method returns 0 with
  // no parts.
  if (m_recalcular) const_cast<CGrafica*>(this)->Recalcular();
  m_listaDibujo.ConvertToEntities(partes, motor->m_tablaColores);
  return 1;
}

int CGrafica::ExportarSVG(CString& salida, const CString& estilo, const double* matriz) const {
  ListaEntidades partes;
  Descomponer(partes);
  for (const auto& parte : partes) {
    // The parts live only in this local list. They take the chart's engine and layer before the
    // export, and the result is 1 even when there were no parts.
    parte->m_motor = m_motor;
    parte->m_capa = m_capa;
    parte->ExportarSVG(salida, estilo, matriz);
  }
  return 1;
}

int CGrafica::ExportarConversor(CConversorDibujo& conversor) const {
  // The display list as the lines, polygons, circles and texts it paints.
  ListaEntidades partes;
  // Goes through the same parts as explode, so both outputs follow the one layout.
  Descomponer(partes);
  return ExportarPartes(*this, partes, conversor);
}
