// The wall's surface models: surfaces laid over its panels between the walls that meet them and
// around (or through) their openings, rebuilt from the layout values when stale; the current
// model, whose answers some of the wall's questions take, and the meeting line of two walls.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Linear/LineSurface.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/SurfaceModelLayout.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

// Serves as a distance when points are sought on a panel's base line, and as the smallest cross
// product at which two directions still count as crossing. The cross product grows with both
// lengths; for two unit directions it is the sine of their angle, so 0.001 is about 0.06 degrees.
constexpr double kOnPath = 0.001;
constexpr DWORD kModelFlags = CSurface::kCarriedByElements | CSurface::kTwoWayLines;
// Codes of a point on a model: the surface's own for its contour, the wall's refinements.
constexpr int kOnContour = 3, kOnPanelEdge = 5, kOnOpeningEdge = 6, kAtPanelCorner = 7, kAtOpeningCorner = 8;

CVector InFrame(const CVector& point, const CMat4x4& frame) {
  CVector p = point.CopyAsPoint() * frame;
  p.w = 1;
  return p;
}

// Where the infinite lines a-b and c-d meet in the plane of the frame (z ignored).
bool CrossLines(const CVector& a, const CVector& b, const CVector& c, const CVector& d, CVector& out) {
  const double dx1 = b.x - a.x, dy1 = b.y - a.y, dx2 = d.x - c.x, dy2 = d.y - c.y;
  const double cross = dx1 * dy2 - dy1 * dx2;
  if (std::fabs(cross) <= kOnPath) return false;
  // The fraction of a-b at which the lines meet; it may lie outside 0 to 1, as the lines are
  // infinite. For a (0,0), b (4,0), c (1,0), d (1,2), cross is 8 and t is 1 * 2 / 8 = 0.25, which
  // gives (1,0).
  const double t = ((c.x - a.x) * dy2 - (c.y - a.y) * dx2) / cross;
  out = CVector(a.x + t * dx1, a.y + t * dy1, 0);
  return true;
}

void AddTagged(CLineSurface& line, const CVector& at, const CVector& direction, int handle, DWORD flags) {
  line.AddOrUpdatePoint(at.x, at.y, direction, handle, flags);
}

}  // namespace

// An index out of range gives null, and so does -1, the value that stands for no current model.
// The wall keeps ownership: the pointer is good only until the models are deleted, as a rebuild
// does.
CSurface* CWall::GetSurfaceModel(int index) const {
  return index >= 0 && index < GetSurfaceModelCount() ? m_surfaceModels[std::size_t(index)].surface.get() : nullptr;
}

// Falls back to the wall itself, so the caller gets an entity for any index.
CEntity* CWall::GetModelEntity(int index) {
  if (CSurface* surface = GetSurfaceModel(index)) return surface;
  return this;
}

const SurfaceModelLayout* CWall::GetSurfaceModelLayout(int index) const {
  return index >= 0 && index < GetSurfaceModelCount() ? &m_surfaceModels[std::size_t(index)].layout : nullptr;
}

CSurface* CWall::GetCurrentModel() const { return GetSurfaceModel(m_currentSurfaceModel); }

// Measures the sides between vertices 0-1 and 1-2, which fits the corner order handed to
// AddSurfaceModel: along the base first, then up. For a missing model or one without four vertices
// it returns 0 and leaves both outputs alone.
int CWall::GetSurfaceModelDimensions(int index, double& width, double& height) const {
  const CSurface* model = GetSurfaceModel(index);
  if (!model || model->GetVertexCount() != 4) return 0;
  CVector p0, p1, p2;
  if (model->GetVertex(0, p0) && model->GetVertex(1, p1)) width = p0.Distance(p1);
  if (model->GetVertex(1, p1) && model->GetVertex(2, p2)) height = p1.Distance(p2);
  return 1;
}

// ---- Rebuild

int CWall::RebuildSurfaceModels(int redraw) {
  if (!m_surfaceModelsStale) return 1;
  DeleteSurfaceModels();
  if (!IsNearZero(m_rowHeight) && !IsNearZero(m_maximumWidth) && BuildAxis(nullptr) > 0) {
    for (CWallOpening* opening : m_openings)
      if (opening) opening->BuildAxis(nullptr);
    for (int panel = 0; panel < GetDrawnPanelCount(); ++panel) BuildPanelSurfaceModels(panel);
    for (CWallOpening* opening : m_openings)
      if (opening) opening->FreeRenderArrays();
  }
  if (redraw) UpdateDisplayList();
  m_surfaceModelsStale = 0;
  return 1;
}

