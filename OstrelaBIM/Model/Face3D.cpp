/*
 * Implements a face of three or four corners held in four slots, a triangle repeating its third
 * corner in the last one. SetCorners removes duplicates and orients the corners; UpdateNormals
 * then derives the normals and the m_quad flag, which area, exploding and trimming read. Code that
 * writes the corners directly must therefore bring these derived values up to date. Trimming and
 * the coplanar union turn the face into its own plane with RotateToPlane and work in 2D there;
 * SetFrom2DPoints makes the way back.
 */
#include "OstrelaBIM/Model/Face3D.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/PolygonClipper.h"
#include "OstrelaBIM/Geometry/PolygonUnion.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/EdgeLines.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Model/TrimCut.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"

IMPLEMENT_SERIAL(CFace3D, CEntity, 0)

namespace {

// Within 0.001 on each axis: how a picked point finds a corner.
constexpr double kCornerTolerance = 0.001;
// How far below zero a normal component must be for the face to count as facing down.
constexpr double kFacingTolerance = 0.001;

// The cross product (b - a) x (c - b), unit length unless it is null, whose z then becomes 1.
CVector TriangleNormal(const CVector& a, const CVector& b, const CVector& c) {
  // For (0,0,0), (1,0,0), (1,1,0) the product is (0,0,1), so corners running counter-clockwise
  // seen from above face up. Collinear or coincident corners give a null product, and setting z
  // keeps a usable direction for later code.
  CVector n = (b - a).CrossProduct(c - b);
  if (n.IsNull())
    n.z = 1.0;
  else
    n.Normalize();
  return n;
}

// Builds a fresh vector from x, y and z, so the w stored in a corner does not enter a matrix
// product.
CVector AsPoint(const CVector& v) { return CVector(v.x, v.y, v.z); }

}  // namespace

CFace3D::CFace3D() = default;

CFace3D::CFace3D(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4, WORD hiddenEdges)
    : m_hiddenEdges(hiddenEdges) {
  // SetCorners may reverse the order, so the normals and box are computed only afterwards.
  SetCorners(p1, p2, p3, p4);
  CornersChanged();
}

CFace3D::CFace3D(const CFace3D& other, const CMat4x4& m)
    : CEntity(other), m_hiddenEdges(other.m_hiddenEdges), m_quad(other.m_quad) {
  for (int i = 0; i < 4; ++i) {
    m_corners[i] = AsPoint(other.m_corners[i]) * m;
    // w is put back to 1 so the stored corner remains a plain point whatever the product left
    // there.
    m_corners[i].w = 1.0;
  }
  CornersChanged();
}

void CFace3D::CornersChanged() {
  UpdateNormals();
  UpdateBoundingCube();
}

int CFace3D::FindCorner(const CVector& point) const {
  // The first match wins, and the search covers GetCornerCount() corners only.
  for (int i = 0; i < GetCornerCount(); ++i)
    if (m_corners[i].IsEqual(point, kCornerTolerance)) return i;
  return -1;
}

int CFace3D::IsEdgeVisibleAt(const CVector& point) const {
  const int corner = FindCorner(point);
  // A corner's index also serves as the number of the edge that starts there. A point that matches
  // no corner reports a visible edge.
  return corner < 0 ? 1 : IsEdgeVisible(corner);
}

void CFace3D::SetEdgeVisible(int edge, int visible) {
  // This also absorbs the -1 that FindCorner hands to SetEdgeVisibleAt when no corner matches.
  if (edge < 0 || edge > 3) return;
  if (visible)
    m_hiddenEdges &= WORD(~(1 << edge));
  else
    m_hiddenEdges |= WORD(1 << edge);
}

void CFace3D::SetEdgeVisibleAt(const CVector& point, int visible) { SetEdgeVisible(FindCorner(point), visible); }

