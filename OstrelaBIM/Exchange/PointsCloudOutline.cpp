// The cloud's outline polygon: taken from an entity's face or a prism's outline, crossed with
// another polygon, read back in model coordinates or in its own plan, and drawn.
#include "OstrelaBIM/Exchange/PointsCloudOutline.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Render/Primitives/FacePrimitives.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// How far apart two coordinates may lie and still count as equal when the start vertex is chosen
// and when crossings are compared with edge ends.
constexpr double kMatch = 0.001;
constexpr double kFlatLimit = 1.0 / 64;
// Degrees between a prism's normal and the cloud's direction. In this range a side face is looked
// for, outside it the base is used.
constexpr double kSideAngleLow = 10, kSideAngleHigh = 170;
constexpr int kOutlineVertexGlyph = 27;

// Also true when two of the three points coincide, since the cross product is then zero.
bool IsCollinear(const CVector& a, const CVector& b, const CVector& c) { return (b - a).CrossProduct(c - a).IsNull(); }

double AngleDegrees(const CVector& a, const CVector& b) { return a.GetAngle(b) * 180 / kPi; }

// |v| above the limit, values within 1e-8 of it counting as not above.
bool Exceeds(double v, double limit) { return std::fabs(v) > limit && !IsWithin(std::fabs(v), limit, kEpsilon); }
// Uses the same slack as Exceeds, so a value that close to the limit is neither above nor below
// it.
bool Below(double v, double limit) { return std::fabs(v) < limit && !IsWithin(std::fabs(v), limit, kEpsilon); }

}  // namespace

namespace points_cloud {

// The repeat test starts at two vertices, so a second point equal to the first is stored. The next
// different point then counts as collinear and overwrites it: (0,0), (0,0), (1,0) ends as (0,0),
// (1,0). The returned pointer stays owned by the polygon, and a later call may move that vertex.
CVector* AppendOutlinePoint(double x, double y, CPointsCloud::Polygon& polygon) {
  const CVector p(x, y, 0);
  if (polygon.size() >= 2) {
    const auto same = [&](const CVector& v) { return IsWithin(v.x, x, kEpsilon) && IsWithin(v.y, y, kEpsilon); };
    // Testing the first vertex too drops the closing point of a ring that repeats its start.
    if (same(*polygon.front()) || same(*polygon.back())) return nullptr;
    CVector& last = *polygon.back();
    // (0,0), (1,0), (2,0) becomes (0,0), (2,0). The run through the closing edge is not tested
    // here.
    if (IsCollinear(*polygon[polygon.size() - 2], last, p)) {
      last = p;
      return &last;
    }
  }
  polygon.push_back(std::make_unique<CVector>(p));
  return polygon.back().get();
}

// Allocates new vertices with z = 0, so pointers into the old polygon become invalid.
void RebuildOutline(CPointsCloud::Polygon& polygon) {
  CPointsCloud::Polygon rebuilt;
  for (const auto& v : polygon) AppendOutlinePoint(v->x, v->y, rebuilt);
  polygon = std::move(rebuilt);
}

}  // namespace points_cloud

// The plane through the first cloud point across the direction. It depends on which point is first
// in m_points, so coordinates kept in this frame go stale when that point changes.
CMat4x4 CPointsCloud::GetWorkingFrame() const {
  CMat4x4 frame;
  frame.SetWorldToOCS(m_points.empty() ? CVector(0, 0, 0) : m_points.front()->CopyAsPoint(), m_direction);
  return frame;
}

// The vertices of m_outline are stored in this frame, and its inverse takes them back to the
// model. Changing m_outlineOrigin or m_direction therefore moves the whole outline.
CMat4x4 CPointsCloud::GetOutlineFrame() const {
  CMat4x4 frame;
  frame.SetWorldToOCS(m_outlineOrigin, m_direction);
  return frame;
}

// Appends in working-frame coordinates and returns the polygon's total size, including vertices it
// already held. An entity of another kind adds nothing.
int CPointsCloud::GetEntityFootprint(const CEntity* entity, int face, Polygon& polygon) const {
  if (!entity) return 0;
  // Building the render arrays needs a non-const entity; they are freed again below, after the
  // last use of bottom and top.
  auto* built = const_cast<CEntity*>(entity);
  const CMat4x4 frame = GetWorkingFrame();
  const int n = built->BuildRenderArraysThrough(&frame);
  const CVector* bottom = built->GetBaseOutline();
  const CVector* top = built->GetTopOutline();
  const auto add = [&](const CVector& v) { points_cloud::AppendOutlinePoint(v.x, v.y, polygon); };
  if (entity->IsSurface() && bottom) {
    for (int k = 0; k < std::min(n, entity->GetPointCount()); ++k) add(bottom[k]);
  } else if (entity->IsWall() && bottom && top && n > 0 && face >= 0) {
    // The face number wraps around: face 5 of a four-sided wall is side 1, between base points 1
    // and 2.
    const int i = face % n, next = (i + 1) % n;
    for (const CVector* v : {&bottom[i], &bottom[next], &top[next], &top[i]}) add(*v);
  } else if (entity->IsWallOpening() && bottom) {
    for (int k = 0; k < std::min(n, 4); ++k) add(bottom[k]);
  }
  built->FreeRenderArrays();
  return int(polygon.size());
}

