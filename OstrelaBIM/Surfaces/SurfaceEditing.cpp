// Editing a surface: transforms, inversion, clean-up, explosion into faces and lines, fitting to a
// floor level, trimming along a path and the vertex grips. Contour, plane, axis and shafts change
// together; the lines are only marked dirty.
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/PolygonClipper.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Geometry/PolygonUnion.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Model/PointProjection.h"
#include "OstrelaBIM/Model/TrimCut.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceStrings.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr double kBand = 0.001;
// Rings of grid nodes searched for a piece's new grid origin, and the steps of each ring.
constexpr int kOriginRings = 7;
// The first row is the base node itself, then come the four side neighbours and the four
// diagonals. Each step is multiplied by the ring number, so ring 2 tries (2, 0) and (2, 2) but not
// (2, 1), and at most 9 * 7 = 63 candidates are tested.
constexpr int kRingSteps[9][2] = {{0, 0}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
constexpr DWORD kAlwaysSolid = 0x800;

bool IsSamePoint(const CVector& a, const CVector& b, double tolerance) {
  return IsWithin(a.x, b.x, tolerance) && IsWithin(a.y, b.y, tolerance) && IsWithin(a.z, b.z, tolerance);
}

CVector AsPoint(double x, double y, double z) {
  CVector p(x, y, z);
  p.w = 1;
  return p;
}

// Each triangle of the tessellation as a face whose inner edges are hidden.
class CFaceCollector : public ITriangleSink {
 public:
  explicit CFaceCollector(std::vector<CFace3D*>& faces) : m_faces(faces) {}
  void AddTriangle(int, bool, const CVector& a, const CVector& b, const CVector& c, const bool edges[3],
                   const void*) override {
    const WORD hidden = WORD((edges[0] ? 0 : CFace3D::kEdge12Hidden) | (edges[1] ? 0 : CFace3D::kEdge23Hidden) |
                             (edges[2] ? 0 : CFace3D::kEdge34Hidden));
    m_faces.push_back(new CFace3D(a, b, c, c, hidden));
  }

 private:
  std::vector<CFace3D*>& m_faces;
};

// The outline with close points and, for flag 0x2, straight-on vertices removed; false when the
// count did not change or fewer than three points would remain.
bool CleanOutline(std::vector<double>& points, int flags, double precision) {
  const int count = int(points.size() / 2);
  int kept = count;
  if (flags & 0x1) kept = RemoveRepeatedPoints2D(points.data(), kept, precision);
  if (flags & 0x2) kept = SimplifyPolygon2D(points.data(), kept);
  // Five points with one repeat leave 4, so 8 doubles remain; four points that shrink to 2 are
  // refused. On false the buffer may already have been rewritten, so callers work on a copy and
  // drop it.
  if (kept == count || kept < 3) return false;
  points.resize(std::size_t(2 * kept));
  return true;
}

}  // namespace

void CSurface::RefreshAfterEdit() {
  RegenerateRadiantLayout();
  SetLinesDirty(true);
  InvalidateTempPoints();
  UpdateBoundingCube();
}

// ---- Transforms

