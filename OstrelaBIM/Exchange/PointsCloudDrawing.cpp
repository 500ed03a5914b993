// The cloud in the GL view: a lit, textured or value-coloured surface, the triangulation's edges,
// contour lines with labels, marker spheres at flagged points and the colour legend; on a device
// context as projected lines; grips, the vertex-move preview and picking.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Quadric.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr int kSolidAlpha = 200;
constexpr double kTransparentAlpha = 0.75;
constexpr short kLevelColour = 184;
constexpr double kLabelHeight = 0.04;
constexpr float kLevelLineWidth = 1.5f;

// The colour scale's stops at t = 0, 0.2, ... 1.2.
constexpr double kStops[7][3] = {{0.3, 0.0, 0.5}, {0.0, 0.0, 1.0}, {0.0, 1.0, 1.0}, {0.0, 1.0, 0.0},
                                 {1.0, 1.0, 0.0}, {1.0, 0.0, 0.0}, {0.3, 0.15, 0.0}};
// Seven stops this far apart bound six intervals, the ones ValueToColour searches.
constexpr double kStopStep = 0.2;

// The marker of a flagged point: the first test that holds.
struct Marker {
  int (CPointsCloudPoint::*test)() const;
  short colour;
  double radius;
};
// Order is priority: a point with both flag 1 and flag 7 gets colour 2 and radius 0.04 from the
// first row.
constexpr Marker kMarkers[] = {
    {&CPointsCloudPoint::HasFlag1, 2, 0.04}, {&CPointsCloudPoint::HasFlag2, 1, 0.04},
    {&CPointsCloudPoint::HasFlag7, 40, 0.02}, {&CPointsCloudPoint::HasFlag0, 5, 0.04},
    {&CPointsCloudPoint::HasFlag3, 30, 0.04},
};
// Returned when no row matches; its null test is not called.
constexpr Marker kOtherMarker = {nullptr, 6, 0.01};

void Vertex(const CVector& v) { glVertex3d(v.x, v.y, v.z); }

CVector Midpoint(const CVector& a, const CVector& b) { return (a + b) * 0.5; }

const Marker& MarkerOf(const CPointsCloudPoint& point) {
  for (const Marker& marker : kMarkers)
    if ((point.*marker.test)()) return marker;
  return kOtherMarker;
}

}  // namespace

// Hiding the triangulation overrides the rest. The entity's solid setting wins over its wireframe
// setting, and the cloud's own kAlwaysSolid flag gives a solid even when wireframe is set.
bool CPointsCloud::IsDrawnSolid(DWORD viewOptions) const {
  if (IsTriangulationHidden()) return false;
  return IsAlwaysSolid() || (!IsAlwaysWireframe() && (viewOptions & kViewSolid)) ||
         (m_cloudFlags & cloud_flags::kAlwaysSolid);
}

// Draws a surface or an edge net, or neither when the triangulation is hidden, then the contour
// levels on top. Colouring by value takes precedence over a texture.
void CPointsCloud::Draw(DWORD viewOptions, const CMat4x4* m) {
  const CGLTransformGuard guard = CGLTransformGuard::InitFromMatrix(m);
  const bool levels = AreLevelsVisible();
  if (IsDrawnSolid(viewOptions)) {
    const bool byValue = (m_cloudFlags & cloud_flags::kColourByValue) != 0;
    const bool textured = !byValue && IsTextured(viewOptions);
    // These groups cover the blending, shading, lighting, polygon offset and colour changed below,
    // so the single pop after both branches undoes them. The texture group is saved just when a
    // texture gets bound.
    glPushAttrib(GL_CURRENT_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT |
                 (textured ? GL_TEXTURE_BIT : 0));
    if (IsTransparent()) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glShadeModel(GL_SMOOTH);
    if (byValue) {
      glDisable(GL_LIGHTING);
      SetPolygonOffset();
      DrawTrianglesByValue();
    } else {
      glEnable(GL_LIGHTING);
      if (textured) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, GLuint(m_texture));
      }
      SetGLColor(m_color, kSolidAlpha);
      SetPolygonOffset();
      textured ? DrawTexturedTriangles() : DrawTriangles();
    }
    glPopAttrib();
  } else if (!IsTriangulationHidden()) {
    // Each edge end carries the colour of its own value, and smooth shading blends between them
    // along the line. Lighting has to be off, or it would replace the vertex colours.
    if (m_cloudFlags & cloud_flags::kColourByValue) {
      glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT);
      glDisable(GL_LIGHTING);
      glShadeModel(GL_SMOOTH);
      glBegin(GL_LINES);
      for (const auto& edge : m_distances)
        for (const CPointsCloudPoint* p : {edge->GetA(), edge->GetB()}) {
          SetColourForValue(p->GetNormalizedValue(m_valuesMinimum, m_valueScale));
          Vertex(*p);
        }
      glEnd();
    } else {
      glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
      ApplyColor(m_color, kSolidAlpha);
      DrawEdges(viewOptions);
    }
    glPopAttrib();
  }
  // Runs after the pop, so the levels do not inherit the surface's polygon offset or blending.
  if (levels) DrawLevels(m_cloudFlags & cloud_flags::kSmoothLevels);
}