// Makes one surface, takes ownership of it and stores it with its layout; degenerate corners add
// nothing and return 0. With cut set, an opening becomes a shaft if the surface contains its four
// corners, so one that reaches past this strip is not cut from it.
int CWall::AddSurfaceModel(const std::vector<CVector>& corners, const SurfaceModelLayout& layout, int panel,
                           bool cut) {
  auto model = std::make_unique<CSurface>(corners);
  if (model->IsDegenerate()) return 0;
  if (cut) {
    std::vector<CWallOpening*> openings;
    GetPanelOpenings(panel, openings);
    for (const CWallOpening* opening : openings) {
      if (!opening->GetBaseOutline()) continue;
      const std::vector<CVector> hole(opening->GetBaseOutline(), opening->GetBaseOutline() + 4);
      if (model->ContainsPoints(hole)) model->AddShaft(hole);
    }
  }
  model->SetDocument(m_document);
  model->AddFlags(kModelFlags);
  model->SetOwnerWall(this);
  // ClassifyPoint and ClassifySegment read this index back to find the panel's openings and
  // corners, so it must be the panel's number in the wall.
  model->SetWallFace(panel);
  model->UpdateBoundingCube();
  m_surfaceModels.push_back({std::move(model), layout});
  return 1;
}

// Tests just the centre of the cell. That is enough because the cells are bounded by the jamb,
// sill and head lines of the same openings, so an opening's edge does not run through the middle
// of one. The cell must already be in the frame; the openings' corners are brought into it here.
int CWall::IsCellInOpening(const CVector* cell, const CMat4x4& frame, const std::vector<CWallOpening*>& openings) const {
  const double cx = (cell[0].x + cell[1].x + cell[2].x + cell[3].x) / 4;
  const double cy = (cell[0].y + cell[1].y + cell[2].y + cell[3].y) / 4;
  for (const CWallOpening* opening : openings) {
    const CVector* rect = opening->GetBaseOutline();
    if (!rect) continue;
    double outline[8];
    for (int k = 0; k < 4; ++k) {
      const CVector p = InFrame(rect[k], frame);
      outline[2 * k] = p.x;
      outline[2 * k + 1] = p.y;
    }
    if (IsPointInPolygon2D(cx, cy, outline, 4)) return 1;
  }
  return 0;
}

