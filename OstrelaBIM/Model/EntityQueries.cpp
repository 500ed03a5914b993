/*
 * Answers geometric questions about single entities from their bounding boxes, vertices and render
 * rings: storeys, strips of sample points, sky faces, orientation codes and label positions. The
 * ring-based queries first call BuildRenderArraysThrough, which has the base and top rings built
 * and moves them through an optional matrix, and then read the rings from the entity. The rings
 * are members changed in place, so their contents depend on the latest call and its matrix. The
 * free functions near the end sort, list and clone entities held in containers.
 */
#include "OstrelaBIM/Model/EntityQueries.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"

namespace {
constexpr double kStoreyTolerance = 0.001;
constexpr double kStripTolerance = 0.001;
}  // namespace

int CEntity::BuildRenderArraysThrough(const CMat4x4* m) {
  const int count = BuildRenderArrays();
  if (!m || count <= 0) return count;
  // Both rings hold count points and must go through the same matrix, or an extrusion would be
  // sheared between its base and its top.
  for (CVector* ring : {m_baseOutline.get(), m_topOutline.get()})
    if (ring)
      for (int i = 0; i < count; ++i) ring[i].TransformPoint(*m);
  return count;
}

bool ExtendExtentsByRenderPoints(CEntity& entity, const CMat4x4* m, double extents[6]) {
  const int count = entity.BuildRenderArraysThrough(m);
  const CVector* base = entity.GetBaseOutline();
  // Without render points the extents stay as the caller passed them, and the answer is still
  // true.
  if (count <= 0 || !base) return true;
  const auto widen = [extents](const CVector& p, bool first) {
    const double values[3] = {p.x, p.y, p.z};
    for (int axis = 0; axis < 3; ++axis) {
      // Minimum and maximum alternate, so axis 1 (y) uses extents[2] and extents[3].
      double& low = extents[2 * axis];
      double& high = extents[2 * axis + 1];
      low = first ? values[axis] : std::min(low, values[axis]);
      high = first ? values[axis] : std::max(high, values[axis]);
    }
  };
  for (int i = 0; i < count; ++i) widen(base[i], i == 0);
  if (const CVector* top = entity.GetTopOutline(); top && entity.HasTopOutline())
    for (int i = 0; i < count; ++i) widen(top[i], false);
  return true;
}

// All eight corners of the bounding box must fall inside, so an entity whose shape fits but whose
// box sticks out is refused. PtInRect leaves out the right and bottom edges.
bool CEntity::IsInsideRect(int, const RECT& rect) const {
  CVector corners[8];
  m_box.GetCorners(corners);
  ReadProjectionState();
  for (const CVector& corner : corners) {
    POINT p{};
    if (!ProjectToWindow(corner.x, corner.y, corner.z, p)) return false;
    if (!CRect(rect).PtInRect(p)) return false;
  }
  return true;
}

// Answers 1 if the entity belongs to any of the given storeys, else 0; it does not tell which one.
// Floors and ceilings are shifted by their offsets before they are compared.
int CEntity::FindBuildingStoreys(const double* floors, const double* ceilings, int count, double floorOffset,
                                 double ceilingOffset, int) const {
  const double a = m_box.m_min.z, b = m_box.m_max.z;
  const bool flat = std::fabs(b - a) <= kStoreyTolerance;
  for (int i = 0; i < count; ++i) {
    const double d = floors[i] + floorOffset, c = ceilings[i] + ceilingOffset;
    const double reachesFloor = d - kStoreyTolerance, belowCeiling = c + kStoreyTolerance;
    const bool candidate = (b >= reachesFloor || IsWithin(b, reachesFloor, kEpsilon)) &&
                           (a <= belowCeiling || IsWithin(a, belowCeiling, kEpsilon));
    if (!candidate) continue;
    // An entity no higher than the tolerance has almost no overlap to measure, so touching the
    // storey is enough.
    if (flat) return 1;
    if (IsWithin(c, d, kEpsilon)) continue;
    // The overlap must exceed half of the entity's height or half of the storey's. An entity from
    // 2.8 to 3.4 overlaps the storey 0 to 3 by 0.2, which fails against 0.3 and 1.5; in the storey
    // 3 to 6 it overlaps by 0.4 and passes.
    const double overlap = std::min(b, c) - std::max(a, d);
    if (overlap > (b - a) / 2 || overlap > (c - d) / 2) return 1;
  }
  return 0;
}

int CEntity::HasVertex(const CVector& point) const {
  CVector vertex;
  for (int i = 0; GetVertex(i, vertex); ++i)
    if (vertex == point) return 1;
  return 0;
}

