/*
 * Builds, stores, copies and measures a flat surface whose contour is kept as 2D points in its own
 * plane, next to the plane's normal and distance and an axis along the first edge. Constructors
 * call Reset() before they fill in the contour, and world points first get a plane fitted and are
 * then transformed into it. Loading reads the record into locals and assigns them at the end,
 * while both ways of copying share CopySurface(). The generated lines are raw pointers owned by
 * their lists, so copies clone them and the destructor deletes them.
 */
#include "OstrelaBIM/Surfaces/Surface.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Helpers2D.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/OwnedArchive.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Exception.h"

IMPLEMENT_SERIAL(CSurface, CEntity, 0)

namespace {

// The handles in the order first met, each once.
std::vector<int> WithoutDuplicates(const std::vector<int>& handles) {
  std::vector<int> kept;
  for (int handle : handles)
    if (std::find(kept.begin(), kept.end(), handle) == kept.end()) kept.push_back(handle);
  return kept;
}

std::unique_ptr<double[]> CopyPoints2D(const double* points, int count) {
  // count is in points of two doubles each, so 3 points copy 6 values. Null or an empty count
  // gives nullptr.
  if (!points || count <= 0) return nullptr;
  auto copy = std::make_unique<double[]>(std::size_t(2 * count));
  std::copy(points, points + 2 * count, copy.get());
  return copy;
}

// The axis direction as a record gives it, in the plan and of unit length, as the lines step by
// it: a record's of another length stepped them by that length times the spacing (a damaged one's
// of 0.002 by 2 mm, millions of crossings where a slab has a few). One too short to point
// anywhere, or of no number, stays as it came.
CVector PlanAxisDirection(const CVector& direction) {
  CVector plan(direction.x, direction.y, 0);
  const double length = plan.Length();
  // A length within 1e-12 of 1 is left alone, so a direction that is already of unit length keeps
  // its exact digits on loading. (3, 4, 7) loses its z and becomes (0.6, 0.8, 0).
  if (std::isfinite(length) && !IsNearZero(length) && std::fabs(length - 1) > 1e-12) plan.Normalize();
  return plan;
}

// Appends clones that the target list then owns. It does not empty the target, so CopySurface()
// deletes the old lines first.
void CopyLineList(const std::vector<CLineSurface*>& from, std::vector<CLineSurface*>& to) {
  for (const CLineSurface* line : from) to.push_back(new CLineSurface(*line));
}

}  // namespace

CSurface::CSurface() = default;

CSurface::CSurface(const std::vector<CVector>& points) {
  Reset();
  InitFromWorldPoints(points.data(), int(points.size()));
}

