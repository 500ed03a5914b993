// Editing a line's vertices: insertion and removal at a grip, splitting at a point, cutting by an
// outline, division, simplification and the recognition of polygons that stand for circles.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Entities/Curvas.h"
#include "OstrelaCAD/Entities/Linea.h"

namespace {

using cad::PuntoMundo;

constexpr double kBandaInsercion = 0.001;  // a foot this near the segment lies on it
// Upper limit on the passes of RecortarPolilinea, so that pieces which kept splitting could not
// hold it for ever.
constexpr int kRondasRecorte = 1000;
constexpr int kMinimoCircunferencia = 14;  // fewer vertices never stand for a circle
// Spread allowed between the smallest and largest radius, as a share of the smallest: 0.5 for a
// radius of 10.
constexpr double kHolguraCircunferencia = 0.05;
constexpr double kGiroAlineado = 1.0;  // degrees: a vertex turning less is dropped

// Compares position in plan only, x and y each on its own; two points one above the other count as
// the same.
bool MismoPlano(const PuntoMundo& a, const PuntoMundo& b) {
  return std::fabs(a.x - b.x) <= cad::kTolerancia && std::fabs(a.y - b.y) <= cad::kTolerancia;
}

}  // namespace

// The properties are inherited but the flags come from the caller, because a closed line that is
// split has to yield an open one.
std::unique_ptr<CLinea> CLinea::NuevaLinea(std::vector<PuntoMundo> puntos, DWORD flags) const {
  auto linea = std::make_unique<CLinea>();
  linea->m_props = m_props;
  linea->m_flags = flags;
  linea->AsignarVerticesDeVectores(puntos);
  return linea;
}

// ---- vertices at a grip -------------------------------------------------------------------------

