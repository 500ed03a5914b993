// The torus in the GL view: its tube surfaces as quad strips with their normals, the end caps,
// or the station loops and tube lines of the wire form; grips, shadow volume, vector output and
// its SketchUp faces.
#include <GL/gl.h>

#include <cmath>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/Torus.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr int kSolidAlpha = 200;  // the entity's transparency, when it is transparent

// Sampling shared by the surfaces and the caps, filled once in DrawTorusMesh. Angles are in
// radians, and both counts are positive there.
struct TubeSweep {
  double start, stationStep, tubeStep;
  int stations, divisions;
};

// Must stay the same formula as TubePoint in Torus.cpp, or the picture parts from the facets used
// for shadows and export. It yields own-system coordinates; the modelview matrix does the rest.
void Vertex(double torusRadius, double rho, double phi, double psi) {
  const double arm = torusRadius + rho * std::cos(psi);
  glVertex3d(arm * std::cos(phi), arm * std::sin(phi), rho * std::sin(psi));
}

// Has length 1 by itself and does not depend on the radii. A sign of −1 turns it towards the
// tube's centre line, for the inner surface.
void Normal(double phi, double psi, double sign) {
  glNormal3d(sign * std::cos(psi) * std::cos(phi), sign * std::cos(psi) * std::sin(phi), sign * std::sin(psi));
}

// With 12 divisions j = 0 gives 45°, j = 11 gives 375° and j = 12 gives 405°, which is the first
// corner again.
double TubeAngle(const TubeSweep& s, int j) { return CTorus::GetRingStartAngle(s.tubeStep) + (j + 1) * s.tubeStep; }

// One tube surface of ring radius rho in the torus's own system.
void DrawTorusSurface(const TubeSweep& s, double rho, double torusRadius, double fullTurn, int meshFlags) {
  const auto station = [&](int k) { return s.start + k * s.stationStep; };
  if (meshFlags & CTorus::kWire) {
    for (int k = 0; k <= s.stations; ++k) {
      glBegin(GL_LINE_LOOP);
      // The line loop joins the last corner to the first, so j stops one short of the count used
      // for the strips.
      for (int j = 0; j < s.divisions; ++j) Vertex(torusRadius, rho, station(k), TubeAngle(s, j));
      glEnd();
    }
    for (int j = 0; j < s.divisions; ++j) {
      // In a full turn the last station falls on the first and the line may close. For a bend, a
      // loop would draw a chord straight across from end to start.
      glBegin(fullTurn ? GL_LINE_LOOP : GL_LINE_STRIP);
      for (int k = 0; k <= s.stations; ++k) Vertex(torusRadius, rho, station(k), TubeAngle(s, j));
      glEnd();
    }
    return;
  }
  const bool inner = meshFlags & CTorus::kInner;
  double previous = s.start;
  for (int k = 0; k <= s.stations; ++k) {
    const double current = station(k);
    // Swapping the stations reverses the strip's winding, in step with the reversed normals, so
    // the inner wall faces the hollow.
    const double first = inner ? current : previous, second = inner ? previous : current;
    glBegin(GL_QUAD_STRIP);
    // One pair more than there are divisions, to close the strip round the tube.
    for (int j = 0; j <= s.divisions; ++j) {
      const double psi = TubeAngle(s, j);
      Normal(first, psi, inner ? -1 : 1);
      Vertex(torusRadius, rho, first, psi);
      Normal(second, psi, inner ? -1 : 1);
      Vertex(torusRadius, rho, second, psi);
    }
    glEnd();
    previous = current;
  }
}

// The annulus closing the tube at the start and at the end angle.
void DrawTorusEnds(const TubeSweep& s, double outer, double inner, double torusRadius, double endAngle) {
  const double half = CTorus::GetRingStartAngle(s.tubeStep);
  for (const bool start : {true, false}) {
    const double phi = start ? s.start : endAngle;
    const CVector radial(torusRadius * std::cos(phi), torusRadius * std::sin(phi), 0);
    // The start cap looks back against the sweep and the end cap forwards along it. At phi 0 the
    // radial is +X, so the start normal is −Y and an end normal there would be +Y.
    CVector normal = start ? radial.CrossProduct(CVector::AxisZ) : CVector::AxisZ.CrossProduct(radial);
    normal.Normalize();
    glNormal3d(normal.x, normal.y, normal.z);
    glBegin(GL_QUAD_STRIP);
    for (int j = 0; j <= s.divisions; ++j) {
      // Running psi backwards at the end turns the winding round together with the normal.
      const double psi = start ? half + j * s.tubeStep : 2 * kPi - half - j * s.tubeStep;
      Vertex(torusRadius, inner, phi, psi);
      Vertex(torusRadius, outer, phi, psi);
    }
    glEnd();
  }
}

}  // namespace

