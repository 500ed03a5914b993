// A contained entity's polygon, record, owner link, render points and vertex editing.
#include "OstrelaBIM/Surfaces/SurfaceContained.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "Platform/Ui/MessageBox.h"

// Keeps a planar polygon as flat x, y pairs in the axes given by m_normal, with m_elevation as its
// distance along that normal. World points are turned into those axes for tests and edits, and
// PlaneToWorld brings vertices back out. The owning surface is held both as a handle, which is
// stored, and as a pointer, which loading, copying and remapping leave empty until the link is
// made again. Edits that change the contour end in UpdateBoundingCube, which also refreshes the
// world points in m_contour.
IMPLEMENT_SERIAL(CSurfaceContained, CEntity, 0)

namespace {

constexpr double kBand = 0.001;
constexpr DWORD kClosed = 0x10000000;
constexpr char kOffPlane[] = "El punto no es válido pues no se encuentra en el plano de la superficie.";
constexpr char kOwnerText[] = "Superficie asociada = %d";
constexpr int kOwnerImage = 116;

// Sets w to 1 so that the translation part of a matrix applies to the point.
CVector AsPoint(double x, double y, double z) {
  CVector p(x, y, z);
  p.w = 1;
  return p;
}

// Returns the first vertex within kBand in both x and y, as a vertex index and not an offset into
// the pairs; -1 when none matches.
int FindVertex(const std::vector<double>& xy, double x, double y) {
  for (std::size_t i = 0; 2 * i < xy.size(); ++i)
    if (IsWithin(xy[2 * i], x, kBand) && IsWithin(xy[2 * i + 1], y, kBand)) return int(i);
  return -1;
}

}  // namespace

CSurfaceContained::CSurfaceContained(const CVector& normal, double elevation, const std::vector<CVector>& points)
    : m_normal(normal), m_elevation(elevation) {
  CMat4x4 toPlane;
  toPlane.SetRotationToOCS(normal);
  for (const CVector& p : points) {
    // Only x and y are kept, so the height comes from the elevation argument alone; the points are
    // expected to lie at it.
    const CVector local = p.CopyAsPoint() * toPlane;
    m_contour2D.push_back(local.x);
    m_contour2D.push_back(local.y);
  }
  SetFlags(kClosed, true);
  UpdateBoundingCube();
}

CSurfaceContained::~CSurfaceContained() {
  // The surface holds a plain pointer to this entity, which would dangle if it were not taken out
  // here.
  if (m_owner) m_owner->RemoveContainedPointer(this);
}

// Stores the version, owner handle, vertex count, coordinates, elevation and normal. Reading must
// follow the same order.
void CSurfaceContained::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << kRecordVersion << m_ownerHandle << GetVertexCount();
    if (!m_contour2D.empty()) ar.Write(m_contour2D.data(), UINT(m_contour2D.size() * sizeof(double)));
    ar << m_elevation;
    m_normal.Serialize(ar);
    return;
  }
  // Read into locals first: a bad record leaves the entity as it was.
  int version = 0, owner = 0, count = 0;
  ar >> version >> owner >> count;
  // A negative count would become a huge size when converted for the vector.
  if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex);
  // Must come before the allocation, so that a damaged count is checked against 16 bytes per
  // vertex before memory is taken for it.
  ar.CheckCount(ULONGLONG(count), 2 * sizeof(double));
  std::vector<double> contour(std::size_t(2 * count));
  if (count > 0) ar.EnsureRead(contour.data(), UINT(contour.size() * sizeof(double)));
  double elevation = 0;
  ar >> elevation;
  CVector normal;
  normal.Serialize(ar);
  m_ownerHandle = owner;
  // The record carries only the handle; ResolveOwner turns it into a pointer once the surface can
  // be found.
  m_owner = nullptr;
  m_contour2D = std::move(contour);
  m_elevation = elevation;
  m_normal = normal;
  UpdateBoundingCube();
}

// Accepts any entity: the base part is always assigned, the polygon only from another contained
// entity. The owner handle and pointer keep their values.
CEntity& CSurfaceContained::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  if (const auto* other = dynamic_cast<const CSurfaceContained*>(&source)) {
    m_contour2D = other->m_contour2D;
    m_normal = other->m_normal;
    m_elevation = other->m_elevation;
  }
  return *this;
}

