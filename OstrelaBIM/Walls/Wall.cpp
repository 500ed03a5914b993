/*
 * Keeps a wall's base polyline, dimensions, opening lists and surface-model settings consistent
 * while they are edited, copied and shown. World points become x, y pairs in the plane of the
 * normal, with one elevation for the whole base. The setters compare the new value with the old
 * and then mark the surface models stale, refresh the bounding cube or do both. Openings are held
 * as handles and, in parallel, as borrowed pointers; after handles are copied or renumbered,
 * KindQuery45 has to look the pointers up again. The information tree takes its outlines from a
 * copy of the wall.
 */
#include "OstrelaBIM/Walls/Wall.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Model/EntityInfo.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/WallInfo.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Core/InvalidArgException.h"

IMPLEMENT_SERIAL(CWall, CEntity, 0)

namespace {

constexpr int kGeometryImage = 45, kNormalImage = 40, kListImage = 5, kPointImage = 39, kModelImage = 15,
              kSurfaceModelImage = 116, kShadowImage = 54;
// The faces' shadow is sampled at this step.
constexpr double kShadowStep = 0.1;

}  // namespace

CWall::CWall() = default;

CWall::CWall(const std::vector<CVector>& points, int closed, const CVector& normal, double height, double thickness,
             double eccentricity)
    : m_normal(normal.CopyAsPoint()), m_height(height), m_thickness(thickness), m_eccentricity(eccentricity) {
  // With fewer than two points the dimensions are kept, but there are no base points and the
  // closed flag is not set.
  if (points.size() < 2) return;
  SetFlags(entity_flags::kClosed, closed == 1);
  AddFlags(entity_flags::kHighlightEdges);
  // The first point sets the elevation for the whole base; the loop drops the height of the
  // others. With normal (0, 0, 1) and first point (2, 3, 1.5) it is 1.5.
  m_elevation = m_normal.Dot(points.front());
  const CMat4x4 toPlane = ToPlaneMatrix();
  for (const CVector& p : points) {
    double xy[2];
    p.Transform2D(toPlane, xy);
    m_points.push_back(xy[0]);
    m_points.push_back(xy[1]);
  }
  UpdateBoundingCube();
}

CWall::~CWall() = default;

DWORD CWall::GetEntityType() const { return entity_kinds::kWall; }

// ---- Dimensions

int CWall::GetPanelCount() const {
  const int n = GetBasePointCount();
  return IsClosed() ? n : std::max(n - 1, 0);
}

// A closed wall of two points has one panel here and two in GetPanelCount, as its way back would
// cover the same stretch.
int CWall::GetDrawnPanelCount() const {
  const int n = GetBasePointCount();
  return IsClosed() && n > 2 ? n : std::max(n - 1, 0);
}

int CWall::SetHeight(double height) {
  // Checked before anything is stored, so a refusal changes nothing. An opening from 1.0 to 2.2
  // refuses a height of 2.2 and accepts 2.3.
  for (const CWallOpening* opening : m_openings)
    if (opening && height - (opening->GetElevation() + opening->GetHeight()) <= kEpsilon) return 0;
  StoreHeight(height);
  RebuildGeometry();
  return 1;
}

void CWall::StoreHeight(double height) {
  MarkStaleWhen(!IsWithin(height, m_height, kEpsilon));
  m_height = height;
}

bool CWall::SetCrossDimension(double& field, double value, bool (CWallOpening::*passOn)(double)) {
  const bool changed = !IsWithin(value, field, kEpsilon);
  field = value;
  // The openings get the value even when the wall already had it, so one that held another value
  // is told too; only the bounding cube waits for a real change.
  for (CWallOpening* opening : m_openings)
    if (opening) (opening->*passOn)(value);
  if (changed) RebuildGeometry();
  return true;
}

bool CWall::SetThickness(double thickness) {
  return SetCrossDimension(m_thickness, thickness, &CWallOpening::SetThickness);
}

bool CWall::SetEccentricity(double eccentricity) {
  return SetCrossDimension(m_eccentricity, eccentricity, &CWallOpening::SetEccentricity);
}

// Counts the openings with a pointer; between RemapHandles and KindQuery45 that list is empty and
// the area is 0.
double CWall::GetHolesArea() const {
  double area = 0;
  for (const CWallOpening* opening : m_openings)
    if (opening) area += opening->ComputeArea();
  return area;
}

void CWall::SetTextureOfType(int type, int texture, double /*factor*/) {
  if (type == 1) m_topFaceTexture = texture;
}

bool CWall::IsDegenerate() const {
  return GetBasePointCount() <= 1 || IsNearZero(m_height) || IsNearZero(GetLength());
}