void CTorus::DrawTorusMesh(int meshFlags) const {
  const int n = GetStationCount();
  // Guards the divisions below: a station count above 0 also means that m_divisions is positive.
  if (n == 0) return;
  const TubeSweep s{m_startAngle, GetSweepAngle() / n, 2 * kPi / m_divisions, n, m_divisions};
  const bool fullTurn = IsWithin(GetSweepAngle(), 2 * kPi, kEpsilon);
  const CMat4x4 local = MakeLocalMatrix(m_centre, m_axis);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // The matrix is stored for row vectors with the translation in its last row, which in memory is
  // the column order GL expects, so it needs no transposing.
  glMultMatrixd(&local.m[0][0]);
  DrawTorusSurface(s, m_outerRadius, m_torusRadius, fullTurn, meshFlags);
  const bool wire = meshFlags & kWire;
  // Filled, the inner surface is drawn whatever its radius. In wire form it is left out when the
  // radii agree, as its lines would repeat the outer ones. kInner has no effect there, because the
  // wire branch returns before reading it.
  if (!wire || IsHollow()) DrawTorusSurface(s, m_innerRadius, m_torusRadius, fullTurn, meshFlags | kInner);
  if (!wire) DrawTorusEnds(s, m_outerRadius, m_innerRadius, m_torusRadius, m_endAngle);
  glPopMatrix();
}

void CTorus::Draw(DWORD viewOptions, const CMat4x4* m) {
  // Has to live until the end of the function, because the local axes at the bottom are drawn
  // under the same matrix.
  const CGLTransformGuard scope = CGLTransformGuard::InitFromMatrix(m);
  const bool solid = IsDrawnSolid(viewOptions);
  if (solid) {
    const bool textured = IsTextured(viewOptions);
    // Saves the state changed below, with the texture state only when a texture will be set. Both
    // branches push once, matching the single glPopAttrib after the mesh.
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_TRANSFORM_BIT | GL_COLOR_BUFFER_BIT |
                 (textured ? GL_TEXTURE_BIT : 0));
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    // Lets GL bring normals back to length 1 when the matrix scales; otherwise the lighting would
    // change with the size.
    glEnable(GL_NORMALIZE);
    if (textured) {
      SetGLColor(-1, kSolidAlpha);
      SetupTexture();
    } else {
      ApplyColor(-1, kSolidAlpha);
    }
  } else {
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT);
    glDisable(GL_LIGHTING);
    // Without an owner the current GL colour stays in force.
    if (m_owner) m_owner->SetGLColor(m_color);
  }
  DrawTorusMesh(solid ? 0 : kWire);
  glPopAttrib();
  if (AreLocalAxesShown(viewOptions)) DrawLocalAxes();
}

void CTorus::DrawWireframe(DWORD viewOptions) {
  if (IsDrawnSolid(viewOptions) && IsInBlock()) return;
  DrawTorusMesh(kWire);
}

// Sets only the shade model and draws the filled mesh; colour, material and lighting are those the
// caller has set.
void CTorus::DrawShaded(DWORD viewOptions) {
  if (!IsDrawnSolid(viewOptions)) return;
  glPushAttrib(GL_LIGHTING_BIT);
  glShadeModel(GL_SMOOTH);
  DrawTorusMesh(0);
  glPopAttrib();
}

void CTorus::DrawOutline(DWORD, const CMat4x4*) { DrawTorusMesh(kWire); }

void CTorus::BuildDisplayList() { own_system::CompileDisplayList(*this); }

int CTorus::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  // Kind 0 draws the three grips, 1 the centre, 2 the start point and 3 the end point. Other
  // values draw nothing and return 0.
  if (kind < 0 || kind > 3) return 0;
  const auto draw = [&](const CVector& p) { p.DrawBitmap(width, height, originX, originY, bitmap); };
  if (kind <= 1) draw(m_centre);
  if (kind == 0 || kind == 2) draw(AxisPointAt(m_startAngle));
  if (kind == 0 || kind == 3) draw(AxisPointAt(m_endAngle));
  return 1;
}

int CTorus::DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) {
  if (!IsDrawnSolid(viewOptions)) return 0;
  ForEachFacet(
      [&](const CVector* c, short) {
        // Pointers into the walk's reused corner array, valid only during this call.
        const CVector* face[4] = {&c[0], &c[1], &c[2], &c[3]};
        EmitFaceShadowVolume(light, face, 4);
      },
      m);
  return 1;
}

void CTorus::DrawToDC(CDC* dc, int, const CMat4x4* m) const {
  // Comes before the walk so that the corners are projected with the state read here.
  ReadProjectionState();
  ForEachFacet(
      [&](const CVector* c, short) {
        POINT points[4];
        for (int i = 0; i < 4; ++i) ProjectToWindow(c[i].x, c[i].y, c[i].z, points[i]);
        // Four points give three edges, as a polyline does not close itself. On the outer surface
        // the open side lies on the previous station, where the band before has already drawn it.
        dc->Polyline(points, 4);
      },
      m);
}

void CTorus::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  own_system::CallDisplayListMoved(*const_cast<CTorus*>(this), point, target, DWORD(options));
}

int CTorus::ExportGeometry(bim::COpenDWG*, int, int) const {
  ForEachFacet([](const CVector*, short) {}, nullptr);
  return 1;
}

int CTorus::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  // Every facet takes the torus's colour, so the faces make one colour group.
  const DWORD material = GetRGBA(m_color);
  ForEachFacet(
      [&](const CVector* c, short) {
        // The walk begins by pairing the first station with itself, which gives facets of no area;
        // those without a normal are not written.
        if (!facets::HasNormal(c)) return;
        skp.WriteFace(c, material, 4, 0);
      },
      m);
  return 1;
}