void CFace3D::SetCorners(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4) {
  // The copies come first because the arguments are references and could point into m_corners,
  // which the next line overwrites.
  const CVector input[4] = {p1, p2, p3, p4};
  std::copy(input, input + 4, m_corners);
  std::vector<const CVector*> distinct;
  for (const CVector& p : input)
    if (std::none_of(distinct.begin(), distinct.end(), [&](const CVector* q) { return *q == p; }))
      distinct.push_back(&p);
  // With fewer than three distinct points there is no orientation to choose, so the corners stay
  // as given.
  if (distinct.size() < 3) return;

  CVectorPtrArray points;
  for (const CVector* p : distinct) points.Add(const_cast<CVector*>(p));
  m_normal1.SetPolygonNormal(points);
  // The z component decides; only when it is within 0.001 of zero, as on a vertical face, does y
  // decide. Normals (0,0,-1) and (0,-1,0) both reverse the order, while (-1,0,0) keeps it.
  const bool facingDown = m_normal1.z < -kFacingTolerance ||
                          (IsWithin(m_normal1.z, 0.0, kFacingTolerance) && m_normal1.y < -kFacingTolerance);
  const int count = int(distinct.size());
  // The pointers refer to the local input array, so writing m_corners cannot disturb what is still
  // to be read. Four points facing down are stored as P4, P3, P2, P1.
  for (int i = 0; i < count; ++i) m_corners[i] = *distinct[facingDown ? count - 1 - i : i];
  // Restores the triangle convention wherever the duplicate was: A, B, B, C becomes A, B, C, C.
  if (count == 3) m_corners[3] = m_corners[2];
}

int CFace3D::UpdateNormals() {
  m_normal1 = TriangleNormal(m_corners[0], m_corners[1], m_corners[2]);
  // The face is a quad exactly when its last two slots differ. The second normal then belongs to
  // triangle 0, 2, 3; for a triangle it is just the first one reversed.
  m_quad = m_corners[3] != m_corners[2] ? 1 : 0;
  m_normal2 = m_quad ? TriangleNormal(m_corners[0], m_corners[2], m_corners[3]) : m_normal1.Negated();
  return 1;
}

CEntity& CFace3D::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  // A source of another class passes on only what CEntity's assignment copies; the corners here
  // stay as they were.
  if (const auto* face = dynamic_cast<const CFace3D*>(&source)) {
    std::copy(face->m_corners, face->m_corners + 4, m_corners);
    m_hiddenEdges = face->m_hiddenEdges;
    UpdateNormals();
  }
  return *this;
}

void CFace3D::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* face = dynamic_cast<const CFace3D*>(&source)) {
    std::copy(face->m_corners, face->m_corners + 4, m_corners);
    // Normals and m_quad are taken over as stored, where operator= derives them again.
    m_normal1 = face->m_normal1;
    m_normal2 = face->m_normal2;
    m_hiddenEdges = face->m_hiddenEdges;
    m_quad = face->m_quad;
  }
}

int CFace3D::CloneTransformed(CObArray& out, const CMat4x4& m) const {
  out.Add(new CFace3D(*this, m));
  return 1;
}

void CFace3D::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_hiddenEdges;
    // Only x, y and z are written, without w, normals or m_quad. Reading depends on this order:
    // the edge mask, then twelve doubles.
    for (const CVector& p : m_corners) ar << p.x << p.y << p.z;
    return;
  }
  ar >> m_hiddenEdges;
  double block[12];
  // EnsureRead throws when the archive runs short, so the corners are assigned only once the whole
  // block has arrived.
  ar.EnsureRead(block, sizeof block);
  for (int i = 0; i < 4; ++i) m_corners[i] = CVector(block[3 * i], block[3 * i + 1], block[3 * i + 2]);
  UpdateNormals();
}

int CFace3D::GetMemorySize() const { return CEntity::GetMemorySize() + 6 * 32 + 6; }

CString CFace3D::GetTypeName() const { return "Cara 3D"; }

bool CFace3D::GetPoint(int index, CVector& out) const {
  // Index 3 is accepted for a triangle too and gives the repeated third corner.
  if (index < 0 || index > 3) return false;
  out = m_corners[index];
  return true;
}

