/*
 * Implements a line or polyline as a list of 3D vertices, with a flag telling whether the last
 * vertex joins back to the first; the closing vertex is not stored twice. Constructors and bulk
 * setters turn their various inputs into that list, and most end in AsignaVerticesYExtension or
 * ActualizarExtension so that the cached extents match it. Transforms change the vertices first
 * and then let the base class update extents and notify. Lengths, areas, picking and polygon tests
 * work in plan, on x and y, while z is carried along. Segment loops rely on DameNumeroSegmentos to
 * decide whether the closing side exists.
 */
#include "OstrelaCAD/Entities/Linea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/NumberText.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Curvas.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "OstrelaCAD/Entities/Punto.h"
#include "OstrelaCAD/Entities/Vectores.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Archive.h"

// VERSIONABLE_SCHEMA lets records of another schema number reach Serialize, which needs it to read
// the older schema 0 layout.
IMPLEMENT_SERIAL(CLinea, CEntidad, VERSIONABLE_SCHEMA | 1)

namespace {

// Steps of a full turn, 7.2 degrees each. Circles and the arcs of bulged polylines share it, so
// both are equally smooth.
constexpr int kPasosCircunferencia = 50;
constexpr double kRadioExtremo = 0.001;  // plan distance at which a point picks a line's end

CLinea::Vertice DeMundo(const cad::PuntoMundo& p) { return {p.x, p.y, p.z}; }
cad::PuntoMundo AMundo(const CLinea::Vertice& v) { return {v.x, v.y, v.z, 1}; }

CString TextoNumero(double value, int decimals, int mode) { return cad::TextoNumero(value, decimals, mode); }

}  // namespace

// ---- construction -------------------------------------------------------------------------------

CLinea::CLinea(double x1, double y1, double x2, double y2, const tagLOGDRAWPROP* props, DWORD flags)
    : CEntidad(props, flags) {
  m_vertices = {{x1, y1, 0}, {x2, y2, 0}};
  EscribeExtensionRectangulo({std::min(x1, x2), std::max(y1, y2), std::max(x1, x2), std::min(y1, y2)});
}

CLinea::CLinea(const cad::PuntoMundo& p1, const cad::PuntoMundo& p2, const tagLOGDRAWPROP* props, DWORD flags)
    : CEntidad(props, flags) {
  m_vertices = {DeMundo(p1), DeMundo(p2)};
  EscribeExtensionRectangulo({std::min(p1.x, p2.x), std::max(p1.y, p2.y), std::max(p1.x, p2.x), std::min(p1.y, p2.y)});
}

CLinea::CLinea(const Rectangulo& r, const tagLOGDRAWPROP* props, DWORD flags) : CEntidad(props, flags | kEFlagCerrada) {
  // Corners run counter-clockwise from the lower left. The extents are copied from r unchecked, so
  // r must already have its minima and maxima in order.
  m_vertices = {{r.xmin, r.ymin, 0}, {r.xmax, r.ymin, 0}, {r.xmax, r.ymax, 0}, {r.xmin, r.ymax, 0}};
  EscribeExtensionRectangulo(r);
}

CLinea::CLinea(const Rectangulo& r, double radio, DWORD flags) : CEntidad(nullptr, flags | kEFlagCerrada) {
  // 36 is exact: two end points for each of the four straight sides plus seven inner points for
  // each of the four corners.
  m_vertices.reserve(36);
  auto anade = [&](double x, double y) { m_vertices.push_back({x, y, 0}); };
  auto arco = [&](auto punto) {
    // Yields only the inner points of a quarter turn, at 1/8 to 7/8 of it. The points at 0 and 90
    // degrees are the ends of the straight sides, added separately, so no vertex is doubled.
    for (int k = 1; k <= 7; ++k) {
      const double a = k * kPi / 16;
      punto(radio * std::cos(a), radio * std::sin(a));
    }
  };
  anade(r.xmin, r.ymax - radio);
  anade(r.xmin, r.ymin + radio);
  arco([&](double c, double s) { anade(r.xmin + radio - c, r.ymin + radio - s); });
  anade(r.xmin + radio, r.ymin);
  anade(r.xmax - radio, r.ymin);
  arco([&](double c, double s) { anade(r.xmax - radio + s, r.ymin + radio - c); });
  anade(r.xmax, r.ymin + radio);
  anade(r.xmax, r.ymax - radio);
  arco([&](double c, double s) { anade(r.xmax - radio + c, r.ymax - radio + s); });
  anade(r.xmax - radio, r.ymax);
  anade(r.xmin + radio, r.ymax);
  arco([&](double c, double s) { anade(r.xmin + radio - s, r.ymax - radio + c); });
  EscribeExtensionRectangulo(r);
}