int CSurface::Transform(const CMat4x4& m) {
  if (m_nPoints < 3) return 0;
  const CMat4x4 c = PlaneToWorld() * m;
  std::vector<CVector> world;
  for (int i = 0; i < m_nPoints; ++i) world.push_back((AsPoint(m_pPoints[2 * i], m_pPoints[2 * i + 1], m_dPlaneD) * c));
  // The plane is found again from the moved points. A contour with no usable normal falls back to
  // straight up, and a downward one is reversed, so normal.z does not end below -kEpsilon.
  CVector normal = GetVectorArrayNormal(world.data(), m_nPoints);
  if (IsNearZero(normal.x) && IsNearZero(normal.y) && IsNearZero(normal.z)) normal = CVector(0, 0, 1);
  else if (normal.z < -kEpsilon) normal = normal.Negated();
  // m_dPlaneD is overwritten below, but the old 2D points can only be lifted with the level they
  // were stored for. For a floor at level 3 raised by 2, the points go in at z = 3, the new plane
  // gets 5, and x and y stay as they were.
  const double oldD = m_dPlaneD;
  m_vNormal = normal;
  m_dPlaneD = normal.Dot(world[0]);
  CMat4x4 w;
  w.SetRotationToOCS(normal);
  // t leads from old plane coordinates to new ones in one step. Contour, shafts, grid axis and
  // spiral all go through it and so stay together.
  const CMat4x4 t = c * w;
  m_ptAxisOrigin.w = 1;
  m_ptAxisOrigin.Transform(t);
  m_vAxisDir.Rotate(t);
  if (!IsNearZero(m_vAxisDir.Length())) m_vAxisDir.Normalize();
  const auto toNewPlan = [&](double* xy, int count, double level) {
    for (int i = 0; i < count; ++i) {
      const CVector p = AsPoint(xy[2 * i], xy[2 * i + 1], level) * t;
      xy[2 * i] = p.x;
      xy[2 * i + 1] = p.y;
    }
  };
  toNewPlan(m_pPoints.get(), m_nPoints, oldD);
  for (auto& shaft : m_aShafts) {
    std::vector<double> points(shaft->GetPoints(), shaft->GetPoints() + 2 * shaft->GetCount());
    toNewPlan(points.data(), shaft->GetCount(), oldD);
    shaft->SetPoints(points.data(), shaft->GetCount());
    shaft->FreePrismPoints();
  }
  if (m_pSpiral) {
    // Taken at the plane's level like the contour, so that it stays on it.
    CVector start = AsPoint(m_pSpiral->GetStartPoint().x, m_pSpiral->GetStartPoint().y, oldD);
    start.Transform(t);
    m_pSpiral->SetStartPoint(CVector(start.x, start.y, 0));
  }
  // The first row of m is the image of the world x axis, so its length carries the scale along x;
  // a pure rotation or move leaves it at 1.
  ScaleTextureFactor(CVector(m.m[0][0], m.m[0][1], m.m[0][2]));
  RefreshAfterEdit();
  return 1;
}

bool CSurface::Invert() {
  if (m_nPoints < 3) return false;
  // The shafts are flipped first because they need the normal and level they were drawn for, and
  // both change further down.
  for (auto& shaft : m_aShafts) shaft->Flip(m_vNormal, m_dPlaneD);
  const CMat4x4 l = PlaneToWorld();
  UpdateVertices(nullptr);
  std::vector<CVector> reordered;
  // Vertex 0 keeps its place and the rest run backwards, 0, 3, 2, 1 for four points, so that the
  // winding fits the reversed normal.
  for (int i = 0; i < m_nPoints; ++i) reordered.push_back(m_contour[std::size_t(i == 0 ? 0 : m_nPoints - i)]);
  // Level 0 will do here although the plane lies elsewhere: the difference is a shift along the
  // normal, which changes only z in the new frame, and z is cleared below.
  const CVector o = AsPoint(m_ptAxisOrigin.x, m_ptAxisOrigin.y, 0) * l;
  const CVector e = AsPoint(m_ptAxisOrigin.x + m_vAxisDir.x, m_ptAxisOrigin.y + m_vAxisDir.y, 0) * l;
  m_vNormal = m_vNormal.Negated();
  CMat4x4 w;
  w.SetRotationToOCS(m_vNormal);
  for (int i = 0; i < m_nPoints; ++i) {
    const CVector p = AsPoint(reordered[std::size_t(i)].x, reordered[std::size_t(i)].y, reordered[std::size_t(i)].z) * w;
    m_pPoints[2 * i] = p.x;
    m_pPoints[2 * i + 1] = p.y;
    // The new level is read from the turned points, so its sign flips with the normal: a floor at
    // level 3 gets -3.
    if (i == 0) m_dPlaneD = p.z;
  }
  CVector lo = o * w, le = e * w;
  lo.z = le.z = 0;
  m_ptAxisOrigin = lo;
  m_vAxisDir = le - lo;
  if (m_pSpiral) {
    // The circuit keeps its entry where it was on the floor, now seen from the other side.
    const CVector start = AsPoint(m_pSpiral->GetStartPoint().x, m_pSpiral->GetStartPoint().y, 0) * l * w;
    m_pSpiral->SetStartPoint(CVector(start.x, start.y, 0));
    RegenerateRadiantLayout();
  }
  SetLinesDirty(true);
  RebuildLines(false);
  InvalidateTempPoints();
  UpdateDisplayList();
  return true;
}

// ---- Clean-up