int CFace3D::IsInPlane(const CPlane& plane) const {
  return std::all_of(m_corners, m_corners + 4, [&](const CVector& p) {
    return IsNearZero(p.x * plane.a + p.y * plane.b + p.z * plane.c + plane.d);
  });
}

double CFace3D::GetBaseArea() const {
  const double diagonal = (m_corners[2] - m_corners[0]).Length();
  // Each side of the diagonal 0-2 adds half the diagonal times the height of its apex. A 4 by 3
  // rectangle has diagonal 5 and heights 2.4, so 6 + 6 = 12. When no foot can be found, that side
  // counts as 0.
  auto triangle = [&](const CVector& apex) {
    CVector foot;
    if (!GetPerpendicularFoot(apex, m_corners[0], m_corners[2], foot, false)) return 0.0;
    return (apex - foot).Length() * diagonal / 2;
  };
  return triangle(m_corners[1]) + (m_quad ? triangle(m_corners[3]) : 0.0);
}

int CFace3D::GetNormal(int index, CVector& out) const {
  if (index == 0) {
    out = m_normal1;
    return 1;
  }
  // A triangle has no second normal for callers, although m_normal2 holds the reversed first one.
  if (index == 1 && m_quad) {
    out = m_normal2;
    return 1;
  }
  return 0;
}

int CFace3D::GetPlane(CPlane& out, int index) const {
  CVector normal;
  if (!GetNormal(index, normal)) return 0;
  // Corner 0 belongs to both triangles, so it is a valid base point for either normal.
  out.SetFromPointNormal(m_corners[0], normal);
  return 1;
}

bool CFace3D::IsDegenerate() const {
  const CVector& p1 = m_corners[0];
  // The normals are worked out again because the stored ones cannot show the problem:
  // TriangleNormal replaces a null product.
  return p1.GetNormal(m_corners[1], m_corners[2]).IsNull() ||
         (m_quad && p1.GetNormal(m_corners[2], m_corners[3]).IsNull());
}

void CFace3D::RotateToPlane(CVector rotated[4]) const {
  CMat4x4 m;
  // Turns the face by its first normal so that a planar face has one common z, leaving x and y as
  // its 2D coordinates.
  m.SetRotationToOCS(m_normal1);
  for (int i = 0; i < 4; ++i) rotated[i] = AsPoint(m_corners[i]) * m;
}

int CFace3D::SetFrom2DPoints(const double* points, int count) {
  if (count != 3 && count != 4) return 0;
  CVector rotated[4];
  RotateToPlane(rotated);
  // The points carry no height, so the level comes from the face as it is now. The face must
  // already lie in the target plane, and level and rotation are taken before SetCorners changes
  // the normal.
  const double level = rotated[0].z;
  CMat4x4 back;
  back.SetRotationToOCS(m_normal1);
  back.Invert();
  CVector corners[4];
  for (int i = 0; i < 4; ++i) {
    // For three points k runs 0, 1, 2, 2, which repeats the last one in the fourth slot.
    const int k = std::min(i, count - 1);
    corners[i] = CVector(points[2 * k], points[2 * k + 1], level) * back;
    corners[i].w = 1.0;
  }
  SetCorners(corners[0], corners[1], corners[2], corners[3]);
  CornersChanged();
  // A display list is refreshed only if one exists; new pieces without one are not made to build
  // it here.
  if (GetDisplayList()) UpdateDisplayList();
  return 1;
}