CLinea::CLinea(const std::array<cad::PuntoMundo, 4>& cuadrilatero, DWORD flags) : CEntidad(nullptr, flags | kEFlagCerrada) {
  for (const cad::PuntoMundo& p : cuadrilatero) m_vertices.push_back(DeMundo(p));
  ActualizarExtension();
}

CLinea::CLinea(PuntosXYZW poligono, const tagLOGDRAWPROP* props, DWORD flags) : CEntidad(props, flags | kEFlagCerrada) {
  std::vector<Vertice> v;
  // Each point takes four doubles and the fourth is dropped. Going through
  // AsignaVerticesYExtension means that a polygon of two points or fewer loses the closed flag set
  // above.
  for (int i = 0; i < poligono.n; ++i) v.push_back({poligono.puntos[4 * i], poligono.puntos[4 * i + 1], poligono.puntos[4 * i + 2]});
  AsignaVerticesYExtension(std::move(v), true);
}

CLinea::CLinea(Puntos2D puntos, DWORD flags) : CEntidad(nullptr, flags) {
  for (int i = 0; i < puntos.n; ++i) m_vertices.push_back({puntos.puntos[2 * i], puntos.puntos[2 * i + 1], 0});
  ActualizarExtension();
}

CLinea::CLinea(PuntosXYZ puntos, const tagLOGDRAWPROP* props, DWORD flags) : CEntidad(props, flags) {
  for (int i = 0; i < puntos.n; ++i) m_vertices.push_back({puntos.puntos[3 * i], puntos.puntos[3 * i + 1], puntos.puntos[3 * i + 2]});
  ActualizarExtension();
}

CLinea::CLinea(const LwPolilinea& lw, DWORD flags) : CEntidad(nullptr, flags) {
  std::vector<cad::PuntoMundo> puntos;
  if (lw.n > 0) puntos.push_back({lw.registros[0], lw.registros[1], 0, 1});
  const double paso = 2 * kPi / kPasosCircunferencia;
  for (int i = 0; i + 1 < lw.n; ++i) {
    const double* a = lw.registros + 3 * i;
    const double* b = a + 3;
    // Each record is x, y and bulge, and the bulge shapes the segment from this vertex to the next
    // one. Its sign gives the direction of the arc: positive is counter-clockwise.
    const double bulge = a[2];
    if (std::fabs(bulge) > cad::kTolerancia) {
      const double p1[3] = {a[0], a[1], 0}, p2[3] = {b[0], b[1], 0};
      double centro[3], radio = 0, incluido = 0, medio = 0;
      // If no arc can be derived, no intermediate points are added and the segment stays straight,
      // since the end point is pushed in either case.
      if (cad::ArcoDesdeBulge(p1, p2, bulge, centro, radio, incluido, medio)) {
        const double a1 = std::atan2(a[1] - centro[1], a[0] - centro[0]);
        const double a2 = std::atan2(b[1] - centro[1], b[0] - centro[0]);
        const double s = bulge > 0 ? 1 : -1;
        double barrido = (a2 - a1) * s;
        // Brings a sweep that crosses the ±180 degree cut back to a positive angle. From 170 to
        // -170 degrees counter-clockwise the difference is -340, which becomes 20; that gives 50 ·
        // 20 / 360 = 2.8, so two intermediate points.
        if (barrido <= cad::kTolerancia) barrido += 2 * kPi;
        const int m = int(std::floor(barrido * kPasosCircunferencia / (2 * kPi)));
        for (int k = 1; k <= m; ++k) {
          const double t = a1 + k * s * paso;
          puntos.push_back({centro[0] + radio * std::cos(t), centro[1] + radio * std::sin(t), 0, 1});
        }
      }
    }
    puntos.push_back({b[0], b[1], 0, 1});
  }
  // From the object coordinate system of the extrusion direction to the world.
  CMat4x4 aMundo;
  cad::AsignarMundoASistemaObjeto(aMundo, CVector(0, 0, 0), CVector(lw.extrusion[0], lw.extrusion[1], lw.extrusion[2]));
  cad::Invertir(aMundo);
  for (cad::PuntoMundo& p : puntos) {
    // The elevation is measured along the extrusion direction, so it has to enter as z before the
    // matrix is applied, not be added to the result.
    const CVector mundo = CVector(p.x, p.y, lw.elevacion) * aMundo;
    p = {mundo.x, mundo.y, mundo.z, 1};
  }
  AsignarVerticesDeVectores(puntos);
}