void CSurfaceContained::Copy(const CEntity& source) {
  const auto* other = dynamic_cast<const CSurfaceContained*>(&source);
  // Unlike the assignment, a source of another type changes nothing at all.
  if (!other || other == this) return;
  CEntity::Copy(source);
  m_contour2D = other->m_contour2D;
  // Must run while m_owner still names the old surface, which would otherwise keep listing this
  // entity.
  if (m_owner) m_owner->RemoveContainedPointer(this);
  m_ownerHandle = other->m_ownerHandle;
  // The copy takes the handle but is not in that surface's list, so the pointer stays empty until
  // it is linked.
  m_owner = nullptr;
  m_normal = other->m_normal;
  m_elevation = other->m_elevation;
  std::copy(std::begin(other->m_surfaceOffsets), std::end(other->m_surfaceOffsets), m_surfaceOffsets);
}

// ---- The owner

int CSurfaceContained::AttachToSurface(CEntity* surface) {
  auto* owner = dynamic_cast<CSurface*>(surface);
  if (!owner) return 0;
  // Leaves the previous surface first, so that two surfaces never list the entity through this
  // call. Only this side of the new link is set; adding the entity to the surface's list is up to
  // the caller, as in ResolveOwner.
  if (m_owner && m_owner != owner) m_owner->RemoveContainedPointer(this);
  m_owner = owner;
  m_ownerHandle = owner->GetHandle();
  return 1;
}

int CSurfaceContained::ResolveOwner(const IEntityFinder* finder) {
  // Without a finder, or when the handle does not lead to a surface, the link stays as it was and
  // the handle can be tried again.
  if (!finder) return 0;
  auto* owner = dynamic_cast<CSurface*>(finder->FindEntity(m_ownerHandle));
  if (!owner) return 0;
  AttachToSurface(owner);
  owner->AddContained(this);
  return 1;
}

void CSurfaceContained::DetachFromOwner(const CSurface* surface) {
  // The comparison keeps a call for a former surface from cutting the link to the present one. The
  // handle is kept.
  if (m_owner == surface) m_owner = nullptr;
}

int CSurfaceContained::RemapHandles(const std::map<int, int>& handles) {
  const auto found = handles.find(m_ownerHandle);
  // A handle missing from the map is left alone along with its link. With 12 mapped to 40, owner
  // 12 becomes 40 and the pointer is dropped, so ResolveOwner has to run again.
  if (found == handles.end()) return 0;
  if (m_owner) m_owner->RemoveContainedPointer(this);
  m_ownerHandle = found->second;
  m_owner = nullptr;
  return 1;
}

// ---- The polygon

CMat4x4 CSurfaceContained::PlaneToWorld() const {
  if (IsWorldNormal(m_normal)) return CMat4x4();
  CMat4x4 m;
  m.SetRotationToOCS(m_normal);
  // SetRotationToOCS gives the world-to-plane rotation, so the way back is its inverse.
  m.Invert();
  return m;
}

// The z of the result is the distance along the normal, comparable with m_elevation.
CVector CSurfaceContained::ToPlane(const CVector& world) const {
  CMat4x4 m;
  m.SetRotationToOCS(m_normal);
  return (world.CopyAsPoint() * m).CopyAsPoint();
}

bool CSurfaceContained::GetVertex(int index, CVector& out) const {
  if (index < 0 || index >= GetVertexCount()) return false;
  out = (AsPoint(m_contour2D[std::size_t(2 * index)], m_contour2D[std::size_t(2 * index + 1)], m_elevation) *
         PlaneToWorld())
            .CopyAsPoint();
  return true;
}

int CSurfaceContained::GetNormal(int, CVector& out) const {
  out = m_normal;
  return 1;
}