// Gives the prism's contour in the working frame: one side face when the prism stands across the
// cloud's direction, else its base moved onto the cloud's plane.
int CPointsCloud::ProjectEntityOutline(CEntity& prism, double tolerance, Polygon& polygon) const {
  if (m_points.empty()) return 0;
  const CVector p0 = m_points.front()->CopyAsPoint();
  // Built without a frame, so the arrays can be compared with p0 in model coordinates; add
  // converts each vertex afterwards.
  const int n = prism.BuildRenderArraysThrough(nullptr);
  const CVector* bottom = prism.GetBaseOutline();
  const CVector* top = prism.GetTopOutline();
  if (!bottom || !top || n <= 0) return 0;
  CVector normal;
  prism.GetNormal(0, normal);
  const double alpha = AngleDegrees(normal, m_direction);
  const CMat4x4 frame = GetWorkingFrame();
  const auto add = [&](const CVector& v) {
    const CVector w = v.CopyAsPoint() * frame;
    points_cloud::AppendOutlinePoint(w.x, w.y, polygon);
  };
  if (IsWithinRange(alpha, kSideAngleLow, kSideAngleHigh, kEpsilon)) {
    for (int i = 0; i < n; ++i) {
      const int next = (i + 1) % n;
      double plane[4];
      bottom[i].GetPlaneEquation(bottom[next], top[next], plane);
      const double distance = std::fabs(plane[0] * p0.x + plane[1] * p0.y + plane[2] * p0.z + plane[3]);
      const double faceAngle = AngleDegrees(CVector(plane[0], plane[1], plane[2]), m_direction);
      // The side's normal may point along the direction or against it, so both ends of the angle
      // range are accepted.
      const bool facesCloud = (faceAngle < kSideAngleLow && !IsWithin(faceAngle, kSideAngleLow, kEpsilon)) ||
                              (faceAngle > kSideAngleHigh && !IsWithin(faceAngle, kSideAngleHigh, kEpsilon));
      // The first side that passes is taken, not the nearest one, so the order of the sides
      // decides when several qualify.
      if (distance < tolerance && !IsWithin(distance, tolerance, kEpsilon) && facesCloud) {
        for (const CVector* v : {&bottom[i], &bottom[next], &top[next], &top[i]}) add(*v);
        break;
      }
    }
  } else {
    for (int i = 0; i < n; ++i) {
      // Moving along Z keeps the plan position. With direction (0, 0.6, 0.8), p0 at the origin and
      // v = (0, 4, 0), z changes by -2.4 / 0.8 = -3, and (0, 4, -3) lies on the plane.
      CVector v = bottom[i].CopyAsPoint();
      // Along Z onto the plane through p0 across the direction.
      if (!IsNearZero(m_direction.z)) v.z += (m_direction.Dot(p0) - m_direction.Dot(v)) / m_direction.z;
      add(v);
    }
  }
  prism.FreeRenderArrays();
  return int(polygon.size());
}

// Takes the footprint in the working frame, then re-expresses it in a frame whose origin is its
// own start vertex. The old outline is gone even when the entity yields nothing and 0 is returned.
int CPointsCloud::SetOutlineFromEntity(const CEntity* entity, int face) {
  DeleteOutline();
  if (!GetEntityFootprint(entity, face, m_outline)) return 0;
  std::size_t start = 0;
  for (std::size_t k = 1; k < m_outline.size(); ++k) {
    const CVector &v = *m_outline[k], &s = *m_outline[start];
    // Leftmost vertex, and the lower one when the x values match: (0.0005, 1) wins over (0, 3).
    // This makes the start independent of where the entity's own contour begins.
    if ((v.x < s.x && !IsWithin(v.x, s.x, kMatch)) || (IsWithin(v.x, s.x, kMatch) && v.y < s.y - kEpsilon)) start = k;
  }
  std::rotate(m_outline.begin(), m_outline.begin() + std::ptrdiff_t(start), m_outline.end());
  CMat4x4 fromWorking = GetWorkingFrame();
  fromWorking.Invert();
  // Must come before GetOutlineFrame, which reads m_outlineOrigin, and before the loop overwrites
  // the vertices. The start vertex then lands on the outline frame's origin.
  m_outlineOrigin = *m_outline.front() * fromWorking;
  const CMat4x4 toOutline = GetOutlineFrame();
  for (auto& v : m_outline) *v = (*v * fromWorking) * toOutline;
  UpdateBoundingCube();
  return int(m_outline.size());
}