CLinea::CLinea(const CObList& lista, const tagLOGDRAWPROP* props, DWORD flags) : CEntidad(props, flags) {
  std::vector<Vertice> v;
  POSITION pos = lista.GetHeadPosition();
  while (pos)
    if (const auto* p = dynamic_cast<const CPunto*>(lista.GetNext(pos))) v.push_back({p->m_x, p->m_y, p->m_z});
  AsignaVerticesYExtension(std::move(v), true);
}

// The stored order is left, top, right, bottom, so the larger y comes before the smaller one.
// CalcularExtension fills its array in the same order.
void CLinea::EscribeExtensionRectangulo(const Rectangulo& r) {
  m_extension[0] = r.xmin;
  m_extension[1] = r.ymax;
  m_extension[2] = r.xmax;
  m_extension[3] = r.ymin;
}

void CLinea::AsignaVerticesYExtension(std::vector<Vertice> vertices, bool limpiarCerrada) {
  m_vertices.assign(vertices.begin(), vertices.end());
  m_vertices.shrink_to_fit();
  // Two points enclose nothing, so a closed flag on them is removed. HacerPoligonoRegular and
  // HacerCircunferencia pass false because they always supply at least three vertices.
  if (limpiarCerrada && m_vertices.size() <= 2) m_flags &= ~kEFlagCerrada;
  ActualizarExtension();
}

// ---- storage and copies -------------------------------------------------------------------------

void CLinea::Serialize(CArchive& ar) {
  CEntidad::Serialize(ar);
  if (ar.IsStoring()) {
    ar << int(m_vertices.size());
    for (const Vertice& v : m_vertices) ar << v.x << v.y << v.z;
    return;
  }
  if (ar.GetObjectSchema() == 0) {
    // Old records: a list of CPunto objects; anything else in it is refused by the archive.
    CObList lista;
    const ULONGLONG cuenta = ar.ReadCount();
    ar.CheckCount(cuenta, 2);
    // Frees the points read so far if a later ReadObject throws. On the normal path
    // AsignarVertices has already deleted them and emptied the list, so the guard finds nothing to
    // do.
    struct Limpia {
      CObList& l;
      ~Limpia() {
        while (!l.IsEmpty()) delete l.RemoveHead();
      }
    } limpia{lista};
    for (ULONGLONG i = 0; i < cuenta; ++i) lista.AddTail(ar.ReadObject(RUNTIME_CLASS(CPunto)));
    AsignarVertices(lista, 1);
    return;
  }
  int cuenta = 0;
  ar >> cuenta;
  ListaVertices v;
  if (cuenta > 0) {
    // The count comes from the record, so it is checked against the size of a vertex before any
    // memory is reserved for it.
    ar.CheckCount(ULONGLONG(cuenta), sizeof(Vertice));
    v.resize(std::size_t(cuenta));
    // Reads the whole block at once although it was stored one coordinate at a time. This holds
    // only while Vertice is exactly x, y, z as consecutive doubles; adding or reordering a member
    // would break existing drawings.
    ar.EnsureRead(v.data(), UINT(v.size() * sizeof(Vertice)));
  }
  // The vertices are replaced only after the read has succeeded, so an exception leaves the
  // previous list in place.
  m_vertices = std::move(v);
}

CEntidad& CLinea::Copiar(const CEntidad& source) {
  if (&source == this) return *this;
  CEntidad::Copiar(source);
  if (const auto* otra = dynamic_cast<const CLinea*>(&source)) CopiarVertices(*otra);
  return *this;
}

int CLinea::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  if (!CEntidad::CopiarTodo(source)) return 0;
  if (const auto* otra = dynamic_cast<const CLinea*>(&source)) CopiarVertices(*otra);
  return 1;
}

// ---- vertex setters -----------------------------------------------------------------------------

void CLinea::AsignarVertices(CObList& lista, int borrar) {
  std::vector<Vertice> v;
  POSITION pos = lista.GetHeadPosition();
  while (pos)
    if (const auto* p = dynamic_cast<const CPunto*>(lista.GetNext(pos))) v.push_back({p->m_x, p->m_y, p->m_z});
  // Deletes everything in the list, including objects skipped above for not being a CPunto. With
  // borrar set, the caller gives up ownership of heap objects and gets back an empty list.
  if (borrar)
    while (!lista.IsEmpty()) delete lista.RemoveHead();
  AsignaVerticesYExtension(std::move(v), true);
}