CSurface::CSurface(std::span<const double> xyz, int count) {
  Reset();
  // The count is limited to the whole triples the span holds, and a negative one becomes 0: a
  // count of 5 with 10 values gives 3 points.
  const int held = int(std::min<std::size_t>(std::size_t(std::max(count, 0)), xyz.size() / 3));
  std::vector<CVector> points;
  points.reserve(std::size_t(held));
  for (int i = 0; i < held; ++i) points.emplace_back(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
  InitFromWorldPoints(points.data(), held);
}

// Takes points that are already in plane coordinates, so no plane is fitted and the normal and
// distance are stored as given. Two points are enough here, because the axis needs xy[0] to xy[3];
// with fewer the surface stays as Reset() left it.
CSurface::CSurface(const double* xy, int count, const CVector& normal, double d) {
  Reset();
  if (xy && count >= 2) {
    m_nPoints = count;
    m_pPoints = CopyPoints2D(xy, count);
    m_vNormal = normal.CopyAsPoint();
    m_dPlaneD = d;
    m_ptAxisOrigin = CVector(xy[0], xy[1], 0);
    m_vAxisDir = CVector(xy[2] - xy[0], xy[3] - xy[1], 0);
    m_vAxisDir.Normalize();
  }
  UpdateBoundingCube();
}

// Below three points the surface stays empty: no contour and a count of 0, so no reader of the
// count finds a missing block.
void CSurface::InitFromWorldPoints(const CVector* points, int count) {
  if (count >= 3) {
    m_nPoints = count;
    CVector n = GetVectorArrayNormal(points, count);
    // Points that span no plane get the vertical normal. A normal pointing down is turned up, so a
    // slab faces up whichever way its contour winds; one with z near 0, as on a wall, keeps its
    // direction.
    if (n.IsNull()) n = CVector(0, 0, 1);
    else if (n.z < -kEpsilon) n = n.Negated();
    m_vNormal = n.CopyAsPoint();
    // Puts the plane through the first point: a level slab at z = 3 gets a distance of 3.
    // WorldToPlane() takes no arguments, so normal and distance have to be in the members before
    // it is called.
    m_dPlaneD = m_vNormal.Dot(points[0]);
    const CMat4x4 toPlane = WorldToPlane();
    m_pPoints = std::make_unique<double[]>(std::size_t(2 * count));
    for (int i = 0; i < count; ++i) points[i].CopyAsPoint().Transform2D(toPlane, &m_pPoints[std::size_t(2 * i)]);
    m_ptAxisOrigin = CVector(m_pPoints[0], m_pPoints[1], 0);
    m_vAxisDir = CVector(m_pPoints[2] - m_pPoints[0], m_pPoints[3] - m_pPoints[1], 0);
    m_vAxisDir.Normalize();
  }
  UpdateBoundingCube();
}

CSurface::~CSurface() {
  DeleteContour();
  DeleteShafts();
  ClearSurfaceLoads();
  // Contained surfaces are told to let go of this owner while the list still names them; after
  // ClearContained() they could not be reached from here.
  for (CEntity* entity : m_aContained)
    if (auto* contained = dynamic_cast<CSurfaceContained*>(entity)) contained->DetachFromOwner(this);
  ClearContained();
  DeleteAllLines();
  DeleteRenderPolylines();
  FreeRenderArrays();
  FreeContour();
  m_aTempPoints1.clear();
  m_aTempPoints2.clear();
}

// Releases the contour as well, so it has to run before points are filled in, as in the
// constructors.
void CSurface::Reset() {
  m_nPoints = 0;
  m_pPoints.reset();
  m_vNormal = CVector(0, 0, 1);
  m_dPlaneD = 0;
  m_ptAxisOrigin = CVector(0, 0, 0);
  m_vAxisDir = CVector(1, 0, 0);
  m_nRenderColors.fill(m_color);
  m_dLevel1 = m_dLevel2 = m_dLevel3 = 0;
  m_nLineTexture = 0;
  m_dLineTextureFactor = 1.0;
  m_dSpacing1 = m_dSpacing2 = m_dOffset1 = m_dOffset2 = 0;
  DeleteRenderPolylines();
  m_nRenderFlags = 0;
  m_dLinesTheta = 0;
  m_reticular = SurfaceReticularParams();
  FreeRenderArrays();
  FreeContour();
  m_bDrawToggle = 0;
  m_nExtractIndex = 0;
  m_bLinesDirty = 1;
  m_pOwnerWall = nullptr;
  m_nWallFace = -1;
  m_dTempPoints1Key = m_dTempPoints2Key = -1.0;
  AddFlags(entity_flags::kClosed);
}

// ---- Record

void CSurface::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    // The loading branch below must read the same fields in the same order. A new field needs a
    // higher kRecordVersion and a version test on reading.
    ar << kRecordVersion << m_nPoints;
    if (m_nPoints > 0) ar.Write(m_pPoints.get(), UINT(2 * m_nPoints * sizeof(double)));
    ar << m_dPlaneD << m_nLineTexture << m_dLineTextureFactor;
    m_vNormal.Serialize(ar);
    m_ptAxisOrigin.Serialize(ar);
    m_vAxisDir.Serialize(ar);
    kv::archive::StoreOwned(ar, m_aShafts);
    ar.WriteCount(m_aLoadHandles.size());
    for (int handle : m_aLoadHandles) ar << handle;
    return;
  }
  // Everything is read into locals first: a bad record leaves no half-read surface.
  const int documentVersion = ModelVersionInForce();
  int version = 1, count = 0, lineTexture = 0;
  double d = 0, lineTextureFactor = 1.0;
  // Older documents hold no version number in the record. Reading one would consume the point
  // count, so version 1 is assumed.
  if (documentVersion >= kFirstVersionedDocument) ar >> version;
  ar >> count;
  if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex);
  // Checked before the block is allocated, since its size comes straight from the record.
  ar.CheckCount(ULONGLONG(count), 2 * sizeof(double));
  std::unique_ptr<double[]> points;
  if (count > 0) {
    points = std::make_unique<double[]>(std::size_t(2 * count));
    ar.EnsureRead(points.get(), UINT(2 * count * sizeof(double)));
  }
  ar >> d;
  // These two fields sit in the middle of the record, ahead of the normal. A version 2 record
  // skips them but still has the load handles at its end.
  if (version >= 3) ar >> lineTexture >> lineTextureFactor;
  CVector normal, origin, direction;
  normal.Serialize(ar);
  origin.Serialize(ar);
  direction.Serialize(ar);
  std::vector<std::unique_ptr<CShaft>> shafts = kv::archive::LoadOwned<CShaft>(ar);
  std::vector<int> loads;
  if (version >= 2) {
    const ULONGLONG handles = ar.ReadCount();
    ar.CheckCount(handles, sizeof(int));
    loads.resize(std::size_t(handles));
    for (int& handle : loads) ar >> handle;
  }
  // The last read is behind us; from here on the locals are moved into the members.
  m_nPoints = count;
  m_pPoints = std::move(points);
  m_dPlaneD = d;
  m_nLineTexture = lineTexture;
  m_dLineTextureFactor = lineTextureFactor;
  m_vNormal = normal.CopyAsPoint();
  m_ptAxisOrigin = origin.CopyAsPoint();
  m_vAxisDir = PlanAxisDirection(direction).CopyAsPoint();
  m_aShafts = std::move(shafts);
  m_aLoadHandles = WithoutDuplicates(loads);
  // Only handles come from the record, so pointers belonging to the previous handles must not
  // remain.
  m_aLoads.clear();
  LoadVersionGates(documentVersion);
}