// Adds a vertex to a wherever one of its edges crosses an edge of b; b is only read. Both polygons
// must be in the same frame. The result is 1 whether or not anything was added.
int CPointsCloud::InsertPolygonIntersections(Polygon& a, const Polygon& b) const {
  Polygon result;
  const std::size_t n = a.size(), m = b.size();
  // The vertices of a are moved out one by one, yet the last edge still needs the first corner, so
  // the positions are copied beforehand.
  std::vector<CVector> corners;
  for (const auto& v : a) corners.push_back(*v);
  for (std::size_t i = 0; i < n; ++i) {
    const CVector &from = corners[i], &to = corners[(i + 1) % n];
    result.push_back(std::move(a[i]));
    for (std::size_t j = 0; j < m; ++j) {
      CVector crossing;
      if (!GetSegmentsIntersection(crossing, from, to, *b[j], *b[(j + 1) % m], kMatch)) continue;
      // A crossing at a corner of a would only repeat a vertex that is already there.
      if (crossing.IsEqual(from, kMatch) || crossing.IsEqual(to, kMatch)) continue;
      result.push_back(std::make_unique<CVector>(crossing.x, crossing.y, 0));
    }
  }
  a = std::move(result);
  return 1;
}

// Only the origin changes. Vertices already in m_outline keep their numbers and so shift with it
// in the model.
int CPointsCloud::SetOutlineOriginToCentroid() {
  m_outlineOrigin = GetCentroid();
  return 1;
}

int CPointsCloud::GetOutline3D(double* xyz, int count) const {
  if (m_outline.size() < 3) return 0;
  CMat4x4 toModel = GetOutlineFrame();
  toModel.Invert();
  // With 4 vertices, a count of 10 writes 4 triples and a negative count writes none.
  const int written = std::clamp(count, 0, int(m_outline.size()));
  for (int k = 0; k < written; ++k) {
    const CVector v = *m_outline[std::size_t(k)] * toModel;
    xyz[3 * k] = v.x, xyz[3 * k + 1] = v.y, xyz[3 * k + 2] = v.z;
  }
  return count;
}

// Describes the outline as an origin, two angles in radians and plan vertices. It works on copies,
// so m_outline keeps its order and position. The origin is set even when fewer than three vertices
// make it return 0.
int CPointsCloud::GetOutline2D(CVector& origin, double& rotation, double& tilt, double* xy, int count) {
  origin = m_outlineOrigin;
  const int n = int(m_outline.size());
  if (n < 3) return 0;
  int longest = 0;
  double longestLength = -1;
  for (int k = 0; k < n; ++k) {
    const double length = m_outline[std::size_t(k)]->Distance(*m_outline[std::size_t((k + 1) % n)]);
    // The slack keeps the earliest of equal edges: sides 4, 2, 4, 2 give edge 0, and no reordering
    // follows.
    if (length > longestLength + kEpsilon) longest = k, longestLength = length;
  }
  const CVector d = m_direction;
  std::vector<CVector> vertices;
  for (const auto& v : m_outline) vertices.push_back(v->CopyAsPoint());
  // Makes the longest edge's start the first vertex. The shift puts it where the old first vertex
  // was, and the origin takes its model position to make up for that.
  if (longest >= 1 && Exceeds(d.z, kFlatLimit)) {
    const CVector shift = vertices[0] - vertices[std::size_t(longest)];
    std::rotate(vertices.begin(), vertices.begin() + longest, vertices.end());
    for (CVector& v : vertices) v = CVector(v.x + shift.x, v.y + shift.y, v.z);
    CMat4x4 toModel = GetOutlineFrame();
    toModel.Invert();
    origin = *m_outline[std::size_t(longest)] * toModel;
  }
  // Only what the caller's array holds takes part.
  vertices.resize(std::size_t(std::clamp(count, 0, n)));
  if (vertices.size() >= 3) {
    double area = 0;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
      const CVector &p = vertices[k], &q = vertices[(k + 1) % vertices.size()];
      // The sum is positive for a clockwise ring: (0,0), (0,1), (1,1), (1,0) gives +1. Such a ring
      // is reversed from its second vertex on, so the first vertex still matches the origin.
      area += 0.5 * (q.x - p.x) * (p.y + q.y);
    }
    if (area > 0 && !IsNearZero(area)) std::reverse(vertices.begin() + 1, vertices.end());
  }
  double theta = 0;
  if (vertices.size() >= 2 && Below(d.x, kFlatLimit) && Below(d.y, kFlatLimit)) {
    // Measured after the reversal, which may have changed the second vertex. An edge from (0,0) to
    // (3,3) gives pi / 4.
    theta = std::atan2(vertices[1].y - vertices[0].y, vertices[1].x - vertices[0].x);
    CMat4x4 turn;
    turn.SetRotationAboutLine(vertices[0], vertices[0] + d, theta);
    for (CVector& v : vertices) v = CVector(v.x, v.y, 0) * turn;
  }
  for (std::size_t k = 0; k < vertices.size(); ++k) xy[2 * k] = vertices[k].x, xy[2 * k + 1] = vertices[k].y;
  tilt = d.GetAngle(CVector(0, 0, 1));
  // A direction straight up or down has no heading in plan, so the edge angle stands in for it.
  // Otherwise direction (1,0,0) gives pi / 2 and (0,1,0) gives 0.
  if (IsNearZero(tilt)) rotation = theta - kPi;
  else if (IsWithin(tilt, kPi, kEpsilon)) rotation = theta;
  else rotation = kPi / 2 - std::atan2(d.y, d.x);
  UpdateBoundingCube();
  return count;
}