void CLinea::AsignarVerticesDeVectores(const std::vector<cad::PuntoMundo>& puntos) {
  std::vector<Vertice> v;
  v.reserve(puntos.size());
  for (const cad::PuntoMundo& p : puntos) v.push_back(DeMundo(p));
  AsignaVerticesYExtension(std::move(v), true);
}

// Builds the polygon on p1 -> p2 as its first side and continues counter-clockwise, all at the
// height of p1. For (0,0), (2,0) and n = 4 the radius is 1.414 and the centre (1,1); p2 is seen
// from there at -45 degrees, so the other corners fall at 45 and 135 degrees: (2,2) and (0,2).
void CLinea::HacerPoligonoRegular(const cad::PuntoMundo& p1, const cad::PuntoMundo& p2, int n) {
  if (n < 3) return;  // callers never ask for fewer sides; the line stays as it was
  const double d = std::hypot(p2.x - p1.x, p2.y - p1.y);
  const double e = 2 * kPi / n;
  const double radio = d / (2 * std::cos((kPi - e) / 2));
  // The centre: on the left of p1 -> p2, over the side's middle.
  const double mx = (p1.x + p2.x) / 2, my = (p1.y + p2.y) / 2;
  // Distance from the side's middle to the centre. The max guards the square root against a
  // slightly negative value from rounding.
  const double h = std::sqrt(std::max(0.0, radio * radio - d * d / 4));
  // When p1 and p2 coincide there is no direction, so a fixed one avoids dividing by zero; the
  // radius is then 0 and the vertices all fall together.
  const double ux = d > 0 ? (p2.x - p1.x) / d : 1, uy = d > 0 ? (p2.y - p1.y) / d : 0;
  const double cx = mx - uy * h, cy = my + ux * h;
  const double alfa = std::atan2(p2.y - cy, p2.x - cx);
  std::vector<Vertice> v{{p1.x, p1.y, p1.z}, {p2.x, p2.y, p1.z}};
  for (int k = 2; k < n; ++k) {
    const double t = alfa + (k - 1) * e;
    v.push_back({cx + radio * std::cos(t), cy + radio * std::sin(t), p1.z});
  }
  m_flags |= kEFlagCerrada;
  AsignaVerticesYExtension(std::move(v), false);
}

void CLinea::HacerCircunferencia(const cad::PuntoMundo& c, double radio) {
  std::vector<Vertice> v;
  v.reserve(kPasosCircunferencia);
  // Stops one step short of the full turn, because the closed flag supplies the side back to the
  // first point.
  for (int i = 0; i < kPasosCircunferencia; ++i) {
    const double t = 2 * kPi * i / kPasosCircunferencia;
    v.push_back({c.x + radio * cad::CosenoExacto(t), c.y + radio * cad::SenoExacto(t), c.z});
  }
  m_flags |= kEFlagCerrada;
  AsignaVerticesYExtension(std::move(v), false);
}

bool CLinea::CopiarVertices(const CLinea& otra) {
  // The self test is required: assigning a vector from its own range is undefined. Flags and
  // extents are not handled here but left to the callers.
  if (&otra != this) m_vertices.assign(otra.m_vertices.begin(), otra.m_vertices.end());
  return true;
}

bool CLinea::AsignarExtremo(int primero, const cad::PuntoMundo& punto) {
  if (m_vertices.empty()) return false;
  (primero ? m_vertices.front() : m_vertices.back()) = DeMundo(punto);
  ActualizarExtension();
  NotificarCambio();
  return true;
}

bool CLinea::MoverExtremo(const cad::PuntoMundo& punto, const cad::PuntoMundo& nuevo) {
  if (m_vertices.size() < 2) return false;
  for (Vertice* v : {&m_vertices.front(), &m_vertices.back()}) {
    if (std::hypot(punto.x - v->x, punto.y - v->y) < kRadioExtremo) {
      *v = DeMundo(nuevo);
      return true;
    }
  }
  ActualizarExtension();
  return false;
}

// ---- vertex queries -----------------------------------------------------------------------------

bool CLinea::DameVertice(int i, cad::PuntoMundo& p) const {
  const int n = DameNumeroPuntos();
  if (n == 0) return false;
  // On a closed line the index may step one place beyond either end, so neighbours can be asked
  // for without special cases: with four vertices, -1 gives vertex 3 and 4 gives vertex 0.
  // Anything further out fails, as does any step outside an open line.
  if (m_flags & kEFlagCerrada) {
    if (i == -1) i = n - 1;
    else if (i == n) i = 0;
  }
  if (i < 0 || i >= n) return false;
  p = AMundo(m_vertices[std::size_t(i)]);
  return true;
}

