/*
 * Draws a section swept from a base ring to a top ring, as two tessellated caps and a band of side
 * faces. The side functions turn the ring into a walk, a list of rung indexes, and Band draws it;
 * a backward walk shows the other side. Cap normals travel through the shared WorkingNormal(),
 * whose address GLU receives, so it must hold still until the polygon ends. A single point is
 * drawn as a line, and the textured forms fall back to the plain ones when there is no texture.
 */
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"

namespace {

// WorkingNormal() must hold the cap's normal on entry. It serves both as the polygon data for the
// begin callback and as the plane normal for GLU.
void TessellateRing(GLUtesselator* tessellator, const CVector* ring, int n, bool reversed) {
  CVector& normal = WorkingNormal();
  gluTessBeginPolygon(tessellator, &normal.x);
  gluTessBeginContour(tessellator);
  gluTessNormal(tessellator, normal.x, normal.y, normal.z);
  for (int k = 0; k < n; ++k) {
    const int i = reversed ? n - 1 - k : k;
    auto* data = const_cast<double*>(Coords(ring[i]));
    gluTessVertex(tessellator, data, data);
  }
  gluTessEndContour(tessellator);
  gluTessEndPolygon(tessellator);
}

// One strip along the rungs of `walk`: the first pair after the normal of the face the walk opens
// with, each later pair after the normal of the face it completes. Textured, t is 0 on the base
// and the first rung's length times tScale on the top; s grows by each base edge passed times
// the scale stepScale(k) gives for step k.
template <class StepScale>
void Band(const CVector* base, const CVector* top, const std::vector<int>& walk, bool textured, double tScale,
          StepScale stepScale) {
  // One height serves the whole band, so rungs of other lengths have their texture stretched.
  const double h = base[walk[0]].Distance(top[walk[0]]) * tScale;
  double s = 0;
  glBegin(GL_TRIANGLE_STRIP);
  for (std::size_t k = 0; k < walk.size(); ++k) {
    const int at = walk[k];
    if (k == 0) {
      // Reads the second entry, so a walk needs at least two rungs; the callers check n first.
      glNormal3dv(Coords(FaceNormal(base[walk[0]], base[walk[1]], top[walk[1]])));
    } else {
      const int from = walk[k - 1];
      glNormal3dv(Coords(FaceNormal(base[from], base[at], top[at])));
      // Edges of length 2 and 3 with a scale of 0.5 give s = 0, 1 and 2.5.
      if (textured) s += base[from].Distance(base[at]) * stepScale(k);
    }
    if (textured) glTexCoord2d(s, h);
    glVertex3dv(Coords(top[at]));
    if (textured) glTexCoord2d(s, 0);
    glVertex3dv(Coords(base[at]));
  }
  glEnd();
}

// Rungs 0 .. n-1, then back to 0 when closed.
std::vector<int> ForwardWalk(int n, bool closed) {
  std::vector<int> walk;
  for (int i = 0; i < n; ++i) walk.push_back(i);
  if (closed) walk.push_back(0);
  return walk;
}

// Rungs n-1 .. 0, then back to n-1 when closed.
std::vector<int> BackwardWalk(int n, bool closed) {
  std::vector<int> walk;
  for (int i = n - 1; i >= 0; --i) walk.push_back(i);
  if (closed) walk.push_back(n - 1);
  return walk;
}

void PlainBand(const CVector* base, const CVector* top, const std::vector<int>& walk) {
  Band(base, top, walk, false, 0.0, [](std::size_t) { return 0.0; });
}

// Leaves the texture attributes pushed; each caller must match it with a glPopAttrib.
void BindTexture(unsigned texture) {
  glPushAttrib(GL_TEXTURE_BIT);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void DrawRung(const CVector* base, const CVector* top) {
  glBegin(GL_LINES);
  glVertex3dv(Coords(top[0]));
  glVertex3dv(Coords(base[0]));
  glEnd();
}

}  // namespace

// The cap normal is the direction from the first base point to the first top point, so the caps
// should be square to the sweep.
void DrawSweptSection(GLUtesselator* tessellator, const CVector* base, const CVector* top, int n, int innerBand) {
  if (n <= 0) return;
  CVector direction = top[0] - base[0];
  direction.Normalize();
  direction.w = 0;
  WorkingNormal() = direction;
  DrawSweptSectionFaces(tessellator, base, top, n, direction, innerBand);
}

// Draws caps and sides as separate triangles in one GL_TRIANGLES block. Without the collecting
// tessellator, or below three points, it falls back to the usual caps and strips.
void DrawSweptSectionTriangles(const CVector* base, const CVector* top, int n) {
  if (n < 3 || !PrimitiveTessellators().collect) {
    DrawSweptSection(PrimitiveTessellators().cap3D, base, top, n, 0);
    return;
  }
  CVector direction = top[0] - base[0];
  direction.Normalize();
  direction.w = 0;
  // A default target has no sink, no light and no suppression, so the caps go to GL whatever pass
  // is under way. The former target returns when the function ends.
  const CCollectTargetScope toGl(CCollectTarget{});
  // Opened before the caps, because the collecting callbacks send bare normals and vertices.
  glBegin(GL_TRIANGLES);
  TessellateCollected(top, n, direction, false);
  TessellateCollected(base, n, direction.Negated(), true);
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    glNormal3dv(Coords(FaceNormal(base[i], base[j], top[j])));
    // Each side is split along the diagonal from base i to top j, both halves wound alike.
    for (const CVector* p : {&base[i], &base[j], &top[j], &base[i], &top[j], &top[i]}) glVertex3dv(Coords(*p));
  }
  glEnd();
}