void CPointsCloud::DrawOutline(DWORD viewOptions, const CMat4x4*) {
  if (!IsDrawnSolid(viewOptions)) DrawEdges(viewOptions);
}

void CPointsCloud::DrawFaces(DWORD viewOptions) const {
  // Sets no colour or other state, so the faces come out in whatever the caller has set up.
  if (IsDrawnSolid(viewOptions)) DrawTriangles();
}

void CPointsCloud::DrawEdges(DWORD) const {
  if (!IsTriangulationHidden()) {
    glBegin(GL_LINES);
    for (const auto& edge : m_distances) edge->Draw();
    glEnd();
  }
  if (AreLevelsVisible())
    for (const auto& level : m_levels) level->Draw(0);
}

// Kind 0 marks all points, 1 the first and 3 all but the first; other kinds draw nothing and
// return 0. Kind 3 on a single-point cloud returns 1 without drawing a bitmap.
int CPointsCloud::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  if ((m_cloudFlags & cloud_flags::kHideTriangulation) || m_points.empty()) return 0;
  std::size_t first = 0, last = m_points.size();
  if (kind == 1) last = 1;
  else if (kind == 3) first = 1;
  else if (kind != 0) return 0;
  for (std::size_t i = first; i < last; ++i) {
    const CPointsCloudPoint& p = *m_points[i];
    // A raster position outside the view volume is invalid, and GL then skips the whole bitmap, so
    // a marker disappears once its point leaves the view.
    glRasterPos3d(p.x, p.y, p.z);
    glBitmap(width, height, originX, originY, 0, 0, bitmap);
  }
  return 1;
}

void CPointsCloud::DrawToDC(CDC* dc, int, const CMat4x4* m) const {
  if (!dc) return;
  if (!IsTriangulationHidden()) {
    // Read once before the loop, for the ProjectToWindow calls on the edges' ends.
    ReadProjectionState();
    for (const auto& edge : m_distances) {
      CVector a, b;
      edge->GetPoints(a, b, m);
      POINT pa, pb;
      ProjectToWindow(a.x, a.y, a.z, pa);
      ProjectToWindow(b.x, b.y, b.z, pb);
      dc->MoveTo(pa);
      dc->LineTo(pb.x, pb.y);
    }
  }
  if (AreLevelsVisible())
    for (const auto& level : m_levels) level->DrawOnDC(*dc, m);
}

// Previews a move by changing the stored vertex, drawing the cloud and copying the vertex back.
// The first point within kEpsilon of the given position is moved; without a match nothing is
// drawn. Normals are not recomputed for the preview.
void CPointsCloud::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  if (m_cloudFlags & cloud_flags::kHideTriangulation) return;
  for (const auto& p : m_points) {
    if (!p->CopyAsPoint().IsEqual(point.CopyAsPoint(), kEpsilon)) continue;
    const CPointsCloudPoint saved(*p);
    p->x = target.x, p->y = target.y, p->z = target.z, p->w = target.w;
    // Drawing reads the cloud only; the point is back before this returns.
    const_cast<CPointsCloud*>(this)->Draw(DWORD(options), nullptr);
    p->Copy(saved);
    return;
  }
}

