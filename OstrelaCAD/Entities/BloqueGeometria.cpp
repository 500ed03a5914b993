// How a block meets the geometry: extents of its placed symbol, transforms of its placement,
// hit tests, grips, snap points, text and marker placement, explode, distance and SVG.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/EscrituraSVG.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "OstrelaCAD/Entities/Geometria2DPuntos.h"
#include "OstrelaCAD/Tools/Simbolo.h"

namespace {

constexpr double kMedioPi = 1.570796326794897;
constexpr double kPi = 3.141592653589793;
// The two snap kinds a block answers from its insertion and its symbol's connection points; other
// kinds are put to the symbol's entities.
constexpr int kRefInsercion = 904, kRefConexion = 905;
constexpr int kCodigoBajoSimbolo = 15;
constexpr int kAlineacionCentro = 6;

// The box of the symbol's entities under a placement; false when none gave extents.
bool ExtensionEntidades(const CSimbolo& simbolo, double e[4], const CBloque::Colocacion& c) {
  bool alguna = false;
  for (const auto& entidad : simbolo.m_entidades) {
    double caja[4];
    if (!entidad->CalcularExtensionInsertada(caja, c.insercion, c.angulo, c.escala)) continue;
    // The first box is copied rather than united, so the result does not depend on what the caller
    // left in e. If no entity gives a box, e is not written.
    if (!alguna) std::copy(caja, caja + 4, e);
    else cad::UnionExtensiones(e, caja);
    alguna = true;
  }
  return alguna;
}

// The matrices act on row vectors, so the product applies a first and b second. The result must be
// a different array from both factors, since it is written while they are still being read.
void Multiplica(const double a[16], const double b[16], double r[16]) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += a[4 * i + k] * b[4 * k + j];
      r[4 * i + j] = s;
    }
}

}  // namespace

// ---- extents ------------------------------------------------------------------------------------

int CBloque::CalcularExtension(double e[4]) const {
  if (!m_simbolo) return 0;
  cad::NivelBloque nivel;
  if (nivel.Dentro()) ExtensionEntidades(*m_simbolo, e, Propia());
  return 1;
}

int CBloque::CalcularExtensionInsertada(double e[4], const cad::PuntoMundo& insercion, double angulo,
                                        const double escala[3]) const {
  if (!m_simbolo) return 0;
  cad::NivelBloque nivel;
  // Each entity is measured under the composed placement. Turning a finished box instead would
  // give a looser one.
  return nivel.Dentro() && ExtensionEntidades(*m_simbolo, e, Anidada(insercion, angulo, escala));
}

// ---- transforms ---------------------------------------------------------------------------------

CBloque::Colocacion CBloque::Reflejada(const cad::PuntoMundo& a, const cad::PuntoMundo& b) const {
  cad::PuntoMundo pie{0, 0, 0, 1};
  if (!cad::ProyectarPuntoSobreRecta(m_insercion, a, b, pie)) pie = {0, 0, 0, 1};
  Colocacion c = Propia();
  // The insertion goes as far beyond the foot of its perpendicular on the axis as it was before
  // it; z is kept.
  c.insercion = {2 * pie.x - m_insercion.x, 2 * pie.y - m_insercion.y, m_insercion.z, 1};
  c.escala[0] = -m_escala.x;
  const double theta = std::atan2(b.y - a.y, b.x - a.x);
  // A reflection is expressed as a negated x scale plus a turn of 2 * theta - pi - m_angulo. For a
  // vertical axis (theta = 90 degrees) a block at 30 degrees goes to -30; for a horizontal one it
  // goes to -210, the same direction as 150.
  c.angulo = (kMedioPi - theta) * -2 - m_angulo;
  return c;
}