// ---- Openings

int CWall::AddOpening(CEntity* entity) {
  auto* opening = dynamic_cast<CWallOpening*>(entity);
  if (!opening) return 0;
  if (HasOpeningHandle(opening->GetHandle())) return 1;
  // Handle and pointer are appended together, so that one index serves both lists; RemoveOpening
  // relies on that.
  m_openingHandles.Add(DWORD(opening->GetHandle()));
  m_openings.push_back(opening);
  MarkStale();
  return 1;
}

int CWall::RemoveOpening(int handle) {
  const int index = FindOpeningHandle(handle);
  if (index < 0) return 0;
  m_openingHandles.RemoveAt(index);
  // The pointer list can be shorter than the handles, for RemapHandles empties it, so the index is
  // tested again. The opening itself is not deleted.
  if (std::size_t(index) < m_openings.size()) m_openings.erase(m_openings.begin() + index);
  MarkStale();
  UpdateDisplayList();
  return 1;
}

int CWall::FindOpeningHandle(int handle) const {
  for (int i = 0; i < GetOpeningCount(); ++i)
    if (int(m_openingHandles[i]) == handle) return i;
  return -1;
}

int CWall::FindOpening(const CEntity* opening) const {
  const auto found = std::find(m_openings.begin(), m_openings.end(), opening);
  return found == m_openings.end() ? -1 : int(found - m_openings.begin());
}

int CWall::GetOpeningHandle(int index) const {
  if (index < 0 || index >= GetOpeningCount()) AfxThrowInvalidArgException();
  return int(m_openingHandles[index]);
}

int CWall::GetPanelOpenings(int panel, std::vector<CWallOpening*>& out) const {
  int added = 0;
  for (CWallOpening* opening : m_openings)
    if (opening && opening->GetPanelIndex() == panel) out.push_back(opening), ++added;
  return added;
}

int CWall::KindQuery45(const IEntityFinder& finder) {
  m_openings.clear();
  CDWordArray kept;
  for (const DWORD handle : m_openingHandles) {
    auto* opening = dynamic_cast<CWallOpening*>(finder.FindEntity(int(handle)));
    if (!opening) continue;
    opening->AttachToWall(this, -1);
    m_openings.push_back(opening);
    kept.Add(handle);
  }
  // Replaced only after the loop, which walks m_openingHandles. Dropped handles are missing from
  // both lists, so their indices agree again.
  m_openingHandles.Copy(kept);
  return 1;
}

int CWall::RemapHandles(const std::map<int, int>& handles) {
  // Each handle is looked up once: with 5 to 6 and 6 to 7 in the map, a stored 5 becomes 6, not 7.
  for (DWORD& handle : m_openingHandles)
    if (const auto it = handles.find(int(handle)); it != handles.end()) handle = DWORD(it->second);
  m_openings.clear();
  return 1;
}

int CWall::SurfaceWallQuery25(int handle) { return RemoveOpening(handle); }

void CWall::GetContainedHandles(std::vector<int>& handles) const {
  for (const DWORD handle : m_openingHandles) handles.push_back(int(handle));
}

// ---- Base polyline editing

int CWall::AppendBasePoint(const CVector& point) {
  // The first point fixes the plane: normal along Z and elevation at its z. Later points are
  // flattened onto it, so their height is lost.
  if (m_points.empty()) {
    m_normal = CVector(0, 0, 1);
    m_elevation = point.z;
  }
  m_points.push_back(0);
  m_points.push_back(0);
  SetBasePoint(GetBasePointCount() - 1, point);
  RebuildGeometry();
  return 1;
}

int CWall::RemoveBasePoint(int index) {
  if (index < 0 || index >= GetBasePointCount()) return 0;
  m_points.erase(m_points.begin() + 2 * index, m_points.begin() + 2 * index + 2);
  return 1;
}

int CWall::MoveLastBasePoint(const CVector& point) {
  if (m_points.empty()) return 0;
  SetBasePoint(GetBasePointCount() - 1, point);
  RebuildGeometry();
  return 1;
}

int CWall::DropLastBasePoint() {
  if (GetBasePointCount() < 3) return 0;
  m_points.resize(m_points.size() - 2);
  RebuildGeometry();
  return 1;
}

void CWall::ClearBasePoints() {
  m_points.clear();
  DeleteSurfaceModels();
}

// No range check here: the callers have just added the pair or know that the list is not empty.
void CWall::SetBasePoint(int index, const CVector& model) {
  double xy[2];
  model.Transform2D(ToPlaneMatrix(), xy);
  m_points[2 * std::size_t(index)] = xy[0];
  m_points[2 * std::size_t(index) + 1] = xy[1];
}