int CPointsCloud::FindPointInRect(CVector& point, const RECT& rect) const {
  if (m_cloudFlags & cloud_flags::kHideTriangulation) return 0;
  // Stops at the first hit in stored order, which need not be the closest to the rectangle's
  // middle.
  for (const auto& p : m_points) {
    CVector candidate = p->CopyAsPoint();
    if (candidate.IsInScreenRect(point, rect)) return 1;
  }
  return 0;
}

// ---- Colours

void CPointsCloud::ValueToColour(double t, double colour[3]) {
  // Interpolates linearly between the two stops around t: 0.5 lies halfway between 0.4 and 0.6, so
  // (0,1,1) and (0,1,0) give (0,1,0.5). A value within the epsilon of a stop belongs to the
  // interval above it. Below 0 or from 1.2 upwards no interval matches and colour stays as passed
  // in, which is why callers fill it with white first.
  for (int i = 0; i < 6; ++i) {
    const double at = kStopStep * i, next = kStopStep * (i + 1);
    if ((t >= at || IsWithin(t, at, kEpsilon)) && t < next && !IsWithin(t, next, kEpsilon)) {
      const double f = (t - at) / kStopStep;
      for (int c = 0; c < 3; ++c) colour[c] = kStops[i][c] + (kStops[i + 1][c] - kStops[i][c]) * f;
      return;
    }
  }
}

int CPointsCloud::ValueToColourIndex(double t) const {
  const CColorTable* table = m_owner ? m_owner->GetColorTable() : nullptr;
  // Without an owner or its table there is nothing to look the colour up in, so the fixed level
  // colour stands in.
  if (!table) return kLevelColour;
  double colour[3] = {1, 1, 1};
  ValueToColour(t, colour);
  // The cast cuts off the fraction: 0.5 becomes 127.5 and then 127.
  const auto byte = [](double channel) { return BYTE(channel * 255); };
  return table->FindIndex(RGB(byte(colour[0]), byte(colour[1]), byte(colour[2])));
}

// In grey scale t itself serves as all three channels, bypassing the stops. The alpha takes effect
// where blending is on, as Draw arranges for a transparent solid.
void CPointsCloud::SetColourForValue(double t) const {
  double colour[3] = {t, t, t};
  if (!(m_cloudFlags & cloud_flags::kGreyScale)) {
    colour[0] = colour[1] = colour[2] = 1;
    ValueToColour(t, colour);
  }
  if (IsTransparent()) glColor4d(colour[0], colour[1], colour[2], kTransparentAlpha);
  else glColor3d(colour[0], colour[1], colour[2]);
}

// With levels shown, the positive offset pushes the surface back in depth so that contour lines
// lying in it are not hidden. Otherwise an owned cloud is pulled forward, ahead of faces it
// coincides with. The setting stays on after the return; Draw's attribute pop clears it.
void CPointsCloud::SetPolygonOffset() const {
  if (AreLevelsVisible()) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 2);
  } else if (m_owner) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
  }
}

// ---- Triangles

void CPointsCloud::DrawTriangles() const {
  glBegin(GL_TRIANGLES);
  for (const auto& triangle : m_triangles) triangle->Draw();
  glEnd();
}

void CPointsCloud::DrawTexturedTriangles() const {
  CMat4x4 t;
  if (m_points.size() > 1) {
    // The first two points fix how the texture is turned, so reordering the points would turn it
    // on the surface.
    CVector x = m_points[1]->CopyAsPoint() - m_points[0]->CopyAsPoint();
    x.Normalize();
    t.SetFromAxes(m_points[0]->CopyAsPoint(), m_direction, m_direction.CrossProduct(x));
  }
  // Points multiply matrices from the left here, so scaling the first three columns, translation
  // row included, scales the resulting texture coordinates.
  for (auto& row : t.m)
    for (int column = 0; column < 3; ++column) row[column] *= m_textureFactor;
  glBegin(GL_TRIANGLES);
  for (const auto& triangle : m_triangles) triangle->DrawTextured(t);
  glEnd();
}

