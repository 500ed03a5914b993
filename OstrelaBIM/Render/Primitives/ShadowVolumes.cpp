/*
 * Emits the side quads of shadow volumes by pulling edges away from the sun. The light vector
 * points towards the sun, and its length sets how far the quads reach. Only vertices are sent,
 * four per edge, so the caller must have a GL_QUADS block open. Each routine decides which faces
 * are lit and lets that choose the direction of its quads.
 */
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"

#include <GL/gl.h>

#include <cmath>
#include <new>
#include <vector>

#include "OstrelaBIM/Geometry/Geometry3D.h"

namespace {

// A sun within this of the face's plane (radians from the normal's right angle) casts nothing.
constexpr double kGrazingLow = 1.520796326794897, kGrazingHigh = 1.620796326794897;

// A face seen edge-on by the sun counts as unlit.
bool IsLit(const CVector& light, const CVector& normal) { return light.Dot(normal) > kEpsilon; }

// The edge a-b pulled away from the sun: a, b, b - L, a - L.
void EmitExtrudedEdge(const CVector& light, const CVector& a, const CVector& b) {
  const CVector a2 = a - light, b2 = b - light;
  glVertex3d(a.x, a.y, a.z);
  glVertex3d(b.x, b.y, b.z);
  glVertex3d(b2.x, b2.y, b2.z);
  glVertex3d(a2.x, a2.y, a2.z);
}

// The edge from a to b, reversed when the side it bounds faces away from the sun.
void EmitEdge(const CVector& light, const CVector& a, const CVector& b, bool forward) {
  if (forward) EmitExtrudedEdge(light, a, b);
  else EmitExtrudedEdge(light, b, a);
}

}  // namespace

void EmitPrismShadowVolume(const CVector& light, const CVector* ring0, const CVector* ring1, int n) {
  if (n < 3 || !ring0 || !ring1) return;
  std::vector<char> lit;
  try {
    lit.resize(std::size_t(n));
  } catch (const std::bad_alloc&) {
    return;
  }
  CVector cap = ring0[0] - ring1[0];
  cap.Normalize();
  // Rings that coincide at their first point give no direction, so the ring's own normal is used.
  if (cap.IsNull()) cap = GetPointsNormal(ring0, n);
  const bool cap0Lit = IsLit(light, cap), cap1Lit = IsLit(light, cap.Negated());
  // All sides are classified first, because the next loop compares each side with its successor,
  // and the last with side 0.
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    lit[std::size_t(i)] = IsLit(light, ring0[i].GetNormal(ring0[j], ring1[j]));
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const bool sideLit = lit[std::size_t(i)];
    // Only edges between a lit and an unlit face are pulled out. With the sun straight along the
    // cap normal of a four-sided prism, one cap is lit and the sides are not, which leaves four
    // quads.
    if (sideLit != bool(lit[std::size_t(j)])) EmitEdge(light, ring0[j], ring1[j], sideLit);
    if (cap0Lit != sideLit) EmitEdge(light, ring0[j], ring0[i], cap0Lit);
    if (cap1Lit != sideLit) EmitEdge(light, ring1[i], ring1[j], cap1Lit);
  }
}

void EmitOpenTubeShadowVolume(const CVector& light, const CVector* ring0, const CVector* ring1, int n, int closed) {
  if (n <= 2 || !ring0 || !ring1) return;
  // An open strip has no face from the last point back to the first: 5 points make 4 faces.
  const int faces = closed ? n : n - 1;
  for (int i = 0; i < faces; ++i) {
    const int k = (i + 1) % n;
    const CVector &p = ring0[i], &p2 = ring0[k], &q2 = ring1[k], &q = ring1[i];
    const bool lit = IsLit(light, p.GetNormal(p2, q2));
    EmitEdge(light, p, p2, lit);
    EmitEdge(light, p2, q2, lit);
    EmitEdge(light, q2, q, lit);
    EmitEdge(light, q, p, lit);
  }
}

void EmitFaceShadowVolume(const CVector& light, const CVector* const* face, int count) {
  const CVector* kept[4];
  int n = 0;
  for (int i = 0; i < count && n < 4; ++i) {
    bool repeated = false;
    // Compared with all kept corners, so a triangle passed as four corners with one repeated is
    // reduced to three.
    for (int k = 0; k < n && !repeated; ++k) repeated = face[i]->IsEqual(*kept[k], kEpsilon);
    if (!repeated) kept[n++] = face[i];
  }
  if (n < 3) return;
  const CVector normal = kept[0]->GetNormal(*kept[1], *kept[2]);
  if (normal.IsNull()) return;
  const double lengths = light.Length() * normal.Length();
  if (!IsNearZero(lengths)) {
    const double cosine = light.Dot(normal) / lengths;
    // Rounding can push the cosine just past 1, where acos gives NaN; such a face is far from
    // grazing.
    if (cosine >= -1 && cosine <= 1) {
      const double angle = std::acos(cosine);
      if (angle >= kGrazingLow && angle <= kGrazingHigh) return;
    }
  }
  const bool lit = IsLit(light, normal);
  for (int i = 0; i < n; ++i) EmitEdge(light, *kept[(i + 1) % n], *kept[i], lit);
}
