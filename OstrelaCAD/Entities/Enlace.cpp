/*
 * Keeps a connector's end ids, cached end pointers, connection indices and route points in step
 * with one another. Methods that need the end entities call ResolverExtremos first and give up
 * with 0 when either is missing. InicializarRuta picks route points 0 and 4, CalcularRuta derives
 * the others from them and the stub length, and edits such as AsignarConexion and MoverPunto
 * change an index or the stub before calling ActualizarExtension. Queries such as DamePunto and
 * PosicionTexto read the stored route without looking at the end entities.
 */
#include "OstrelaCAD/Entities/Enlace.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CEnlace, CEntidad, 0)

namespace {

constexpr double kTramoMaximoInicial = 0.5;  // the stub a new connector starts with, at most
// AsignarForma gives these stub lengths to a connector that switches to arrows or to a plug; the
// arc has none of its own and keeps the length it finds.
constexpr double kTramoFlechas = 0.5;
constexpr double kTramoClavija = 1.0;
constexpr double kPi = 3.141592653589793;

double DistanciaPlana(const cad::PuntoMundo& a, const cad::PuntoMundo& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Connection point i of an entity; false (nothing written) when it has no such point.
bool PuntoConexion(const CEntidad& entidad, int indice, cad::PuntoMundo& p) {
  // The call works on a copy, so a failed lookup leaves the caller's point as it was.
  // InicializarRuta relies on this to keep the old end position.
  double punto[4] = {p.x, p.y, p.z, p.w};
  if (!entidad.DamePuntoConexion(punto, indice)) return false;
  p = {punto[0], punto[1], punto[2], punto[3]};
  return true;
}

void Escribe(const cad::PuntoMundo& p, double* punto) {
  punto[0] = p.x, punto[1] = p.y, punto[2] = p.z, punto[3] = p.w;
}

}  // namespace

// ---- construction and storage -------------------------------------------------------------------

CEnlace::CEnlace(CEntidad& origen, CEntidad& destino, const int& primerPuntoSolo)
    : CEntidad(nullptr, 0),
      m_idOrigen(origen.m_id),
      m_idDestino(destino.m_id),
      m_origen(&origen),
      m_destino(&destino) {
  m_motor = cad::g_motor;
  origen.m_flags |= kEFlagConectada;
  destino.m_flags |= kEFlagConectada;
  // The route comes first because the extents are computed from the connection points chosen here.
  // Ids and pointers are already set at this point, as ResolverExtremos needs them.
  InicializarRuta(true, primerPuntoSolo != 0);
  ActualizarExtension();
}

// The record is eight triples and the stub length. The z of points 2, 6 and 7 is not stored: their
// places carry the shape, the origin index and the destination index as doubles. Both branches
// must keep this same sequence, or the values after a mismatch shift.
void CEnlace::Serialize(CArchive& ar) {
  CEntidad::Serialize(ar);
  cad::PuntoMundo* p = m_puntos;
  if (ar.IsStoring()) {
    ar << m_idOrigen << m_idDestino;
    ar << p[0].x << p[0].y << p[0].z << p[1].x << p[1].y << p[1].z << p[2].x << p[2].y << double(m_forma);
    ar << p[3].x << p[3].y << p[3].z << p[4].x << p[4].y << p[4].z << p[5].x << p[5].y << p[5].z;
    ar << p[6].x << p[6].y << double(unsigned(m_indiceOrigen)) << p[7].x << p[7].y << double(unsigned(m_indiceDestino));
    ar << m_longitudTramo;
    return;
  }
  double forma = 0, indiceOrigen = 0, indiceDestino = 0;
  ar >> m_idOrigen >> m_idDestino;
  ar >> p[0].x >> p[0].y >> p[0].z >> p[1].x >> p[1].y >> p[1].z >> p[2].x >> p[2].y >> forma;
  ar >> p[3].x >> p[3].y >> p[3].z >> p[4].x >> p[4].y >> p[4].z >> p[5].x >> p[5].y >> p[5].z;
  ar >> p[6].x >> p[6].y >> indiceOrigen >> p[7].x >> p[7].y >> indiceDestino;
  ar >> m_longitudTramo;
  // Values from outside: out-of-range doubles become shape and index 0 rather than undefined casts.
  auto entero = [](double v) { return std::isfinite(v) && std::fabs(v) < 2147483648.0 ? int(v) : 0; };
  // Indices are written through unsigned, so -1 is stored as 4294967295; that is below the limit
  // of 4294967296 and converts back to -1 here.
  auto indice = [](double v) { return std::isfinite(v) && v >= 0 && v < 4294967296.0 ? int(unsigned(v)) : 0; };
  m_forma = entero(forma);
  m_indiceOrigen = indice(indiceOrigen);
  m_indiceDestino = indice(indiceDestino);
  // The ids have just been replaced, so pointers cached for the old ones must not survive.
  m_origen = m_destino = nullptr;
  // The derived points are rebuilt for the shape just read. The two ends are passed by reference
  // out of the same array that receives the result, so CalcularRuta must not overwrite points 0
  // and 4 before it has finished with them.
  CalcularRuta(m_puntos[0], m_puntos[4], m_puntos, m_longitudTramo);
}

void CEnlace::AsignarMotor(CDatosGraficos* motor) {
  CEntidad::AsignarMotor(motor);
  // Cached pointers may belong to the previous engine. With a null engine they stay null and the
  // ends remain unresolved until AsignarExtremos sets them.
  m_origen = m_destino = nullptr;
  ResolverExtremos();
}

// Takes over how the join looks and which indices it uses, but not the ids or the route points:
// this connector goes on joining its own two entities. CopiarTodo is the one that also copies
// those.
CEntidad& CEnlace::Copiar(const CEntidad& source) {
  if (&source == this) return *this;
  CEntidad::Copiar(source);
  if (const auto* otro = dynamic_cast<const CEnlace*>(&source)) {
    m_longitudTramo = otro->m_longitudTramo;
    m_indiceOrigen = otro->m_indiceOrigen;
    m_indiceDestino = otro->m_indiceDestino;
    m_forma = otro->m_forma;  // a copied plug stays a plug
  }
  return *this;
}

int CEnlace::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  if (!CEntidad::CopiarTodo(source)) return 0;
  const auto* otro = dynamic_cast<const CEnlace*>(&source);
  // A source of another class has supplied its common part through the base copy, and that counts
  // as success.
  if (!otro) return 1;
  m_idOrigen = otro->m_idOrigen;
  m_idDestino = otro->m_idDestino;
  // The pointers are not copied with the ids; the next ResolverExtremos finds the entities in this
  // connector's own engine.
  m_origen = m_destino = nullptr;
  std::copy(std::begin(otro->m_puntos), std::end(otro->m_puntos), std::begin(m_puntos));
  m_indiceOrigen = otro->m_indiceOrigen;
  m_indiceDestino = otro->m_indiceDestino;
  m_longitudTramo = otro->m_longitudTramo;
  m_forma = otro->m_forma;
  return 1;
}