int CSurfaceContained::IsInPlane(const CPlane& plane) const {
  CVector n = plane.Normal();
  const double length = n.Length();
  if (IsNearZero(length)) return 0;
  // Scaling normal and offset by the same length lets unnormalised planes match. For the normal
  // (0, 0, 2) and d = -6 the unit normal is (0, 0, 1) and the distance 3.
  n = n * (1 / length);
  // a x + b y + c z + d = 0: the plane lies -d along its unit normal.
  const double distance = -plane.d / length;
  const auto same = [&](const CVector& a, const CVector& b) {
    return IsWithin(a.x, b.x, kEpsilon) && IsWithin(a.y, b.y, kEpsilon) && IsWithin(a.z, b.z, kEpsilon);
  };
  // A plane may face the other way, and then its distance changes sign too: that same plane also
  // matches a normal of (0, 0, -1) with elevation -3.
  return (same(n, m_normal) && IsWithin(m_elevation, distance, kBand)) ||
                 (same(n.Negated(), m_normal) && IsWithin(m_elevation, -distance, kBand))
             ? 1
             : 0;
}

double CSurfaceContained::GetBaseArea() const {
  // The signed area depends on the direction of the contour, which may run either way, so its
  // absolute value is taken.
  return GetVertexCount() < 3 ? 0 : std::fabs(SignedArea2D(m_contour2D.data(), GetVertexCount()));
}

void CSurfaceContained::SetContour(const double* xy, int count) {
  // A negative count empties the contour. `xy` must hold 2 * count values and must not point into
  // m_contour2D, because assign cannot read from the vector it replaces.
  m_contour2D.assign(xy, xy + 2 * std::max(count, 0));
  UpdateBoundingCube();
  if (HasDisplayList()) CEntity::UpdateDisplayList();
}

// The upper limits come before the lower ones in the arguments. With centre (10, 5), axes (1, 0)
// and (0, 1), s from -2 to 2 and t from -1 to 1, the corners are (8, 4), (12, 4), (12, 6), (8, 6).
void CSurfaceContained::SetRectangle(double cx, double cy, double ax, double ay, double bx, double by, double s1,
                                     double s0, double t1, double t0) {
  const auto at = [&](double s, double t) {
    m_contour2D.push_back(cx + s * ax + t * bx);
    m_contour2D.push_back(cy + s * ay + t * by);
  };
  m_contour2D.clear();
  at(s0, t0);
  at(s1, t0);
  at(s1, t1);
  at(s0, t1);
  SetFlags(kClosed, true);
  UpdateBoundingCube();
}

int CSurfaceContained::IsPointInside(double x, double y) const {
  return IsPointInPolygon2D(x, y, m_contour2D.data(), GetVertexCount());
}

int CSurfaceContained::IsOnContour2D(double x, double y, double tolerance) const {
  return IsPointNearPolyline2D(x, y, m_contour2D.data(), GetVertexCount(), true, tolerance);
}

// Returns 3 on the contour, 2 inside and 1 outside. The distance from the plane is not tested, so
// a point off the plane is classed by its projection.
int CSurfaceContained::ClassifyPlanePoint(const CVector& p) const {
  const CVector local = IsWorldNormal(m_normal) ? p : ToPlane(p);
  if (IsOnContour2D(local.x, local.y, kBand)) return 3;
  return IsPointInside(local.x, local.y) ? 2 : 1;
}

// ---- Render points

int CSurfaceContained::BuildRenderPoints(const CMat4x4* m) {
  const int count = GetVertexCount();
  // The array is reused while the count stays the same. When it changes, the prism outlines are
  // dropped too, as their length would no longer fit. At least one element is allocated, so
  // m_contour is not null even for an empty contour.
  if (m_renderPointCount != count || !m_contour) {
    m_contour = std::make_unique<CVector[]>(std::size_t(std::max(count, 1)));
    m_baseOutline.reset();
    m_topOutline.reset();
    m_renderPointCount = count;
  }
  // Vectors multiply from the left, so a point goes to world space first and through the caller's
  // matrix second.
  const CMat4x4 w = m ? PlaneToWorld() * *m : PlaneToWorld();
  for (int i = 0; i < count; ++i)
    m_contour[std::size_t(i)] = AsPoint(m_contour2D[std::size_t(2 * i)], m_contour2D[std::size_t(2 * i + 1)], m_elevation) * w;
  return count;
}