int CSurface::RemoveClosePoints(double precision) {
  std::vector<double> contour(m_pPoints.get(), m_pPoints.get() + 2 * m_nPoints);
  if (CleanOutline(contour, 0x1, precision)) SetLocalContour(contour.data(), int(contour.size() / 2));
  for (auto& shaft : m_aShafts) {
    std::vector<double> points(shaft->GetPoints(), shaft->GetPoints() + 2 * shaft->GetCount());
    if (CleanOutline(points, 0x1, precision)) shaft->SetPoints(points.data(), int(points.size() / 2));
  }
  return m_nPoints;
}

int CSurface::EnhanceGeometry(int flags, double precision) {
  if (m_nPoints < 3) return 0;
  int changed = 0;
  std::vector<double> contour(m_pPoints.get(), m_pPoints.get() + 2 * m_nPoints);
  if (CleanOutline(contour, flags, precision)) {
    SetLocalContour(contour.data(), int(contour.size() / 2));
    changed = 1;
  }
  for (auto& shaft : m_aShafts) {
    std::vector<double> points(shaft->GetPoints(), shaft->GetPoints() + 2 * shaft->GetCount());
    if (!CleanOutline(points, flags, precision)) continue;
    shaft->SetPoints(points.data(), int(points.size() / 2));
    changed = 1;
  }
  return changed;
}

// ---- Explosion and edges

int CSurface::AddLineListLines(const std::vector<CLineSurface*>& list, CObArray& out) const {
  // A line of n points gives n - 1 separate CLine objects, while the result counts the lines in
  // the list. CObArray does not delete its elements, so the receiver of out has to.
  for (const CLineSurface* line : list)
    for (int i = 0; i + 1 < line->GetCount(); ++i) {
      const CLineSurfacePt &a = *line->GetPoint(i), &b = *line->GetPoint(i + 1);
      out.Add(new CLine(ToWorld(a.dX, a.dY, m_dPlaneD), ToWorld(b.dX, b.dY, m_dPlaneD)));
    }
  return int(list.size());
}

int CSurface::AddFaces(CObArray& out) const {
  std::vector<CFace3D*> faces;
  // Three or four plain vertices fit one face, a triangle repeating its corner 2. Shafts,
  // contained handles or more vertices need the tessellation.
  if ((m_nPoints == 3 || m_nPoints == 4) && m_aShafts.empty() && m_aContainedHandles.empty()) {
    const auto corner = [&](int i) { return ToWorld(m_pPoints[2 * i], m_pPoints[2 * i + 1], m_dPlaneD); };
    faces.push_back(new CFace3D(corner(0), corner(1), corner(2), corner(m_nPoints == 4 ? 3 : 2), 0));
  } else {
    CFaceCollector collector(faces);
    const_cast<CSurface&>(*this).ExportToDrawing(collector, 0, nullptr);
  }
  for (CFace3D* face : faces) {
    face->CopyAttributes(*this);
    face->SetLinkHandle(0);
    face->SetFlags(kAlwaysSolid, true);
    out.Add(face);
  }
  return faces.empty() ? 0 : 1;
}

int CSurface::ExplodeToFaces(CObArray& out) const {
  // A surface with a spiral explodes into its pipes alone: no lines and no faces are added, and
  // the result is 1 even without pipes.
  if (m_pSpiral) {
    short supply = 0, back = 0;
    GetRadiantColourIndexes(supply, back);
    std::vector<std::unique_ptr<CEntity>> pipes;
    m_pSpiral->ExportEntities(pipes, supply, back, m_vNormal, m_dPlaneD, nullptr);
    for (auto& pipe : pipes) out.Add(pipe.release());
    return 1;
  }
  const INT_PTR before = out.GetSize();
  for (const LineList list : {kRibLines1, kRibLines2, kContourLines}) AddLineListLines(m_aLines[list], out);
  AddFaces(out);
  return out.GetSize() > before ? 1 : 0;
}

int CSurface::CollectEdges(CObArray& out) const {
  const auto vertex = [&](int i) { return ToWorld(m_pPoints[2 * i], m_pPoints[2 * i + 1], m_dPlaneD); };
  for (int i = 0; i < m_nPoints; ++i) AddUniqueTwoPointLine(vertex(i), vertex((i + 1) % m_nPoints), out);
  for (const auto& shaft : m_aShafts)
    for (int i = 0; i < shaft->GetCount(); ++i) {
      CVector a, b;
      shaft->GetWorldPoint(m_vNormal, m_dPlaneD, i, a);
      shaft->GetWorldPoint(m_vNormal, m_dPlaneD, (i + 1) % shaft->GetCount(), b);
      AddUniqueTwoPointLine(a, b, out);
    }
  return 1;
}

