// The chart's frame: extents, moves, corner drags, scaling, hit tests and snaps.
#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Grafica.h"

namespace {

// Moves, drags and scales the chart's four-corner frame, and answers hit tests and snaps against
// it. The edits write m_esquinas first and then go through TrasCambioGeometria, which runs the
// shared chain of refresh calls and the notification. The queries are const: they walk the
// corners, or the sides from corner i to (i + 1) % 4, and stop at the first match. Corner drags
// rely on the corner order that Normaliza produces.
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr int kRefExtremo = 901, kRefMedio = 902, kRefInterseccion = 907, kRefPerpendicular = 908;

// Corner i moves; the corner before it (i + 3) follows in x or y, the one after it (i + 1) in the other.
struct Vecinas {
  int mismaX, mismaY;
};
// Indexed by the dragged corner, in the order lower left, lower right, upper right, upper left.
// Dragging corner 0 passes its x to corner 3 and its y to corner 1, which keeps the frame an
// upright rectangle.
constexpr Vecinas kVecinas[4] = {{3, 1}, {2, 0}, {1, 3}, {0, 2}};

// Rebuilds the corners from their bounds, so a drag past the opposite side still ends in the order
// kVecinas needs. The z of the first corner is given to all four.
void Normaliza(cad::PuntoMundo esquinas[4]) {
  double xmin = esquinas[0].x, xmax = xmin, ymin = esquinas[0].y, ymax = ymin;
  for (int i = 1; i < 4; ++i) {
    xmin = std::min(xmin, esquinas[i].x), xmax = std::max(xmax, esquinas[i].x);
    ymin = std::min(ymin, esquinas[i].y), ymax = std::max(ymax, esquinas[i].y);
  }
  const double z = esquinas[0].z;
  esquinas[0] = {xmin, ymin, z, 1};
  esquinas[1] = {xmax, ymin, z, 1};
  esquinas[2] = {xmax, ymax, z, 1};
  esquinas[3] = {xmin, ymax, z, 1};
}

// Solves a + t·(b − a) = c + u·(d − c) by cross products; the segments meet when t and u both lie
// in 0..1, ends included. For (0,0)-(4,0) and (2,-1)-(2,3), det is 16, t is 0.5 and u is 0.25, so
// they cross. Parallel segments give false, even when they overlap.
bool SegmentosSeCortan(const double* a, const double* b, const double* c, const double* d) {
  const double rx = b[0] - a[0], ry = b[1] - a[1], sx = d[0] - c[0], sy = d[1] - c[1];
  const double det = rx * sy - ry * sx;
  if (std::fabs(det) < kEpsilon) return false;
  const double t = ((c[0] - a[0]) * sy - (c[1] - a[1]) * sx) / det;
  const double u = ((c[0] - a[0]) * ry - (c[1] - a[1]) * rx) / det;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

}  // namespace

int CGrafica::CalcularRectangulo() {
  double e[4];
  CTexto::ExtensionDe(m_esquinas, 4, e);
  std::copy(e, e + 4, m_rectangulo);
  return 1;
}

// The order is xmin, ymax, xmax, ymin, hence the alternation of min and max below. Hidden titles
// do not widen the result.
int CGrafica::CalcularExtension(double extension[4]) const {
  std::copy(m_rectangulo, m_rectangulo + 4, extension);
  for (int cual = kTituloGrafica; cual <= kTituloEjeY; ++cual) {
    if (!m_mostrarTitulo[cual]) continue;
    const double* t = TextoTitulo(cual).m_extension;
    extension[0] = std::min(extension[0], t[0]);
    extension[1] = std::max(extension[1], t[1]);
    extension[2] = std::max(extension[2], t[2]);
    extension[3] = std::min(extension[3], t[3]);
  }
  return 1;
}

void CGrafica::TrasCambioGeometria() {
  // m_rectangulo must follow the corners before anything reads it, as CalcularExtension and
  // AnadirTitulos do.
  CalcularRectangulo();
  Recalcular();
  ActualizarExtension();
  NotificarCambio();
}

void CGrafica::Mover(const double* delta) {
  for (auto& esquina : m_esquinas) esquina.x += delta[0], esquina.y += delta[1], esquina.z += delta[2];
  TrasCambioGeometria();
}

// Fills esquinas only when it returns true. With a frame from (0,0) to (10,5), dragging corner 2
// to (-4,8) sets corner 1's x to -4 and corner 3's y to 8; Normaliza then gives a frame from
// (-4,0) to (0,8), where the dragged corner has index 3.
bool CGrafica::EsquinasMovidas(const double* agarre, const double* nuevo, cad::PuntoMundo esquinas[4]) const {
  for (int i = 0; i < 4; ++i) {
    if (!cad::DentroDeTolerancia(Motor(), &m_esquinas[i].x, agarre)) continue;
    std::copy(std::begin(m_esquinas), std::end(m_esquinas), esquinas);
    esquinas[i].x = nuevo[0], esquinas[i].y = nuevo[1];
    esquinas[kVecinas[i].mismaX].x = nuevo[0];
    esquinas[kVecinas[i].mismaY].y = nuevo[1];
    Normaliza(esquinas);
    return true;
  }
  return false;
}

int CGrafica::MoverPunto(const double* punto, const double* nuevo) {
  cad::PuntoMundo esquinas[4];
  // The local array is unset when no corner matches, so the copy depends on the result.
  if (EsquinasMovidas(punto, nuevo, esquinas)) std::copy(esquinas, esquinas + 4, m_esquinas);
  TrasCambioGeometria();
  return 1;
}

void CGrafica::Escalar(const double* base, const double* factores) {
  for (auto& esquina : m_esquinas) {
    esquina.x = (esquina.x - base[0]) * factores[0] + base[0];
    esquina.y = (esquina.y - base[1]) * factores[1] + base[1];
    esquina.z = (esquina.z - base[2]) * factores[2] + base[2];
  }
  for (CTexto* texto : Textos()) texto->Escalar(base, factores);
  TrasCambioGeometria();
}

// Scales the corners like Escalar, but takes the text heights from referencia instead of
// multiplying them. Texts are paired by index, so referencia must supply at least as many as this
// chart.
void CGrafica::EscalarDesde(const double* base, const double* factores, const CGrafica& referencia) {
  for (auto& esquina : m_esquinas) {
    esquina.x = (esquina.x - base[0]) * factores[0] + base[0];
    esquina.y = (esquina.y - base[1]) * factores[1] + base[1];
    esquina.z = (esquina.z - base[2]) * factores[2] + base[2];
  }
  const std::vector<CTexto*> textos = Textos();
  const std::vector<const CTexto*> alturas = referencia.Textos();
  for (std::size_t i = 0; i < textos.size(); ++i) {
    textos[i]->m_altura = alturas[i]->m_altura;
    textos[i]->ActualizarExtension();
  }
  TrasCambioGeometria();
}

// Tests outlines only: a polygon wholly inside the frame, or wholly around it, gives false. Points
// are four doubles apart and the last one joins the first.
bool CGrafica::CortaPoligono(const double* puntos, int n) const {
  for (int i = 0; i < 4; ++i) {
    const double* a = &m_esquinas[i].x;
    const double* b = &m_esquinas[(i + 1) % 4].x;
    for (int k = 0; k < n; ++k)
      if (SegmentosSeCortan(a, b, puntos + 4 * k, puntos + 4 * ((k + 1) % n))) return true;
  }
  return false;
}

// punto is both input and output: on a hit it becomes the exact corner, otherwise it stays as it
// was.
int CGrafica::VerticeCercano(double punto[4]) const {
  for (const auto& esquina : m_esquinas) {
    if (!cad::DentroDeTolerancia(Motor(), &esquina.x, punto)) continue;
    punto[0] = esquina.x, punto[1] = esquina.y, punto[2] = esquina.z, punto[3] = esquina.w;
    return 1;
  }
  return 0;
}

bool CGrafica::LadoCercano(const cad::PuntoMundo& punto, cad::PuntoMundo& inicio, cad::PuntoMundo& fin) const {
  const double w = cad::ToleranciaSeleccion(Motor());
  for (int i = 0; i < 4; ++i) {
    const cad::PuntoMundo& a = m_esquinas[i];
    const cad::PuntoMundo& b = m_esquinas[(i + 1) % 4];
    if (!cad::PuntoEnBandaSegmento(punto, w, a, b)) continue;
    inicio = a, fin = b;
    return true;
  }
  return false;
}

int CGrafica::PuntoReferencia(int tipo, const cad::PuntoMundo& referencia, const cad::PuntoMundo& cursor,
                              cad::PuntoMundo& salida) const {
  if (tipo != kRefExtremo && tipo != kRefMedio && tipo != kRefInterseccion && tipo != kRefPerpendicular) return 0;
  cad::PuntoMundo a, b;
  // The cursor chooses the side; referencia matters only for the projection at the end.
  if (!LadoCercano(cursor, a, b)) return 0;
  if (tipo == kRefExtremo) {
    salida = cad::Distancia2P(cursor, a) < cad::Distancia2P(cursor, b) ? a : b;
    return 1;
  }
  if (tipo == kRefMedio) {
    salida = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, 1};
    return 1;
  }
  // A side without length has no direction, and the division below would be by zero.
  if (cad::Distancia2P(a, b) < kEpsilon) return 0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  // Projects referencia on the side's line. For a side (0,0)-(10,0) and referencia (3,7), t is 30
  // / 100 = 0.3 and the result is (3,0). t is not clamped, so the foot may lie beyond the side's
  // ends.
  const double t = ((referencia.x - a.x) * dx + (referencia.y - a.y) * dy) / (dx * dx + dy * dy);
  salida = {a.x + t * dx, a.y + t * dy, a.z, 1};
  return 1;
}
