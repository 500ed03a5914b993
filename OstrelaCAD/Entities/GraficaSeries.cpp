// The series of a chart on its drawing list: bars, lines, filled areas and point markers.
#include <cmath>
#include <vector>

#include "OstrelaCAD/Entities/Grafica.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kInicioBarra = 0.1, kFinBarra = 0.9;  // of the bar slot
// Multiplied by the symbol size to give the pen width, so marker outlines come out thinner than
// the series line, whose pen is one full symbol size wide.
constexpr double kPlumaMarcadores = 0.75;              // marker pen, in symbol sizes
constexpr BYTE kAlfaRelleno = 127;

// Two vertical lines of length 2a at x ± b, turned by the angle about the centre.
void LineasVerticales(CDrawingObjectList& lista, double x, double y, double a, double b, double angulo) {
  const double c = std::cos(angulo), s = std::sin(angulo);
  // The offsets are in the marker's own frame and are turned counter-clockwise before being added
  // to the centre: (dx, dy) becomes (dx·c - dy·s, dx·s + dy·c). Both ends of a stroke share dx,
  // which is what keeps the two strokes parallel at any angle.
  auto linea = [&](double dx, double dy1, double dy2) {
    lista.AddLine(x + dx * c - dy1 * s, y + dx * s + dy1 * c, x + dx * c - dy2 * s, y + dx * s + dy2 * c);
  };
  linea(-b, -a, a);
  linea(b, -a, a);
}

}  // namespace

// Appends the outline with whatever pen and brush the list already carries, so the caller adds
// those first. With tamano 2 the half extent a is 3 and the half gap b is 1.5. A style outside 0
// to 11 appends nothing and still returns 1.
int DibujarMarcador(CDrawingObjectList& lista, const cad::PuntoMundo& posicion, int estilo, double tamano) {
  const double x = posicion.x, y = posicion.y, a = 1.5 * tamano, b = 0.75 * tamano;
  auto cruzDiagonal = [&] {
    lista.AddLine(x - a, y - a, x + a, y + a);
    lista.AddLine(x + a, y - a, x - a, y + a);
  };
  switch (estilo) {
    case 0: lista.AddLine(x - a, y, x + a, y); break;
    case 1: lista.AddRect(x, y, a); break;
    case 2: lista.AddTriangle(x, y, a); break;
    case 3: lista.AddCircle(x, y, a); break;
    case 4: lista.AddDiamond(x, y, a); break;
    case 5: cruzDiagonal(); break;
    case 6:
      cruzDiagonal();
      lista.AddLine(x, y - a, x, y + a);
      lista.AddLine(x - a, y, x + a, y);
      break;
    case 7:
      lista.AddLine(x - a, y + b, x + a, y + b);
      lista.AddLine(x - a, y - b, x + a, y - b);
      break;
    case 8: LineasVerticales(lista, x, y, a, b, 0); break;
    case 9: LineasVerticales(lista, x, y, a, b, -kPi / 4); break;
    case 10: LineasVerticales(lista, x, y, a, b, kPi / 4); break;
    case 11:
      LineasVerticales(lista, x, y, a, b, -kPi / 4);
      LineasVerticales(lista, x, y, a, b, kPi / 4);
      break;
    default: break;
  }
  return 1;
}

// Charts other than line charts get the fixed type 1, the square, whatever style the series
// stores. On a line chart the stored style counts only while the chart draws its points.
int CGrafica::TipoMarcador(const CGraficaSerie& serie) const {
  if (m_tipoGrafica != kGraficaLineas) return 1;
  return m_dibujarPuntos ? serie.estiloPunto : 0;
}

void CGrafica::AnadirSeries() {
  for (std::size_t i = 0; i < m_series.size(); ++i) {
    const CGraficaSerie& serie = *m_series[i];
    // The index handed on is the position in m_series, hidden and empty series included. Hiding a
    // series therefore leaves its bar slot vacant instead of shifting the others.
    if ((serie.opciones & kSerieVisible) && !serie.puntos.empty())
      serie.Dibujar(m_listaDibujo, *this, int(i), m_tamanoSimbolo);
  }
}

