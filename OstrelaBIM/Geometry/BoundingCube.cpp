/*
 * Computes axis-aligned boxes from points, answers overlap, containment and screen-size questions
 * about them and draws them with OpenGL. The setters seed both corners from a first point and grow
 * them, which keeps the minimum at or below the maximum on each axis. Transforming, screen picking
 * and the drawing all go through GetCorners and depend on its index order. The drawing methods
 * need a current GL context.
 */
#include "OstrelaBIM/Geometry/BoundingCube.h"

#include <GL/gl.h>

#include "OstrelaBIM/Geometry/GeometryStrings.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"

// The schema number is stored with objects written through the archive's object operators; raising
// it makes MFC refuse the older ones.
IMPLEMENT_SERIAL(CBoundingCube, CObject, 1)

CBoundingCube::CBoundingCube(const CVectorPtrArray& points) {
  if (points.GetSize() < 2) return;
  m_min = m_max = *points[0];
  for (INT_PTR i = 1; i < points.GetSize(); ++i) Grow(*points[i]);
}

// A count below 1 is raised to 1, so first[0] is read even then, whereas SetFromPoints gives the
// empty box.
CBoundingCube::CBoundingCube(const CVector* first, const CVector* second, int count) {
  SetFromPoints(first, second, count < 1 ? 1 : count);
}

void CBoundingCube::SetFromPoints(const CVector* first, const CVector* second, int count) {
  if (count < 1) {
    SetEmpty();
    return;
  }
  m_min = m_max = first[0];
  for (int i = 1; i < count; ++i) Grow(first[i]);
  // Starts at 0, unlike the loop above: no point of the second array has been taken in yet.
  if (second)
    for (int i = 0; i < count; ++i) Grow(second[i]);
}

void CBoundingCube::SetEmpty() { m_min = m_max = CVector::Origin; }

void CBoundingCube::SetFromCorners(const CBoundingCube& other) {
  // Copied before the members are written, so other may be this same box. Growing by the second
  // corner puts swapped coordinates in order: x from 5 to 1 becomes 1 to 5.
  const CVector a = other.m_min, b = other.m_max;
  m_min = m_max = a;
  Grow(b);
}

CVector CBoundingCube::GetCenter() const { return (m_min + m_max) * 0.5; }

CVector CBoundingCube::CenterWith(int axis, double value) const {
  CVector c = GetCenter();
  (axis == 0 ? c.x : axis == 1 ? c.y : c.z) = value;
  return c;
}

// Corner i + 4 lies directly above corner i, and the opposite pairs are 0-6, 1-7, 2-4 and 3-5. The
// index tables below rely on this order.
void CBoundingCube::GetCorners(CVector c[8]) const {
  const CVector& a = m_min;
  const CVector& b = m_max;
  c[0] = CVector(a.x, a.y, a.z);
  c[1] = CVector(b.x, a.y, a.z);
  c[2] = CVector(b.x, b.y, a.z);
  c[3] = CVector(a.x, b.y, a.z);
  c[4] = CVector(a.x, a.y, b.z);
  c[5] = CVector(b.x, a.y, b.z);
  c[6] = CVector(b.x, b.y, b.z);
  c[7] = CVector(a.x, b.y, b.z);
}

// The result encloses the moved corners and can be larger than the rotated solid: a unit square
// turned 45 degrees about Z gets a box about 1.414 wide.
CBoundingCube CBoundingCube::Transformed(const CMat4x4& m) const {
  CVector corners[8];
  GetCorners(corners);
  CBoundingCube box;
  for (int i = 0; i < 8; ++i) {
    double p[3] = {corners[i].x, corners[i].y, corners[i].z};
    m.TransformPoint3(p);
    const CVector moved(p[0], p[1], p[2]);
    // The first corner replaces the default box; growing from that would draw the origin into
    // every result.
    if (i == 0) box.m_min = box.m_max = moved;
    else box.Grow(moved);
  }
  return box;
}

bool CBoundingCube::operator==(const CBoundingCube& other) const {
  return m_min == other.m_min && m_max == other.m_max;
}

namespace {
// A gap of up to t still counts as overlap: 0..1 and 1.5..2 with t = 0.5 compare 1 >= 1.0 and
// pass.
bool AxisOverlaps(double min1, double max1, double min2, double max2, double t) {
  return std::min(max1, max2) >= std::max(min1, min2) - t;
}
}  // namespace

bool CBoundingCube::IntersectsTol(const CBoundingCube& o, double t) const {
  return AxisOverlaps(m_min.x, m_max.x, o.m_min.x, o.m_max.x, t) &&
         AxisOverlaps(m_min.y, m_max.y, o.m_min.y, o.m_max.y, t) &&
         AxisOverlaps(m_min.z, m_max.z, o.m_min.z, o.m_max.z, t);
}