// ---- ends ---------------------------------------------------------------------------------------

bool CEnlace::ResolverExtremos() const {
  // Entities of an engine can be replaced or deleted behind the connector's back (undo, deletes):
  // with an engine the ids are the truth, and the pointers only stand in without one.
  if (const CDatosGraficos* motor = Motor()) {
    // Each pointer is refreshed separately, so after a false result one may be set and the other
    // null. Callers must test the result before using either.
    m_origen = motor->BuscaEntidad(m_idOrigen);
    m_destino = motor->BuscaEntidad(m_idDestino);
  }
  return m_origen && m_destino;
}

// A null entity is recorded as id 0. Indices and route points are left alone, so they still
// describe the former ends until the route is refreshed.
void CEnlace::AsignarExtremos(CEntidad* origen, CEntidad* destino) {
  m_origen = origen;
  m_destino = destino;
  m_idOrigen = origen ? origen->m_id : 0;
  m_idDestino = destino ? destino->m_id : 0;
}

int CEnlace::InicializarRuta(bool reset, bool primerPuntoSolo) {
  if (!ResolverExtremos()) return 0;
  if (!reset) {
    // An index its entity no longer offers leaves the stored point where it was, and the result is
    // still 1.
    PuntoConexion(*m_origen, m_indiceOrigen, m_puntos[0]);
    PuntoConexion(*m_destino, m_indiceDestino, m_puntos[4]);
    return 1;
  }
  // The pair of first points is the one to beat. A later pair replaces it only when strictly
  // closer, so among equal distances the lowest origin index wins, then the lowest destination
  // index.
  m_indiceOrigen = m_indiceDestino = 0;
  PuntoConexion(*m_origen, 0, m_puntos[0]);
  PuntoConexion(*m_destino, 0, m_puntos[4]);
  auto puntosOfrecidos = [&](const CEntidad& e) {
    return primerPuntoSolo && e.DameTipo() == kTipoSimbolo ? std::min(1, e.DameNumeroPuntosConexion())
                                                          : e.DameNumeroPuntosConexion();
  };
  const int n = puntosOfrecidos(*m_origen), m = puntosOfrecidos(*m_destino);
  double mejor = DistanciaPlana(m_puntos[0], m_puntos[4]);
  // Tries each offered origin point against each offered destination point. Distances are taken in
  // the plane, so a difference in z does not affect the choice.
  for (int h = 0; h < n; ++h) {
    cad::PuntoMundo a;
    if (!PuntoConexion(*m_origen, h, a)) continue;
    for (int i = 0; i < m; ++i) {
      cad::PuntoMundo b;
      if (!PuntoConexion(*m_destino, i, b)) continue;
      const double d = DistanciaPlana(a, b);
      if (d >= mejor) continue;
      mejor = d;
      m_puntos[0] = a, m_puntos[4] = b;
      m_indiceOrigen = h, m_indiceDestino = i;
    }
  }
  // Ends 1 unit apart give a stub of 0.45; ends 2 apart would give 0.9 and are held to 0.5.
  // Coinciding ends give 0.
  m_longitudTramo = std::min(kFactorTramoEnlace * mejor, kTramoMaximoInicial);
  return 1;
}