int CGraficaSerie::Dibujar(CDrawingObjectList& lista, const CGrafica& grafica, int indice, double tamanoSimbolo) const {
  tagLOGDRAWPROP props;
  grafica.ResolverPropiedades(propiedades, props, 0);
  const COLORREF linea = grafica.ColorDe(props.colorLinea), relleno = grafica.ColorDe(props.colorRelleno);
  std::vector<cad::PuntoMundo> posiciones;
  // Positions stay one to one with the points, non-finite ones included, because the bar branch
  // uses the subscript as the category number.
  for (std::size_t j = 0; j < puntos.size(); ++j) posiciones.push_back(grafica.PosicionPunto(*puntos[j], int(j)));
  const cad::PuntoMundo& origen = grafica.m_origen;
  // A value no scale can place (NaN, infinite, a negative under a fractional power) is left out
  // rather than drawn at the clamped edge of the device.
  auto finita = [](const cad::PuntoMundo& p) { return std::isfinite(p.x) && std::isfinite(p.y); };

  if (grafica.m_tipoGrafica == kGraficaBarras) {
    lista.AddPen(props.estiloLinea, tamanoSimbolo, linea);
    lista.AddBrush(props.estiloRelleno, relleno, kAlfaRelleno);
    const double banda = grafica.m_banda, ranura = grafica.m_ranura;
    for (std::size_t j = 0; j < posiciones.size(); ++j) {
      if (!finita(posiciones[j])) continue;
      if (grafica.m_ejeCategorias == kEjeX) {
        // Category band first, then this series' slot inside it. With banda 10, ranura 4, indice
        // 1, j 2 and the origin at 0, u is 24 and the bar spans 24.4 to 27.6.
        const double u = double(j) * banda + indice * ranura + origen.x;
        lista.AddBar(u + kInicioBarra * ranura, posiciones[j].y, u + kFinBarra * ranura, origen.y);
      } else if (grafica.m_ejeCategorias == kEjeY) {
        const double u = double(j) * banda + indice * ranura + origen.y;
        lista.AddBar(origen.x, u + kFinBarra * ranura, posiciones[j].x, u + kInicioBarra * ranura);
      }
    }
    return 1;
  }
  if (grafica.m_tipoGrafica != kGraficaLineas) return 1;

  // Dropping the non-finite positions closes the gap: with the second of three points missing, the
  // line runs straight from the first to the third.
  std::vector<CDrawingObjectList::Punto> trazo;
  for (const auto& p : posiciones)
    if (finita(p)) trazo.push_back({p.x, p.y});
  if (trazo.empty()) return 1;
  const int suave = (opciones & kSerieSuavizada) ? 1 : 0;
  lista.AddPen(props.estiloLinea, tamanoSimbolo, linea);
  if (opciones & kSerieRellena) {
    lista.AddBrush(props.estiloRelleno, relleno, kAlfaRelleno);
    // Both ends are read before the call, since std::move hands the vector over and the order in
    // which arguments are evaluated is not fixed.
    const double desde = trazo.front().x, hasta = trazo.back().x;
    lista.AddChartArea(std::move(trazo), suave, {desde, origen.y}, {hasta, origen.y});
  } else {
    lista.AddBrush(0, relleno, kAlfaRelleno);
    lista.AddPolygon(std::move(trazo), 0, suave);
  }
  // The line above may have been added with brush style 0, so the series' own fill style is set
  // again for the markers, together with the thinner pen.
  lista.AddPen(props.estiloLinea, kPlumaMarcadores * tamanoSimbolo, linea);
  lista.AddBrush(props.estiloRelleno, relleno, kAlfaRelleno);
  if (grafica.m_dibujarPuntos && estiloPunto > 0)
    for (const auto& p : posiciones)
      if (finita(p)) DibujarMarcador(lista, p, grafica.TipoMarcador(*this), tamanoSimbolo);
  return 1;
}