// ---- Floor levels and trimming

int CSurface::FixBuildingElement(double level, double height, double tolerance) {
  if (!IsHorizontal()) return 0;
  bool changed = false;
  if (!IsSamePoint(m_vNormal, CVector(0, 0, 1), kEpsilon)) {
    m_vNormal = CVector(0, 0, 1);
    changed = true;
  }
  const double e = std::fabs(level - m_dPlaneD);
  // Snaps only a small gap: with level 3 and tolerance 0.01, a plane at 3.004 moves to 3 while one
  // at 3.2 stays. A height of zero or less switches the snap off, and the added kEpsilon lets a
  // gap equal to the tolerance count.
  if (height > kEpsilon && e > kEpsilon && e <= tolerance + kEpsilon) {
    m_dPlaneD = level;
    changed = true;
  }
  if (!changed) return 0;
  UpdateBoundingCube();
  if (HasDisplayList()) UpdateDisplayList();
  return 1;
}

void CSurface::PlaceAxisOriginInside() {
  if (m_nPoints < 1 || IsInside2D(m_ptAxisOrigin.x, m_ptAxisOrigin.y)) return;
  const CVector first(m_pPoints[0], m_pPoints[1], 0);
  const auto place = [&](const CVector& p) {
    m_ptAxisOrigin = AsPoint(p.x, p.y, 0);
    m_bLinesDirty = 1;
  };
  // A zero spacing has no grid to search and would divide by zero below.
  if (IsNearZero(m_dSpacing1) || IsNearZero(m_dSpacing2)) return place(first);
  const CVector x = GetAxisDirection(), y = GetAxisNormal();
  const CVector origin(m_ptAxisOrigin.x, m_ptAxisOrigin.y, 0), v = first - origin;
  // The node of the old grid at or just below the first vertex along both axes: 1.7 along x with
  // spacing 0.5 gives floor(3.4) = 3 steps, so 1.5. Starting from a node keeps a piece's lines in
  // step with those of the surface it came from.
  const CVector base = origin + x * (std::floor(v.Dot(x) / m_dSpacing1) * m_dSpacing1) +
                       y * (std::floor(v.Dot(y) / m_dSpacing2) * m_dSpacing2);
  for (int ring = 1; ring <= kOriginRings; ++ring)
    for (const auto& step : kRingSteps) {
      const CVector candidate = base + x * (m_dSpacing1 * ring * step[0]) + y * (m_dSpacing2 * ring * step[1]);
      if (IsInside2D(candidate.x, candidate.y)) return place(candidate);
    }
  place(first);
}

int CSurface::TrimByPolyline(const CTrimCut& cut, CObArray& pieces) const {
  const bool pathClosed = cut.pathClosed, contourClosed = cut.contourClosed;
  const double level = m_dPlaneD;
  C2DPolygonClipper clipper;
  const int n = clipper.Compute(cut.direction, cut.path, &pathClosed, m_pPoints.get(), m_nPoints, m_vNormal, &level,
                                &contourClosed);
  for (int i = 0; i < n; ++i) {
    const int size = clipper.GetContourSize(i);
    // Fewer than three points enclose no area. The return value still counts such contours, so it
    // can be higher than the number of pieces added.
    if (size <= 2) continue;
    std::vector<double> points(std::size_t(2 * size));
    clipper.GetContour(i, points.data(), size);
    auto* piece = new CSurface;
    piece->Copy(*this);
    piece->SetHandle(0);
    piece->SetLinkHandle(GetHandle());
    piece->SetFrom2DPoints(points.data(), size);
    pieces.Add(piece);
  }
  return n;
}

// The order matters: the new contour must be in place before the grid origin is tested against it,
// and the lines are rebuilt last because the origin may just have moved. With fewer than three
// points nothing changes and the result is 0.
int CSurface::SetFrom2DPoints(const double* points, int count) {
  if (count < 3) return 0;
  SetLinesDirty(true);
  SetLocalContour(points, count);
  RemoveInvalidShafts();
  PlaceAxisOriginInside();
  UpdateBoundingCube();
  RebuildLines(false);
  return 1;
}