// Finds the connection point caught by a grip position and returns its index, or -1 with punto
// unwritten. The first point within tolerance wins, even if a later one is nearer.
int CBloque::AgarreCercano(const cad::PuntoMundo& agarre, cad::PuntoMundo& punto) const {
  const CDatosGraficos* motor = Motor();
  if (motor && motor->GetConfigOpt(cad::kConfigNoConnectionPoints)) return -1;
  const bool soloPrimero = motor && motor->GetConfigOpt(cad::kConfigFirstConnectionPointOnly);
  // These are the same options and limits DibujarPuntosControl uses, so only grips that are shown
  // can be caught.
  const int n = soloPrimero ? std::min(1, DameNumeroPuntosConexion()) : DameNumeroPuntosConexion();
  for (int i = 0; i < n; ++i) {
    double p[4];
    DamePuntoConexion(p, i);
    if (!cad::DentroDeTolerancia(motor, &agarre.x, p)) continue;
    punto = {p[0], p[1], p[2], 1};
    return i;
  }
  return -1;
}

// Dragging a connection point moves the whole block; its angle and scale do not change. Returns 0,
// with nothing modified, when the position catches no grip.
int CBloque::MoverPunto(const double* punto, const double* nuevo) {
  cad::PuntoMundo c;
  if (AgarreCercano({punto[0], punto[1], 0, 1}, c) < 0) return 0;
  // Measured from the exact connection point, so the tolerance used to catch it adds no error to
  // the move.
  m_insercion.x += nuevo[0] - c.x;
  m_insercion.y += nuevo[1] - c.y;
  m_insercion.z += nuevo[2] - c.z;
  // The extents are renewed before the notification, so whoever is notified finds the box of the
  // new position.
  ActualizarExtension();
  NotificarCambio();
  return 1;
}

void CBloque::Mover(const double* d) {
  cad::DesplazaPunto(m_insercion, d);
  CEntidad::Mover(d);  // shifts the stored extents and notifies
}

void CBloque::Rotar(const double* centro, double a) {
  m_insercion = cad::GiraPunto(m_insercion, {centro[0], centro[1], 0, 1}, a);
  // Turns accumulate without being brought back into one revolution, so m_angulo may exceed 2 * pi
  // or be negative.
  m_angulo += a;
  CEntidad::Rotar(centro, a);
}

void CBloque::Escalar(const double* b, const double* f) {
  m_insercion = cad::EscalaPunto(m_insercion, b, f);
  m_escala.x *= f[0], m_escala.y *= f[1], m_escala.z *= f[2];
  CEntidad::Escalar(b, f);
}

void CBloque::Simetria(const double* a, const double* b) {
  // The whole reflected placement is computed before any field is written, because Reflejada reads
  // the insertion, scale and angle that are replaced below.
  const Colocacion c = Reflejada({a[0], a[1], 0, 1}, {b[0], b[1], 0, 1});
  m_insercion = c.insercion;
  m_escala.x = c.escala[0];
  m_angulo = c.angulo;
  CEntidad::Simetria(a, b);
}

// Reads the matrix through three images: the insertion and the points one unit from it along x and
// y. The direction from T to U is added to the angle, and the lengths TU and TV multiply the x and
// y scales. A matrix that doubles and turns by 90 degrees gives U - T = (0, 2), hence +90 degrees
// and a factor of 2.
int CBloque::AplicarMatriz(const double m[16]) {
  const cad::PuntoMundo T = cad::PorMatriz(m_insercion, m);
  const cad::PuntoMundo U = cad::PorMatriz({m_insercion.x + 1, m_insercion.y, 0, 1}, m);
  const cad::PuntoMundo V = cad::PorMatriz({m_insercion.x, m_insercion.y + 1, 0, 1}, m);
  // Assigned only now, since U and V had to start from the old insertion.
  m_insercion = T;
  m_angulo += std::atan2(U.y - T.y, U.x - T.x);
  m_escala.x *= cad::Distancia2P(T, U);
  m_escala.y *= cad::Distancia2P(T, V);
  ActualizarExtension();
  return true;
}

// ---- hit tests and grips ------------------------------------------------------------------------