// Returns how many faces were added to pieces, or 0 when this face stays as it is; the new faces
// pass to the caller.
int CFace3D::TrimByPolyline(const CTrimCut& cut, CObArray& pieces) const {
  CVector rotated[4];
  RotateToPlane(rotated);
  const int count = GetCornerCount();
  double contour[8];
  for (int i = 0; i < count; ++i) {
    contour[2 * i] = rotated[i].x;
    contour[2 * i + 1] = rotated[i].y;
  }
  const double level = rotated[0].z;
  const bool pathClosed = cut.pathClosed, contourClosed = cut.contourClosed;
  C2DPolygonClipper clipper;
  const int n = clipper.Compute(cut.direction, cut.path, &pathClosed, contour, count, m_normal1, &level, &contourClosed);
  bool facesOnly = n > 0;
  // A face can hold only three or four corners, so a single larger contour rejects the whole
  // result. The check also guarantees that each contour fits the eight doubles below.
  for (int i = 0; i < n && facesOnly; ++i) facesOnly = clipper.GetContourSize(i) == 3 || clipper.GetContourSize(i) == 4;
  if (facesOnly) {
    for (int i = 0; i < n; ++i) {
      double points[8];
      const int size = clipper.GetContourSize(i);
      clipper.GetContour(i, points, size);
      auto* piece = new CFace3D;
      // Copy supplies the attributes and also the corners and normal that SetFrom2DPoints needs to
      // find the plane. The piece then gives up the copied handle and links to this face instead.
      piece->Copy(*this);
      piece->SetHandle(0);
      piece->SetLinkHandle(GetHandle());
      piece->SetFrom2DPoints(points, size);
      pieces.Add(piece);
    }
    return n;
  }
  // A triangle cannot be divided further, which also ends the recursion below.
  if (!m_quad) return 0;

  // The two triangles are cut one by one; a triangle the cut misses goes along whole. When the
  // cut misses both, the face stays as it is rather than being split for nothing.
  CObArray triangles;
  Explode(triangles);
  const INT_PTR firstAdded = pieces.GetSize();
  int total = 0, cutPieces = 0;
  for (INT_PTR t = 0; t < triangles.GetSize(); ++t) {
    auto* triangle = static_cast<CFace3D*>(triangles[t]);
    // The triangle borrows this face's handle during the cut, because its pieces take their link
    // from GetHandle(). If it goes along whole, the handle is cleared and the link set directly.
    triangle->SetHandle(GetHandle());
    const int made = triangle->TrimByPolyline(cut, pieces);
    if (made > 0) {
      delete triangle;
      total += made;
      // total counts whole triangles too, cutPieces only real cuts. One triangle cut in two and
      // one missed give 3 and 2; two missed give 2 and 0, which triggers the rollback.
      cutPieces += made;
    } else {
      triangle->SetHandle(0);
      triangle->SetLinkHandle(GetHandle());
      pieces.Add(triangle);
      total += 1;
    }
  }
  if (cutPieces == 0) {
    // Only entries from firstAdded on were made by this call; earlier ones belong to the caller
    // and must survive.
    for (INT_PTR i = pieces.GetSize() - 1; i >= firstAdded; --i) delete pieces[i];
    pieces.SetSize(firstAdded);
    return 0;
  }
  return total;
}

int CFace3D::BuildRenderArraysWith(const CMat4x4* m) {
  const int count = GetCornerCount();
  // The array is reused while the corner count holds and reallocated when the face changes between
  // triangle and quad.
  if (!m_baseOutline || m_renderPointCount != count) {
    FreeRenderArrays();
    m_baseOutline = std::make_unique<CVector[]>(count);
    m_renderPointCount = count;
  }
  for (int i = 0; i < count; ++i) {
    m_baseOutline[i] = m_corners[i];
    if (m) m_baseOutline[i].TransformPoint(*m);
  }
  return count;
}

void CFace3D::UpdateBoundingCube() { m_box.SetFromPoints(m_corners, nullptr, 4); }

bool CFace3D::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  for (int i = 0; i < GetCornerCount(); ++i) {
    const CVector p = AsPoint(m_corners[i]) * m;
    const double values[3] = {p.x, p.y, p.z};
    for (int axis = 0; axis < 3; ++axis) {
      double& low = extents[2 * axis];
      double& high = extents[2 * axis + 1];
      // The first corner seeds both limits, so the caller need not initialise extents. The layout
      // is low x, high x, low y, high y, low z, high z.
      low = i == 0 ? values[axis] : std::min(low, values[axis]);
      high = i == 0 ? values[axis] : std::max(high, values[axis]);
    }
  }
  return true;
}