int CEntity::SharesVertex(const CEntity& other, const CVector& point) const {
  if (&other == this) return 0;
  return HasVertex(point) && other.HasVertex(point) ? 1 : 0;
}

// The buffer must hold three doubles for each point written, at most 3 * maximum. Points beyond
// the maximum are dropped without changing the result; false means only that there are no points.
bool CEntity::GetPoints(double* xyz, int maximum) const {
  const int count = GetPointCount();
  if (count == 0) return false;
  CVector p;
  for (int i = 0; i < std::min(count, maximum); ++i) {
    GetPoint(i, p);
    xyz[3 * i] = p.x;
    xyz[3 * i + 1] = p.y;
    xyz[3 * i + 2] = p.z;
  }
  return true;
}

// Fills out with the centres of a grid of equal cells, row by row along the strip, and returns
// their number. The side vector is used as given, so it must be of unit length for offset and
// width to be true distances.
int CEntity::DiscretizeStrip(const CVector& origin, const CVector& end, const CVector& side, double offset,
                             double width, double cell, std::vector<CVector>& out) const {
  out.clear();
  // A cell of no size would divide the strip without end.
  if (end.IsEqual(origin, kStripTolerance) || !(cell > kEpsilon)) return 0;
  const CVector along = end - origin;
  const double length = along.Length();
  const CVector u = along / length;
  const double breadth = std::fabs(width);
  // Rounding up keeps each cell no larger than asked: a length of 10 with cell 3 gives 4 cells of
  // 2.5, centred at 1.25, 3.75, 6.25 and 8.75. A width of 0 gives no cells.
  const int nu = int(std::ceil(length / cell)), nv = int(std::ceil(breadth / cell));
  if (nu <= 0 || nv <= 0) return 0;
  const double su = length / nu, sv = breadth / nv;
  const CVector start = origin + u * ((length - nu * su) * 0.5) + side * ((breadth - nv * sv) * 0.5 + offset);
  out.resize(std::size_t(nu) * std::size_t(nv));
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j) out[std::size_t(i) * nv + j] = start + u * ((i + 0.5) * su) + side * ((j + 0.5) * sv);
  return int(out.size());
}

bool IsMirrorMatrix(const CMat4x4& m) { return m.Determinant() < -kEpsilon; }

// Appends a five-digit code of the direction of the local x axis, and nothing when the local axes
// are missing or equal the identity. A direction of -x gives 1 + 0.5 = 1.5, which grows by tens to
// 15000, so "_O15000" is appended.
CString& CEntity::AppendOrientationCode(CString& out, const CString& in) const {
  out = in;
  CMat4x4 axes;
  if (!GetLocalAxes(axes) || axes.IsEqualTol(CMat4x4::Identity, kEpsilon)) return out;
  CVector x(axes.m[0][0], axes.m[0][1], axes.m[0][2]);
  x.Normalize();
  double code = std::fabs(x.x) + 2 * std::fabs(x.y) + 3 * std::fabs(x.z);
  if (x.x < -kEpsilon) code += 0.5 * std::fabs(x.x);
  if (x.y < -kEpsilon) code += std::fabs(x.y);
  if (x.z < -kEpsilon) code += 1.5 * std::fabs(x.z);
  if (IsMirrorMatrix(axes)) code *= 2;
  // A degenerate axis gives 0, which no growth reaches 10000 from.
  if (code > 0)
    while (code < 10000) code *= 10;
  out.AppendFormat("_O%05d", int(code));
  return out;
}

int CEntity::CollectSkyFaces(ISkyFaceSink& sink, const CMat4x4* m, int extra) {
  const short colour = GetEffectiveColor(-1);
  if (const int count = BuildRenderArraysThrough(m); count > 0)
    CollectSkyFacesOf(sink, m_baseOutline.get(), m_topOutline.get(), count, m_handle, colour, extra);
  return 1;
}