double CLinea::ToleranciaAgarre() const {
  const CDatosGraficos* motor = Motor();
  return motor ? motor->m_toleranciaMundo : 0;
}

int CLinea::IndiceVertice(const cad::PuntoMundo& punto) const {
  // The tolerance is zero without an engine, and the strict comparison then matches nothing, not
  // even an exact hit. Otherwise the first vertex inside the square around the point wins, and z
  // is ignored.
  const double t = ToleranciaAgarre();
  for (std::size_t i = 0; i < m_vertices.size(); ++i)
    if (std::fabs(m_vertices[i].x - punto.x) < t && std::fabs(m_vertices[i].y - punto.y) < t) return int(i);
  return -1;
}

bool CLinea::DamePunto(int i, cad::PuntoMundo& p) const {
  if (i < 0 || i >= DameNumeroPuntos()) return false;
  p = AMundo(m_vertices[std::size_t(i)]);
  return true;
}

int CLinea::AsignaPunto(int i, const cad::PuntoMundo& p) {
  if (i < 0 || i >= DameNumeroPuntos()) return false;
  m_vertices[std::size_t(i)] = DeMundo(p);
  ActualizarExtension();
  return true;
}

int CLinea::DameNumeroSegmentos() const {
  const int n = DameNumeroPuntos();
  if (n < 2) return 0;
  // Four vertices give four segments when closed and three when open. A closed line of two
  // vertices still counts one, so its single side is not measured or exploded twice.
  return (m_flags & kEFlagCerrada) && n > 2 ? n : n - 1;
}

bool CLinea::EsLongitudNula() const { return std::fabs(DameLongitud()) < cad::kCasiCero; }

int CLinea::PuedeBorrarVertice(const double* /*punto*/) const {
  // Deleting must leave a usable shape: a triangle when the line is closed, a single segment when
  // it is open.
  return DameNumeroPuntos() >= ((m_flags & kEFlagCerrada) ? 4 : 3);
}

// ---- extents and transforms ---------------------------------------------------------------------

int CLinea::CalcularExtension(double e[4]) const {
  if (m_vertices.empty()) {
    std::fill(e, e + 4, 0.0);
    return 0;
  }
  // Seeded from the first vertex and not from zero, since otherwise the origin would always be
  // part of the extents.
  e[0] = e[2] = m_vertices[0].x;
  e[1] = e[3] = m_vertices[0].y;
  for (const Vertice& v : m_vertices) {
    e[0] = std::min(e[0], v.x);
    e[2] = std::max(e[2], v.x);
    e[1] = std::max(e[1], v.y);
    e[3] = std::min(e[3], v.y);
  }
  return 1;
}

int CLinea::CalcularExtensionInsertada(double e[4], const cad::PuntoMundo& insercion, double angulo,
                                       const double escala[3]) const {
  std::fill(e, e + 4, 0.0);
  if (m_vertices.empty()) return false;
  for (std::size_t i = 0; i < m_vertices.size(); ++i) {
    cad::PuntoMundo p = AMundo(m_vertices[i]);
    cad::TransformarPunto(p, insercion, escala, angulo);
    // The first vertex is used only after it has been transformed, because scaling and rotation
    // can change which vertex is outermost. Transforming the corners of the plain extents would
    // give too large a box under rotation.
    if (i == 0) {
      e[0] = e[2] = p.x;
      e[1] = e[3] = p.y;
    }
    e[0] = std::min(e[0], p.x);
    e[2] = std::max(e[2], p.x);
    e[1] = std::max(e[1], p.y);
    e[3] = std::min(e[3], p.y);
  }
  return true;
}

// Exchanges the coordinates with the caller's array of 3·n doubles, so a second call with the same
// array restores the line. A different vertex count is refused before anything is touched. The
// extents are not recomputed here.
bool CLinea::IntercambiaVertices(double* xyz, std::size_t n) {
  if (n != m_vertices.size()) return false;
  for (Vertice& v : m_vertices) {
    std::swap(v.x, *xyz++);
    std::swap(v.y, *xyz++);
    std::swap(v.z, *xyz++);
  }
  return true;
}

int CLinea::MoverPunto(const double* punto, const double* nuevo) {
  const int i = IndiceVertice({punto[0], punto[1], 0, 1});
  if (i < 0) return 0;
  m_vertices[std::size_t(i)] = {nuevo[0], nuevo[1], nuevo[2]};
  ActualizarExtension();
  NotificarCambio();
  return 1;
}