namespace {

// Some entity of the symbol, placed as given, hits the point.
bool ImpactaEntidades(const CSimbolo& simbolo, const double* punto, const CBloque::Colocacion& c,
                      const tagLOGDRAWPROP& props) {
  return std::any_of(simbolo.m_entidades.begin(), simbolo.m_entidades.end(), [&](const auto& e) {
    return e->DentroDeAreaInsertada(punto, &c.insercion.x, &c.angulo, c.escala, props) == 1;
  });
}

}  // namespace

int CBloque::DentroDeArea(const double* punto) const {
  if (!m_simbolo || !CEntidad::DentroDeArea(punto)) return 0;  // hidden, or outside the grown extents
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 0;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  // Being within the extents is not enough: some entity must be hit, so a click on an empty part
  // of the box does not pick the block.
  return ImpactaEntidades(*m_simbolo, punto, Propia(), props);
}

// Hit test as a member of another symbol. The stored extents belong to the block's own placement,
// not to this composed one, so no box test comes first. A null angulo means no turn; insercion
// must be given.
int CBloque::DentroDeAreaInsertada(const double* punto, const double* insercion, const double* angulo,
                                   const double* escala, const tagLOGDRAWPROP& propiedadesBloque) const {
  if (!m_simbolo) return 0;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 0;
  tagLOGDRAWPROP props;
  DamePropiedadesEnBloque(props, propiedadesBloque);
  const Colocacion c = Anidada({insercion[0], insercion[1], insercion[2], 1}, angulo ? *angulo : 0, escala);
  return ImpactaEntidades(*m_simbolo, punto, c, props);
}

namespace {

// The polygon (points of x, y, z, w) in the symbol's frame: less T, turned by -angle, divided
// by the scale (a factor within 1e-6 of 0 is skipped).
std::vector<double> PoligonoEnSimbolo(const double* puntos, int n, const CBloque& b) {
  std::vector<double> salida(std::size_t(std::max(n, 0)) * 4);
  // Undoes the placement in reverse order: shift, turn, scale. With the insertion at (10, 0), an
  // angle of 90 degrees and scale 2, the point (10, 4) becomes (0, 4), then (4, 0), then (2, 0).
  const double cs = std::cos(-b.m_angulo), sn = std::sin(-b.m_angulo);
  const bool gira = std::fabs(b.m_angulo) > cad::kTolerancia;
  for (int i = 0; i < n; ++i) {
    double x = puntos[4 * i] - b.m_insercion.x, y = puntos[4 * i + 1] - b.m_insercion.y;
    if (gira) {
      // Held apart because the next line still needs the x from before the turn.
      const double xr = x * cs - y * sn;
      y = x * sn + y * cs;
      x = xr;
    }
    if (std::fabs(b.m_escala.x) > cad::kTolerancia) x /= b.m_escala.x;
    if (std::fabs(b.m_escala.y) > cad::kTolerancia) y /= b.m_escala.y;
    double* p = &salida[std::size_t(i) * 4];
    p[0] = x, p[1] = y, p[2] = puntos[4 * i + 2], p[3] = 1;
  }
  return salida;
}

}  // namespace

bool CBloque::CortaPoligono(const double* puntos, int n) const {
  if (!m_simbolo) return false;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return false;
  // The polygon is brought into the symbol's frame once, so the entities can be tested in their
  // own coordinates without being placed one by one.
  const auto poligono = PoligonoEnSimbolo(puntos, n, *this);
  return std::any_of(m_simbolo->m_entidades.begin(), m_simbolo->m_entidades.end(),
                     [&](const auto& e) { return e->CortaPoligono(poligono.data(), n); });
}

bool CBloque::DentroDePoligono(const double* puntos, int n) const {
  if (!m_simbolo) return false;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return false;
  const auto poligono = PoligonoEnSimbolo(puntos, n, *this);
  // Every entity has to be inside, whereas one is enough for CortaPoligono. As all_of is true for
  // an empty range, a symbol without entities passes.
  return std::all_of(m_simbolo->m_entidades.begin(), m_simbolo->m_entidades.end(),
                     [&](const auto& e) { return e->DentroDePoligono(poligono.data(), n); });
}

