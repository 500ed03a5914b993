/*
 * Stores a load as flat (x, y) pairs plus a normal and an elevation, and converts to world space
 * only when asked. WorldToPlane is rebuilt from the normal on each call, so normal, elevation and
 * pairs have to change together, as Transform does. The surface is held twice, as a handle that is
 * archived and as a pointer that KindQuery45 resolves from it; after loading or a changed handle
 * the pointer is null until that call. Grip moves and snapping work on the base points from
 * BuildRenderPointsInto, whose indices match the contour's.
 */
#include "OstrelaBIM/Linear/SLoad.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/LoadScale.h"
#include "OstrelaBIM/Linear/LoadSurface.h"
#include "OstrelaBIM/Model/EntityInfo.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "Platform/Ui/MessageBox.h"

IMPLEMENT_SERIAL(CSLoad, CEntity, 1)

using load_scale::Unit;

namespace {

constexpr int kRecordVersion = 1;
constexpr int kSurfaceImage = 116;
constexpr int kModulusImage = 27;

// The image of a vector as a direction: of its end minus that of the origin.
CVector DirectionThrough(const CVector& v, const CMat4x4& m) {
  // Subtracting the image of the origin cancels any translation: (0, 0, 1) under a shift by (5, 0,
  // 0) gives (5, 0, 1) - (5, 0, 0) = (0, 0, 1).
  const CVector end = CVector(v.x, v.y, v.z) * m, origin = CVector(0, 0, 0) * m;
  return CVector(end.x - origin.x, end.y - origin.y, end.z - origin.z);
}

}  // namespace

CSLoad::CSLoad(const CVector& normal, const std::vector<CVector>& points, bool closed, double elevation)
    : m_normal(normal.x, normal.y, normal.z), m_elevation(elevation), m_direction(normal.x, normal.y, normal.z) {
  // Reads m_normal, which the initializer list has already set. The local z of each point is
  // dropped, so the height of the plane comes from the elevation argument alone.
  const CMat4x4 toPlane = WorldToPlane();
  m_contour.reserve(2 * points.size());
  for (const CVector& p : points) {
    const CVector local = CVector(p.x, p.y, p.z) * toPlane;
    m_contour.push_back(local.x);
    m_contour.push_back(local.y);
  }
  SetFlags(entity_flags::kClosed, closed);
}

// The surface pointer is shared, not cloned, so both loads refer to the same entity.
CSLoad::CSLoad(const CSLoad& other)
    : CEntity(other), m_surfaceHandle(other.m_surfaceHandle), m_surface(other.m_surface) {
  CopyLoadValues(other);
}

// The strips are owned and go with the load; m_surface is a plain pointer and its entity is left
// alone.
CSLoad::~CSLoad() = default;

CMat4x4 CSLoad::WorldToPlane() const {
  CMat4x4 m;
  m.SetWorldToOCS(CVector(0, 0, 0), m_normal);
  return m;
}

CMat4x4 CSLoad::PlaneToWorld() const { return WorldToPlane().GetInverse(); }

// Null while the handle is unresolved, and also when the linked entity is no ILoadSurface, so
// callers test the result.
ILoadSurface* CSLoad::Surface() const { return dynamic_cast<ILoadSurface*>(m_surface); }

// ---- Settings

int CSLoad::SetLoad(const CVector& direction, double m1, double m2, double m3) {
  m_direction = Unit(direction);
  m_modulus[0] = m1, m_modulus[1] = m2, m_modulus[2] = m3;
  UpdateBoundingCube();
  return 1;
}

bool CSLoad::IsSameLoad(const CVector& direction, double m1, double m2, double m3) const {
  return IsWithin(m_modulus[0], m1, kEpsilon) && IsWithin(m_modulus[1], m2, kEpsilon) &&
         IsWithin(m_modulus[2], m3, kEpsilon) && m_direction == direction;
}

// Links from this side only; the surface learns of the load in KindQuery45. Null clears both the
// pointer and the handle.
int CSLoad::SetSurface(CEntity* surface) {
  m_surface = surface;
  m_surfaceHandle = surface ? surface->GetHandle() : 0;
  return m_surfaceHandle;
}