int CEnlace::AsignarForma(const int& forma) {
  m_forma = forma;
  if (forma == kFormaFlechas) m_longitudTramo = kTramoFlechas;
  else if (forma == kFormaClavija) m_longitudTramo = kTramoClavija;
  // The shape and its stub length must be set before this call, since the meaning of points 1 to 3
  // and 5 to 7 depends on the shape.
  CalcularRuta(m_puntos[0], m_puntos[4], m_puntos, m_longitudTramo);
  ActualizarExtension();
  return 1;
}

int CEnlace::AsignarConexion(DWORD idEntidad, int indice) {
  // When both ends name the same entity, the origin is the one changed.
  const bool esOrigen = idEntidad == m_idOrigen;
  if (!esOrigen && idEntidad != m_idDestino) return 0;
  if (!ResolverExtremos()) return 0;
  const CEntidad& extremo = esOrigen ? *m_origen : *m_destino;
  if (indice < 0 || indice >= extremo.DameNumeroPuntosConexion()) return 0;
  (esOrigen ? m_indiceOrigen : m_indiceDestino) = indice;
  // Only the index was changed above; this call re-reads the end's position from it and rebuilds
  // the route.
  ActualizarExtension();
  return 1;
}

int CEnlace::DameConexion(DWORD idEntidad, int& indice) const {
  if (idEntidad == m_idOrigen) indice = m_indiceOrigen;
  else if (idEntidad == m_idDestino) indice = m_indiceDestino;
  else return 0;
  return 1;
}