int CSurfaceContained::BuildPrismRenderPoints(const CMat4x4* m) {
  const int count = GetVertexCount();
  BuildRenderPoints(m);
  m_baseOutline = std::make_unique<CVector[]>(std::size_t(std::max(count, 1)));
  m_topOutline = std::make_unique<CVector[]>(std::size_t(std::max(count, 1)));
  // A contour with positive area is reversed in place, so both outlines run in one direction. This
  // changes the stored polygon: vertex i becomes count - 1 - i, and indices held from before no
  // longer fit.
  if (count >= 3 && SignedArea2D(m_contour2D.data(), count) > 0) {
    for (int i = 0, j = count - 1; i < j; ++i, --j) {
      std::swap(m_contour2D[std::size_t(2 * i)], m_contour2D[std::size_t(2 * j)]);
      std::swap(m_contour2D[std::size_t(2 * i + 1)], m_contour2D[std::size_t(2 * j + 1)]);
    }
  }
  // Without an owner the offsets last copied are used again.
  if (m_owner)
    for (int i = 0; i < 3; ++i) m_surfaceOffsets[i] = m_owner->GetLevel(i);
  double lo = m_surfaceOffsets[0], hi = m_surfaceOffsets[1];
  // The levels may come in either order. Offsets 0 and -0.3 at elevation 3 put the base at 2.7 and
  // the top at 3.
  if (lo > hi + kEpsilon) std::swap(lo, hi);
  const CMat4x4 w = m ? PlaneToWorld() * *m : PlaneToWorld();
  for (int i = 0; i < count; ++i) {
    const double x = m_contour2D[std::size_t(2 * i)], y = m_contour2D[std::size_t(2 * i + 1)];
    m_baseOutline[std::size_t(i)] = AsPoint(x, y, m_elevation + lo) * w;
    m_topOutline[std::size_t(i)] = AsPoint(x, y, m_elevation + hi) * w;
  }
  return count;
}

void CSurfaceContained::UpdateBoundingCube() {
  const int count = BuildRenderPoints(nullptr);
  if (count == 0) {
    // There are no points to measure, so the box is emptied rather than left at its last size.
    m_box.SetEmpty();
    return;
  }
  m_box.SetFromPoints(m_contour.get(), nullptr, count);
}

void CSurfaceContained::Draw(DWORD viewOptions, const CMat4x4* m) {
  // In solid views the outline is not drawn here, and the render points are left untouched.
  if (IsDrawnSolid(viewOptions)) return;
  const int count = BuildRenderPoints(m);
  glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT);
  SetGLColor(m_color, 200);
  glLineWidth(3);
  glBegin(IsClosed() ? GL_LINE_LOOP : GL_LINE_STRIP);
  for (int i = 0; i < count; ++i) glVertex3d(m_contour[std::size_t(i)].x, m_contour[std::size_t(i)].y, m_contour[std::size_t(i)].z);
  glEnd();
  glPopAttrib();
}

// ---- Editing

int CSurfaceContained::Transform(const CMat4x4& t) {
  const int count = GetVertexCount();
  const CMat4x4 p = PlaneToWorld() * t;
  const auto world = [&](int i) {
    return AsPoint(m_contour2D[std::size_t(2 * i)], m_contour2D[std::size_t(2 * i + 1)], m_elevation) * p;
  };
  // An empty contour has nothing to transform, so normal and elevation stay as they are.
  if (count >= 1) {
    const CVector a = world(0);
    CVector normal = m_normal;
    if (count >= 3) {
      const CVector b = world(1);
      // Looks for the first vertex not in line with the first two, because collinear points give a
      // zero cross product. With fewer than three vertices, or all in line, the old normal is
      // kept.
      for (int i = 2; i < count; ++i) {
        const CVector n = (b - a).CrossProduct(world(i) - a);
        if (IsNearZero(n.x) && IsNearZero(n.y) && IsNearZero(n.z)) continue;
        normal = n;
        normal.Normalize();
        break;
      }
    }
    // Keeps the normal from pointing downwards, whatever the direction of the contour.
    if (normal.z < -kEpsilon) normal = normal.Negated();
    // The stored x, y still belong to the old plane, so the loop below needs the old elevation
    // after the member has changed. Moving a horizontal contour at 3 up by 2 gives elevation 5
    // with x and y unchanged.
    const double oldElevation = m_elevation;
    m_elevation = normal.Dot(a);
    CMat4x4 w;
    w.SetRotationToOCS(normal);
    const CMat4x4 q = p * w;
    for (int i = 0; i < count; ++i) {
      const CVector n = AsPoint(m_contour2D[std::size_t(2 * i)], m_contour2D[std::size_t(2 * i + 1)], oldElevation) * q;
      m_contour2D[std::size_t(2 * i)] = n.x;
      m_contour2D[std::size_t(2 * i + 1)] = n.y;
    }
    m_normal = normal;
  }
  UpdateBoundingCube();
  return 1;
}