bool CFace3D::IsInsideRect(int, const RECT& rect) const {
  for (int i = 0; i < GetCornerCount(); ++i) {
    POINT p{};
    // Every corner must project and fall inside; PtInRect leaves out the right and bottom borders.
    if (!ProjectToWindow(m_corners[i].x, m_corners[i].y, m_corners[i].z, p)) return false;
    if (!CRect(rect).PtInRect(p)) return false;
  }
  return true;
}

int CFace3D::FindPointInRect(CVector& point, const RECT& rect) const {
  return std::any_of(m_corners, m_corners + 4, [&](const CVector& p) { return p.IsInScreenRect(point, rect); }) ? 1
                                                                                                                  : 0;
}

int CFace3D::Transform(const CMat4x4& m) {
  for (CVector& p : m_corners) p.TransformPoint(m);
  UpdateNormals();
  // Points multiply from the left, so the first matrix row is the image of the x axis: a uniform
  // scale by 2 passes (2,0,0).
  ScaleTextureFactor(CVector(m.m[0][0], m.m[0][1], m.m[0][2]));
  UpdateBoundingCube();
  return 1;
}

int CFace3D::Explode(CObArray& out) const {
  if (!m_quad) return 0;
  const CVector* c = m_corners;
  // Splits along the diagonal 0-2, the same one the two normals use. The last corner is passed
  // twice to form a triangle, and hidden edges start at 0. The caller owns the new faces.
  for (const auto& [a, b, d] : {std::tuple{0, 1, 2}, std::tuple{0, 2, 3}}) {
    auto* triangle = new CFace3D(c[a], c[b], c[d], c[d], 0);
    triangle->CopyAttributes(*this);
    out.Add(triangle);
  }
  return 1;
}

int CFace3D::CollectEdgeLines(CObArray& out) const {
  const CVector* c = m_corners;
  const int corners = GetCornerCount();
  // The modulo closes the outline, as in 3 to 0 on a quad; a quad also adds its diagonal.
  for (int i = 0; i < corners; ++i) AddEdgeLine(c[i], c[(i + 1) % corners], out);
  if (m_quad) AddEdgeLine(c[2], c[0], out);
  return 1;
}

int CFace3D::MovePoint(const CVector& point, const CVector& target) {
  bool moved = false;
  // All matching slots move, so a triangle's third corner and its copy stay equal and it does not
  // turn into a quad.
  for (CVector& p : m_corners)
    if (p == point) {
      p = target;
      p.w = 1.0;
      moved = true;
    }
  if (moved) CornersChanged();
  return moved ? 1 : 0;
}

int CFace3D::IsCoplanarWith(const CEntity& other) const {
  const auto* face = dynamic_cast<const CFace3D*>(&other);
  if (!face || !HasSinglePlane() || !face->HasSinglePlane()) return 0;
  CPlane mine, theirs;
  // GetPlane cannot fail for index 0, so its result is not tested.
  GetPlane(mine, 0);
  face->GetPlane(theirs, 0);
  return mine.IsEqual(theirs) ? 1 : 0;
}

int CFace3D::AddToCoplanarUnion(C2DPolygonUnion& polygonUnion) const {
  if (!HasSinglePlane()) return 0;
  CVector rotated[4];
  RotateToPlane(rotated);
  double points[8];
  for (int i = 0; i < 4; ++i) {
    points[2 * i] = rotated[i].x;
    points[2 * i + 1] = rotated[i].y;
  }
  CPlane plane;
  GetPlane(plane, 0);
  // With d cleared, the plane passes on only its orientation; the offset from the origin does not
  // reach the union.
  plane.SetD(0.0);
  return polygonUnion.AddContour(points, GetCornerCount(), plane);
}