bool CBoundingCube::IntersectsXY(const CBoundingCube& o) const {
  return AxisOverlaps(m_min.x, m_max.x, o.m_min.x, o.m_max.x, kEpsilon) &&
         AxisOverlaps(m_min.y, m_max.y, o.m_min.y, o.m_max.y, kEpsilon);
}

bool CBoundingCube::TouchesFaces(const CBoundingCube& other, double t) const {
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      CBoundingCube slab = *this;
      double* lo = axis == 0 ? &slab.m_min.x : axis == 1 ? &slab.m_min.y : &slab.m_min.z;
      double* hi = axis == 0 ? &slab.m_max.x : axis == 1 ? &slab.m_max.y : &slab.m_max.z;
      if (side == 0) *hi = *lo + t;
      else *lo = *hi - t;
      if (other.Intersects(slab)) return true;
    }
  }
  return false;
}

bool CBoundingCube::ContainsPoint(const CVector& p) const {
  return IsWithinRange(p.x, m_min.x, m_max.x, kEpsilon) && IsWithinRange(p.y, m_min.y, m_max.y, kEpsilon) &&
         IsWithinRange(p.z, m_min.z, m_max.z, kEpsilon);
}

bool CBoundingCube::HitTestScreen(POINT point, int k) const {
  CVector c[8];
  GetCorners(c);
  // The four space diagonals; together they visit each corner once.
  static constexpr int kPairs[4][2] = {{0, 6}, {7, 1}, {4, 2}, {3, 5}};
  CRect area;
  bool hit = false;
  for (int i = 0; i < 4; ++i) {
    POINT a{0, 0}, b{0, 0};
    ProjectToWindow(c[kPairs[i][0]].x, c[kPairs[i][0]].y, c[kPairs[i][0]].z, a);
    ProjectToWindow(c[kPairs[i][1]].x, c[kPairs[i][1]].y, c[kPairs[i][1]].z, b);
    CRect pair(a, b);
    pair.NormalizeRect();
    // With k above 0 this also gives area to a diagonal seen as a point or a line; UnionRect
    // ignores an empty rectangle and PtInRect never hits one.
    pair.InflateRect(k, k);
    if (i == 0) area = pair;
    else area.UnionRect(area, pair);
    // The area only grows, so an early hit is final. After the last pair it is the rectangle
    // around all eight projected corners, not the box's exact silhouette.
    hit = area.PtInRect(point);
    if (hit) return true;
  }
  return hit;
}

// Measures the three lines joining opposite face centres, comparing squared lengths. With n = 10 a
// line spanning 6 by 8 pixels gives 100, which does not exceed the limit of 100.
bool CBoundingCube::ExceedsScreenSize(int n) const {
  if (n == 0) return true;
  const CVector center = GetCenter();
  const double limit = double(n) * double(n);
  for (int axis = 0; axis < 3; ++axis) {
    CVector a = center, b = center;
    if (axis == 0) {
      a.x = m_min.x;
      b.x = m_max.x;
    } else if (axis == 1) {
      a.y = m_min.y;
      b.y = m_max.y;
    } else {
      a.z = m_min.z;
      b.z = m_max.z;
    }
    POINT pa{0, 0}, pb{0, 0};
    ProjectToWindow(a.x, a.y, a.z, pa);
    ProjectToWindow(b.x, b.y, b.z, pb);
    const double dx = pb.x - pa.x, dy = pb.y - pa.y;
    if (dx * dx + dy * dy > limit) return true;
  }
  return false;
}

InfoTreeItem CBoundingCube::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  using namespace geo;
  const InfoTreeItem root = tree.InsertItem(GeometryString(kIdsMinimumSpace), 21, parent);
  m_min.FormatLabeled(GeometryString(kIdsLowestCoordinate), 39, tree, root);
  m_max.FormatLabeled(GeometryString(kIdsHighestCoordinate), 39, tree, root);
  const struct {
    UINT id;
    double size;
    int image;
  } rows[] = {{kIdsDistanceX, m_max.x - m_min.x, 26}, {kIdsDistanceY, m_max.y - m_min.y, 28},
              {kIdsDistanceZ, m_max.z - m_min.z, 27}};
  for (const auto& row : rows) {
    CString text;
    // The size goes through a variable argument list, hence the plain pointer; the temporary
    // string behind it lives until the call returns.
    text.Format(GeometryString(row.id), FormatNumber(row.size, 4, 2).GetString());
    tree.InsertItem(text, row.image, root);
  }
  return root;
}

// Loading and storing share this order, minimum first; changing it would make existing archives
// load with swapped corners.
void CBoundingCube::Serialize(CArchive& ar) {
  m_min.Serialize(ar);
  m_max.Serialize(ar);
}

namespace {
void Vertex(const CVector& v) { glVertex3d(v.x, v.y, v.z); }

void WireEdges(const CVector c[8]) {
  glBegin(GL_LINE_LOOP);
  for (int i = 0; i < 4; ++i) Vertex(c[i]);
  glEnd();
  glBegin(GL_LINE_LOOP);
  for (int i = 4; i < 8; ++i) Vertex(c[i]);
  glEnd();
  glBegin(GL_LINES);
  for (int i = 0; i < 4; ++i) {
    Vertex(c[i]);
    Vertex(c[i + 4]);
  }
  glEnd();
}
}  // namespace