// Hands over the faces that look upwards: the sloping sides of an extrusion, then one ring as its
// cap. In an upright prism the side normals have z = 0, so only the cap is sent.
int CEntity::CollectSkyFacesOf(ISkyFaceSink& sink, const CVector* base, const CVector* top, int count, int,
                               short colour, int extra) const {
  if (count < 3 || !base || !top) return 0;
  const bool extruded = HasTopOutline();
  CVector n = extruded ? top[0] - base[0] : GetVectorArrayNormal(base, count);
  n.Normalize();
  SkyFaceRecord record;
  record.colour = colour;
  record.transparent = IsTransparent();
  if (extruded) {
    CMat4x4 toPlane;
    toPlane.SetWorldToOCS(base[0], n);
    std::vector<double> flat(std::size_t(count) * 2);
    for (int i = 0; i < count; ++i) base[i].Transform2D(toPlane, &flat[std::size_t(i) * 2]);
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      CVector normal = (base[j] - base[i]).CrossProduct(top[j] - base[j]);
      if (normal.IsNull()) normal = CVector(0, 0, 1);
      else normal.Normalize();
      // The sign of the cross product depends on which way the ring runs, so a point 0.01 off the
      // middle of the edge is tested against the flattened base outline to find the outer side.
      const CVector probe = (base[i] + base[j]) * 0.5 + normal * 0.01;
      double local[2];
      probe.Transform2D(toPlane, local);
      CVector quad[4] = {base[i], base[j], top[j], top[i]};
      // A side whose normal points into the outline is given the other way round.
      if (IsPointInPolygon2D(local[0], local[1], flat.data(), count)) {
        normal = normal.Negated();
        quad[0] = base[j], quad[1] = base[i], quad[2] = top[i], quad[3] = top[j];
      }
      if (normal.z > kEpsilon) sink.AddQuad(record, quad, colour);
    }
  }
  // A cap standing vertically has no upward side to give.
  if (IsNearZero(n.z)) return 1;
  // The ring at the upper end is sent with an upward normal: the top when the extrusion rises, the
  // base with the normal negated when it descends.
  if (n.z > 0) sink.AddPolygon(record, top, count, n, colour, extra);
  else sink.AddPolygon(record, base, count, n.Negated(), colour, extra);
  return 1;
}

// True for an entity of another document whose counterpart in the main document, found at a fixed
// handle offset, is synchronised and the same. Drawing and shadow collection use this to leave
// such entities out.
bool CEntity::IsShadowedByMainDocument() const {
  if (!m_document || m_document->IsMainDocument()) return false;
  const CEntity* original = m_document->FindMainDocumentEntity(m_handle + kAssociatedHandleOffset);
  return original && original->IsSynchronised() && original->IsSameAs(*this);
}

void CEntity::GetLabelPoint(CVector& out) const {
  out = m_box.GetCenter();
  out.z = m_box.m_max.z;
}

int CEntity::DeleteLabelObject() {
  m_labelObject.reset();
  return 1;
}

// The label object is made only once; later calls ignore the template and just move the existing
// object to the current label point.
int CEntity::CreateLabelObject(const CEntity& labelTemplate) {
  if (!m_labelObject) {
    m_labelObject.reset(static_cast<CEntity*>(labelTemplate.GetRuntimeClass()->CreateObject()));
    m_labelObject->Copy(labelTemplate);
    m_labelObject->SetOwner(m_owner);
    m_labelObject->PrepareAsLabelObject();
  }
  return PlaceLabelObject();
}

int CEntity::PlaceLabelObject() {
  if (!m_labelObject) return 0;
  CVector anchor;
  GetLabelPoint(anchor);
  m_labelObject->PlaceAsLabelObject(anchor, IsHighlighted());
  return 1;
}

int CEntity::ScaleTextureFactor(const CVector& scale) {
  // The factor is divided by the length of the whole vector: a scale of (0, 3, 4) divides it by 5.
  // A length near zero is skipped to avoid dividing by it.
  const double length = scale.Length();
  if (m_texture > 0 && length > kEpsilon) m_textureFactor /= length;
  return 1;
}

double GetTextureAspect(const IModelDocument* document, int textureId) {
  return document ? document->GetTextureAspect(textureId) : 1.0;
}

// The list must already be sorted by handle, since the place is found by binary search. Handle 5
// goes into 3, 5, 5, 9 at index 3.
void InsertSortedByHandle(CEntity* entity, std::vector<CEntity*>& entities) {
  const auto at = std::upper_bound(entities.begin(), entities.end(), entity,
                                   [](const CEntity* a, const CEntity* b) { return a->GetHandle() < b->GetHandle(); });
  entities.insert(at, entity);
}

int CollectHandlesFromMap(int& count, const CMap<int, int, CObject*, CObject*>& map, std::vector<int>& handles) {
  handles.clear();
  count = 0;
  if (map.GetCount() == 0) return 0;
  handles.reserve(std::size_t(map.GetCount()));
  int key = 0;
  CObject* value = nullptr;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    map.GetNextAssoc(pos, key, value);
    // The handle comes from the entity itself and not from the map's key.
    if (const auto* entity = dynamic_cast<const CEntity*>(value)) handles.push_back(entity->GetHandle());
  }
  count = int(handles.size());
  return 1;
}

// CObArray does not delete its elements, so whoever holds the target must free the clones.
void CloneEntities(const CObArray& source, CObArray& target) {
  for (INT_PTR i = 0; i < source.GetSize(); ++i)
    if (const auto* entity = dynamic_cast<const CEntity*>(source[i])) target.Add(entity->Clone());
}
