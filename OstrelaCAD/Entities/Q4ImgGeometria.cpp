// A picture's geometry: its four corners, transforms (a turn resamples the pixels and grows the
// picture to its bounding box), hit tests through opaque pixels, grips and snaps on its edges.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Geometria2DPuntos.h"
#include "OstrelaCAD/Entities/Q4Img.h"

namespace {

constexpr double kGradosPorRadian = 180.0 / 3.141592653589793;
constexpr int kRefExtremo = 901, kRefMedio = 902, kRefCercano = 907, kRefPerpendicular = 908;

void CopiaPunto(const cad::PuntoMundo& p, double* salida) {
  salida[0] = p.x, salida[1] = p.y, salida[2] = p.z, salida[3] = p.w;
}

// Segments p1-p2 and q1-q2 cross: both parameters within [0, 1]; near-parallel pairs never do.
bool SegmentosSeCortan(const double* p1, const double* p2, const double* q1, const double* q2) {
  const double dx = p2[0] - p1[0], dy = p2[1] - p1[1], ex = q2[0] - q1[0], ey = q2[1] - q1[1];
  const double det = dx * ey - dy * ex;
  if (std::fabs(det) < DBL_EPSILON) return false;
  const double fx = q1[0] - p1[0], fy = q1[1] - p1[1];
  const double t = (fx * ey - fy * ex) / det, u = (fx * dy - fy * dx) / det;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

}  // namespace

int CQ4Img::CalcularExtension(double extension[4]) const {
  extension[0] = m_esquina.x;
  extension[1] = m_esquina.y;
  extension[2] = m_esquina.x + m_ancho;
  extension[3] = m_esquina.y - m_alto;
  return 1;
}

int CQ4Img::CalcularExtensionInsertada(double extension[4], const cad::PuntoMundo& insercion, double angulo,
                                       const double escala[3]) const {
  for (int i = 0; i < 4; ++i) {
    cad::PuntoMundo p = Esquina(i);
    cad::TransformarPunto(p, insercion, escala, angulo);
    if (i == 0) {
      extension[0] = extension[2] = p.x;
      extension[1] = extension[3] = p.y;
      continue;
    }
    extension[0] = std::min(extension[0], p.x);
    extension[2] = std::max(extension[2], p.x);
    extension[1] = std::max(extension[1], p.y);
    extension[3] = std::min(extension[3], p.y);
  }
  return 1;
}

int CQ4Img::MoverPunto(const double* punto, const double* nuevo) {
  for (int i = 0; i < 4; ++i) {
    const cad::PuntoMundo esquina = Esquina(i);
    const double e[2] = {esquina.x, esquina.y};
    if (!cad::DentroDeTolerancia(Motor(), e, punto)) continue;
    m_esquina.x += nuevo[0] - punto[0];
    m_esquina.y += nuevo[1] - punto[1];
    m_esquina.z += nuevo[2] - punto[2];
    CalcularExtension(m_extension);
    NotificarCambio();
    return 1;
  }
  return 0;
}

void CQ4Img::Mover(const double* delta) {
  cad::DesplazaPunto(m_esquina, delta);
  CEntidad::Mover(delta);  // extents shifted, change notified
}

void CQ4Img::Rotar(const double* centro, double angulo) {
  double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
  for (int i = 0; i < 4; ++i) {
    const cad::PuntoMundo g = cad::GiraPunto(Esquina(i), {centro[0], centro[1], 0, 1}, angulo);
    xmin = std::min(xmin, g.x), xmax = std::max(xmax, g.x), ymin = std::min(ymin, g.y), ymax = std::max(ymax, g.y);
  }
  m_esquina = {xmin, ymax, 0, 1};
  m_ancho = xmax - xmin;
  m_alto = ymax - ymin;
  if (const BTCImageData* datos = Datos(); std::fabs(angulo) > cad::kTolerancia && datos && datos->IsLoaded()) {
    const CDatosGraficos* motor = Motor();
    PixelesAModificar()->Rotate(angulo * kGradosPorRadian, motor ? motor->m_colorFondo : cad::kDefaultBackgroundColor);
  }
  CEntidad::Rotar(centro, angulo);
}

void CQ4Img::Escalar(const double* base, const double* factores) {
  m_esquina = cad::EscalaPunto(m_esquina, base, factores);
  m_ancho *= factores[0];
  m_alto *= factores[1];
  CEntidad::Escalar(base, factores);
}

int CQ4Img::DentroDeArea(const double* punto) const {
  if (m_flags & kEFlagOculta) return 0;
  const double t = cad::ToleranciaSeleccion(Motor());
  const double x = punto[0], y = punto[1];
  const double* e = m_extension;
  if (!(std::min(e[0], e[2]) - t < x && x < std::max(e[0], e[2]) + t && std::min(e[1], e[3]) - t < y &&
        y < std::max(e[1], e[3]) + t))
    return 0;
  const BTCImageData* datos = Datos();
  if (!(m_flags & kEFlagImagenAlfa) || !datos || !datos->IsLoaded()) return 1;
  const double sondas[5][2] = {{x, y}, {x - t, y - t}, {x + t, y - t}, {x + t, y + t}, {x - t, y + t}};
  const int ancho = DameAnchoPixeles(), alto = DameAltoPixeles();
  for (const auto& s : sondas) {
    // Taken as doubles first: a tiny or negative size sends a probe far beyond the int range.
    const double columna = std::trunc(ancho * (s[0] - m_esquina.x) / m_ancho);
    const double fila = std::trunc(alto * (m_esquina.y - s[1]) / m_alto);
    if (!(columna >= 0 && columna < ancho && fila >= 0 && fila < alto)) continue;
    COLORREF color = 0;
    BYTE alfa = 0;
    if (datos->GetColorFromPixel(int(columna), int(fila), color, &alfa) && alfa != 0) return 1;
  }
  return 0;
}

bool CQ4Img::CortaPoligono(const double* puntos, int n) const {
  for (int i = 0; i < 4; ++i) {
    const cad::PuntoMundo a = Esquina(i), b = Esquina((i + 1) % 4);
    const double pa[2] = {a.x, a.y}, pb[2] = {b.x, b.y};
    for (int j = 0; j < n; ++j)
      if (SegmentosSeCortan(pa, pb, puntos + 4 * j, puntos + 4 * ((j + 1) % n))) return true;
  }
  return false;
}

bool CQ4Img::SegmentoEnPunto(const double* punto, double a[4], double b[4]) const {
  const cad::PuntoMundo p{punto[0], punto[1], 0, 1};
  const double t = cad::ToleranciaSeleccion(Motor());
  for (int i = 0; i < 4; ++i) {
    const cad::PuntoMundo inicio = Esquina(i), fin = Esquina((i + 1) % 4);
    if (!cad::PuntoEnBandaSegmento(p, t, inicio, fin)) continue;
    CopiaPunto(inicio, a);
    CopiaPunto(fin, b);
    return true;
  }
  return false;
}

int CQ4Img::VerticeCercano(double punto[4]) const {
  for (int i = 0; i < 4; ++i) {
    const cad::PuntoMundo esquina = Esquina(i);
    const double e[2] = {esquina.x, esquina.y};
    if (!cad::DentroDeTolerancia(Motor(), e, punto)) continue;
    CopiaPunto(esquina, punto);
    return 1;
  }
  return 0;
}

int CQ4Img::PuntoReferencia(int tipo, const cad::PuntoMundo& referencia, const cad::PuntoMundo& cursor,
                            cad::PuntoMundo& salida) const {
  const double c[4] = {cursor.x, cursor.y, cursor.z, cursor.w};
  double a[4], b[4];
  if (!SegmentoEnPunto(c, a, b)) return 0;
  if (tipo != kRefExtremo && tipo != kRefMedio && tipo != kRefCercano && tipo != kRefPerpendicular) return 0;
  const double r[4] = {referencia.x, referencia.y, referencia.z, referencia.w};
  double s[4] = {0, 0, 0, 1};
  if (!cad::PuntoReferenciaSegmento(a, b, tipo, r, c, s)) return 0;
  salida = {s[0], s[1], s[2], s[3]};
  return 1;
}