int CWall::MoveBasePoints(const std::map<int, int>& indices, const std::vector<CVector>& points) {
  if (indices.empty()) return 0;
  const CMat4x4 toPlane = ToPlaneMatrix();
  bool moved = false;
  for (const auto& [k, j] : indices) {
    if (k < 0 || k >= GetBasePointCount() || j < 0 || std::size_t(j) >= points.size()) continue;
    // The openings are told while the base point still holds its old position, and before the
    // tolerance test, so also for a point that hardly moves.
    UpdateOpeningsAtPoint(k, points[std::size_t(j)]);
    const CVector plane = points[std::size_t(j)].CopyAsPoint() * toPlane;
    double& x = m_points[2 * std::size_t(k)];
    double& y = m_points[2 * std::size_t(k) + 1];
    if (IsWithin(plane.x, x, kEpsilon) && IsWithin(plane.y, y, kEpsilon)) continue;
    x = plane.x;
    y = plane.y;
    moved = true;
  }
  if (!moved) return 0;
  MarkStale();
  RebuildGeometry();
  UpdateDisplayList();
  return 1;
}

std::vector<int> CWall::GetPanelsAtPoint(int k) const {
  const int n = GetBasePointCount();
  if (n < 2) return {};
  if (n == 2) return {0};
  // Closed with n = 4, point 0 joins panels 3 and 0; open, point 0 has panel 0, point 3 panel 2
  // and point 1 panels 0 and 1.
  if (IsClosed()) return {k == 0 ? n - 1 : k - 1, k};
  if (k == 0) return {0};
  if (k >= n - 1) return {n - 2};
  return {k - 1, k};
}

int CWall::UpdateOpeningsAtPoint(int index, const CVector& point) {
  for (const int panel : GetPanelsAtPoint(index)) {
    std::vector<CWallOpening*> openings;
    GetPanelOpenings(panel, openings);
    for (CWallOpening* opening : openings) opening->FollowWallPoint(index, point);
  }
  return 1;
}

// ---- Surface-model settings

void CWall::SetSurfaceModelFlags(const DWORD* value) {
  const DWORD flags = *value >> 16, current = m_surfaceModelFlags >> 16;
  MarkStaleWhen(flags != current);
  // The old flags move to the lower half: 0x00010000 given 0x00030000 becomes 0x00030001. The
  // lower half of the argument is ignored.
  m_surfaceModelFlags = (flags << 16) | current;
}

void CWall::SetSurfaceModelModule(double rowHeight, double maximumWidth) {
  // MarkStaleWhen sets the mark but never clears it, so an earlier change is not forgotten when
  // this one is within tolerance.
  MarkStaleWhen(!IsWithin(rowHeight, m_rowHeight, kEpsilon) || !IsWithin(maximumWidth, m_maximumWidth, kEpsilon));
  m_rowHeight = rowHeight;
  m_maximumWidth = maximumWidth;
}

void CWall::GetSurfaceModelModule(double& rowHeight, double& maximumWidth) const {
  rowHeight = m_rowHeight;
  maximumWidth = m_maximumWidth;
}

void CWall::SetSurfaceModelEdgeWidth(double width) {
  MarkStaleWhen(!IsWithin(width, m_edgeWidth, kEpsilon));
  m_edgeWidth = width;
}

// ---- Copies

void CWall::CopyGeometry(const CWall& source) {
  m_surfaceModelFlags = source.m_surfaceModelFlags;
  m_normal = source.m_normal;
  m_elevation = source.m_elevation;
  m_height = source.m_height;
  m_thickness = source.m_thickness;
  m_eccentricity = source.m_eccentricity;
  m_topFaceTexture = source.m_topFaceTexture;
}

void CWall::CopySurfaceModels(const CWall& source) {
  m_surfaceModelsStale = source.m_surfaceModelsStale;
  m_edgeWidth = source.m_edgeWidth;
  m_rowHeight = source.m_rowHeight;
  m_maximumWidth = source.m_maximumWidth;
  m_currentSurfaceModel = source.m_currentSurfaceModel;
  DeleteSurfaceModels();
  for (const auto& model : source.m_surfaceModels) {
    // The guard frees a clone that is not a CSurface; otherwise ownership passes to the list
    // together with the layout.
    std::unique_ptr<CEntity> clone(model.surface->Clone());
    if (auto* surface = dynamic_cast<CSurface*>(clone.get()))
      clone.release(), m_surfaceModels.push_back({std::unique_ptr<CSurface>(surface), model.layout});
  }
}