// Compares only the values that have a contour point: with two points, 5, 5, 9 is uniform because
// the third value is unused, while with three or more it is not. An empty contour is never
// uniform.
bool CSLoad::IsUniform() const {
  const int n = PointCount();
  if (n == 0) return false;
  if (n == 1) return true;
  const bool firstTwo = IsWithin(m_modulus[0], m_modulus[1], kEpsilon);
  return n == 2 ? firstTwo : firstTwo && IsWithin(m_modulus[1], m_modulus[2], kEpsilon);
}

// ---- Contour

double CSLoad::GetContourX(int i) const { return i >= 0 && i < PointCount() ? m_contour[2 * i] : 0; }
double CSLoad::GetContourY(int i) const { return i >= 0 && i < PointCount() ? m_contour[2 * i + 1] : 0; }

bool CSLoad::GetVertex(int index, CVector& out) const {
  if (index < 0 || index >= PointCount()) return false;
  out = CVector(m_contour[2 * index], m_contour[2 * index + 1], m_elevation) * PlaneToWorld();
  out.w = 1;
  return true;
}

// The contour is planar, so the index is ignored and every vertex has the same normal.
int CSLoad::GetNormal(int, CVector& out) const {
  out = m_normal;
  return 1;
}

bool CSLoad::ContainsPoint2D(double x, double y) const {
  return IsPointInPolygon2D(x, y, m_contour.data(), PointCount()) != 0;
}

// Points inside are accepted first; the edge test then catches those just outside, within the
// tolerance. With a single point both segment ends are that point.
bool CSLoad::ContainsPoint2DTol(double x, double y, double tolerance) const {
  const int n = PointCount();
  if (ContainsPoint2D(x, y)) return true;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    if (IsPointNearSegment2D(x, y, m_contour[2 * i], m_contour[2 * i + 1], m_contour[2 * j], m_contour[2 * j + 1],
                             tolerance))
      return true;
  }
  return false;
}

// Returns 0 and leaves length untouched for a point load or an empty contour. The closing side
// counts only when closed: (0, 0), (3, 0), (3, 4) gives 7 open and 12 closed.
int CSLoad::GetPerimeter(double& length) const {
  if (!IsLineLoad() && !IsAreaLoad()) return 0;
  const int n = PointCount();
  length = 0;
  for (int i = 1; i < n; ++i) length += PlanePoint(i).Distance(PlanePoint(i - 1));
  if (IsClosed()) length += PlanePoint(0).Distance(PlanePoint(n - 1));
  return 1;
}

int CSLoad::GetArea(double& area) const {
  if (!IsAreaLoad()) return 0;
  const int n = PointCount();
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    // Signed trapezoid between each side and the x axis; the sign depends on the winding, hence
    // the fabs below. For (0, 0), (2, 0), (2, 3), (0, 3) only the third side adds, (0 - 2) * (3 +
    // 3) / 2 = -6, so the area is 6.
    sum += (m_contour[2 * j] - m_contour[2 * i]) * (m_contour[2 * i + 1] + m_contour[2 * j + 1]) / 2;
  }
  area = std::fabs(sum);
  return 1;
}

int CSLoad::RemoveClosePoints(double tolerance) {
  const int n = RemoveRepeatedPoints2D(m_contour.data(), PointCount(), tolerance);
  // The routine compacts the survivors to the front of the array and returns their count; the
  // resize cuts the stale tail, which PointCount would otherwise still include.
  m_contour.resize(std::size_t(2 * n));
  return n;
}

// ---- Links

int CSLoad::KindQuery45(const IEntityFinder& finder) {
  CEntity* entity = finder.FindEntity(m_surfaceHandle);
  ILoadSurface* surface = dynamic_cast<ILoadSurface*>(entity);
  if (!surface) return 0;
  m_surface = entity;
  surface->AddSurfaceLoad(m_handle);
  return 1;
}

int CSLoad::RemapHandles(const std::map<int, int>& handles) {
  if (const auto it = handles.find(m_surfaceHandle); it != handles.end() && it->second != m_surfaceHandle) {
    m_surfaceHandle = it->second;
    // The old pointer may belong to the entity of the former handle, so it is dropped until
    // KindQuery45 finds the new one.
    m_surface = nullptr;
  }
  return 1;
}

// ---- Archive and copies

