/*
 * Draws extrusions, quadrilaterals and polylines in two blended colours by placing extra vertices
 * at the midpoints of edges and letting smooth shading interpolate. Extrusion sides and meshes
 * share one face emitter, which takes its colours through a callback; caps go through a
 * tessellator that must arrive with its callbacks registered. The filled routines light their
 * faces, while the polyline and segment routines turn lighting off. The optional edge pass comes
 * last, since it switches polygons to line mode until the attributes are popped.
 */
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"

namespace {

// The caps of a coloured extrusion blend from red to yellow whatever the entity's colours.
constexpr uint32_t kCapRed = 0x0000FF, kCapYellow = 0x00FFFF;

void Vertex(const CVector& p) { glVertex3dv(Coords(p)); }

void PackedColour(uint32_t c) { glColor3ub(uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)); }

CVector Middle(const CVector& a, const CVector& b) { return (a + b) * 0.5; }

// One side face cut along its middle line: the rings in the first colour, the middle in the
// second. Colours set through `colour(second?)`.
template <class SetColour>
void EmitGradientFace(const CVector& b0, const CVector& b1, const CVector& t1, const CVector& t0,
                      SetColour colour) {
  // Four triangles, all wound like b0, b1, t1, t0: b0-b1-m1, m1-t1-t0, t0-m0-m1 and m1-m0-b0. The
  // callback runs only where the colour changes, as GL keeps the current one for later vertices.
  // The caller must be inside glBegin(GL_TRIANGLES) with the normal set.
  const CVector m0 = Middle(b0, t0), m1 = Middle(b1, t1);
  colour(false);
  Vertex(b0);
  Vertex(b1);
  colour(true);
  Vertex(m1);
  Vertex(m1);
  colour(false);
  Vertex(t1);
  Vertex(t0);
  Vertex(t0);
  colour(true);
  Vertex(m0);
  Vertex(m1);
  Vertex(m1);
  Vertex(m0);
  colour(false);
  Vertex(b0);
}

// The rings and rungs as lines in the colour, pulled towards the viewer.
void DrawBandEdges(const CVector* base, const CVector* top, int n) {
  // Leaves line mode and the offset set, so the caller must have pushed GL_POLYGON_BIT and draw no
  // filled face before popping it.
  glEnable(GL_POLYGON_OFFSET_LINE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glPolygonOffset(0, -1.2f);
  DrawQuadStripBetweenRings(base, top, n);
}

void TessellateGradientCap(GLUtesselator* tessellator, CGradientRecord& record, const CVector& normal,
                           std::vector<CVector>& ring) {
  gluTessBeginPolygon(tessellator, &record);
  gluTessBeginContour(tessellator);
  gluTessNormal(tessellator, normal.x, normal.y, normal.z);
  // GLU keeps these pointers until gluTessEndPolygon, so the ring must not be resized or freed
  // before then. Each point serves as its own vertex data.
  for (CVector& p : ring) gluTessVertex(tessellator, &p.x, &p.x);
  gluTessEndContour(tessellator);
  gluTessEndPolygon(tessellator);
}

void SetRecordColours(CGradientRecord& record, uint32_t first, uint32_t second) {
  for (int k = 0; k < 3; ++k) {
    // Byte k goes to channel k, red first: 0x00FFFF becomes 1, 1, 0.
    record.first[k] = ((first >> (8 * k)) & 0xFF) / 255.0;
    record.second[k] = ((second >> (8 * k)) & 0xFF) / 255.0;
  }
}

}  // namespace

void DrawColouredExtrusion(GLUtesselator* tessellator, const CVector* base, const CVector* top, int n, char edges,
                           uint32_t first, uint32_t second) {
  if (n <= 0) return;
  if (n == 1) {
    PackedColour(first);
    glBegin(GL_LINES);
    Vertex(top[0]);
    Vertex(base[0]);
    glEnd();
    return;
  }
  glPushAttrib(GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_SMOOTH);
  auto colour = [&](bool middle) { PackedColour(middle ? second : first); };
  for (int i = 0; i < n; ++i) {
    // The last face wraps to point 0. With n = 2 this gives the same face twice, wound opposite
    // ways with opposite normals, so it has two sides; the caps, which need three points, are then
    // skipped.
    const int next = (i + 1) % n;
    glBegin(GL_TRIANGLES);
    glNormal3dv(Coords(FaceNormal(base[i], base[next], top[next])));
    EmitGradientFace(base[i], base[next], top[next], top[i], colour);
    glEnd();
  }
  PackedColour(first);
  DrawGradientCaps(tessellator, base, top, n, kCapRed, kCapYellow);
  if (edges) {
    PackedColour(second);
    DrawBandEdges(base, top, n);
  }
  glPopAttrib();
}

