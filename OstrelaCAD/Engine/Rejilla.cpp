// The drawing grid: its setting, the snap of a point to it and its painting as dots with red and
// green crosses along the axes through its origin.
#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr COLORREF kColorEjeX = RGB(255, 0, 0);
constexpr COLORREF kColorEjeY = RGB(0, 192, 0);
// A grid whose nodes would be this many pixels apart or fewer is not shown.
constexpr int kPasoMinimoPixeles = 4;

struct Punto2 {
  double x, y;
  Punto2 operator+(Punto2 o) const { return {x + o.x, y + o.y}; }
  Punto2 operator-(Punto2 o) const { return {x - o.x, y - o.y}; }
};

// The most steps of length paso that a walk over a span can take: far from the origin a step
// can be too small to change a coordinate, and the walk must still end.
long long PasosMaximos(double tramo, double paso) {
  const double n = std::ceil(tramo / paso) + 1;
  return n > 0 ? static_cast<long long>(std::min(n, 1e7)) : 0;
}

void GiraPunto(double p[2], const double centro[2], double angulo) {
  const double c = std::cos(angulo), s = std::sin(angulo);
  const double dx = p[0] - centro[0], dy = p[1] - centro[1];
  p[0] = centro[0] + c * dx - s * dy;
  p[1] = centro[1] + s * dx + c * dy;
}

}  // namespace

int CDatosGraficos::AsignaEntramado(double origenX, double origenY, double espaciadoX, double espaciadoY) {
  // A spacing of zero or less has no grid points (and would divide by zero when snapping).
  if (!(espaciadoX > 0) || !(espaciadoY > 0)) return 0;
  m_origenRejilla[0] = origenX;
  m_origenRejilla[1] = origenY;
  m_espaciadoRejilla[0] = espaciadoX;
  m_espaciadoRejilla[1] = espaciadoY;
  RecalculaEjesRejilla();
  return 1;
}

int CDatosGraficos::AjustaPuntoEntramado(double punto[2]) const {
  // A stored drawing may carry a spacing that was never accepted here.
  if (!(m_espaciadoRejilla[0] > 0) || !(m_espaciadoRejilla[1] > 0)) return 1;
  const bool girada = std::fabs(m_angulosRejilla[0]) > 1e-6;
  if (girada) GiraPunto(punto, m_origenRejilla, -m_angulosRejilla[0]);
  for (int eje = 0; eje < 2; ++eje) {
    const double paso = m_espaciadoRejilla[eje], origen = m_origenRejilla[eje];
    punto[eje] = std::floor((punto[eje] - origen + paso / 2) / paso) * paso + origen;
  }
  if (girada) GiraPunto(punto, m_origenRejilla, m_angulosRejilla[0]);
  return 1;
}

void CDatosGraficos::DibujaEntramado(CDC* dc, const double mundo[4]) {
  if (!EstadoGFlag(cad::kGFlagGrid)) return;
  if (cad::Redondea(m_espaciadoRejilla[0] * m_escala) <= kPasoMinimoPixeles ||
      cad::Redondea(m_espaciadoRejilla[1] * m_escala) <= kPasoMinimoPixeles)
    return;
  const double xmin = mundo[0], ymax = mundo[1], xmax = mundo[2], ymin = mundo[3];
  auto punto = [&](Punto2 p, COLORREF color) {
    const CPoint d = ConviertePuntoALogico(p.x, p.y);
    dc->SetPixel(d.x, d.y, color);
  };
  auto cruz = [&](Punto2 p, COLORREF color) {
    const CPoint d = ConviertePuntoALogico(p.x, p.y);
    const int vecinos[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& v : vecinos) dc->SetPixel(d.x + v[0], d.y + v[1], color);
  };
  const Punto2 origen{m_origenRejilla[0], m_origenRejilla[1]};

  if (std::fabs(m_angulosRejilla[0]) <= 1e-6) {
    double esquina[2] = {xmin, ymin};
    AjustaPuntoEntramado(esquina);
    const double sx = m_espaciadoRejilla[0], sy = m_espaciadoRejilla[1];
    const long long nx = PasosMaximos(xmax - esquina[0], sx), ny = PasosMaximos(ymax - esquina[1], sy);
    auto columnas = [&](auto&& visita) {
      double x = esquina[0];
      for (long long i = 0; i < nx && x < xmax; ++i, x += sx) visita(x);
    };
    auto filas = [&](auto&& visita) {
      double y = esquina[1];
      for (long long j = 0; j < ny && y < ymax; ++j, y += sy) visita(y);
    };
    columnas([&](double x) { filas([&](double y) { punto({x, y}, m_colorRejilla); }); });
    columnas([&](double x) { cruz({x, origen.y}, kColorEjeX); });
    filas([&](double y) { cruz({origen.x, y}, kColorEjeY); });
    return;
  }

  // Rotated: walk the lattice inside a square about the window's centre.
  const Punto2 centroVentana{(xmin + xmax) / 2, (ymin + ymax) / 2};
  const double mitad = std::max(xmax - xmin, ymax - ymin) / 2;
  auto enCuadrado = [&](Punto2 p) {
    return p.x > centroVentana.x - mitad && p.x < centroVentana.x + mitad && p.y > centroVentana.y - mitad &&
           p.y < centroVentana.y + mitad;
  };
  auto enVentana = [&](Punto2 p) { return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax; };
  const Punto2 ejeX{m_ejesRejilla[0][0], m_ejesRejilla[0][1]};
  const Punto2 ejeY{m_ejesRejilla[1][0], m_ejesRejilla[1][1]};
  // Every point of a walk inside the square; a walk is no longer than the square's diagonal.
  auto camina = [&](Punto2 desde, Punto2 paso, auto&& visita) {
    const long long n = PasosMaximos(3 * mitad, std::hypot(paso.x, paso.y));
    Punto2 p = desde;
    for (long long i = 0; i < n && enCuadrado(p); ++i, p = p + paso) visita(p);
  };
  auto recorre = [&](Punto2 desde, Punto2 paso, auto&& visita) {
    camina(desde, paso, [&](Punto2 p) {
      if (enVentana(p)) visita(p);
    });
  };
  auto puntoRejilla = [&](Punto2 p) { punto(p, m_colorRejilla); };
  auto fila = [&](Punto2 inicio) {
    recorre(inicio, ejeX, puntoRejilla);
    recorre(inicio - ejeX, Punto2{-ejeX.x, -ejeX.y}, puntoRejilla);
  };
  double centro[2] = {centroVentana.x, centroVentana.y};
  AjustaPuntoEntramado(centro);
  const Punto2 cercano{centro[0], centro[1]};
  camina(cercano, ejeY, fila);
  camina(cercano - ejeY, Punto2{-ejeY.x, -ejeY.y}, fila);
  auto cruces = [&](Punto2 eje, COLORREF color) {
    auto marca = [&](Punto2 p) { cruz(p, color); };
    recorre(origen, eje, marca);
    recorre(origen - eje, Punto2{-eje.x, -eje.y}, marca);
  };
  cruces(ejeX, kColorEjeX);
  cruces(ejeY, kColorEjeY);
}