void CSurface::LoadVersionGates(int documentVersion) {
  if (documentVersion < kFirstOpaqueDocument) AddFlags(entity_flags::kTransparent);
  AddFlags(entity_flags::kClosed);
  // The fields read above include no render colours, so they are filled from m_color.
  m_nRenderColors.fill(m_color);
}

// ---- Copies

void CSurface::CopySurface(const CSurface& source) {
  m_vNormal = source.m_vNormal;
  m_dPlaneD = source.m_dPlaneD;
  m_ptAxisOrigin = source.m_ptAxisOrigin;
  m_vAxisDir = source.m_vAxisDir;
  m_nLineTexture = source.m_nLineTexture;
  m_dLineTextureFactor = source.m_dLineTextureFactor;
  AssignPoint2DArray(m_pPoints, m_nPoints, source.m_pPoints.get(), source.m_nPoints);
  m_aShafts.clear();
  for (const auto& shaft : source.m_aShafts) m_aShafts.push_back(std::make_unique<CShaft>(*shaft));
  m_bLinesDirty = source.m_bLinesDirty;
  m_dSpacing1 = source.m_dSpacing1;
  m_dSpacing2 = source.m_dSpacing2;
  m_dOffset1 = source.m_dOffset1;
  m_dOffset2 = source.m_dOffset2;
  DeleteAllLines();
  // Lists from kTempLines up and the cell lines are not copied and stay empty after
  // DeleteAllLines().
  for (int list = 0; list < kTempLines; ++list) CopyLineList(source.m_aLines[std::size_t(list)], m_aLines[std::size_t(list)]);
  m_supports.RemoveAll();
  m_supportPoints = CLineSurface();
  m_reticular = source.m_reticular;
  m_cells = source.m_cells;
  m_pillarPoints.RemoveAll();
  m_applicationPoint.firstLine = CLineSurface();
  m_applicationPoint.secondLine = CLineSurface();
  m_pOwnerWall = source.m_pOwnerWall;
  m_nWallFace = source.m_nWallFace;
  m_bDrawToggle = source.m_bDrawToggle;
  m_nExtractIndex = source.m_nExtractIndex;
  m_dLevel1 = source.m_dLevel1;
  m_dLevel2 = source.m_dLevel2;
  m_dLevel3 = source.m_dLevel3;
  m_nRenderPts1 = source.m_nRenderPts1;
  m_nRenderPts2 = source.m_nRenderPts2;
  m_pRenderPts1 = CopyPoints2D(source.m_pRenderPts1.get(), source.m_nRenderPts1);
  m_pRenderPts2 = CopyPoints2D(source.m_pRenderPts2.get(), source.m_nRenderPts2);
  m_nRenderColors = source.m_nRenderColors;
  m_nRenderFlags = source.m_nRenderFlags;
  m_dLinesTheta = source.m_dLinesTheta;
  ClearSurfaceLoads();
  ClearContained();
}