int CLinea::InsertarVertice(const double* punto, const double* segundo) {
  // The first point picks the vertex by its grip; the second only decides on which side of it, and
  // where, the new vertex goes. The result is 1 even when nothing was inserted.
  const int a = IndiceVertice({punto[0], punto[1], 0, 1});
  if (a < 0) return 1;
  const PuntoMundo ref{segundo[0], segundo[1], 0, 1};
  PuntoMundo va, anterior, siguiente;
  DameVertice(a, va);
  // A side on which DameVertice finds no neighbour takes no part in the choice.
  const bool hayAnterior = DameVertice(a - 1, anterior), haySiguiente = DameVertice(a + 1, siguiente);
  // The foot of the reference point on the segment from a to b and its distance, -1 when it misses.
  auto candidato = [&](const PuntoMundo& desde, const PuntoMundo& hasta, PuntoMundo& pie) {
    if (cad::Distancia2P(desde, hasta) < DBL_EPSILON || !cad::ProyectarPuntoSobreRecta(ref, desde, hasta, pie))
      return -1.0;
    pie = {pie.x, pie.y, 0, 1};
    if (!cad::PuntoEnBandaSegmento(pie, kBandaInsercion, desde, hasta) ||
        !cad::PuntoEnRectanguloSegmento(pie, desde, hasta))
      return -1.0;
    return cad::Distancia2P(ref, pie);
  };
  PuntoMundo f1, f2;
  const double c1 = hayAnterior ? candidato(anterior, va, f1) : -1;
  const double c2 = haySiguiente ? candidato(va, siguiente, f2) : -1;
  // A miss is exactly -1 while a reference point lying on the segment gives 0, so the test has to
  // let zero and its rounding through.
  const bool valido1 = c1 >= -cad::kTolerancia, valido2 = c2 >= -cad::kTolerancia;
  auto medio = [](const PuntoMundo& p, const PuntoMundo& q) {
    return PuntoMundo{(p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2, 1};
  };
  PuntoMundo nuevo;
  bool antes;
  if (valido1 && valido2) {
    // The nearer foot wins: distances 2 and 3 put the vertex before the grip, 3 and 2 after it.
    antes = !(c1 > c2 || std::fabs(c1 - c2) <= cad::kTolerancia);  // a tie goes to the next segment
    nuevo = antes ? f1 : f2;
  } else if (valido1 || valido2) {
    antes = valido1;
    nuevo = antes ? f1 : f2;
  } else if (hayAnterior || haySiguiente) {
    // No foot falls on either segment, so the middle of the previous one is taken, or of the next
    // when there is no previous.
    antes = hayAnterior;
    nuevo = medio(va, antes ? anterior : siguiente);
  } else {
    return 1;  // a single vertex has no segment to take a new one from
  }
  // With the grip at index 2, inserting before it uses position 2, between old vertices 1 and 2,
  // and after it position 3. Both ends of the list are valid places on a closed line, whose
  // closing side joins last and first.
  const std::size_t posicion = std::size_t(antes ? a : a + 1);
  m_vertices.insert(m_vertices.begin() + std::ptrdiff_t(posicion), Vertice{nuevo.x, nuevo.y, nuevo.z});
  ActualizarExtension();
  NotificarCambio();
  return 1;
}

int CLinea::BorrarVertice(const double* punto) {
  // Permission is asked before the vertex is looked up. A 0 means that the line was left as it
  // was.
  if (!PuedeBorrarVertice(nullptr)) return 0;
  const int i = IndiceVertice({punto[0], punto[1], 0, 1});
  if (i < 0) return 0;
  m_vertices.erase(m_vertices.begin() + i);
  m_vertices.shrink_to_fit();
  ActualizarExtension();
  NotificarCambio();
  return 1;
}

// ---- split and cut ------------------------------------------------------------------------------

bool CLinea::BuscarPuntoDeCorte(const PuntoMundo& p, PuntoMundo& out, int& i, int& j, int perpendicular) const {
  // On success i and j tell where out lies: equal for an existing vertex, otherwise the two ends
  // of the segment that holds it. On the closing side of a square that is i = 3, j = 0. A point on
  // the line ends the search at once; perpendicular feet compete until the last segment.
  const bool cerrada = (m_flags & kEFlagCerrada) != 0;
  // An end of an open line splits nothing: a perpendicular foot on another segment would split
  // the line far from the point.
  PuntoMundo primero, ultimo;
  if (!cerrada && DamePunto(0, primero) && DamePunto(DameNumeroPuntos() - 1, ultimo) &&
      (MismoPlano(p, primero) || MismoPlano(p, ultimo)))
    return false;
  double mejor = DBL_MAX, d = 0;
  int encontrado = 0;
  PuntoMundo a, b;
  for (int k = 0; k < DameNumeroPuntos(); ++k) {
    if (!DameVertice(k, a) || !DameVertice(k + 1, b)) continue;
    // Vertex 1 of an open line is therefore passed over as the end of segment 0 and taken as the
    // start of segment 1.
    const bool admiteVertice = cerrada || k > 0;  // the first vertex of an open line splits nothing
    const bool enA = MismoPlano(p, a), enB = MismoPlano(p, b);
    if (enA && admiteVertice) {
      out = a;
      i = j = k;
      return true;
    }
    if (enB && admiteVertice) {
      out = b;
      i = j = SiguienteIndice(k);
      return true;
    }
    // The point lies between a and b when the directions from a to it and from it to b agree. From
    // (0,0) to (10,0), (4,0) gives 0 both times, while (12,0) looks back at b. At a or b itself
    // one direction would be undefined, so those cases are kept out.
    if (!enA && !enB && std::fabs(cad::Angulo2P(p, b) - cad::Angulo2P(a, p)) <= cad::kCasiCero) {
      out = p;
      cad::InterpolarZ(out, a, b);
      i = k;
      j = SiguienteIndice(k);
      return true;
    }
    PuntoMundo pie{0, 0, 0, 1}, elegido;
    if (!perpendicular || !PieEnSegmento(p, a, b, pie) ||
        !cad::CompararDistanciaMinima(p, {pie.x, pie.y, 0, 1}, d, mejor, elegido, encontrado))
      continue;
    // A foot on a vertex is reported as that vertex, so that the split creates no segment without
    // length.
    if (MismoPlano(elegido, a)) {
      out = a;
      i = j = k;
    } else if (MismoPlano(elegido, b)) {
      out = b;
      i = j = SiguienteIndice(k);
    } else {
      out = elegido;
      cad::InterpolarZ(out, a, b);
      i = k;
      j = SiguienteIndice(k);
    }
  }
  return encontrado != 0;
}

// Appends new lines to partes and leaves this one unchanged; on false nothing has been appended. A
// closed line gives one open piece, an open line two.
bool CLinea::Partir(ListaEntidades& partes, const PuntoMundo& p, int perpendicular) const {
  PuntoMundo corte;
  int i = 0, j = 0;
  if (!BuscarPuntoDeCorte(p, corte, i, j, perpendicular)) return false;
  const int n = DameNumeroPuntos();
  auto vertice = [this](int k) {
    const Vertice& v = m_vertices[std::size_t(k)];
    return PuntoMundo{v.x, v.y, v.z, 1};
  };
  if (m_flags & kEFlagCerrada) {
    // One open line round from the split point back to it.
    std::vector<PuntoMundo> puntos;
    // With four vertices, a split at vertex 2 gives 2, 3, 0, 1, 2; one between 1 and 2 gives the
    // cut, 2, 3, 0, 1 and the cut again.
    if (i == j) {
      for (int k = 0; k < n; ++k) puntos.push_back(vertice((i + k) % n));
      puntos.push_back(vertice(i));
    } else {
      puntos.push_back(corte);
      for (int k = 0; k < n; ++k) puntos.push_back(vertice((j + k) % n));
      puntos.push_back(corte);
    }
    // The point is now repeated at both ends, so the closed flag has to go or the line would gain
    // a closing side.
    partes.push_back(NuevaLinea(std::move(puntos), m_flags & ~kEFlagCerrada));
    return true;
  }
  // A perpendicular foot can still land on an end of an open line, where one part would be a lone
  // vertex.
  if (i == j && (i == 0 || i == n - 1)) return false;
  std::vector<PuntoMundo> primera, segunda;
  // With five vertices, a split at vertex 2 gives 0, 1, 2 and 2, 3, 4; one between 1 and 2 gives
  // 0, 1, cut and cut, 2, 3, 4.
  for (int k = 0; k <= i; ++k) primera.push_back(vertice(k));
  if (i != j) primera.push_back(corte);
  if (i != j) segunda.push_back(corte);
  for (int k = j; k < n; ++k) segunda.push_back(vertice(k));
  for (auto* puntos : {&primera, &segunda})
    if (puntos->size() > 1) partes.push_back(NuevaLinea(std::move(*puntos), m_flags));
  return true;
}

// P holds four doubles for each of its m points, of which x and y are read. Crossings are
// collected first and the splitting follows; all pieces are handed over, on whichever side of the
// outline they lie.
int CLinea::RecortarPolilinea(const double* P, int m, int cerrado, ListaEntidades& piezas) const {
  std::vector<PuntoMundo> cortes;
  const int aristas = cerrado ? m : m - 1;
  PuntoMundo a, b, cruce;
  for (int i = 0; i < DameNumeroSegmentos(); ++i) {
    Segmento(i, a, b);
    for (int k = 0; k < aristas; ++k) {
      const double* q1 = P + 4 * k;
      const double* q2 = P + 4 * ((k + 1) % m);
      if (!cad::InterseccionSegmentos(a, b, {q1[0], q1[1], 0, 1}, {q2[0], q2[1], 0, 1}, cruce)) continue;
      const PuntoMundo punto{cruce.x, cruce.y, 0, 1};
      // A crossing at a corner of the outline turns up once for each of the two edges that meet
      // there, but is needed once.
      if (std::none_of(cortes.begin(), cortes.end(), [&](const PuntoMundo& c) { return MismoPlano(c, punto); }))
        cortes.push_back(punto);
    }
  }
  ListaEntidades trabajo;
  // This line may be split only once, or its pieces would be in the list twice; the other cuts are
  // applied to the pieces.
  for (const PuntoMundo& corte : cortes)
    if (Partir(trabajo, corte, 0)) break;
  // A closed line with two cuts is opened by the first, divided in two by the second in round one,
  // and round two finds nothing left to split. A cut already used is an end of its pieces, which
  // Partir refuses.
  for (int ronda = 0; ronda < kRondasRecorte && !trabajo.empty(); ++ronda) {
    bool partida = false;
    for (const PuntoMundo& corte : cortes) {
      ListaEntidades siguiente;
      for (auto& pieza : trabajo) {
        ListaEntidades trozos;
        // The cast holds because the list contains only pieces that Partir made through
        // NuevaLinea.
        if (static_cast<const CLinea&>(*pieza).Partir(trozos, corte, 0)) {
          partida = true;
          for (auto& trozo : trozos) siguiente.push_back(std::move(trozo));
        } else {
          siguiente.push_back(std::move(pieza));
        }
      }
      trabajo = std::move(siguiente);
    }
    if (!partida) break;
  }
  for (auto& pieza : trabajo) piezas.push_back(std::move(pieza));
  // Moving the pieces out leaves the list its length, so it still tells whether anything was cut.
  return !trabajo.empty();
}

int CLinea::Recortar(const double* puntos, int n, int /*modo*/, const double* /*caja*/, ListaEntidades& piezas) const {
  return RecortarPolilinea(puntos, n, 1, piezas);  // the engine's cutters are closed polygons
}

// ---- division and simplification ----------------------------------------------------------------

int CLinea::Dividir(int porDistancia, int partes, int maximo, double distancia, int desdeFinal) {
  // Adds vertices along the line without breaking it up. By distance, it places up to maximo of
  // them, distancia apart; by parts, a length of 12 in 4 parts gives a step of 3 and three
  // vertices, at 3, 6 and 9.
  double paso = distancia;
  int cuantos = maximo;
  if (porDistancia) {
    if (maximo < 1) return false;
  } else {
    if (partes <= 1) return false;
    paso = DameLongitud() / partes;
    cuantos = partes - 1;
    desdeFinal = 0;
  }
  if (!(paso > 0)) return false;  // a null step would never reach the end of the line
  // The pairs as one run of points (the closing pair included), walked from the end when asked.
  std::vector<PuntoMundo> recorrido;
  PuntoMundo v;
  // On a closed line DameVertice answers once more at index n with the first vertex; the bound
  // stops the walk from going round again.
  for (int i = 0; DameVertice(i, v) && i <= DameNumeroPuntos(); ++i) recorrido.push_back(v);
  if (recorrido.size() < 2) return false;
  if (desdeFinal) std::reverse(recorrido.begin(), recorrido.end());
  std::vector<PuntoMundo> puntos{recorrido[0]};
  double inicio = 0;
  int hechos = 0, k = 1;
  // inicio is the length behind the current segment, and k runs on from one segment to the next.
  // Step 3 over two segments of 5 gives 3 on the first, then 6 - 5 = 1 and 9 - 5 = 4 on the
  // second.
  for (std::size_t s = 0; s + 1 < recorrido.size(); ++s) {
    const PuntoMundo& a = recorrido[s];
    const PuntoMundo& b = recorrido[s + 1];
    const double largo = cad::Distancia2P(a, b);
    PuntoMundo direccion{b.x - a.x, b.y - a.y, b.z - a.z, 0};
    cad::NormalizarVector(direccion);
    for (; hechos < cuantos; ++k) {
      const double resto = k * paso - inicio;
      if (resto >= largo - cad::kTolerancia) break;  // the next segment takes it
      // The division falls on a vertex that is already there, so k moves on but nothing is added
      // or counted.
      if (std::fabs(resto) <= cad::kTolerancia) continue;
      puntos.push_back({a.x + resto * direccion.x, a.y + resto * direccion.y, a.z + resto * direccion.z, 1});
      ++hechos;
    }
    puntos.push_back(b);
    inicio += largo;
  }
  // The old order is restored, so measuring from the end does not reverse the line.
  if (desdeFinal) std::reverse(puntos.begin(), puntos.end());
  if (m_flags & kEFlagCerrada) puntos.pop_back();  // the walk came back to vertex 0
  if (puntos.size() > 1) {
    std::vector<Vertice> vertices;
    for (const PuntoMundo& p : puntos) vertices.push_back({p.x, p.y, p.z});
    AsignaVerticesYExtension(std::move(vertices), false);
  }
  return true;
}

// Lays a circle through the vertices at the start, a quarter and half of the list, then checks the
// distance of every vertex from its centre. Both outputs are left alone when the shape fails a
// test.
bool CLinea::DetectarCirculo(PuntoMundo& centro, double& radio) const {
  const int n = DameNumeroPuntos();
  if (!(m_flags & kEFlagCerrada) || n < kMinimoCircunferencia) return false;
  const Vertice& A = m_vertices[0];
  const Vertice& B = m_vertices[std::size_t(n / 4)];
  const Vertice& C = m_vertices[std::size_t(n / 2)];
  // The crossing of the perpendicular bisectors of AB and BC.
  const double a1 = B.x - A.x, b1 = B.y - A.y, c1 = (B.x * B.x + B.y * B.y - A.x * A.x - A.y * A.y) / 2;
  const double a2 = C.x - B.x, b2 = C.y - B.y, c2 = (C.x * C.x + C.y * C.y - B.x * B.x - B.y * B.y) / 2;
  // Each row states that the centre is equally far from two vertices. For (1,0), (0,1) and (-1,0)
  // the determinant is 2 and the centre (0,0); it is zero when the three lie on one straight line.
  const double det = a1 * b2 - a2 * b1;
  if (std::fabs(det) < DBL_EPSILON) return false;
  const double cx = (c1 * b2 - c2 * b1) / det, cy = (a1 * c2 - a2 * c1) / det;
  double rmin = DBL_MAX, rmax = 0, zmin = DBL_MAX, zmax = -DBL_MAX;
  for (const Vertice& v : m_vertices) {
    const double r = std::hypot(v.x - cx, v.y - cy);
    rmin = std::min(rmin, r), rmax = std::max(rmax, r);
    zmin = std::min(zmin, v.z), zmax = std::max(zmax, v.z);
  }
  // Radii from 10 to 10.4 pass and give 10.2, from 10 to 10.6 they do not. The vertices must also
  // be level.
  if (rmax - rmin > kHolguraCircunferencia * rmin + cad::kTolerancia || zmax - zmin > cad::kTolerancia) return false;
  centro = {cx, cy, zmin, 1};
  radio = (rmin + rmax) / 2;
  return radio > cad::kTolerancia;
}

int CLinea::Simplificar(const double* valorTolerancia) {
  const int n = DameNumeroPuntos();
  const double tolerancia = valorTolerancia ? *valorTolerancia : 0;
  if (n <= 2 || !(tolerancia > 0)) return false;  // no tolerance, nothing to simplify by
  PuntoMundo c;
  double r = 0;
  if (DetectarCirculo(c, r)) {
    // The tolerance serves as the length of a side: radius 10 and tolerance 5 give 62.83 / 5 =
    // 12.57, hence 13 sides. A count beyond int becomes 0 and, like one below 4, falls through to
    // the general method.
    const double lados = 2 * kPi * r / tolerancia;
    const int m = lados < double(INT_MAX) ? int(lados + 0.5) : 0;
    if (m >= 4) {
      std::vector<Vertice> vertices;
      for (int k = 0; k < m; ++k) {
        const double t = 2 * kPi * k / m;
        vertices.push_back({c.x + r * cad::CosenoExacto(t), c.y + r * cad::SenoExacto(t), c.z});
      }
      AsignaVerticesYExtension(std::move(vertices), false);
      return true;
    }
  }
  // Keeps a vertex once the length walked since the last kept one exceeds the tolerance. With
  // vertices at x = 0, 1, 2, 3, 4 and tolerance 2, a sum of 2 is not enough, so 3 stays; 4 is
  // added below as the end.
  std::vector<Vertice> vertices{m_vertices[0]};
  double suma = 0;
  for (int i = 1; i < n; ++i) {
    const Vertice& a = m_vertices[std::size_t(i - 1)];
    const Vertice& b = m_vertices[std::size_t(i)];
    suma += std::hypot(b.x - a.x, b.y - a.y);
    if (suma > tolerancia && std::fabs(suma - tolerancia) > cad::kTolerancia) {
      vertices.push_back(b);
      suma = 0;
    }
  }
  const Vertice& ultimo = m_vertices.back();
  const Vertice& guardado = vertices.back();
  if (std::fabs(ultimo.x - guardado.x) > cad::kTolerancia || std::fabs(ultimo.y - guardado.y) > cad::kTolerancia ||
      std::fabs(ultimo.z - guardado.z) > cad::kTolerancia)
    vertices.push_back(ultimo);
  AsignaVerticesYExtension(std::move(vertices), false);
  return true;
}

bool CLinea::EliminarVerticesAlineados() {
  const int n = DameNumeroPuntos();
  const bool cerrada = (m_flags & kEFlagCerrada) != 0;
  std::vector<Vertice> quedan;
  for (int i = 0; i < n; ++i) {
    // Neighbours are read from the untouched list, so a vertex dropped earlier does not alter the
    // turn measured at the next.
    const Vertice& p = m_vertices[std::size_t(i == 0 ? n - 1 : i - 1)];
    const Vertice& v = m_vertices[std::size_t(i)];
    const Vertice& s = m_vertices[std::size_t(SiguienteIndice(i))];
    const double ux = v.x - p.x, uy = v.y - p.y, wx = s.x - v.x, wy = s.y - v.y;
    const double producto = std::hypot(ux, uy) * std::hypot(wx, wy);
    // A side without length has no direction and would divide by zero, so its turn counts as 0.
    // The clamp keeps a cosine rounded past 1 from making acos return NaN.
    const double giro = std::fabs(producto) <= cad::kTolerancia
                            ? 0
                            : std::acos(std::clamp((ux * wx + uy * wy) / producto, -1.0, 1.0)) * 180 / kPi;
    // The ends of an open line have no real turn and stay whatever was computed for them.
    if (giro > kGiroAlineado || (!cerrada && (i == 0 || i == n - 1))) quedan.push_back(v);
  }
  if (int(quedan.size()) != n) {
    m_vertices.assign(quedan.begin(), quedan.end());
    m_vertices.shrink_to_fit();
  }
  return true;
}

bool CLinea::DameSegmentosExtremos(PuntoMundo extremos[4]) const {
  const int n = DameNumeroPuntos();
  if ((m_flags & kEFlagCerrada) || n < 2) return false;
  // First and last segment, each as a pair of points; with two vertices both pairs are the same
  // segment.
  const int indices[4] = {0, 1, n - 2, n - 1};
  for (int k = 0; k < 4; ++k) DamePunto(indices[k], extremos[k]);
  return true;
}