// The point is both input and output: its x and y look for a grip, and on a hit it is replaced by
// the exact connection point. Otherwise it stays as given.
int CBloque::VerticeCercano(double punto[4]) const {
  cad::PuntoMundo p;
  if (AgarreCercano({punto[0], punto[1], 0, 1}, p) < 0) return 0;
  punto[0] = p.x, punto[1] = p.y, punto[2] = p.z, punto[3] = 1;
  return 1;
}

// ---- snap points, texts and markers -------------------------------------------------------------

namespace {

// The snap point of the kind nearest to the cursor among the entities (a candidate wins only when
// nearer by more than 1e-6); with a hit filter, only the entities the cursor hits are asked.
int ReferenciaEntidades(const CSimbolo& simbolo, int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& cursor,
                        cad::PuntoMundo& salida, const CBloque::Colocacion& c, const tagLOGDRAWPROP* filtro) {
  int encontrado = 0;
  double mejor = DBL_MAX;
  for (const auto& entidad : simbolo.m_entidades) {
    if (filtro && entidad->DentroDeAreaInsertada(&cursor.x, &c.insercion.x, &c.angulo, c.escala, *filtro) != 1)
      continue;
    // Each answer goes to a local point first, so salida is written only by a candidate that wins.
    cad::PuntoMundo candidato;
    if (!entidad->PuntoReferenciaInsertado(tipo, r, cursor, candidato, c.insercion, c.angulo, c.escala)) continue;
    const double d = cad::Distancia2P(cursor, candidato);
    if (d < mejor - cad::kTolerancia) {
      mejor = d;
      salida = candidato;
      encontrado = 1;
    }
  }
  return encontrado;
}

}  // namespace

int CBloque::PuntoReferencia(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& c,
                             cad::PuntoMundo& salida) const {
  // Answered before the symbol is checked, so a block without one can still be snapped to by its
  // insertion.
  if (tipo == kRefInsercion) {
    salida = m_insercion;
    return 1;
  }
  if (!m_simbolo) return 0;
  const Colocacion propia = Propia();
  if (tipo == kRefConexion)
    return m_simbolo->BuscarPuntoConexion(salida, c, propia.insercion, propia.angulo, propia.escala);
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 0;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  // Passing the properties turns on the hit filter: only entities under the cursor offer snap
  // points.
  return ReferenciaEntidades(*m_simbolo, tipo, r, c, salida, propia, &props);
}

int CBloque::PuntoReferenciaInsertado(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& c,
                                      cad::PuntoMundo& salida, const cad::PuntoMundo& insercion, double angulo,
                                      const double escala[3]) const {
  if (!m_simbolo) return 0;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 0;
  // No filter here: when the call comes from PuntoReferencia of an outer block, the cursor has
  // already been found to hit this block as one of its entities.
  return ReferenciaEntidades(*m_simbolo, tipo, r, c, salida, Anidada(insercion, angulo, escala), nullptr);
}

int CBloque::PosicionTexto(double& angulo, double punto[4], int& alineacion, double h, int codigo) const {
  if (codigo != kCodigoBajoSimbolo) return CEntidad::PosicionTexto(angulo, punto, alineacion, h, codigo);
  if (!m_simbolo) return 0;
  const double* e = m_simbolo->m_extension;
  // The extents are ordered left, top, right, bottom, so this is the middle of the lower edge,
  // dropped by a fifth of the text height. With extents (0, 10, 20, 0) and h = 5 it is (10, -1).
  cad::PuntoMundo p{(e[0] + e[2]) / 2, e[3] - 0.2 * h, 0, 1};
  const double escala[3] = {m_escala.x, m_escala.y, m_escala.z};
  // The gap was added in the symbol's frame, so it is scaled and turned with the block. Inserted
  // at (100, 50) with scale 2 and no turn, (10, -1) ends at (120, 48).
  cad::TransformarPunto(p, m_insercion, escala, m_angulo);
  punto[0] = p.x, punto[1] = p.y;
  angulo = m_angulo;
  alineacion = kAlineacionCentro;
  return 1;
}