void CLinea::Mover(const double* d) {
  for (Vertice& v : m_vertices) {
    v.x += d[0];
    v.y += d[1];
    v.z += d[2];
  }
  CEntidad::Mover(d);  // shifts the stored extents and notifies
}

void CLinea::Rotar(const double* c, double a) {
  const double cs = std::cos(a), sn = std::sin(a);
  for (Vertice& v : m_vertices) {
    const double x = v.x - c[0], y = v.y - c[1];
    v.x = x * cs - y * sn + c[0];
    v.y = x * sn + y * cs + c[1];
  }
  // Must come after the loop: the base works the extents out from the vertices, which have to be
  // in their final place by then.
  CEntidad::Rotar(c, a);  // extents recomputed, change notified
}

void CLinea::Escalar(const double* c, const double* f) {
  for (Vertice& v : m_vertices) {
    v.x = (v.x - c[0]) * f[0] + c[0];
    v.y = (v.y - c[1]) * f[1] + c[1];
    v.z = (v.z - c[2]) * f[2] + c[2];
  }
  CEntidad::Escalar(c, f);
}

void CLinea::Simetria(const double* a, const double* b) {
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  const double d2 = dx * dx + dy * dy;
  // Each point is projected onto the axis and moved as far again beyond it. With the axis from
  // (0,0) to (2,0), the point (1,3) has t = 0.5 and foot (1,0), and lands on (1,-3). An axis of
  // zero length has no direction, so the vertices stay as they are.
  if (d2 > 0) {
    for (Vertice& v : m_vertices) {
      const double t = ((v.x - a[0]) * dx + (v.y - a[1]) * dy) / d2;
      const double px = a[0] + t * dx, py = a[1] + t * dy;
      v.x = 2 * px - v.x;
      v.y = 2 * py - v.y;
    }
  }
  CEntidad::Simetria(a, b);
}

int CLinea::AplicarMatriz(const double m[16]) {
  for (Vertice& v : m_vertices) {
    // The old coordinates are copied first because each result needs all three. Points are row
    // vectors, with the translation in elements 12 to 14, and there is no division by w.
    const double x = v.x, y = v.y, z = v.z;
    v.x = x * m[0] + y * m[4] + z * m[8] + m[12];
    v.y = x * m[1] + y * m[5] + z * m[9] + m[13];
    v.z = x * m[2] + y * m[6] + z * m[10] + m[14];
  }
  ActualizarExtension();
  return true;
}

int CLinea::AsignaCota(const double* z) {
  if (!z) return 0;
  for (Vertice& v : m_vertices) v.z = *z;
  return 1;
}

int CLinea::DameCota(double* zBaja, double* zAlta) const {
  if (m_vertices.empty()) return 0;
  const auto [lo, hi] = std::minmax_element(m_vertices.begin(), m_vertices.end(),
                                            [](const Vertice& a, const Vertice& b) { return a.z < b.z; });
  // Either pointer may be null when the caller wants just one of the two heights.
  if (zBaja) *zBaja = lo->z;
  if (zAlta) *zAlta = hi->z;
  return 1;
}

// ---- measures, equality, output -----------------------------------------------------------------

double CLinea::DameLongitud() const {
  const int segmentos = DameNumeroSegmentos();
  const int n = DameNumeroPuntos();
  double total = 0;
  for (int i = 0; i < segmentos; ++i) {
    const Vertice& a = m_vertices[std::size_t(i)];
    // The modulo leads the last segment of a closed line back to vertex 0; on an open line it
    // never takes effect.
    const Vertice& b = m_vertices[std::size_t((i + 1) % n)];
    total += std::hypot(b.x - a.x, b.y - a.y);
  }
  return total;
}

double CLinea::DameArea() const {
  if (!EsPolilineaCerrada()) return 0;
  const std::size_t n = m_vertices.size();
  double suma = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vertice& a = m_vertices[i == 0 ? n - 1 : i - 1];
    const Vertice& b = m_vertices[i];
    // Signed trapezoid between each side and the x axis. The unit square taken counter-clockwise
    // sums to -1, and the final absolute value makes the result independent of direction. Loops of
    // a self-crossing outline that run opposite ways cancel each other.
    suma += (a.y + b.y) * (b.x - a.x) / 2;
  }
  return std::fabs(suma);
}