int CSurfaceContained::MovePoint(const CVector& grip, const CVector& to) {
  const CVector target = ToPlane(to);
  if (!IsWithin(target.z, m_elevation, kBand)) {
    AfxMessageBox(kOffPlane, MB_OK);
    return 0;
  }
  // The grip is a world point, and drawing may have left m_contour transformed by a view matrix,
  // so the points are rebuilt without one.
  const int count = BuildRenderPoints(nullptr);
  const auto isGrip = [&](int i) { return m_contour[std::size_t(i)].IsEqual(grip, kEpsilon); };
  bool refused = false;
  // The target is checked against the vertices that stay before anything is written, so a refusal
  // leaves the contour whole.
  for (int i = 0; i < count; ++i)
    if (!isGrip(i) && IsWithin(m_contour2D[std::size_t(2 * i)], target.x, kBand) &&
        IsWithin(m_contour2D[std::size_t(2 * i + 1)], target.y, kBand))
      refused = true;
  if (refused) {
    AfxMessageBox(ModelString(model_ids::kVertexOnAnother), MB_OK);
    return 0;
  }
  bool moved = false;
  // Vertices that coincide at the grip all move together.
  for (int i = 0; i < count; ++i) {
    if (!isGrip(i)) continue;
    m_contour2D[std::size_t(2 * i)] = target.x;
    m_contour2D[std::size_t(2 * i + 1)] = target.y;
    moved = true;
  }
  if (moved) UpdateBoundingCube();
  return moved ? 1 : 0;
}

bool CSurfaceContained::IsRemovableVertex(const CVector& p) const {
  if (GetVertexCount() <= 3) return false;
  const CVector local = ToPlane(p);
  for (int i = 0; i < GetVertexCount(); ++i)
    if (IsWithin(m_contour2D[std::size_t(2 * i)], local.x, kEpsilon) &&
        IsWithin(m_contour2D[std::size_t(2 * i + 1)], local.y, kEpsilon))
      return true;
  return false;
}

int CSurfaceContained::DeleteVertex(const CVector& p) {
  // A triangle cannot lose a vertex, so at least four are needed.
  if (GetVertexCount() < 4) return 0;
  const CVector local = ToPlane(p);
  const int i = FindVertex(m_contour2D, local.x, local.y);
  if (i < 0) return 0;
  m_contour2D.erase(m_contour2D.begin() + 2 * i, m_contour2D.begin() + 2 * i + 2);
  UpdateBoundingCube();
  return 1;
}

int CSurfaceContained::InsertVertexBefore(const CVector& p) {
  const CVector local = ToPlane(p);
  const int k = FindVertex(m_contour2D, local.x, local.y);
  if (k < 0) return 0;
  // The new vertex goes in the middle of the edge that ends at k, and vertex 0 follows the last
  // one. For (0, 0), (4, 0), (4, 4), (0, 4) and k = 0 the point (0, 2) becomes the new first
  // vertex.
  const int previous = k == 0 ? GetVertexCount() - 1 : k - 1;
  const double mx = (m_contour2D[std::size_t(2 * previous)] + m_contour2D[std::size_t(2 * k)]) / 2;
  const double my = (m_contour2D[std::size_t(2 * previous + 1)] + m_contour2D[std::size_t(2 * k + 1)]) / 2;
  m_contour2D.insert(m_contour2D.begin() + 2 * k, {mx, my});
  UpdateBoundingCube();
  return 1;
}

InfoTreeItem CSurfaceContained::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  CString text;
  text.Format(kOwnerText, m_ownerHandle);
  tree.InsertItem(text, kOwnerImage, item);
  return item;
}