int CSurface::AddToCoplanarUnion(C2DPolygonUnion& polygonUnion) const {
  if (m_nPoints < 3) return 0;
  // The plane gets offset 0, so the union learns the orientation but not the level; telling apart
  // surfaces at different levels is up to the caller.
  CPlane plane;
  plane.Set(m_vNormal.x, m_vNormal.y, m_vNormal.z, 0);
  return polygonUnion.AddContour(m_pPoints.get(), m_nPoints, plane);
}

// ---- Vertex grips

CVector& CSurface::ProjectToPlane(CVector& out, const CVector& p) const {
  out = p;
  // A triangle accepts a point off its plane because its three corners can define a new one, as
  // MoveGrip relies on.
  if (m_nPoints <= 3) return out;
  if (ProjectsVertically() && !IsNearZero(m_vNormal.z)) {
    // Solves n . p = D for z: normal (0, 0.6, 0.8), D = 4 and y = 1 give z = (4 - 0.6) / 0.8 =
    // 4.25. A vertical wall has normal.z = 0 and takes the perpendicular route that follows.
    out = AsPoint(p.x, p.y, (m_dPlaneD - m_vNormal.x * p.x - m_vNormal.y * p.y) / m_vNormal.z);
    return out;
  }
  const CVector q = ToLocal(p);
  out = ToWorld(q.x, q.y, m_dPlaneD);
  out.w = 1;
  return out;
}

int CSurface::MoveGrip(const CVector& from, const CVector& to) {
  UpdateVertices(nullptr);
  CVector t;
  ProjectToPlane(t, to);
  if (IsSamePoint(t, from, kEpsilon)) return 0;
  for (int i = 0; i < m_nPoints; ++i) {
    const CVector& v = m_contour[std::size_t(i)];
    // Vertices at from are exempt, otherwise a very short move would collide with the vertex being
    // moved.
    if (!IsSamePoint(v, from, kEpsilon) && IsSamePoint(v, t, kBand)) {
      AfxMessageBox(ModelString(model_ids::kVertexOnAnother), MB_OK);
      return 0;
    }
  }
  const CVector q = ToLocal(t);
  bool matched = false;
  // In a contour of more than three points the loop runs to the end, so doubled vertices at from
  // move together.
  for (int i = 0; i < m_nPoints; ++i) {
    if (!IsSamePoint(m_contour[std::size_t(i)], from, kEpsilon)) continue;
    matched = true;
    // Tested before the vertex gets its new coordinates, since it compares with the old ones. An
    // origin that sat on the vertex follows it.
    if (IsWithin(m_ptAxisOrigin.x, m_pPoints[2 * i], kEpsilon) && IsWithin(m_ptAxisOrigin.y, m_pPoints[2 * i + 1], kEpsilon)) {
      m_ptAxisOrigin.x = q.x;
      m_ptAxisOrigin.y = q.y;
    }
    m_pPoints[2 * i] = q.x;
    m_pPoints[2 * i + 1] = q.y;
    // The moved corner of a triangle may lie off the old plane, so all three corners are handed
    // over again in world coordinates instead of staying plan points of that plane.
    if (m_nPoints == 3) {
      m_contour[std::size_t(i)] = t;
      std::vector<CVector> corners(m_contour.get(), m_contour.get() + 3);
      if (UpdateContour(corners.data(), 3)) break;
    }
  }
  if (!matched) {
    if (!IsPointInPolygon2D(q.x, q.y, m_pPoints.get(), m_nPoints)) {
      AfxMessageBox(SurfaceString(surface_ids::kPointInsideSurface), MB_OK);
      return 0;
    }
    bool moved = false;
    for (auto& shaft : m_aShafts)
      if ((moved = shaft->MoveVertex(m_vNormal, m_dPlaneD, from, q))) break;
    if (!moved) return 0;
  }
  RefreshAfterEdit();
  return 1;
}

// A query that changes nothing. A vertex of a three-point shaft also answers 1, since DeleteGrip
// then offers to remove the whole shaft.
int CSurface::CanDeleteGrip(const CVector& p) const {
  if (m_nPoints < 4) return 0;
  const CVector q = ToLocal(p);
  for (int i = 0; i < m_nPoints; ++i)
    if (IsWithin(m_pPoints[2 * i], q.x, kEpsilon) && IsWithin(m_pPoints[2 * i + 1], q.y, kEpsilon)) return 1;
  for (const auto& shaft : m_aShafts)
    for (int i = 0; i < shaft->GetCount(); ++i)
      if (IsWithin(shaft->GetPoints()[2 * i], q.x, kEpsilon) && IsWithin(shaft->GetPoints()[2 * i + 1], q.y, kEpsilon))
        return 1;
  return 0;
}