void DrawClosedBand(const CVector* base, const CVector* top, int n) {
  // Two points are enough: the walk 0, 1, 0 draws the one face from both sides.
  if (n >= 2) PlainBand(base, top, ForwardWalk(n, true));
}

void DrawSweptSectionFaces(GLUtesselator* tessellator, const CVector* base, const CVector* top, int n,
                           const CVector& capNormal, int innerBand) {
  if (n <= 0) return;
  if (n == 1) {
    DrawRung(base, top);
    return;
  }
  // Without a tessellator the section stays open at both ends and only its sides are drawn.
  if (tessellator) {
    glPushAttrib(GL_LIGHTING_BIT);
    glShadeModel(GL_FLAT);
    WorkingNormal() = capNormal;
    TessellateRing(tessellator, top, n, false);
    WorkingNormal() = capNormal.Negated();
    // The base is walked backwards to match its negated normal, so both caps face outwards.
    TessellateRing(tessellator, base, n, true);
    glPopAttrib();
  }
  DrawClosedBand(base, top, n);
  if (innerBand) PlainBand(base, top, BackwardWalk(n, true));
}

// For an open section: three points are walked 0, 1, 2 and then 2, 1, 0, showing two faces from
// both sides and leaving the gap between the ends unclosed.
void DrawSideStrip(const CVector* base, const CVector* top, int n) {
  if (n <= 0) return;
  if (n == 1) {
    DrawRung(base, top);
    return;
  }
  PlainBand(base, top, ForwardWalk(n, false));
  PlainBand(base, top, BackwardWalk(n, false));
}

// Sends no normals, so the current one applies to the whole strip. Index n wraps to 0 to close it.
void DrawQuadStripBetweenRings(const CVector* first, const CVector* second, int n) {
  if (n <= 0) return;
  glBegin(GL_QUAD_STRIP);
  for (int i = 0; i <= n; ++i) {
    glVertex3dv(Coords(second[i % n]));
    glVertex3dv(Coords(first[i % n]));
  }
  glEnd();
}

void DrawSweptSectionTextured(GLUtesselator* tessellator, const CVector* base, const CVector* top, int n,
                              unsigned texture, int innerBand, double sScale, double tScale) {
  if (n == 1 || texture == 0) {
    DrawSweptSection(tessellator, base, top, n, innerBand);
    return;
  }
  if (n <= 0) return;
  CVector& normal = WorkingNormal();
  normal = top[0] - base[0];
  normal.Normalize();
  // If the first points coincide the sweep gives no direction, and the normal comes from the base
  // ring instead.
  if (normal.IsNull()) normal = GetPointsNormal(base, n);
  normal.w = 0;
  if (tessellator) {
    // Each cap vertex carries the texture coordinates of its top point.
    CMat4x4& matrix = CMat4x4::ArcPlacement;
    matrix.SetScaleAlongAxis(base[0], normal, top[1] - top[0], sScale, tScale);
    // Five doubles a point: x, y, z, then s and t. Point 2 starts at 10 and has its texture
    // coordinates at 13 and 14.
    std::vector<double> records(5 * std::size_t(n));
    for (int i = 0; i < n; ++i) top[i].Transform2D(matrix, &records[5 * std::size_t(i) + 3]);
    glPushAttrib(GL_TEXTURE_BIT | GL_LIGHTING_BIT);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glShadeModel(GL_FLAT);
    // The top goes first, then the base backwards. Both write their positions into the same
    // records, so the first polygon must end before the second is filled in. Two negations leave
    // the shared normal as it began.
    for (int side = 0; side < 2; ++side) {
      const CVector* ring = side == 0 ? top : base;
      gluTessBeginPolygon(tessellator, &normal.x);
      gluTessBeginContour(tessellator);
      gluTessNormal(tessellator, normal.x, normal.y, normal.z);
      for (int k = 0; k < n; ++k) {
        const int i = side == 0 ? k : n - 1 - k;
        double* record = &records[5 * std::size_t(i)];
        record[0] = ring[i].x;
        record[1] = ring[i].y;
        record[2] = ring[i].z;
        gluTessVertex(tessellator, record, record);
      }
      gluTessEndContour(tessellator);
      gluTessEndPolygon(tessellator);
      normal = normal.Negated();
      normal.w = 0;
    }
    glPopAttrib();
  }
  DrawClosedStripTextured(n, texture, innerBand, sScale, tScale, base, top);
}

void DrawClosedStripTextured(int n, unsigned texture, int innerBand, double sScale, double tScale,
                             const CVector* base, const CVector* top) {
  if (n < 2) return;
  BindTexture(texture);
  auto scale = [sScale](std::size_t) { return sScale; };
  Band(base, top, ForwardWalk(n, true), true, tScale, scale);
  // The inner band starts again with s = 0 at rung n - 1, so its texture runs the opposite way
  // round.
  if (innerBand) Band(base, top, BackwardWalk(n, true), true, tScale, scale);
  glPopAttrib();
}

void DrawSideStripTextured(int n, unsigned texture, double sScale, double tScale, const CVector* base,
                           const CVector* top) {
  if (n == 1 || texture == 0) {
    DrawSideStrip(base, top, n);
    return;
  }
  if (n <= 0) return;
  BindTexture(texture);
  // The T scale takes the first step of s; the S scale the others and the height.
  auto scale = [sScale, tScale](std::size_t step) { return step == 1 ? tScale : sScale; };
  Band(base, top, ForwardWalk(n, false), true, sScale, scale);
  Band(base, top, BackwardWalk(n, false), true, sScale, scale);
  glPopAttrib();
}