InfoTreeItem CFace3D::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem root = CEntity::GetInfoText(tree, parent);
  constexpr int kNormalImage = 40, kPointsImage = 60, kPointImage = 39;
  if (HasSinglePlane()) {
    m_normal1.FormatLabeled("vN", kNormalImage, tree, root);
  } else {
    m_normal1.FormatLabeled("vN1", kNormalImage, tree, root);
    m_normal2.FormatLabeled("vN2", kNormalImage, tree, root);
  }
  const InfoTreeItem points = tree.InsertItem("Puntos", kPointsImage, root);
  for (int i = 0; i < GetCornerCount(); ++i) {
    CString label;
    label.Format("P%d", i + 1);
    m_corners[i].FormatLabeled(label, kPointImage, tree, points);
  }
  return root;
}

int CFace3D::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  CVector corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = m ? m_corners[i] * *m : m_corners[i];
  const DWORD rgba = GetRGBA(m_color);
  ForEachFlatPiece(corners, [&](const CVector* points, int count) { skp.WriteFace(points, rgba, count, 1); });
  return 1;
}

int CFace3D::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  CVector corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = m ? m_corners[i] * *m : m_corners[i];
  // Without an owner the entity's own colour index is used. CollectKMLStyles resolves it the same
  // way, so the styles collected match the colours written.
  const short colour = m_owner ? m_owner->ResolveColor(m_color) : m_color;
  return WriteKMLOutline(file, corners, nullptr, 4, colour, true, true, true);
}

void CFace3D::CollectKMLStyles(CKmlStyles& styles) const {
  AddStyleKey(m_owner ? m_owner->ResolveColor(m_color) : m_color, IsTransparent() ? 6 : 2, styles);
}

int CFace3D::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD) const {
  const short colour = m_owner ? m_owner->ResolveColor(m_color) : m_color;
  CVector corners[4];
  for (int i = 0; i < 4; ++i) {
    corners[i] = m_corners[i];
    if (m) corners[i].TransformPoint(*m);
  }
  ForEachFlatPiece(corners, [&](const CVector* points, int count) {
    // The normal comes from the transformed points, since m_normal1 does not include the matrix.
    projector.AddPolygon(m_handle, points, count, GetPointsNormal(points, count), colour, 0);
  });
  return 1;
}

int CFace3D::CollectReferencePoints(void* context) const {
  // Snap kind k uses bit k - 1, so kind 3 would be tested with 4. If none of the three kinds is
  // wanted, the method leaves with 0.
  constexpr WORD kEnds = 1 << (kRefEnd - 1), kMiddles = 1 << (kRefMid - 1), kFeet = 1 << (kRefPerpendicular - 1);
  auto& finder = *static_cast<CFindRefPoint*>(context);
  if (!(finder.m_snapFlags & (kEnds | kMiddles | kFeet))) return 0;
  const int count = GetCornerCount();
  if (finder.m_snapFlags & kEnds) finder.TestPoints(m_corners, count);
  if (finder.m_snapFlags & kMiddles) finder.TestPolylineMidPoints(m_corners, count, true);
  if (finder.m_snapFlags & kFeet) finder.TestPolylineSegments(m_corners, count, true);
  return 1;
}

int CFace3D::CollectPairReferencePoints(void* context, const CEntity& other) const {
  if (const auto* face = dynamic_cast<const CFace3D*>(&other); face && other.IsFace3D())
    static_cast<CFindRefPoint*>(context)->TestPolylinePairSegments(m_corners, nullptr, GetCornerCount(), true,
                                                                  face->m_corners, nullptr, face->GetCornerCount(),
                                                                  true);
  else if (other.IsBar())
    other.CollectPairReferencePoints(context, *this);
  return 1;
}

void CFace3D::DrawObstacles(const ObstacleView* const* views, int count) {
  ProjectObstaclesThrough(*this, views, count, DrawObstaclePolygon);
}

int CFace3D::ProjectObstacles(const ObstacleView* const* views, int count) {
  // Runs the same projection as DrawObstacles, but with a different callback for the resulting
  // polygons.
  ProjectObstaclesThrough(*this, views, count, IgnoreObstacle);
  return 1;
}