void CSLoad::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << kRecordVersion << m_surfaceHandle << PointCount();
    if (!m_contour.empty()) ar.Write(m_contour.data(), UINT(m_contour.size() * sizeof(double)));
    ar << int(0) << m_elevation << m_modulus[0] << m_modulus[1] << m_modulus[2];
    m_normal.Serialize(ar);
    m_direction.Serialize(ar);
    return;
  }
  int version = 0, count = 0, reserved = 0;
  ar >> version >> m_surfaceHandle >> count;
  // The count comes from the archive and sizes the buffer, so both checks precede the allocation.
  if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex);
  ar.CheckCount(ULONGLONG(count), 2 * sizeof(double));
  m_contour.assign(std::size_t(2 * count), 0.0);
  if (count > 0) ar.EnsureRead(m_contour.data(), UINT(m_contour.size() * sizeof(double)));
  // Fields are read in exactly the order they were stored; reserved takes up the zero written
  // after the contour.
  ar >> reserved >> m_elevation >> m_modulus[0] >> m_modulus[1] >> m_modulus[2];
  m_normal.Serialize(ar);
  m_direction.Serialize(ar);
  m_surface = nullptr;
}

void CSLoad::CopyLoadValues(const CSLoad& other) {
  m_contour = other.m_contour;
  m_normal = other.m_normal;
  m_elevation = other.m_elevation;
  m_direction = other.m_direction;
  std::copy(other.m_modulus, other.m_modulus + 3, m_modulus);
}

// Takes the load values but keeps this load's own surface link, unlike Copy, which also takes over
// handle, pointer and strip cursor. A source of another kind only passes through the base
// assignment.
CEntity& CSLoad::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  if (const auto* load = dynamic_cast<const CSLoad*>(&source)) CopyLoadValues(*load);
  return *this;
}

void CSLoad::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  const auto* load = dynamic_cast<const CSLoad*>(&source);
  if (!load) return;
  CopyLoadValues(*load);
  m_surfaceHandle = load->m_surfaceHandle;
  m_surface = load->m_surface;
  m_stripCursor = load->m_stripCursor;
}

CString CSLoad::GetTypeName() const { return "Carga superficial"; }

// ---- Transform and grips

int CSLoad::Transform(const CMat4x4& t) {
  // Has to be taken before m_normal changes, since PlaneToWorld reads it; the contour is still in
  // the old plane's coordinates.
  const CMat4x4 toNewWorld = PlaneToWorld() * t;
  CVector normal = Unit(DirectionThrough(m_normal, t));
  m_direction = Unit(DirectionThrough(m_direction, t));
  const double scale = DirectionThrough(CVector(0, 0, 1), t).Length();
  // Values scale by the stretch of the world Z axis and keep their sign: -3 with Z doubled becomes
  // -6. A negative value within kEpsilon of zero comes out as non-negative.
  for (double& m : m_modulus) m = (m < -kEpsilon ? -1 : 1) * std::fabs(m) * scale;
  const int n = PointCount();
  if (n > 0) {
    const CVector p0 = CVector(m_contour[0], m_contour[1], m_elevation) * toNewWorld;
    // Keeps the stored normal pointing upwards. It must happen before toNewPlane is built, because
    // contour and elevation are expressed against the final normal.
    if (normal.z < -kEpsilon) normal = CVector(-normal.x, -normal.y, -normal.z);
    CMat4x4 toNewPlane;
    toNewPlane.SetWorldToOCS(CVector(0, 0, 0), normal);
    for (int i = 0; i < n; ++i) {
      const CVector local = (CVector(m_contour[2 * i], m_contour[2 * i + 1], m_elevation) * toNewWorld) * toNewPlane;
      m_contour[2 * i] = local.x;
      m_contour[2 * i + 1] = local.y;
    }
    // The plane passes through the image of the first point, so its distance along the normal is
    // the new elevation: a horizontal load at 2 lifted by 3 has p0.z = 5 and gets 5.
    m_elevation = normal.Dot(CVector(p0.x, p0.y, p0.z));
  } else if (normal.z < -kEpsilon) {
    normal = CVector(-normal.x, -normal.y, -normal.z);
  }
  m_normal = normal;
  UpdateBoundingCube();
  return 1;
}