// Chooses the connection point furthest towards the quadrant of the angle and returns a segment
// that leaves it at that angle, as x and y of its start and then of its end. Returns 0 for a block
// without connection points.
int CBloque::CalcularIndicadorRotulacion(const double* tamano, const double* anguloGrados, double salida[4]) const {
  const int n = DameNumeroPuntosConexion();
  if (n == 0) return 0;
  double d = *anguloGrados;
  // A negative angle comes into [0, 360) at once (a loop of turns never ends for a huge one);
  // angles of a turn or more keep their value.
  if (d < 0) d = std::fmod(d, 360.0);
  // The remainder of a negative number keeps its sign, so one more turn is added: -90 becomes 270.
  if (d < 0) d += 360;
  auto cerca = [](double a, double b) { return std::fabs(a - b) <= cad::kTolerancia; };
  auto enRango = [&](double bajo, double alto, bool bajoIncluido) {
    return (bajoIncluido ? d >= bajo - cad::kTolerancia : d > bajo + cad::kTolerancia) && d <= alto + cad::kTolerancia;
  };
  // The quadrant's direction: +1 greater, -1 smaller, in x and then y.
  int sx = 1, sy = -1;
  // An axis angle belongs to the quadrant it closes: 90 counts as the first, 180 as the second and
  // 270 as the third. Values beyond 270 keep the initial right and down direction.
  if (enRango(0, 90, true)) sx = 1, sy = 1;
  else if (enRango(90, 180, false)) sx = -1, sy = 1;
  else if (enRango(180, 270, false)) sx = -1, sy = -1;
  double mejor[4];
  DamePuntoConexion(mejor, 0);
  for (int i = 1; i < n; ++i) {
    double p[4];
    DamePuntoConexion(p, i);
    const bool masX = sx * (p[0] - mejor[0]) > 0;
    // The x direction decides, and y only separates points with equal x. At 45 degrees, among (0,
    // 5), (3, 1) and (3, 4), the second beats the first on x and the third beats the second on y.
    if ((!cerca(p[0], mejor[0]) && masX) || (cerca(p[0], mejor[0]) && sy * (p[1] - mejor[1]) > 0))
      std::copy(p, p + 4, mejor);
  }
  const double a = *anguloGrados * kPi / 180;
  salida[0] = mejor[0];
  salida[1] = mejor[1];
  // The segment is four times the given size: from (3, 4) at 0 degrees with size 2.5 it ends at
  // (13, 4).
  salida[2] = mejor[0] + 4 * *tamano * std::cos(a);
  salida[3] = mejor[1] + 4 * *tamano * std::sin(a);
  return 1;
}

// ---- explode, distance and output ---------------------------------------------------------------

int CBloque::Descomponer(ListaEntidades& partes) const {
  if (!m_simbolo) return 1;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 1;
  const double base[4] = {m_insercion.x, m_insercion.y, m_insercion.z, 1};
  const double factores[3] = {m_escala.x, m_escala.y, m_escala.z};
  for (const auto& entidad : m_simbolo->m_entidades) {
    std::unique_ptr<CEntidad> copia(entidad->Duplicar());
    if (!copia) continue;
    // The copy must not carry the id of the symbol's entity it came from.
    copia->m_id = 0;
    copia->AsignarMotor(m_motor);
    // The move comes first, bringing the symbol's origin onto the insertion, so that scaling and
    // turning about base act around that origin. Scaling precedes turning because the factors run
    // along the symbol's axes. With the insertion at (10, 0), scale 2 and 90 degrees, the symbol
    // point (1, 0) goes to (11, 0), (12, 0) and finally (10, 2).
    copia->Mover(base);
    copia->Escalar(base, factores);
    copia->Rotar(base, m_angulo);
    partes.push_back(std::move(copia));
  }
  return 1;
}