// Goes from position to index, the opposite of InicializarRuta without reset. An end whose stored
// point matches no connection point keeps its index.
int CEnlace::SincronizarIndices() {
  if (!ResolverExtremos()) return 0;
  auto sincroniza = [](const CEntidad& extremo, const cad::PuntoMundo& p, int& indice) {
    const int n = extremo.DameNumeroPuntosConexion();
    for (int i = 0; i < n; ++i) {
      double q[4] = {0, 0, 0, 1};
      if (extremo.DamePuntoConexion(q, i) && cad::PuntosIguales(q, &p.x)) indice = i;  // the last one wins
    }
  };
  sincroniza(*m_origen, m_puntos[0], m_indiceOrigen);
  sincroniza(*m_destino, m_puntos[4], m_indiceDestino);
  return 1;
}

// Reversing a line exchanges its connection points 0 and 1, so flipping the index keeps the
// connector at the same place. Route points need no change.
void CEnlace::InvertirExtremo(DWORD idLinea) {
  if (idLinea == m_idOrigen) m_indiceOrigen = m_indiceOrigen == 0 ? 1 : 0;
  else if (idLinea == m_idDestino) m_indiceDestino = m_indiceDestino == 0 ? 1 : 0;
}

// ---- kind and measures --------------------------------------------------------------------------

int CEnlace::DamePunto(int indice, double punto[4]) const {
  if (indice != 0 && indice != 1) return 0;
  Escribe(m_puntos[indice == 0 ? 0 : 4], punto);
  return 1;
}

double CEnlace::DameLongitud() const { return DistanciaPlana(m_puntos[0], m_puntos[4]); }

// Compares properties, flags and ids but not shape, stub length or indices. Direction counts: a
// connector from A to B differs from one from B to A, while Une accepts both orders.
int CEnlace::EsIgual(const CEntidad& other) const {
  const auto* otro = dynamic_cast<const CEnlace*>(&other);
  return otro && m_props == otro->m_props && m_flags == otro->m_flags && m_idOrigen == otro->m_idOrigen &&
         m_idDestino == otro->m_idDestino;
}

// The text is placed along a segment as long as the destination's stub and centred on point 5.
// With point 4 at x = 0 and point 5 at x = 2, it runs from x = 1 to x = 3.
int CEnlace::PosicionTexto(double& angulo, double punto[4], int& alineacion, double altura, int codigo) const {
  const cad::PuntoMundo &p4 = m_puntos[4], &p5 = m_puntos[5];
  const double a[4] = {(p4.x + p5.x) / 2, (p4.y + p5.y) / 2, (p4.z + p5.z) / 2, 1};
  const double b[4] = {p5.x + (p5.x - p4.x) / 2, p5.y + (p5.y - p4.y) / 2, p5.z + (p5.z - p4.z) / 2, 1};
  return cad::PosicionTextoSobreSegmento(a, b, angulo, punto, alineacion, altura, codigo);
}

// The result holds two plane points, not one x, y, z, w point: the middle of the destination's
// stub, then the leader's end at four text sizes along the angle. Size 2.5 at 0 degrees ends 10
// units to the right.
int CEnlace::CalcularIndicadorRotulacion(const double* tamano, const double* anguloGrados, double salida[4]) const {
  const double a = *anguloGrados * kPi / 180;
  salida[0] = (m_puntos[5].x + m_puntos[4].x) / 2;
  salida[1] = (m_puntos[5].y + m_puntos[4].y) / 2;
  salida[2] = salida[0] + 4 * *tamano * std::cos(a);
  salida[3] = salida[1] + 4 * *tamano * std::sin(a);
  return 1;
}

// ---- connection points --------------------------------------------------------------------------

int CEnlace::DamePuntoConexion(double punto[4], int indice) const {
  if (indice != 0 && indice != 1) return 0;
  Escribe(m_puntos[indice == 0 ? 0 : 4], punto);
  return 1;
}

// Turns the connector round so that the marked end becomes its origin. Ids, pointers, indices and
// both halves of the route must be exchanged together, or an index would refer to the wrong
// entity.
void CEnlace::MarcarPuntoConexion(int indice) {
  if (indice == 0) return;
  std::swap(m_idOrigen, m_idDestino);
  std::swap(m_origen, m_destino);
  std::swap(m_indiceOrigen, m_indiceDestino);
  for (int i = 0; i < 4; ++i) std::swap(m_puntos[i], m_puntos[i + 4]);
}