int CSLoad::GetPlacementMatrix(double angle, CMat4x4& out) const {
  if (const ILoadSurface* surface = Surface(); surface && m_surfaceHandle > 0)
    return surface->GetPlacementMatrix(angle, out) ? 1 : 0;
  out = PlaneToWorld();
  if (std::fabs(angle) > kEpsilon) {
    CMat4x4 turn;
    turn.SetRotationZ(angle);
    // With row vectors the left factor applies first, so the turn happens in the plane before it
    // is carried to the world.
    out = turn * out;
  }
  return 1;
}

int CSLoad::FindPointInRect(CVector& point, const RECT& rect) const {
  std::vector<CVector> base, top;
  BuildRenderPointsInto(nullptr, 0, base, top);
  for (const CVector& p : base)
    if (p.IsInScreenRect(point, rect)) return 1;
  return 0;
}

// Needs a resolved surface; the point must lie in the load's plane and inside that surface.
bool CSLoad::CanMoveGripTo(const CVector& point) const {
  const ILoadSurface* surface = Surface();
  if (!surface) return false;
  const CVector local = CVector(point.x, point.y, point.z) * WorldToPlane();
  return IsWithin(local.z, m_elevation, kEpsilon) && surface->ContainsLocalPoint(local.x, local.y);
}

int CSLoad::MoveGrip(const CVector& oldPoint, const CVector& newPoint) {
  const CVector local = CVector(newPoint.x, newPoint.y, newPoint.z) * WorldToPlane();
  if (!IsWithin(local.z, m_elevation, kEpsilon)) {
    AfxMessageBox(ModelString(model_ids::kPointOutsidePlane), MB_OK);
    return 0;
  }
  std::vector<CVector> base, top;
  const int n = BuildRenderPointsInto(nullptr, 0, base, top);
  bool refused = false;
  // Refuses a target already taken by another vertex. Vertices at oldPoint are skipped, so putting
  // a grip back where it was is no conflict.
  for (int i = 0; i < n; ++i)
    if (!base[std::size_t(i)].IsEqual(oldPoint, kEpsilon) && IsWithin(m_contour[2 * i], local.x, kEpsilon) &&
        IsWithin(m_contour[2 * i + 1], local.y, kEpsilon)) {
      AfxMessageBox(ModelString(model_ids::kVertexOnAnother), MB_OK);
      refused = true;
    }
  if (refused) return 0;
  bool moved = false;
  // No break here: contour points that coincide at oldPoint move together.
  for (int i = 0; i < n; ++i)
    if (base[std::size_t(i)].IsEqual(oldPoint, kEpsilon)) {
      m_contour[2 * i] = local.x;
      m_contour[2 * i + 1] = local.y;
      moved = true;
    }
  if (!moved) return 0;
  UpdateBoundingCube();
  return 1;
}

int CSLoad::CollectReferencePoints(void* context) const {
  constexpr WORD kEnds = 0x01, kMiddles = 0x02, kFeet = 0x80;
  // The cast is unchecked, so context must point to a CFindRefPoint.
  auto& finder = *static_cast<CFindRefPoint*>(context);
  if (!(finder.m_snapFlags & (kEnds | kMiddles | kFeet))) return 0;
  std::vector<CVector> base, top;
  const int n = BuildRenderPointsInto(nullptr, 0, base, top);
  if (finder.m_snapFlags & kEnds) finder.TestPoints(base.data(), n);
  if (finder.m_snapFlags & kMiddles) finder.TestPolylineMidPoints(base.data(), n, IsClosed());
  if (finder.m_snapFlags & kFeet) finder.TestPolylineSegments(base.data(), n, IsClosed());
  return 1;
}

InfoTreeItem CSLoad::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  CString text;
  text.Format(ModelString(model_ids::kSurfaceOfLoad), m_surfaceHandle);
  tree.InsertItem(text, kSurfaceImage, item);
  // Everything goes under the item the base class created, which is returned so that callers can
  // add to it.
  AddPolygonInfo(m_normal, tree, item, m_elevation, m_contour.data(), PointCount());
  const UINT ids[3] = {model_ids::kModulus1, model_ids::kModulus2, model_ids::kModulus3};
  for (int i = 0; i < 3; ++i) {
    text.Format(ModelString(ids[i]), geo::FormatNumber(m_modulus[i], 15, 3).GetString());
    tree.InsertItem(text, kModulusImage, item);
  }
  return item;
}