// Lighter than Copy: the surface models are dropped and the opening handles left alone. The self
// test keeps an assignment to itself from deleting its own models.
CEntity& CWall::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  if (const auto* wall = dynamic_cast<const CWall*>(&source)) {
    DeleteSurfaceModels();
    AssignBasePoints(*wall);
    CopyGeometry(*wall);
  }
  return *this;
}

void CWall::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* wall = dynamic_cast<const CWall*>(&source)) {
    AssignBasePoints(*wall);
    CopyGeometry(*wall);
    CopySurfaceModels(*wall);
    // Only the handles are taken, not the pointers: KindQuery45 attaches the openings it finds to
    // this wall.
    m_openingHandles.Copy(wall->m_openingHandles);
  }
}

int CWall::GetMemorySize() const {
  int size = CEntity::GetMemorySize() + 12 + int(m_points.size() * sizeof(double)) + m_normal.GetDataSize() +
             4 * GetOpeningCount() + 4 * int(m_openings.size()) + 64 + 4;
  for (const auto& model : m_surfaceModels) size += model.surface->GetMemorySize();
  return size;
}

// ---- Information

InfoTreeItem CWall::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  const InfoTreeItem geometry = tree.InsertItem("Geometría", kGeometryImage, item);
  m_normal.FormatLabeled("Vector de crecimiento", kNormalImage, tree, geometry);
  AddWallDimensionLines(tree, geometry, m_elevation, m_height, m_thickness, m_eccentricity, 15);
  AddPolygonVerticesInfo(GetBasePointCount(), m_points.data(), IsClosed(), tree, geometry);
  // BuildAxis is not const and this method is, so the axis layout is built on a copy; it gives the
  // two outlines listed below.
  CWall axis;
  axis.Copy(*this);
  axis.BuildAxis(nullptr);
  const CVector* rings[] = {axis.GetBaseOutline(), axis.GetTopOutline()};
  const char* captions[] = {"Base inferior", "Base superior"};
  for (int r = 0; r < 2 && rings[r]; ++r) {
    const InfoTreeItem ring = tree.InsertItem(captions[r], kListImage, geometry);
    for (int i = 0; i < GetBasePointCount(); ++i) {
      CString text;
      text.Format("%2d: ( %s )", i, static_cast<const char*>(rings[r][i].Format()));
      tree.InsertItem(text, kPointImage, ring);
    }
  }
  if (!m_openings.empty()) {
    CString text;
    text.Format("Huecos (%d)", GetOpeningCount());
    const InfoTreeItem list = tree.InsertItem(text, kListImage, item);
    for (const CWallOpening* opening : m_openings)
      if (opening) opening->GetInfoText(tree, list);
  }
  if (!m_surfaceModels.empty()) {
    const InfoTreeItem models = tree.InsertItem("Modelo", kModelImage, item);
    for (std::size_t k = 0; k < m_surfaceModels.size(); ++k) {
      CString text;
      text.Format("SB%02d", int(k + 1));
      m_surfaceModels[k].surface->GetInfoText(tree, tree.InsertItem(text, kSurfaceModelImage, models));
    }
  }
  // AddPanelShadowInfo uses m_document without a test, so it depends on this one.
  if (m_document && m_document->ShowsShadowAnalysis()) AddPanelShadowInfo(tree, item);
  return item;
}

// A line per panel whose share in shadow is known; the summary averages over every panel.
void CWall::AddPanelShadowInfo(IInfoTreeSink& tree, InfoTreeItem item) const {
  // Inserted without text so that the panel lines can go under it; the average is known only after
  // the loop.
  const InfoTreeItem summary = tree.InsertItem("", kShadowImage, item);
  const int panels = GetDrawnPanelCount();
  double sum = 0;
  for (int i = 0; i < panels; ++i) {
    double percent = 0;
    // A panel without a value gets no line but still counts as 0 in the average: of four panels,
    // two known with 50 and 30 give 80 / 4 = 20.
    if (!m_document->GetFaceShadowPercentage(m_handle, i, kShadowStep, percent)) continue;
    CString text;
    text.Format("Paño %d: %s %%", i, geo::FormatNumber(percent, 2, 2).GetString());
    tree.InsertItem(text, kShadowImage, summary);
    sum += percent;
  }
  CString text;
  text.Format(ModelString(model_ids::kShadowPercent), geo::FormatNumber(panels > 0 ? sum / panels : 0, 2, 2).GetString());
  tree.SetItemText(summary, text);
  tree.ToggleExpanded(summary);
}