// Emits bare vertices and must run between glBegin(GL_TRIANGLES) and glEnd, which
// DrawTrianglesByValue provides.
void CPointsCloud::DrawColouredTriangle(const CVector* p, const double* t) const {
  for (int i = 0; i < 3; ++i) {
    SetColourForValue(t[i]);
    Vertex(p[i]);
  }
}

namespace {
// The four triangles of p cut at its edge midpoints, with their values.
void Subdivide(const CVector* p, const double* t, CVector parts[4][3], double values[4][3]) {
  // The parts keep the winding of p. Values are averaged, not colours: between 0 and 1 the
  // midpoint value 0.5 yields the scale's (0,1,0.5), whereas blending the end colours would give
  // no green at all.
  const CVector m01 = Midpoint(p[0], p[1]), m12 = Midpoint(p[1], p[2]), m20 = Midpoint(p[2], p[0]);
  const double t01 = (t[0] + t[1]) / 2, t12 = (t[1] + t[2]) / 2, t20 = (t[2] + t[0]) / 2;
  const CVector corners[4][3] = {{p[0], m01, m20}, {p[1], m12, m01}, {p[2], m20, m12}, {m01, m12, m20}};
  const double cornerValues[4][3] = {{t[0], t01, t20}, {t[1], t12, t01}, {t[2], t20, t12}, {t01, t12, t20}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) parts[i][j] = corners[i][j], values[i][j] = cornerValues[i][j];
}
}  // namespace

void CPointsCloud::DrawSubdividedTriangle(const CVector* p, const double* t) const {
  CVector parts[4][3];
  double values[4][3];
  Subdivide(p, t, parts, values);
  for (int i = 0; i < 4; ++i) {
    DrawColouredTriangle(parts[i], values[i]);
    // The reversed order gives the same triangle facing the other way, so both sides are covered.
    const CVector back[3] = {parts[i][2], parts[i][1], parts[i][0]};
    const double backValues[3] = {values[i][2], values[i][1], values[i][0]};
    DrawColouredTriangle(back, backValues);
  }
}

// GL blends colours linearly between vertices, while the scale bends at its stops, so coloured
// triangles are cut twice: 4 parts, then 4 each, drawn on both sides, makes 32 per triangle. Grey
// is linear in the value, so there the uncut triangle drawn on both sides is enough.
void CPointsCloud::DrawTrianglesByValue() const {
  glBegin(GL_TRIANGLES);
  for (const auto& triangle : m_triangles) {
    CVector p[3];
    double t[3];
    for (int i = 0; i < 3; ++i) {
      p[i] = triangle->GetPoint(i)->CopyAsPoint();
      t[i] = triangle->GetPoint(i)->GetNormalizedValue(m_valuesMinimum, m_valueScale);
    }
    if (m_cloudFlags & cloud_flags::kGreyScale) {
      DrawColouredTriangle(p, t);
      const CVector back[3] = {p[2], p[1], p[0]};
      const double backValues[3] = {t[2], t[1], t[0]};
      DrawColouredTriangle(back, backValues);
      continue;
    }
    CVector parts[4][3];
    double values[4][3];
    Subdivide(p, t, parts, values);
    for (int i = 0; i < 4; ++i) DrawSubdividedTriangle(parts[i], values[i]);
  }
  glEnd();
}

// ---- Levels, markers, normals

int CPointsCloud::ComputeLabelPlanes(double plane1[4], double plane2[4]) const {
  // Builds two perpendicular planes that contain the cloud's direction and pass through its
  // centroid, as a, b, c, d with ax + by + cz + d = 0. For direction (0,0,1) the normals start on
  // X and Y and are turned onto the diagonals of the XY plane.
  const CVector d = m_direction.CopyAsPoint();
  // Crossing Z with a direction almost parallel to it would give a vector too short to normalise
  // reliably, so Y takes its place there.
  const bool nearZ = std::fabs(d.x) < 1.0 / 64 && std::fabs(d.y) < 1.0 / 64;
  CVector x = (nearZ ? CVector::AxisY : CVector::AxisZ).CrossProduct(d);
  x.Normalize();
  CVector y = d.CrossProduct(x);
  y.Normalize();
  CMat4x4 turn;
  turn.SetRotationAboutLine(CVector(0, 0, 0), d, kPi / 4);
  x.Rotate(turn);
  y.Rotate(turn);
  const CVector c = GetCentroid();
  const CVector* axes[2] = {&x, &y};
  double* planes[2] = {plane1, plane2};
  for (int i = 0; i < 2; ++i) {
    planes[i][0] = axes[i]->x, planes[i][1] = axes[i]->y, planes[i][2] = axes[i]->z;
    // This makes the plane equation zero at the centroid.
    planes[i][3] = -axes[i]->Dot(c);
  }
  return 1;
}

