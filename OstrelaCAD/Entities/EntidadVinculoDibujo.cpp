// How a link paints itself: its content through its embedded drawing (mapped like the host's
// view), a red dashed frame with diagonals when the file was not read, highlights, grips, the
// frame as tool feedback and the content's SVG.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr COLORREF kColorRoto = RGB(255, 0, 0);
constexpr int kAnchoPlumaRoto = 2;
constexpr DWORD kTrazosRoto[] = {20, 20};
constexpr COLORREF kColorMarcaInsercion = RGB(0, 0, 255);
constexpr int kMargenMarcaInsercion = 2;
constexpr int kMargenRecortePixeles = 5;

}  // namespace

void CEntidadVinculo::DibujarMarco(CDC* dc, const cad::PuntoMundo marco[5], bool diagonales) const {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return;
  POINT p[4];
  for (int i = 0; i < 4; ++i) p[i] = motor->ConviertePuntoALogico(marco[i].x, marco[i].y);
  dc->MoveTo(p[3]);
  for (const POINT& q : p) dc->LineTo(q);
  if (!diagonales) return;
  dc->MoveTo(p[0]);
  dc->LineTo(p[2]);
  dc->MoveTo(p[1]);
  dc->LineTo(p[3]);
}

int CEntidadVinculo::Dibujar(CDC* dc, const double* /*clip*/) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  if (m_roto) {
    LOGBRUSH brocha{BS_SOLID, kColorRoto, 0};
    CPen pluma(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, kAnchoPlumaRoto, &brocha, 2, kTrazosRoto);
    CPen* anterior = dc->SelectObject(&pluma);
    cad::PuntoMundo marco[5];
    CalcularMarco(marco);
    DibujarMarco(dc, marco, true);
    dc->SelectObject(anterior);
  }
  // The content that meets the area being painted (the link's extents on a metafile).
  double area[4];
  std::copy(m_extension, m_extension + 4, area);
  if (dc->GetAttribDC()) {
    CRect caja;
    dc->GetClipBox(&caja);
    caja.InflateRect(kMargenRecortePixeles, kMargenRecortePixeles);
    motor->ConvierteRectanguloAMundo(caja, area);
  }
  SincronizaVista();
  for (CEntidad* entidad : m_contenido)
    if (entidad->ExtensionSolapa(area)) entidad->Dibujar(dc, area);
  return 1;
}

int CEntidadVinculo::DibujarSeleccionado(CDC* dc) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  SincronizaVista();
  for (CEntidad* entidad : m_contenido) entidad->DibujarSeleccionado(dc);
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  CPen* anterior = motor->SeleccionaPlumaSimple(dc, props.estiloLinea, motor->DameColor(props.colorLinea));
  cad::PuntoMundo marco[5];
  CalcularMarco(marco);
  DibujarMarco(dc, marco, m_roto != 0);
  dc->SelectObject(anterior);
  return 1;
}

int CEntidadVinculo::DibujarContorno(CDC* dc) {
  cad::PuntoMundo marco[5];
  CalcularMarco(marco);
  DibujarMarco(dc, marco, true);
  return 1;
}

int CEntidadVinculo::DibujarPuntosControl(CDC* dc) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  cad::PuntoMundo marco[5];
  CalcularMarco(marco);
  for (const cad::PuntoMundo& p : marco) DibujarCuadroPunto(dc, p);
  RellenaCuadroPunto(dc, marco[4], kColorMarcaInsercion, kMargenMarcaInsercion);
  return 1;
}

int CEntidadVinculo::DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                                         const double escala[3]) {
  cad::PuntoMundo marco[5];
  CalcularMarco(marco);
  for (cad::PuntoMundo& p : marco) {
    p.x += b.x - a.x;
    p.y += b.y - a.y;
    cad::TransformarPunto(p, a, escala, angulo);
  }
  DibujarMarco(dc, marco, true);
  return 1;
}

int CEntidadVinculo::DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) {
  cad::PuntoMundo marco[5];
  CalcularMarco(marco);
  for (cad::PuntoMundo& p : marco) {
    p.x += nuevo.x - agarre.x;
    p.y += nuevo.y - agarre.y;
  }
  DibujarMarco(dc, marco, false);
  return 1;
}

int CEntidadVinculo::DibujarSimetrico(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) {
  cad::PuntoMundo marco[5];
  CalcularMarco(marco);
  for (cad::PuntoMundo& p : marco) p = cad::ReflejoPunto(p, a, b);
  DibujarMarco(dc, marco, true);
  return 1;
}

int CEntidadVinculo::ExportarSVG(CString& salida, const CString& estilo, const double* matriz) const {
  int escritas = 0;
  for (const CEntidad* entidad : m_contenido) escritas += entidad->ExportarSVG(salida, estilo, matriz);
  return escritas ? 1 : 0;
}

int CEntidadVinculo::AnadirColoresUsados(MapaColores& colores) const {
  for (const CEntidad* entidad : m_contenido) entidad->AnadirColoresUsados(colores);
  return 1;
}