void DrawGradientCaps(GLUtesselator* tessellator, const CVector* base, const CVector* top, int n, uint32_t first,
                      uint32_t second) {
  if (!tessellator || n < 3) return;
  // A reference: every write below, the flip at the end of each pass included, lands in the object
  // WorkingNormal() returns, not in a local copy.
  CVector& normal = WorkingNormal();
  normal = top[0] - base[0];
  normal.Normalize();
  // Coinciding rings give no direction, so a flat shape takes the normal of its base points
  // instead.
  if (normal.IsNull()) normal = GetPointsNormal(base, n);
  normal.w = 0;
  CGradientRecord record{};
  SetRecordColours(record, first, second);
  // Each ring with the midpoints of its edges, where the colours vary along the boundary.
  std::vector<CVector> ring(2 * std::size_t(n));
  // The top goes first, with the normal pointing from base to top, then the base with the normal
  // reversed and its points backwards, so that contour and normal turn together.
  for (int side = 0; side < 2; ++side) {
    const CVector* points = side == 0 ? top : base;
    record.normal[0] = normal.x;
    record.normal[1] = normal.y;
    record.normal[2] = normal.z;
    // Measured anew for each cap, as both the points and the frame of the normal change.
    GetPointsExtentsInFrame(points, n, normal, record.minX, record.maxX, record.minY, record.maxY);
    for (int i = 0; i < n; ++i) {
      const CVector mid = Middle(points[i], points[(i + 1) % n]);
      if (side == 0) {
        ring[2 * std::size_t(i)] = points[i];
        ring[2 * std::size_t(i) + 1] = mid;
      } else {
        // Backwards: mid[n-1], base[n-1], ..., mid[0], base[0].
        ring[2 * std::size_t(n - 1 - i)] = mid;
        ring[2 * std::size_t(n - 1 - i) + 1] = points[i];
      }
    }
    TessellateGradientCap(tessellator, record, normal, ring);
    normal = normal.Negated();
    normal.w = 0;
  }
}

void DrawColouredPolygon(const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3, int edges,
                         const uint8_t first[3], const uint8_t second[3]) {
  CVector& normal = WorkingNormal();
  normal = FaceNormal(p0, p1, p2);
  glPushAttrib(GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_LIGHTING);
  const CVector m03 = Middle(p0, p3), m12 = Middle(p1, p2);
  // Each fan starts at the middle of side p3-p0 and reaches the middle of p1-p2 at index 3; those
  // two take the second colour. The second order walks the corners backwards for the reverse side.
  const CVector* order[2][6] = {{&m03, &p0, &p1, &m12, &p2, &p3}, {&m03, &p3, &p2, &m12, &p1, &p0}};
  for (const auto& fan : order) {
    glBegin(GL_TRIANGLE_FAN);
    glNormal3dv(Coords(normal));
    for (int k = 0; k < 6; ++k) {
      glColor3ubv(k == 0 || k == 3 ? second : first);
      Vertex(*fan[k]);
    }
    glEnd();
    // Turns the normal for the second fan; after that fan it points the first way again.
    normal = normal.Negated();
    normal.w = 0;
  }
  if (edges) {
    glColor3ubv(second);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glPolygonOffset(0, -1.2f);
    // In line mode the quad yields its four outer edges, without the middle line of the fans.
    glBegin(GL_QUADS);
    for (const CVector* p : {&p2, &p3, &p0, &p1}) Vertex(*p);
    glEnd();
  }
  glPopAttrib();
}

void DrawColouredQuadMesh(const CVector* base, const CVector* top, int n, char edges, const uint8_t first[3],
                          const uint8_t second[3]) {
  if (n <= 1) return;
  glPushAttrib(GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_LIGHTING);
  auto colour = [&](bool middle) { glColor3ubv(middle ? second : first); };
  // A mesh has no caps, so its inside can show and gets faces of its own.
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 0; k < n; ++k) {
      // The inner side: every face again in reverse order, turned the other way.
      const int i = pass == 0 ? k : n - 1 - k;
      const int next = (i + 1) % n;
      glBegin(GL_TRIANGLES);
      const CVector normal = FaceNormal(base[i], base[next], top[next]);
      glNormal3dv(Coords(pass == 0 ? normal : normal.Negated()));
      // Swapping i and next reverses the winding, to match the negated normal of the second pass.
      if (pass == 0) EmitGradientFace(base[i], base[next], top[next], top[i], colour);
      else EmitGradientFace(base[next], base[i], top[i], top[next], colour);
      glEnd();
    }
  }
  if (edges) {
    glColor3ubv(second);
    DrawBandEdges(base, top, n);
  }
  glPopAttrib();
}

void DrawColouredPolyline(const CVector* rowA, const CVector* rowB, int n, int closed, uint32_t first,
                          uint32_t second) {
  if (n < 2) return;
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_LINE_BIT);
  glLineWidth(2);
  glShadeModel(GL_SMOOTH);
  glDisable(GL_LIGHTING);
  // Two points make one segment even when closed, as the way back would only cover it; four closed
  // points make four, the last ending at row[0].
  const int segments = n > 2 && closed ? n : n - 1;
  for (const CVector* row : {rowA, rowB}) {
    glBegin(GL_LINE_STRIP);
    PackedColour(first);
    Vertex(row[0]);
    for (int s = 0; s < segments; ++s) {
      const CVector& end = row[(s + 1) % n];
      PackedColour(second);
      Vertex(Middle(row[s], end));
      PackedColour(first);
      Vertex(end);
    }
    glEnd();
  }
  // One rung per point, joining the rows at equal indices whether or not they are closed.
  for (int i = 0; i < n; ++i) {
    glBegin(GL_LINE_STRIP);
    PackedColour(first);
    Vertex(rowA[i]);
    PackedColour(second);
    Vertex(Middle(rowA[i], rowB[i]));
    PackedColour(first);
    Vertex(rowB[i]);
    glEnd();
  }
  glPopAttrib();
}

void DrawColouredSegment(uint32_t first, uint32_t second, const CVector& start, const CVector& end) {
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_LINE_BIT);
  glLineWidth(2);
  glShadeModel(GL_SMOOTH);
  glDisable(GL_LIGHTING);
  // The middle has to be a vertex of its own: with the ends alone, both in the first colour, the
  // second would never show.
  glBegin(GL_LINE_STRIP);
  PackedColour(first);
  Vertex(start);
  PackedColour(second);
  Vertex(Middle(start, end));
  PackedColour(first);
  Vertex(end);
  glEnd();
  glPopAttrib();
}