// Against a line, the base distance is lowered by any connection point that lies nearer to one of
// its segments. Against a block the base distance stands, and other classes give 0.
double CBloque::DistanciaMinima(const CEntidad& otra) const {
  const bool linea = otra.EsDeClase(kClaseLinea);
  if (!linea && !otra.EsDeClase(kClaseBloque)) return 0;
  double minima = CEntidad::DistanciaMinima(otra);
  if (!linea) return minima;
  std::vector<cad::PuntoMundo> vertices;
  double v[4] = {0, 0, 0, 1};
  for (int i = 0; otra.DamePunto(i, v); ++i) vertices.push_back({v[0], v[1], v[2], 1});
  // Two vertices have a single segment, and closing them would only measure it again.
  const bool cerrada = (otra.m_flags & kEFlagCerrada) && vertices.size() > 2;
  for (int i = 0; i < DameNumeroPuntosConexion(); ++i) {
    double p[4];
    DamePuntoConexion(p, i);
    const cad::PuntoMundo q{p[0], p[1], p[2], 1};
    // Written as k + 1 < size() because size() - 1 would wrap round for an empty list. With fewer
    // than two vertices no segment is measured.
    for (std::size_t k = 0; k + 1 < vertices.size(); ++k)
      minima = std::min(minima, cad::DistanciaPuntoSegmento(q, vertices[k], vertices[k + 1]));
    if (cerrada) minima = std::min(minima, cad::DistanciaPuntoSegmento(q, vertices.back(), vertices.front()));
  }
  return minima;
}

int CBloque::ExportarSVG(CString& salida, const CString& estilo, const double* exterior) const {
  if (!m_simbolo) return 1;
  cad::NivelBloque nivel;
  if (!nivel.Dentro()) return 1;
  const double cs = std::cos(m_angulo), sn = std::sin(m_angulo);
  const double escala[16] = {m_escala.x, 0, 0, 0, 0, m_escala.y, 0, 0, 0, 0, m_escala.z, 0, 0, 0, 0, 1};
  // For row vectors the shift sits in the last row, so this matrix turns first and then moves to
  // the insertion.
  const double giro[16] = {cs, sn, 0, 0, -sn, cs, 0, 0, 0, 0, 1, 0, m_insercion.x, m_insercion.y, 0, 1};
  double colocacion[16], matriz[16];
  Multiplica(escala, giro, colocacion);
  // The outer matrix acts after the block's own placement; a null exterior leaves that placement
  // alone.
  if (exterior) Multiplica(colocacion, exterior, matriz);
  else std::copy(colocacion, colocacion + 16, matriz);
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  const CDatosGraficos* motor = Motor();
  for (const auto& entidad : m_simbolo->m_entidades) {
    const tagLOGDRAWPROP propias = entidad->m_props;
    CCapa* capa = entidad->m_capa;
    tagLOGDRAWPROP resueltas;
    // Resolved while the entity still has its own properties and layer; only then are both
    // replaced, so that its export, which may be that of a nested block, works from the resolved
    // values.
    entidad->DamePropiedadesEnBloque(resueltas, props);
    entidad->m_props = resueltas;
    entidad->m_capa = m_capa;
    // Each entity in its own resolved properties, not the insertion's.
    entidad->ExportarSVG(salida, motor ? cad::EstiloSVG(*motor, entidad->PropiedadesSVG()) : estilo, matriz);
    // These are the symbol's own entities, not copies, so the borrowed properties and layer must
    // be taken back before the next one. Otherwise they would stay in the symbol after the export.
    entidad->m_props = propias;
    entidad->m_capa = capa;
  }
  return 1;
}