// Draws the lines first and the labels in a second pass, under a nested attribute push that
// protects the list base and matrix mode. The two pops at the end match the two pushes.
void CPointsCloud::DrawLevels(int smooth) const {
  if (m_levels.empty()) return;
  glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_LIGHTING_BIT);
  glDisable(GL_LIGHTING);
  glEnable(GL_LINE_SMOOTH);
  glLineWidth(kLevelLineWidth);
  const bool byValue = (m_cloudFlags & cloud_flags::kLevelsByValue) != 0;
  if (!byValue && m_owner) m_owner->SetGLColor(kLevelColour);
  for (const auto& level : m_levels) {
    if (byValue) {
      double colour[3] = {1, 1, 1};
      ValueToColour(level->GetNormalizedValue(m_valuesMinimum, m_valueScale), colour);
      glColor3d(colour[0], colour[1], colour[2]);
    }
    level->Draw(smooth);
  }
  glPushAttrib(GL_TRANSFORM_BIT | GL_LIST_BIT | GL_COLOR_BUFFER_BIT);
  // When levels are coloured by value, the current colour is still that of the last line, so the
  // labels need theirs set again.
  if (m_owner) m_owner->SetGLColor(kLevelColour);
  glListBase(OutlineFontListBase());
  glMatrixMode(GL_MODELVIEW);
  double plane1[4], plane2[4];
  ComputeLabelPlanes(plane1, plane2);
  for (const auto& level : m_levels) level->DrawLabels(kLabelHeight, m_direction, plane1, plane2);
  glPopAttrib();
  glPopAttrib();
}

void CPointsCloud::DrawPointMarkers() const {
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_TRANSFORM_BIT | GL_COLOR_BUFFER_BIT);
  const QuadricPtr quadric = NewQuadric();
  for (const auto& point : m_points) {
    // Points without flags get no marker, and if the quadric could not be created no marker is
    // drawn at all.
    if (!point->GetFlags() || !quadric) continue;
    const Marker& marker = MarkerOf(*point);
    ApplyColor(marker.colour, kSolidAlpha);
    // Pushed and popped per point, so that the translations do not add up.
    glPushMatrix();
    glTranslated(point->x, point->y, point->z);
    gluSphere(quadric.get(), marker.radius, 12, 7);
    glPopMatrix();
  }
  glPopAttrib();
}

// Draws an arrow head for each triangle corner, from the point along its normal. A point shared by
// several triangles is therefore drawn once for each of them.
void CPointsCloud::DrawNormals() const {
  for (const auto& triangle : m_triangles)
    for (int i = 0; i < 3; ++i) {
      const CPointsCloudPoint& p = *triangle->GetPoint(i);
      CVector head[5];
      ComputeArrowHeadPyramid(p.CopyAsPoint(), p.CopyAsPoint() + p.GetNormalVector().CopyAsPoint(), 0.1, head);
      DrawPyramidFromPoints(head, 1);
    }
}

// ---- Moving

int CPointsCloud::Transform(const CMat4x4& m) {
  // Points and levels move first, because the normals and the bounding cube are worked out again
  // from the moved geometry. The texture factor follows the matrix's scale.
  for (auto& point : m_points) point->Transform(m);
  for (auto& level : m_levels) level->Transform(m);
  ScaleTextureFactor(m.GetScale());
  ComputePointNormals();
  UpdateBoundingCube();
  return 1;
}