namespace {

// The first point within 0.001 of (x, y) in both coordinates; -1 for none.
int FindOutlinePoint(const double* points, int count, double x, double y) {
  for (int i = 0; i < count; ++i)
    if (IsWithin(points[2 * i], x, kBand) && IsWithin(points[2 * i + 1], y, kBand)) return i;
  return -1;
}

std::vector<double> WithoutPoint(const double* points, int count, int index) {
  std::vector<double> kept(points, points + 2 * count);
  kept.erase(kept.begin() + 2 * index, kept.begin() + 2 * index + 2);
  return kept;
}

// The midpoint of the edge that ends at point k, inserted before it.
std::vector<double> WithMidpointBefore(const double* points, int count, int k) {
  // For k = 0 the edge is the closing one. In the square (0, 0), (4, 0), (4, 4), (0, 4) it gives
  // (0, 2), which goes to the front and becomes the new point 0.
  const int previous = k == 0 ? count - 1 : k - 1;
  std::vector<double> grown(points, points + 2 * count);
  const double mx = (points[2 * previous] + points[2 * k]) / 2, my = (points[2 * previous + 1] + points[2 * k + 1]) / 2;
  grown.insert(grown.begin() + 2 * k, {mx, my});
  return grown;
}

}  // namespace

// The contour is searched before the shafts and the first match decides. Returns 0 when nothing
// lies at p or the deletion is refused.
int CSurface::DeleteGrip(const CVector& p) {
  const CVector q = ToLocal(p);
  if (const int i = FindOutlinePoint(m_pPoints.get(), m_nPoints, q.x, q.y); i >= 0) {
    // A contour keeps at least three vertices.
    if (m_nPoints < 4) return 0;
    const std::vector<double> kept = WithoutPoint(m_pPoints.get(), m_nPoints, i);
    SetLocalContour(kept.data(), m_nPoints - 1);
    RefreshAfterEdit();
    return 1;
  }
  for (auto it = m_aShafts.begin(); it != m_aShafts.end(); ++it) {
    CShaft& shaft = **it;
    const int i = FindOutlinePoint(shaft.GetPoints(), shaft.GetCount(), q.x, q.y);
    if (i < 0) continue;
    if (shaft.GetCount() > 3) {
      const std::vector<double> kept = WithoutPoint(shaft.GetPoints(), shaft.GetCount(), i);
      shaft.SetPoints(kept.data(), shaft.GetCount() - 1);
    } else if (AfxMessageBox(SurfaceString(surface_ids::kDeleteWholeShaft), MB_YESNO) == IDYES) {
      // Neither it nor shaft may be used after this; the loop is left right after the refresh.
      m_aShafts.erase(it);
    } else {
      return 0;
    }
    RefreshAfterEdit();
    return 1;
  }
  return 0;
}

int CSurface::InsertGrip(const CVector& p, CVector* inserted, int* index) {
  const CVector q = ToLocal(p);
  const auto report = [&](const std::vector<double>& points, int k) {
    if (inserted) *inserted = ToWorld(points[std::size_t(2 * k)], points[std::size_t(2 * k + 1)], m_dPlaneD);
    // k is the new vertex's index, the picked one having moved to k + 1. For a shaft it counts
    // within that shaft's outline, not across the surface.
    if (index) *index = k;
  };
  if (const int k = FindOutlinePoint(m_pPoints.get(), m_nPoints, q.x, q.y); k >= 0) {
    const std::vector<double> grown = WithMidpointBefore(m_pPoints.get(), m_nPoints, k);
    SetLocalContour(grown.data(), m_nPoints + 1);
    report(grown, k);
    RefreshAfterEdit();
    return 1;
  }
  for (auto& shaft : m_aShafts) {
    const int k = FindOutlinePoint(shaft->GetPoints(), shaft->GetCount(), q.x, q.y);
    if (k < 0) continue;
    const std::vector<double> grown = WithMidpointBefore(shaft->GetPoints(), shaft->GetCount(), k);
    shaft->SetPoints(grown.data(), shaft->GetCount() + 1);
    report(grown, k);
    RefreshAfterEdit();
    return 1;
  }
  return 0;
}