void CPointsCloud::DrawOutline() const {
  if (m_points.empty() || m_outline.size() < 3) return;
  CMat4x4 toModel = GetOutlineFrame();
  toModel.Invert();
  std::vector<CVector> vertices;
  for (const auto& v : m_outline) vertices.push_back(*v * toModel);
  // Saves the colour, line width, shading, offset and enable states changed below, so the caller's
  // drawing is unaffected after glPopAttrib.
  glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT);
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    // The start vertex is drawn twice as large to tell it from the others.
    const double scale = k == 0 ? 0.4 : 0.2;
    glPushMatrix();
    glTranslated(vertices[k].x, vertices[k].y, vertices[k].z);
    glScaled(scale, scale, scale);
    CallFixedViewList(kOutlineVertexGlyph);
    glPopMatrix();
  }
  glLineWidth(3);
  glColor3ub(0, 255, 0);
  glBegin(GL_LINE_LOOP);
  for (const CVector& v : vertices) glVertex3d(v.x, v.y, v.z);
  glEnd();
  glColor3ub(0, 0, 255);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The negative factor pulls the fill towards the viewer in depth, so it is not lost in surfaces
  // lying in the same plane.
  glPolygonOffset(-1.5f, 0);
  TessellatePolygonBothSides(vertices.data(), int(vertices.size()), m_direction, 1);
  glPopAttrib();
}

// Finds two independent steps between neighbouring points, as vectors in the working frame. mid is
// the middle entry of m_points, not the centre of the cloud. On failure both outputs stay
// untouched.
int CPointsCloud::GetGridSteps(CVector& first, CVector& second) const {
  if (m_points.size() < 3) return 0;
  const CMat4x4 frame = GetWorkingFrame();
  const CPointsCloudPoint* mid = m_points[m_points.size() / 2].get();
  const auto nearest = [&](const auto& accept) {
    const CPointsCloudPoint* best = nullptr;
    double bestDistance = 0;
    for (const auto& p : m_points) {
      if (!accept(*p)) continue;
      const double distance = p->Distance(*mid);
      // Of equally distant points the later one in m_points wins.
      if (!best || distance < bestDistance || IsWithin(distance, bestDistance, kEpsilon)) best = p.get(), bestDistance = distance;
    }
    return best;
  };
  const CPointsCloudPoint* c = nearest([&](const CPointsCloudPoint& p) { return &p != mid; });
  if (!c) return 0;
  // Points in line with mid and c are skipped, since they give no second direction. If c lies
  // exactly on mid, every point counts as collinear and the result is 0.
  const CPointsCloudPoint* e = nearest([&](const CPointsCloudPoint& p) {
    return &p != mid && &p != c && !IsCollinear(mid->CopyAsPoint(), c->CopyAsPoint(), p.CopyAsPoint());
  });
  if (!e) return 0;
  first = c->CopyAsPoint() * frame - mid->CopyAsPoint() * frame;
  second = e->CopyAsPoint() * frame - mid->CopyAsPoint() * frame;
  return 1;
}