int CEnlace::PuntoConexionComun(const CEntidad& otra, double punto[4]) const {
  if (otra.m_id == m_idOrigen) Escribe(m_puntos[0], punto);
  else if (otra.m_id == m_idDestino) Escribe(m_puntos[4], punto);
  else return CEntidad::PuntoConexionComun(otra, punto);
  return 1;
}

int CEnlace::MarcarConexionComun(CEntidad& otra) const {
  // An end is joined whether or not its point still meets the connector's; the base search only
  // turns it to start there.
  const int comun = CEntidad::MarcarConexionComun(otra);
  return ConectaA(otra.m_id) ? 1 : comun;
}

int CEnlace::IndiceConexionDe(DWORD id, int* indice) const {
  if (id == m_idOrigen) *indice = 1;
  else if (id == m_idDestino) *indice = 2;
  else return 0;
  return 1;
}

int CEnlace::PuntoConexionDe(DWORD id, double* punto) const {
  if (id == m_idOrigen) Escribe(m_puntos[0], punto);
  else if (id == m_idDestino) Escribe(m_puntos[4], punto);
  else return 0;
  return 1;
}

bool CEnlace::Une(DWORD a, DWORD b) const {
  return (a == m_idOrigen && b == m_idDestino) || (a == m_idDestino && b == m_idOrigen);
}

// ---- grips --------------------------------------------------------------------------------------

int CEnlace::MoverPunto(const double* punto, const double* nuevo) {
  if (!ResolverExtremos()) return 0;
  const CDatosGraficos* motor = Motor();
  const cad::PuntoMundo destino{nuevo[0], nuevo[1], nuevo[2], 1};
  // A dragged end does not stay at the cursor: it jumps to the connection point of its own entity
  // nearest to it. If none is found, point and index are unchanged.
  auto eligeConexion = [&](const CEntidad& extremo, cad::PuntoMundo& p, int& indice) {
    double q[4] = {p.x, p.y, p.z, p.w};
    int elegido = indice;
    if (extremo.PuntoConexionMasCercano(nuevo, q, elegido)) {
      p = {q[0], q[1], q[2], q[3]};
      indice = elegido;
    }
  };
  // Ends are tested before stub tips, so where a very short stub puts both within tolerance, the
  // end is the one that moves.
  if (cad::DentroDeTolerancia(motor, punto, &m_puntos[0].x)) eligeConexion(*m_origen, m_puntos[0], m_indiceOrigen);
  else if (cad::DentroDeTolerancia(motor, punto, &m_puntos[4].x))
    eligeConexion(*m_destino, m_puntos[4], m_indiceDestino);
  else if (cad::DentroDeTolerancia(motor, punto, &m_puntos[1].x))
    m_longitudTramo = cad::Distancia2P(destino, m_puntos[0]);
  else if (cad::DentroDeTolerancia(motor, punto, &m_puntos[5].x))
    m_longitudTramo = cad::Distancia2P(destino, m_puntos[4]);
  else return 0;
  // Needed after moving an end too: bringing the ends from 4 units apart to 2 lowers the limit
  // from 1.8 to 0.9.
  m_longitudTramo = LimitaTramo(m_longitudTramo, m_puntos[0], m_puntos[4]);
  ActualizarExtension();
  NotificarCambio();
  return 1;
}

// On a hit, punto is replaced by the exact vertex; otherwise it is untouched. The order of the
// vertices matches MoverPunto, so both settle on the same grip.
int CEnlace::VerticeCercano(double punto[4]) const {
  const CDatosGraficos* motor = Motor();
  for (const int i : {0, 4, 1, 5}) {
    if (!cad::DentroDeTolerancia(motor, punto, &m_puntos[i].x)) continue;
    Escribe(m_puntos[i], punto);
    return 1;
  }
  return 0;
}