int CLinea::EsIgual(const CEntidad& other) const {
  const auto* otra = dynamic_cast<const CLinea*>(&other);
  if (!otra || !(m_props == otra->m_props) || m_flags != otra->m_flags) return 0;
  if (m_vertices.size() != otra->m_vertices.size()) return 0;
  auto igual = [](const Vertice& a, const Vertice& b) {
    return std::fabs(a.x - b.x) <= cad::kTolerancia && std::fabs(a.y - b.y) <= cad::kTolerancia &&
           std::fabs(a.z - b.z) <= cad::kTolerancia;
  };
  // The same path drawn from its other end counts as equal too. A closed outline that merely
  // starts at a different vertex does not, as the lists are compared position by position.
  if (std::equal(m_vertices.begin(), m_vertices.end(), otra->m_vertices.begin(), igual)) return 1;
  return std::equal(m_vertices.begin(), m_vertices.end(), otra->m_vertices.rbegin(), igual) ? 1 : 0;
}

tagLOGDRAWPROP CLinea::PropiedadesSVG() const {
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  // SVG fills an open path as if it were closed, so the fill has to be switched off here for open
  // lines.
  if (!(m_flags & kEFlagCerrada)) props.estiloRelleno = 0;
  return props;
}

int CLinea::ExportarSVG(CString& salida, const CString& estilo, const double* m) const {
  if (m_vertices.size() < 2) return 0;
  // The shared style without its closing quote, continued with the rounded joins.
  const int sinComilla = estilo.GetLength() - (!estilo.IsEmpty() && estilo[estilo.GetLength() - 1] == '"' ? 1 : 0);
  auto plano = [m](const Vertice& v) {
    if (!m) return std::pair{v.x, v.y};
    return std::pair{v.x * m[0] + v.y * m[4] + v.z * m[8] + m[12], v.x * m[1] + v.y * m[5] + v.z * m[9] + m[13]};
  };
  if (m_vertices.size() == 2) {
    const auto [x1, y1] = plano(m_vertices[0]);
    const auto [x2, y2] = plano(m_vertices[1]);
    // The precision in %.*s cuts the style just before its closing quote, so the join rule lands
    // inside the attribute and the quote is written after it. This expects estilo to be a complete
    // style attribute whose last declaration ends in a semicolon.
    salida.AppendFormat("\t<line %.*s stroke-linejoin: round;\" x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\"/>\r\n",
                        sinComilla, estilo.GetString(), x1, y1, x2, y2);
    return 1;
  }
  salida += "\t<path d=\"";
  for (std::size_t i = 0; i < m_vertices.size(); ++i) {
    const auto [x, y] = plano(m_vertices[i]);
    salida.AppendFormat("%c%.2f,%.2f ", i == 0 ? 'M' : 'L', x, y);
  }
  salida.AppendFormat("%s\" %.*s stroke-linejoin: round;\"/>\r\n", (m_flags & kEFlagCerrada) ? "Z" : "", sinComilla,
                      estilo.GetString());
  return 1;
}

int CLinea::InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const {
  auto fila = [&](UINT id, const CString& valor, int imagen) {
    CString formato, texto;
    formato.LoadString(id);
    texto.Format(formato, valor.GetString());
    return arbol.InsertItem(texto, imagen, imagen, padre);
  };
  fila(cad::IDS_LONGITUD, TextoNumero(DameLongitud(), 6, 2), 55);
  if (EsPolilineaCerrada()) fila(cad::IDS_AREA, TextoNumero(DameArea(), 6, 2), 56);
  if (m_vertices.size() == 2) {
    // Direction from the first vertex to the second, between -180 and 180 degrees, so swapping the
    // ends changes the figure by 180.
    const double grados = std::atan2(m_vertices[1].y - m_vertices[0].y, m_vertices[1].x - m_vertices[0].x) * 180 / kPi;
    fila(cad::IDS_ANGULO, TextoNumero(grados, 2, 2), 50);
  }
  if (m_vertices.empty()) return 1;
  CString formato, texto;
  formato.LoadString(cad::IDS_PUNTOS);
  texto.Format(formato, int(m_vertices.size()));
  const HTREEITEM puntos = arbol.InsertItem(texto, 2, 2, padre);
  for (std::size_t i = 0; i < m_vertices.size(); ++i) {
    CString etiqueta;
    etiqueta.Format("%02d", int(i));
    cad::InsertarPuntoEnArbol(AMundo(m_vertices[i]), etiqueta, 45, arbol, puntos);
  }
  return 1;
}

// ---- connections, explode and window tests --------------------------------------------------------

