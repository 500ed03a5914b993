#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"

namespace {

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

void DrawRung(const CVector* base, const CVector* top) {
  glBegin(GL_LINES);
  glVertex3dv(Coords(top[0]));
  glVertex3dv(Coords(base[0]));
  glEnd();
}

}  // namespace

void EmitBandRung(const CVector* base, const CVector* top, int from, int to) {
  glNormal3dv(Coords(FaceNormal(base[from], base[to], top[to])));
  glVertex3dv(Coords(top[to]));
  glVertex3dv(Coords(base[to]));
}

void DrawSweptSection(GLUtesselator* tessellator, const CVector* base, const CVector* top, int n, int innerBand) {
  if (n <= 0) return;
  CVector direction = top[0] - base[0];
  direction.Normalize();
  direction.w = 0;
  WorkingNormal() = direction;
  DrawSweptSectionFaces(tessellator, base, top, n, direction, innerBand);
}

void DrawClosedBand(const CVector* base, const CVector* top, int n) {
  glBegin(GL_TRIANGLE_STRIP);
  glNormal3dv(Coords(FaceNormal(base[0], base[1], top[1])));
  glVertex3dv(Coords(top[0]));
  glVertex3dv(Coords(base[0]));
  for (int i = 1; i < n; ++i) EmitBandRung(base, top, i - 1, i);
  EmitBandRung(base, top, n - 1, 0);
  glEnd();
}

void DrawSweptSectionFaces(GLUtesselator* tessellator, const CVector* base, const CVector* top, int n,
                           const CVector& capNormal, int innerBand) {
  if (n <= 0) return;
  if (n == 1) {
    DrawRung(base, top);
    return;
  }
  if (tessellator) {
    glPushAttrib(GL_LIGHTING_BIT);
    glShadeModel(GL_FLAT);
    WorkingNormal() = capNormal;
    TessellateRing(tessellator, top, n, false);
    WorkingNormal() = capNormal.Negated();
    TessellateRing(tessellator, base, n, true);
    glPopAttrib();
  }
  DrawClosedBand(base, top, n);
  if (!innerBand) return;
  glBegin(GL_TRIANGLE_STRIP);
  glNormal3dv(Coords(FaceNormal(base[n - 1], base[n - 2], top[n - 2])));
  glVertex3dv(Coords(top[n - 1]));
  glVertex3dv(Coords(base[n - 1]));
  for (int i = n - 2; i >= 0; --i) EmitBandRung(base, top, i + 1, i);
  EmitBandRung(base, top, 0, n - 1);
  glEnd();
}

void DrawSideStrip(const CVector* base, const CVector* top, int n) {
  if (n <= 0) return;
  if (n == 1) {
    DrawRung(base, top);
    return;
  }
  glBegin(GL_TRIANGLE_STRIP);
  glNormal3dv(Coords(FaceNormal(base[0], base[1], top[1])));
  glVertex3dv(Coords(top[0]));
  glVertex3dv(Coords(base[0]));
  for (int i = 1; i < n; ++i) EmitBandRung(base, top, i - 1, i);
  glEnd();
  glBegin(GL_TRIANGLE_STRIP);
  glNormal3dv(Coords(FaceNormal(base[n - 1], base[n - 2], top[n - 2])));
  glVertex3dv(Coords(top[n - 1]));
  glVertex3dv(Coords(base[n - 1]));
  for (int i = n - 2; i >= 0; --i) EmitBandRung(base, top, i + 1, i);
  glEnd();
}

void DrawQuadStripBetweenRings(const CVector* first, const CVector* second, int n) {
  if (n <= 0) return;
  glBegin(GL_QUAD_STRIP);
  for (int i = 0; i <= n; ++i) {
    glVertex3dv(Coords(second[i % n]));
    glVertex3dv(Coords(first[i % n]));
  }
  glEnd();
}