void CBoundingCube::DrawEdges(const unsigned char color[3], float lineWidth, unsigned short stipple) const {
  CVector c[8];
  GetCorners(c);
  glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_LIGHTING_BIT);
  glDisable(GL_LIGHTING);
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(1, stipple);
  glLineWidth(lineWidth);
  glColor3ub(color[0], color[1], color[2]);
  WireEdges(c);
  glPopAttrib();
}

void CBoundingCube::DrawAxesEdges() const {
  CVector c[8];
  GetCorners(c);
  // Each row holds four edges as pairs of corner indices, parallel to X, Y and Z in turn.
  static constexpr int kEdges[3][8] = {{0, 1, 2, 3, 4, 5, 6, 7}, {0, 3, 1, 2, 4, 7, 5, 6}, {0, 4, 1, 5, 2, 6, 3, 7}};
  static constexpr unsigned char kColors[3][3] = {{255, 0, 0}, {0, 192, 0}, {0, 0, 255}};
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT);
  glDisable(GL_LIGHTING);
  glBegin(GL_LINES);
  for (int axis = 0; axis < 3; ++axis) {
    glColor3ub(kColors[axis][0], kColors[axis][1], kColors[axis][2]);
    for (int i = 0; i < 8; ++i) Vertex(c[kEdges[axis][i]]);
  }
  // Two space diagonals, 0-6 and 7-1, drawn in the blue left over from the Z edges.
  Vertex(c[0]);
  Vertex(c[6]);
  Vertex(c[7]);
  Vertex(c[1]);
  glEnd();
  glPopAttrib();
}

void CBoundingCube::Draw(COLORREF color, int flags, const CMat4x4* m) const {
  CVector c[8];
  GetCorners(c);
  if (m)
    for (CVector& corner : c) corner = corner * *m;
  if (flags & kDrawSolid) {
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (color != kCurrentColor) glColor4ub(GetRValue(color), GetGValue(color), GetBValue(color), 200);
    glBegin(GL_QUADS);
    glNormal3d(0, 0, -1);
    for (int i : {3, 2, 1, 0}) Vertex(c[i]);
    glNormal3d(0, 0, 1);
    for (int i : {4, 5, 6, 7}) Vertex(c[i]);
    glEnd();
    // One strip wraps the four sides. Under flat shading a quad takes the normal of its last
    // vertex, so each normal is set before the pair that completes its face.
    glBegin(GL_QUAD_STRIP);
    glNormal3d(0, -1, 0);
    for (int i : {4, 0, 5, 1}) Vertex(c[i]);
    glNormal3d(1, 0, 0);
    for (int i : {6, 2}) Vertex(c[i]);
    glNormal3d(0, 1, 0);
    for (int i : {7, 3}) Vertex(c[i]);
    glNormal3d(-1, 0, 0);
    for (int i : {4, 0}) Vertex(c[i]);
    glEnd();
    glPopAttrib();
    return;
  }
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT);
  glDisable(GL_LIGHTING);
  if (color != kCurrentColor) glColor3ub(GetRValue(color), GetGValue(color), GetBValue(color));
  WireEdges(c);
  glPopAttrib();
}

void CBoundingCube::DrawFaces(unsigned char faceFlags, const unsigned char color[3]) const {
  CVector c[8];
  GetCorners(c);
  // Bits 0x20 and 0x08 select the faces at minimum and maximum X, 0x04 and 0x10 those of Y, 0x01
  // and 0x02 those of Z.
  static constexpr struct {
    unsigned char bit;
    int corners[4];
  } kFaces[] = {{0x20, {3, 0, 4, 7}}, {0x08, {1, 2, 6, 5}}, {0x10, {2, 3, 7, 6}},
                {0x04, {0, 1, 5, 4}}, {0x01, {1, 0, 3, 2}}, {0x02, {4, 5, 6, 7}}};
  glPushAttrib(GL_CURRENT_BIT | GL_TRANSFORM_BIT | GL_COLOR_BUFFER_BIT);
  glColor4ub(color[0], color[1], color[2], 50);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The negative factor pulls sloped fills towards the viewer, ahead of coplanar geometry in the
  // depth test.
  glPolygonOffset(-1.0f, 0.0f);
  for (const auto& face : kFaces) {
    if (!(faceFlags & face.bit)) continue;
    glBegin(GL_QUAD_STRIP);
    for (int i : face.corners) Vertex(c[i]);
    Vertex(c[face.corners[0]]);
    Vertex(c[face.corners[1]]);
    glEnd();
  }
  // The pushed groups do not include the polygon state, so glPopAttrib would leave the offset on;
  // it is reset by hand and ends up disabled whatever the caller had.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(0.0f, 0.0f);
  glPopAttrib();
}