// Divides the panel's base line where other walls meet it, then takes one of two ways. Without
// openings, or when they are cut from the models, each wide enough interval becomes a full-height
// strip. Otherwise the jambs divide the base too, and columns through the sill and head lines
// split the strips so that models are laid below and above the openings.
void CWall::BuildPanelSurfaceModels(int a) {
  const int n = GetBasePointCount(), b = a == n - 1 ? 0 : a + 1;
  CVector normal;
  GetPanelNormal(normal, a);
  CMat4x4 frame;
  // In this frame the panel lies in the plane z = 0 with its first base corner as origin, so the
  // divisions are worked out in two dimensions even for a leaning wall.
  frame.SetWorldToOCS(m_baseOutline[a], normal);
  const CMat4x4 back = frame.GetInverse();
  const CVector start = InFrame(m_baseOutline[a], frame), end = InFrame(m_baseOutline[b], frame);
  CVector along = end - start;
  if (along.Length() > kEpsilon) along.Normalize();
  CLineSurface base;
  // A base point carries two positions: dX and dY in the frame, and vPoint in model space.
  // Full-height strips are built from vPoint, the columns from dX and dY, so a point added for a
  // meeting wall needs both.
  base.AppendPointCopy(CLineSurfacePt(start.x, start.y, m_handle, 0))->vPoint = m_baseOutline[a];
  base.AppendPointCopy(CLineSurfacePt(end.x, end.y, m_handle, 1))->vPoint = m_baseOutline[b];

  // Walls that meet the panel divide it; each of them must lay its own models out again.
  if (const auto* connections = dynamic_cast<const IWallConnections*>(m_document)) {
    CEntsGroup others;
    connections->CollectWallsAndSurfaces(others);
    for (CEntity* entity : others.Entities()) {
      CVector bottom, top;
      if (entity == this || !IntersectPanel(a, *entity, bottom, top)) continue;
      const CVector q = InFrame(bottom, frame);
      // A meeting at a point already on the base, such as a panel end, or off the base line
      // neither divides the panel nor marks the other wall stale.
      if (base.FindPointNear(q.x, q.y, kOnPath) || !base.IsPointOnPath(kOnPath, q.x, q.y)) continue;
      base.AddPoint(q.x, q.y, along, 0, 0)->vPoint = bottom;
      const int stale = 1;
      // The cast holds because IntersectPanel returns 0 for an entity that is not a wall.
      static_cast<CWall*>(entity)->SetSurfaceModelsStale(&stale);
    }
  }

  std::vector<CWallOpening*> openings;
  GetPanelOpenings(a, openings);
  const CVector rise = m_topOutline[a] - m_baseOutline[a];
  const double rowModule = GetSurfaceModelRowModule(*this);
  // The span decides the column and edge widths. Square cells take the column width as their row
  // module too, in place of the wall's own.
  auto layoutOf = [&](double span, double offset, bool squareCells) {
    SurfaceModelLayout layout;
    SplitPanelWidth(*this, span, layout.columnWidth, layout.edgeWidth);
    layout.rowModule = squareCells ? layout.columnWidth : rowModule;
    layout.verticalOffset = offset;
    return layout;
  };
  if (openings.empty() || CutsOpeningsFromModels()) {
    const bool cut = !openings.empty() && CutsOpeningsFromModels();
    for (int i = 0; i + 1 < base.GetCount(); ++i) {
      const CVector d0 = base.GetPoint(i)->vPoint, d1 = base.GetPoint(i + 1)->vPoint;
      const double span = d0.Distance(d1);
      // A strip no wider than the edge width gets no model.
      if (span <= m_edgeWidth + kEpsilon) continue;
      AddSurfaceModel({d0, d1, d1 + rise, d0 + rise}, layoutOf(span, 0, UsesSquareModelCells()), a, cut);
    }
    return;
  }

  // The jambs of every opening divide the base line too.
  for (const CWallOpening* opening : openings) {
    const CVector* rect = opening->GetBaseOutline();
    // Corners 3-0 and 2-1 are the two jambs, and 0-1 and 3-2 the sill and head lines used further
    // down. The flag stored with the point, 0 or 1, tells which jamb it came from.
    const std::pair<int, int> jambs[] = {{3, 0}, {2, 1}};
    for (int k = 0; k < 2; ++k) {
      CVector at;
      if (!CrossLines(start, end, InFrame(rect[jambs[k].first], frame), InFrame(rect[jambs[k].second], frame), at))
        continue;
      AddTagged(base, at, along, opening->GetHandle(), k == 1 ? 1 : 0);
    }
  }
  const CVector topStart = InFrame(m_topOutline[a], frame), topEnd = InFrame(m_topOutline[b], frame);
  CVector up = InFrame(m_topOutline[a], frame) - start;
  if (up.Length() > kEpsilon) up.Normalize();
  // One column up from every division point, through the sill and head lines of every opening.
  std::vector<CLineSurface> columns(std::size_t(base.GetCount()));
  for (int i = 0; i < base.GetCount(); ++i) {
    const CLineSurfacePt& foot = *base.GetPoint(i);
    const CVector from(foot.dX, foot.dY, 0), to = from + up;
    CLineSurface& column = columns[std::size_t(i)];
    column.AppendPointCopy(CLineSurfacePt(foot.dX, foot.dY, m_handle, 0));
    CVector at;
    if (CrossLines(from, to, topStart, topEnd, at)) AddTagged(column, at, up, m_handle, 0);
    // The sill and head lines are taken as infinite, so an opening marks the columns beside it as
    // well. This gives neighbouring columns matching points: with one window clear of base and
    // top, both have foot, sill, head and top, and the cells between them can be paired by index.
    for (const CWallOpening* opening : openings) {
      const CVector* rect = opening->GetBaseOutline();
      if (CrossLines(from, to, InFrame(rect[0], frame), InFrame(rect[1], frame), at))
        AddTagged(column, at, up, opening->GetHandle(), 0);
      if (CrossLines(from, to, InFrame(rect[3], frame), InFrame(rect[2], frame), at))
        AddTagged(column, at, up, opening->GetHandle(), 0);
    }
  }
  auto pointOf = [](const CLineSurface& column, int j) {
    const CLineSurfacePt& p = *column.GetPoint(j);
    return CVector(p.dX, p.dY, 0);
  };
  for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
    const CLineSurface &left = columns[i], &right = columns[i + 1];
    const int k = left.GetCount();
    // Cells are paired by index, so columns with different numbers of points cannot form a strip.
    if (k != right.GetCount()) continue;
    bool broken = false;
    int startAt = 0;
    bool open = true;
    auto cellIn = [&](int j) {
      const CVector cell[] = {pointOf(left, j), pointOf(right, j), pointOf(right, j + 1), pointOf(left, j + 1)};
      return IsCellInOpening(cell, frame, openings) != 0;
    };
    // Closes the run of cells from startAt up to point j and lays one model over it, brought back
    // from the frame to model space. Nothing is cut here, since the run already stops at the
    // openings.
    auto endStrip = [&](int j) {
      const CVector leftStart = pointOf(left, startAt), rightStart = pointOf(right, startAt);
      const CVector rightEnd = pointOf(right, j), leftEnd = pointOf(left, j);
      const double span = std::hypot(rightStart.x - leftStart.x, rightStart.y - leftStart.y);
      if (span <= m_edgeWidth + kEpsilon) return;
      double offset = 0;
      if (broken && k > 0) {
        const CVector first = pointOf(left, 0);
        const double s = std::hypot(leftStart.x - first.x, leftStart.y - first.y);
        // Lifts the first row to the next row line counted from the column's foot, so rows above
        // an opening stay level with those beside it. With a module of 0.6 and a start at 2.1,
        // ceil(3.5) = 4 gives 2.4 - 2.1 = 0.3. Taking off kEpsilon keeps a start on a row line
        // from jumping a row; a start at the foot gets one whole module.
        offset = rowModule * std::max(1.0, std::ceil(s / rowModule - kEpsilon)) - s;
      }
      AddSurfaceModel({leftStart * back, rightStart * back, rightEnd * back, leftEnd * back},
                      layoutOf(span, offset, false), a, false);
    };
    // Walks the inner points, comparing the cell below with the one above. For a window between
    // points 1 and 2 of four, j = 1 ends the lower strip, j = 2 starts a new one, and j = 3, the
    // top, ends that: two models.
    for (int j = 1; j < k; ++j) {
      if (j == k - 1) {
        if (open) endStrip(j);
        break;
      }
      const bool below = cellIn(j - 1), above = cellIn(j);
      broken = broken || below || above;
      if (below && !above) startAt = j, open = true;
      else if (!below && above && open) endStrip(j), open = false;
    }
  }
}