int CLinea::DamePuntoConexion(double punto[4], int indice) const {
  if (indice < 0 || indice >= DameNumeroPuntos()) return 0;
  // Index 0 is the start, and any other valid index means the far end: on a line of five vertices,
  // 1 and 4 both give the last one.
  const Vertice& v = indice == 0 ? m_vertices.front() : m_vertices.back();
  punto[0] = v.x, punto[1] = v.y, punto[2] = v.z, punto[3] = 1;
  return 1;
}

void CLinea::MarcarPuntoConexion(int indice) {
  // The end to be marked must become the first vertex. Index 0 already is, and for any other the
  // whole list is reversed, which keeps the shape.
  if (indice == 0) return;
  std::reverse(m_vertices.begin(), m_vertices.end());
  // Links refer to an end of the line, so after the reversal the engine has to swap theirs or they
  // would follow the opposite end.
  if ((m_flags & kEFlagConectada) && m_motor) m_motor->InvierteExtremosEnlaces(m_id);
}

int CLinea::DamePunto(int indice, double punto[4]) const {
  cad::PuntoMundo p;
  if (!DamePunto(indice, p)) return 0;
  punto[0] = p.x, punto[1] = p.y, punto[2] = p.z, punto[3] = 1;
  return 1;
}

int CLinea::Descomponer(ListaEntidades& partes) const {
  const int segmentos = DameNumeroSegmentos();
  for (int i = 0; i < segmentos; ++i) {
    const Vertice& a = m_vertices[std::size_t(i)];
    const Vertice& b = m_vertices[std::size_t(SiguienteIndice(i))];
    // The pieces take this line's draw properties but flags 0, so none inherits the closed flag.
    // They are appended after whatever partes already holds.
    partes.push_back(std::make_unique<CLinea>(cad::PuntoMundo{a.x, a.y, a.z, 1}, cad::PuntoMundo{b.x, b.y, b.z, 1},
                                              &m_props, 0));
  }
  return segmentos > 0 ? 1 : 0;
}

bool CLinea::CortaPoligono(const double* puntos, int n) const {
  const int segmentos = DameNumeroSegmentos();
  for (int i = 0; i < segmentos; ++i) {
    const Vertice& a = m_vertices[std::size_t(i)];
    const Vertice& b = m_vertices[std::size_t(SiguienteIndice(i))];
    // The polygon has four doubles per point, of which x and y are used, and its last point joins
    // the first through the modulo. A line lying wholly inside crosses no side, so it gives false.
    for (int j = 0; j < n; ++j) {
      const double* p = puntos + 4 * j;
      const double* q = puntos + 4 * ((j + 1) % n);
      cad::PuntoMundo cruce;
      if (cad::InterseccionSegmentos({a.x, a.y}, {b.x, b.y}, {p[0], p[1]}, {q[0], q[1]}, cruce)) return true;
    }
  }
  return false;
}

bool CLinea::DentroDePoligono(const double* puntos, int n) const {
  std::vector<cad::PuntoMundo> poligono(std::size_t(std::max(n, 0)));
  for (int i = 0; i < n; ++i) poligono[std::size_t(i)] = {puntos[4 * i], puntos[4 * i + 1], 0, 1};
  for (const Vertice& v : m_vertices)
    if (!cad::PuntoEnPoligono(AMundo(v), poligono.data(), n)) return false;
  // Having the vertices inside is not enough for a concave polygon: a segment between the two arms
  // of a U leaves it on the way. The crossing test rules that out.
  return !CortaPoligono(puntos, n);
}

int CLinea::VerticeCercano(double punto[4]) const {
  // The array is input and output: its x and y are the place to search, and on success it is
  // overwritten with the vertex found. On failure it keeps the caller's values.
  const int i = IndiceVertice({punto[0], punto[1], 0, 1});
  if (i < 0) return 0;
  const Vertice& v = m_vertices[std::size_t(i)];
  punto[0] = v.x, punto[1] = v.y, punto[2] = v.z, punto[3] = 1;
  return 1;
}

int CLinea::ExportarConversor(CConversorDibujo& conversor) const {
  std::vector<cad::PuntoMundo> puntos;
  puntos.reserve(m_vertices.size());
  for (const Vertice& v : m_vertices) puntos.push_back({v.x, v.y, v.z, 1});
  // Lines with fewer than two points are passed over but still return 1. The closed state is
  // handed on only from three points up, matching the rule in DameNumeroSegmentos.
  if (puntos.size() >= 2) conversor.Polilinea(*this, puntos, (m_flags & kEFlagCerrada) && puntos.size() > 2);
  return 1;
}
