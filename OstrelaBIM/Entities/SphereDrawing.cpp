// The sphere in the GL view: a lit GLU sphere (textured when shown) or its wire form, its grips,
// the drag previews, its shadow volume, its vector output and its SketchUp sphere.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr int kSolidAlpha = 200;  // the entity's transparency, when it is transparent
constexpr int kShadowPoints = 50;
constexpr int kOutlinePoints = 24;
constexpr int kSketchUpDivisions = 20;

// A quadric sphere at the centre (no translation for the origin).
void DrawQuadricSphere(GLUquadric* quadric, const CVector& centre, double radius) {
  // The translation goes on whatever matrix stack is current, so callers must have the modelview
  // matrix selected.
  const bool moved = !centre.IsNull();
  if (moved) {
    glPushMatrix();
    glTranslated(centre.x, centre.y, centre.z);
  }
  // Same slice and stack counts as ForEachFacet, which keeps the view's mesh as fine as the
  // exported one.
  gluSphere(quadric, radius, CSphere::kSlices, CSphere::kStacks);
  if (moved) glPopMatrix();
}

}  // namespace

void CSphere::Draw(DWORD viewOptions, const CMat4x4* m) {
  if (!IsShown()) return;
  const bool solid = IsDrawnSolid(viewOptions);
  const bool textured = solid && IsTextured(viewOptions);
  GLUquadric* quadric = gluNewQuadric();
  gluQuadricDrawStyle(quadric, solid ? GLU_FILL : GLU_LINE);
  // Saves the state changed below: colour, lighting and shade model, matrix mode and blending.
  // Texture state is added only when this draw touches it.
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_TRANSFORM_BIT | GL_COLOR_BUFFER_BIT |
               (textured ? GL_TEXTURE_BIT : 0));
  {
    // The inner block ends the guard's life before glPopAttrib, so the matrix is dealt with while
    // the attributes set here still hold.
    const CGLTransformGuard scope = CGLTransformGuard::InitFromMatrix(m);
    if (solid) {
      glEnable(GL_LIGHTING);
      glShadeModel(GL_SMOOTH);
      if (textured) {
        // A quadric gives no texture coordinates unless asked, and without them the bound texture
        // would not be spread over the sphere.
        gluQuadricTexture(quadric, GL_TRUE);
        gluQuadricNormals(quadric, GLU_SMOOTH);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, GLuint(m_texture));
      }
    } else {
      glDisable(GL_LIGHTING);
    }
    if (textured) SetGLColor(-1, kSolidAlpha);
    else ApplyColor(-1, kSolidAlpha);
    DrawQuadricSphere(quadric, m_centre, GetRadius());
  }
  glPopAttrib();
  gluDeleteQuadric(quadric);
}

void CSphere::DrawWireframe(DWORD viewOptions) {
  if ((IsDrawnSolid(viewOptions) && IsInBlock()) || !IsShown()) return;
  DrawSphereWireframe(m_centre, GetRadius(), kStacks, kSlices);
}

// Sets only smooth shading; colour, lighting and texture are the caller's, because DrawFaces does
// not touch them either.
void CSphere::DrawShaded(DWORD viewOptions) {
  if (!IsDrawnSolid(viewOptions) || !IsShown()) return;
  glPushAttrib(GL_LIGHTING_BIT);
  glShadeModel(GL_SMOOTH);
  DrawFaces(viewOptions);
  glPopAttrib();
}

void CSphere::DrawOutline(DWORD, const CMat4x4* m) {
  if (!IsShown()) return;
  const CGLTransformGuard scope = CGLTransformGuard::InitFromMatrix(m);
  DrawSphereWireframe(m_centre, GetRadius(), kStacks, kSlices);
}

void CSphere::DrawEdges(DWORD) const {
  if (IsShown()) DrawSphereWireframe(m_centre, GetRadius(), kStacks, kSlices);
}

void CSphere::DrawFaces(DWORD) const {
  if (!IsShown()) return;
  GLUquadric* quadric = gluNewQuadric();
  gluQuadricDrawStyle(quadric, GLU_FILL);
  DrawQuadricSphere(quadric, m_centre, GetRadius());
  gluDeleteQuadric(quadric);
}

void CSphere::BuildDisplayList() { own_system::CompileDisplayList(*this); }

int CSphere::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  // Kind 0 marks both grips, 1 the centre alone, 2 the radius point alone; other values draw
  // nothing and return 0.
  if (kind < 0 || kind > 2) return 0;
  if (kind != 2) m_centre.DrawBitmap(width, height, originX, originY, bitmap);
  if (kind != 1) m_radiusPoint.DrawBitmap(width, height, originX, originY, bitmap);
  return 1;
}