// ---- The current model's answers

int CWall::ClassifyPoint(const CVector& point) const {
  CSurface* model = GetCurrentModel();
  if (!model) return 0;
  model->SetOwner(m_owner);
  const int answer = model->ClassifyPoint(point);
  if ((answer & 0xFFFF) != kOnContour) return answer;
  std::vector<CWallOpening*> openings;
  GetPanelOpenings(model->GetWallFace(), openings);
  int code = kOnContour;
  for (CWallOpening* opening : openings) {
    if (opening->BuildAxis(nullptr) != 4) continue;
    const CVector* rect = opening->GetBaseOutline();
    for (int k = 0; k < 4 && code == kOnContour; ++k)
      if (point.IsEqual(rect[k], kEpsilon)) code = kAtOpeningCorner;
    for (int k = 0; k < 4 && code == kOnContour; ++k)
      if (IsPointOnSegment(point, rect[k], rect[(k + 1) % 4], false)) code = kOnOpeningEdge;
    opening->FreeRenderArrays();
    if (code != kOnContour) break;
  }
  int a = 0, b = 0, c = 0, d = 0;
  // The outlines are render arrays a question may rebuild.
  if (code == kOnContour && const_cast<CWall&>(*this).BuildAxis(nullptr) &&
      GetFaceCorners(model->GetWallFace(), false, a, b, c, d)) {
    const CVector face[] = {m_baseOutline[a], m_baseOutline[b], m_topOutline[b], m_topOutline[a]};
    for (int k = 0; k < 4 && code == kOnContour; ++k)
      if (point.IsEqual(face[k], kEpsilon)) code = kAtPanelCorner;
    for (int k = 0; k < 4 && code == kOnContour; ++k)
      if (IsPointOnSegment(point, face[k], face[(k + 1) % 4], false)) code = kOnPanelEdge;
  }
  return (answer & ~0xFFFF) | code;
}