CEntity& CSurface::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  // A source of another entity class passes on its base part alone.
  if (const auto* surface = dynamic_cast<const CSurface*>(&source)) CopySurface(*surface);
  DeleteTempPoints();
  return *this;
}

void CSurface::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* surface = dynamic_cast<const CSurface*>(&source)) {
    CopySurface(*surface);
    // This is where Copy() differs from operator=: the handles of loads and contained entities
    // come along. They are assigned after CopySurface(), which clears the loads and the contained
    // entities.
    m_aLoadHandles = surface->m_aLoadHandles;
    m_aContainedHandles = surface->m_aContainedHandles;
  }
  DeleteTempPoints();
}

// Of the surface's own data this takes the three levels and the first render colour; contour,
// plane and lines stay as they are.
int CSurface::CopyAttributesDetached(const CEntity& source) {
  const int result = CEntity::CopyAttributesDetached(source);
  if (const auto* surface = dynamic_cast<const CSurface*>(&source)) {
    m_dLevel1 = surface->m_dLevel1;
    m_dLevel2 = surface->m_dLevel2;
    m_dLevel3 = surface->m_dLevel3;
    m_nRenderColors[0] = surface->m_nRenderColors[0];
  }
  return result;
}

int CSurface::GetLinesMemorySize(const std::vector<CLineSurface*>& list) const {
  int size = 9;
  for (const CLineSurface* line : list) size += line->GetMemorySize();
  return size;
}

// An estimate added up by hand, so a new member that holds memory needs its own term. A contour
// point counts 16 bytes, its two doubles: four points add 64.
int CSurface::GetMemorySize() const {
  int size = CEntity::GetMemorySize() + 8;
  if (m_pPoints) size += 16 * m_nPoints;
  size += 3 * m_vNormal.GetDataSize() + 20;
  for (const auto& shaft : m_aShafts) size += shaft->GetMemorySize();
  size += m_cells.GetMemorySize();
  size += 4 * (int(m_aLoadHandles.size() + m_aLoads.size() + m_aContainedHandles.size() + m_aContained.size()) + 9);
  if (m_pRenderPts1) size += 16 * m_nRenderPts1 + 4;
  if (m_pRenderPts2) size += 16 * m_nRenderPts2 + 4;
  for (const auto& list : m_aLines) size += GetLinesMemorySize(list);
  size += 56;
  size += 4 * m_supports.GetSize() + 4;
  if (m_supports.GetHandleArray()) size += 4 * m_supports.GetSize();
  size += m_supportPoints.GetMemorySize() + m_pillarPoints.GetMemorySize() + m_applicationPoint.GetMemorySize();
  size += GetLinesMemorySize(m_aCellLines) + 45;
  size += m_dropPanelPoints.GetMemorySize();
  return size + 32 * int(m_aTempPoints1.size() + m_aTempPoints2.size()) + 16;
}

// ---- Lines and grids

void CSurface::DeleteLineList(std::vector<CLineSurface*>& list) {
  // The list owns its lines. Clearing it after the deletes leaves no dangling pointers, so a
  // second call does nothing.
  for (CLineSurface* line : list) delete line;
  list.clear();
}

void CSurface::DeleteAllLines() {
  for (auto& list : m_aLines) DeleteLineList(list);
  DeleteLineList(m_aCellLines);
}

void CSurface::DeleteTempPoints() {
  m_aTempPoints1.clear();
  m_aTempPoints2.clear();
}

// DeleteTempPoints() alone leaves the two keys standing; this also puts them back to the -1.0 that
// Reset() sets.
void CSurface::InvalidateTempPoints() {
  m_dTempPoints1Key = m_dTempPoints2Key = -1.0;
  DeleteTempPoints();
}