// Only issues vertices, four for each of the 50 ring edges, 200 in all. The caller must already be
// inside a glBegin that takes them in fours.
int CSphere::DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) {
  if (!IsDrawnSolid(viewOptions)) return 0;
  const CVector c = m ? m_centre.CopyAsPoint() * *m : m_centre.CopyAsPoint();
  const CVector p = m ? m_radiusPoint.CopyAsPoint() * *m : m_radiusPoint.CopyAsPoint();
  CVector towards = light - c;
  // A light at the centre gives no direction; the null vector is left alone instead of being
  // divided by its zero length.
  if (!IsNearZero(towards.Length())) towards.Normalize();
  // The silhouette seen from the light, each of its edges pulled away from it.
  CVector ring[kShadowPoints];
  ComputeCirclePointsAroundCentre(c, towards, ring, kShadowPoints, nullptr, c.Distance(p));
  for (int i = 0; i < kShadowPoints; ++i) {
    const CVector& a = ring[i];
    // The modulo joins point 49 back to point 0 and closes the ring.
    const CVector& b = ring[(i + 1) % kShadowPoints];
    const CVector a2 = a - light, b2 = b - light;
    glVertex3d(a.x, a.y, a.z);
    glVertex3d(b.x, b.y, b.z);
    glVertex3d(b2.x, b2.y, b2.z);
    glVertex3d(a2.x, a2.y, a2.z);
  }
  return 1;
}

void CSphere::DrawToDC(CDC* dc, int, const CMat4x4* m) const {
  const double r = GetRadius();
  std::vector<CVector> ring(kOutlinePoints);
  ReadProjectionState();
  CVector normal(1, 0, 0);
  CMat4x4 step;
  step.SetRotationZ(2 * kPi / kOutlinePoints);
  for (int i = 0; i < kOutlinePoints; ++i) {
    // The normal starts at +X and turns 15 degrees per pass about Z, staying horizontal, so each
    // circle stands upright and runs through both poles.
    normal.Rotate(step);
    ComputeCirclePointsAroundCentre(m_centre, normal, ring.data(), kOutlinePoints, m, r);
    DrawProjectedPolylineOnDC(*dc, ring.data(), kOutlinePoints, 1);
  }
  // Parallels are spaced evenly in height, not in angle, starting at the south pole. With r = 12
  // and the centre at height 0 they lie at -12, -11 and so on up to 11; at -11 the circle's radius
  // is sqrt(144 - 121), about 4.8.
  double z = m_centre.z - r;
  for (int i = 0; i < kOutlinePoints; ++i, z += 2 * r / kOutlinePoints) {
    const double h = m_centre.z - z;
    ComputeCirclePoints3D(CVector::AxisZ, ring.data(), kOutlinePoints, nullptr, m, m_centre.x, m_centre.y, z,
                          std::sqrt(std::max(0.0, r * r - h * h)));
    DrawProjectedPolylineOnDC(*dc, ring.data(), kOutlinePoints, 1);
  }
}

// Previews what MovePoint would do, with the same order of tests and the same refusal of a target
// on the centre, but leaves the sphere's points unchanged.
void CSphere::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  auto* self = const_cast<CSphere*>(this);
  if (point.IsEqual(m_centre, kEpsilon)) {
    own_system::CallDisplayListMoved(*self, point, target, DWORD(options));
    return;
  }
  if (!point.IsEqual(m_radiusPoint, kEpsilon) || target.IsEqual(m_centre, kEpsilon)) return;
  const double before = GetRadius(), after = m_centre.Distance(target);
  // An unchanged radius needs no preview, and a near-zero one would make the division below blow
  // up.
  if (IsWithin(after, before, kEpsilon) || IsNearZero(before)) return;
  const double s = after / before;
  CMat4x4 scale;
  for (int i = 0; i < 3; ++i) scale.m[i][i] = s;
  // Row 3 holds the translation that keeps the centre fixed while scaling. With centre x = 10 and
  // the radius going from 2 to 3, s is 1.5 and the shift -5: 10 stays at 10, and 12 moves to 13.
  scale.m[3][0] = m_centre.x - s * m_centre.x;
  scale.m[3][1] = m_centre.y - s * m_centre.y;
  scale.m[3][2] = m_centre.z - s * m_centre.z;
  const CGLTransformGuard scope = CGLTransformGuard::InitFromMatrix(&scale);
  self->CallDisplayList(DWORD(options), nullptr);
}

int CSphere::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  if (!IsShown()) return 1;
  const CVector c = m ? m_centre.CopyAsPoint() * *m : m_centre.CopyAsPoint();
  const CVector p = m ? m_radiusPoint.CopyAsPoint() * *m : m_radiusPoint.CopyAsPoint();
  // The radius is measured between the transformed points, so a scale in m reaches the written
  // sphere.
  return skp.WriteSphere(c, c.Distance(p), kSketchUpDivisions, GetRGBA(m_color));
}