// Refines a contour answer as ClassifyPoint does, but knows no corner codes.
int CWall::ClassifySegment(const CVector& p1, const CVector& p2) const {
  CSurface* model = GetCurrentModel();
  if (!model) return 0;
  const int answer = model->ClassifySegment(p1, p2);
  if ((answer & 0xFFFF) != kOnContour) return answer;
  // Both ends must lie on the same edge: a segment from the bottom edge to a side touches two
  // edges but runs along neither.
  auto onOneEdge = [&](const CVector* corners) {
    for (int k = 0; k < 4; ++k)
      if (IsPointOnSegment(p1, corners[k], corners[(k + 1) % 4], true) &&
          IsPointOnSegment(p2, corners[k], corners[(k + 1) % 4], true))
        return true;
    return false;
  };
  std::vector<CWallOpening*> openings;
  GetPanelOpenings(model->GetWallFace(), openings);
  int code = kOnContour;
  for (CWallOpening* opening : openings) {
    if (opening->BuildAxis(nullptr) == 4 && onOneEdge(opening->GetBaseOutline())) code = kOnOpeningEdge;
    opening->FreeRenderArrays();
    if (code != kOnContour) break;
  }
  int a = 0, b = 0, c = 0, d = 0;
  // The outlines are render arrays a question may rebuild.
  if (code == kOnContour && const_cast<CWall&>(*this).BuildAxis(nullptr) &&
      GetFaceCorners(model->GetWallFace(), false, a, b, c, d)) {
    const CVector face[] = {m_baseOutline[a], m_baseOutline[b], m_topOutline[b], m_topOutline[a]};
    if (onOneEdge(face)) code = kOnPanelEdge;
  }
  return (answer & ~0xFFFF) | code;
}

// ---- Two walls meeting

int CWall::IntersectPanel(int panel, const CEntity& other, CVector& bottom, CVector& top) {
  auto* wall = dynamic_cast<CWall*>(const_cast<CEntity*>(&other));
  if (!wall || !IntersectsEntity(other) || BuildAxis(nullptr) == 0) return 0;
  const int n = GetBasePointCount();
  if (panel < 0 || panel >= n) return 0;
  const int next = (panel + 1) % n;
  const CVector b0 = m_baseOutline[panel], b1 = m_baseOutline[next];
  const CVector t0 = m_topOutline[panel], t1 = m_topOutline[next];
  const CPlane own(b0, b1, t1);
  const int m = wall->BuildAxis(nullptr);
  // An open wall has one panel fewer than points. If the other wall has no axis, m is 0, the loop
  // does not run and its outlines are not read.
  const int panels = wall->IsClosed() ? m : m - 1;
  const CVector* otherBottom = wall->GetBaseOutline();
  const CVector* otherTop = wall->GetTopOutline();
  for (int j = 0; j < panels; ++j) {
    const CVector &r0 = otherBottom[j], &r1 = otherBottom[(j + 1) % m];
    const double dx1 = b1.x - b0.x, dy1 = b1.y - b0.y, dx2 = r1.x - r0.x, dy2 = r1.y - r0.y;
    const double det = dx1 * dy2 - dy1 * dx2;
    if (std::fabs(det) <= kOnPath) continue;
    // Here t runs along this panel and u along the other. For a panel (0,0)-(10,0) and a wall
    // (4,-1)-(4,3), det is 40, t is 16 / 40 = 0.4 and u is 10 / 40 = 0.25, which both give (4,0).
    const double t = ((r0.x - b0.x) * dy2 - (r0.y - b0.y) * dx2) / det;
    const double u = ((r0.x - b0.x) * dy1 - (r0.y - b0.y) * dx1) / det;
    // The ends count, so a wall that just reaches the panel meets it too.
    if (t < -kEpsilon || t > 1 + kEpsilon || u < -kEpsilon || u > 1 + kEpsilon) continue;
    const CPlane theirs(r0, r1, otherTop[(j + 1) % m]);
    CVector point, direction;
    if (!own.GetPlaneIntersection(theirs, point, direction)) continue;
    const CVector far = point + direction;
    CVector pa, pb;
    int found = 0;
    if (GetLinesClosestPoints(b0, b1, point, far, pa, pb) && IsPointOnSegment(pa, b0, b1, true)) bottom = pa, found = 1;
    if (GetLinesClosestPoints(t0, t1, point, far, pa, pb) && IsPointOnSegment(pa, t0, t1, true)) top = pa, found = 1;
    // The first panel of the other wall that gives a point decides; later ones are not tried.
    if (found) return 1;
  }
  return 0;
}
