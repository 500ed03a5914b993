/*
 * Draws the model's point and node symbols with immediate-mode GL and records them as display
 * lists. A symbol code is looked up in a table that gives a list offset, BuildSymbol turns the
 * offset into a shape, and the calling functions replay the recorded list. Sizes are factors times
 * the shared PointSize, and the product is baked in at recording, so after a size change the
 * symbols follow only once CreateGizmoDisplayLists has run. Recording and replaying need a current
 * GL context.
 */
#include "OstrelaBIM/Render/NodeSymbols.h"

#include <GL/gl.h>

#include <cmath>
#include <utility>

#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "OstrelaBIM/Render/Quadric.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// The offsets are relative to ViewListBase and agree with the cases of BuildSymbol: a new symbol
// needs an entry here, a case there and a kLastSymbolList that reaches it.
struct SymbolCode {
  WORD code;
  int list;
};
constexpr SymbolCode kSymbols[] = {{401, 10}, {402, 11}, {403, 12}, {404, 13}, {410, 14}, {411, 15}, {412, 16},
                                   {413, 17}, {414, 18}, {415, 19}, {416, 20}, {417, 21}, {418, 22}, {419, 23},
                                   {430, 24}, {431, 25}, {440, 26}, {450, 27}, {451, 28}, {452, 29}};

constexpr double kGreen[3] = {0.06, 0.42, 0.05};
constexpr double kYellow[3] = {1, 1, 0};
constexpr double kBrown[3] = {0.65, 0.56, 0.32};

// Lit, smooth, in its colour, blended when not opaque. A failed quadric leaves the shape out.
class LitShape {
 public:
  // m_quadric is made before this body runs, so the attributes are pushed whether or not the
  // quadric exists, and the pop in the destructor has its partner either way.
  explicit LitShape(const GLubyte rgba[4]) {
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glShadeModel(GL_SMOOTH);
    if (rgba[3] != 255) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glColor4ubv(rgba);
  }
  ~LitShape() { glPopAttrib(); }
  LitShape(const LitShape&) = delete;
  LitShape& operator=(const LitShape&) = delete;
  GLUquadric* quadric() const { return m_quadric.get(); }

 private:
  QuadricPtr m_quadric = NewQuadric();
};

double Ps() { return PointSize(); }

// The radius is in point-size units and is scaled here, while the position is taken as it is:
// callers pass the origin or a point that Along has already scaled.
void Sphere(double radius, int slices, int stacks, const GLubyte rgba[4], const CVector& at = CVector()) {
  const LitShape shape(rgba);
  if (!shape.quadric()) return;
  glPushMatrix();
  glTranslated(at.x, at.y, at.z);
  gluSphere(shape.quadric(), radius * Ps(), slices, stacks);
  glPopMatrix();
}

// Rounds to the nearest step: kGreen becomes 15, 107, 13, the last from 0.05 * 255 = 12.75.
GLubyte Byte(double c) { return GLubyte(std::lround(c * 255)); }
void SmallSphere(const double colour[3], const CVector& at) {
  const GLubyte rgba[4] = {Byte(colour[0]), Byte(colour[1]), Byte(colour[2]), 255};
  Sphere(0.04, 12, 7, rgba, at);
}

// Lit and flat: one normal per face.
struct FlatFaces {
  FlatFaces() {
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glShadeModel(GL_FLAT);
  }
  ~FlatFaces() { glPopAttrib(); }
};

// Right-hand rule: the normal points to the side from which a, b, c run counter-clockwise, so the
// order of the arguments decides which side of the face is lit.
CVector FaceNormal(const CVector& a, const CVector& b, const CVector& c) {
  CVector n = (b - a).CrossProduct(c - a);
  n.Normalize();
  return n;
}

// Eight corners, each face counter-clockwise from the outside: bottom b0..b3 and top t0..t3 both
// counter-clockwise seen from above, side i from corner i to corner i + 1.
void Box(const CVector b[4], const CVector t[4]) {
  const FlatFaces flat;
  glColor3dv(kYellow);
  glNormal3d(0, 0, 1);
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) glVertex3d(t[i].x, t[i].y, t[i].z);
  glEnd();
  glColor3dv(kBrown);
  glNormal3d(0, 0, -1);
  glBegin(GL_QUADS);
  for (int i = 3; i >= 0; --i) glVertex3d(b[i].x, b[i].y, b[i].z);
  glEnd();
  glColor3dv(kGreen);
  // Under flat shading each quad of a strip takes the lit colour of its last vertex. The first
  // pair may therefore carry the bottom's leftover normal, while a side's normal has to be set
  // before its second pair.
  glBegin(GL_QUAD_STRIP);
  glVertex3d(b[0].x, b[0].y, b[0].z);
  glVertex3d(t[0].x, t[0].y, t[0].z);
  for (int i = 1; i <= 4; ++i) {
    const CVector& bi = b[i % 4];
    const CVector& ti = t[i % 4];
    const CVector n = FaceNormal(b[i - 1], bi, ti);
    glNormal3d(n.x, n.y, n.z);
    glVertex3d(bi.x, bi.y, bi.z);
    glVertex3d(ti.x, ti.y, ti.z);
  }
  glEnd();
}

// A box with rectangular top and bottom faces about the Z axis.
void CentredBox(double topX, double topY, double topZ, double bottomX, double bottomY, double bottomZ) {
  // The X and Y arguments are half sizes: Hinge(0) gives a base of 0.4 by 0.2 at z = -0.2 and a
  // top of 0.24 by 0.12 at z = -0.04, times the point size.
  const double s = Ps();
  const CVector b[4] = {{-bottomX * s, -bottomY * s, bottomZ * s},
                        {bottomX * s, -bottomY * s, bottomZ * s},
                        {bottomX * s, bottomY * s, bottomZ * s},
                        {-bottomX * s, bottomY * s, bottomZ * s}};
  const CVector t[4] = {{-topX * s, -topY * s, topZ * s},
                        {topX * s, -topY * s, topZ * s},
                        {topX * s, topY * s, topZ * s},
                        {-topX * s, topY * s, topZ * s}};
  Box(b, t);
}

// Sides from the apex at the origin to the base corners (counter-clockwise seen from the apex's
// far side), each in its colour, and the base in brown.
void Pyramid(const CVector base[4], const double* sideColours[4]) {
  const FlatFaces flat;
  const CVector apex;
  glBegin(GL_TRIANGLES);
  for (int i = 0; i < 4; ++i) {
    // Corner i + 1 comes before corner i because the base runs clockwise as seen from the apex;
    // this order turns the side normals outward.
    const CVector& a = base[(i + 1) % 4];
    const CVector& b = base[i];
    const CVector n = FaceNormal(apex, a, b);
    glColor3dv(sideColours[i]);
    glNormal3d(n.x, n.y, n.z);
    glVertex3d(0, 0, 0);
    glVertex3d(a.x, a.y, a.z);
    glVertex3d(b.x, b.y, b.z);
  }
  glEnd();
  const CVector n = FaceNormal(base[0], base[1], base[2]);
  glColor3dv(kBrown);
  glNormal3d(n.x, n.y, n.z);
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) glVertex3d(base[i].x, base[i].y, base[i].z);
  glEnd();
}

// Coordinates of a support along an axis: a, b across it, d along it.
CVector Along(int axis, double d, double a, double b) {
  // The three cases are cyclic shifts of one another, so a, b and d stay a right-handed triple. A
  // ring counter-clockwise about +Z is so about +X and +Y too, and windings need no case per axis.
  const double s = Ps();
  switch (axis) {
    case 0: return {d * s, a * s, b * s};
    case 1: return {b * s, d * s, a * s};
    default: return {a * s, b * s, d * s};
  }
}

const double* kGreenSides[4] = {kGreen, kGreen, kGreen, kGreen};

// A pyramid whose base lies across the axis at d, its corners at plus or minus h.
void SupportPyramid(int axis, double d, double h) {
  CVector base[4] = {Along(axis, d, -h, -h), Along(axis, d, h, -h), Along(axis, d, h, h), Along(axis, d, -h, h)};
  // The base faces away from the apex: counter-clockwise seen from -axis.
  const CVector n = FaceNormal(base[0], base[1], base[2]);
  // Swapping two opposite corners reverses the winding and keeps the outline: 0, 1, 2, 3 becomes
  // 0, 3, 2, 1. The test relies on a negative d, which both callers pass.
  if ((axis == 0 ? n.x : axis == 1 ? n.y : n.z) > 0) std::swap(base[1], base[3]);
  Pyramid(base, kGreenSides);
}

void PinnedSupport() {
  SupportPyramid(2, -0.2, 0.2);
  SmallSphere(kGreen, CVector());
}

void RollerSupport(int axis) {
  SupportPyramid(axis, -0.12, 0.2);
  SmallSphere(kGreen, CVector());
  // Balls of radius 0.04 centred at -0.16 touch the base at -0.12 and reach down to -0.2, the
  // depth of the pinned support.
  for (double a : {-0.1, 0.1})
    for (double b : {-0.1, 0.1}) SmallSphere(kYellow, Along(axis, -0.16, a, b));
}

// A ten-sided tube of radius 0.04 along an axis from d0 to d1: band in yellow, caps in green.
void Tube(int axis, double d0, double d1) {
  CVector ring0[10], ring1[10];
  for (int i = 0; i < 10; ++i) {
    const double angle = 2 * kPi * i / 10, a = 0.04 * std::cos(angle), b = 0.04 * std::sin(angle);
    ring0[i] = Along(axis, d0, a, b);
    ring1[i] = Along(axis, d1, a, b);
  }
  const FlatFaces flat;
  glShadeModel(GL_SMOOTH);
  glColor3dv(kYellow);
  DrawTenSidedBand(ring0, ring1);
  glColor3dv(kGreen);
  for (const auto& [ring, sign] : {std::pair{ring0, -1.0}, std::pair{ring1, 1.0}}) {
    const CVector n = Along(axis, sign, 0, 0);
    glNormal3d(n.x, n.y, n.z);
    glBegin(GL_POLYGON);
    for (int i = 0; i < 10; ++i) {
      // The cap at d1 follows the ring and the cap at d0 runs backwards, so both are
      // counter-clockwise from outside. This needs d0 < d1.
      const CVector& p = ring[sign > 0 ? i : 9 - i];
      glVertex3d(p.x, p.y, p.z);
    }
    glEnd();
  }
}

void Hinge(int axis) {
  if (axis == 0)
    CentredBox(0.12, 0.06, -0.04, 0.2, 0.1, -0.2);
  else
    CentredBox(0.06, 0.12, -0.04, 0.1, 0.2, -0.2);
  // With its radius of 0.04 the tube rests on the box top at -0.04 while its axis passes through
  // the node.
  Tube(axis, -0.12, 0.12);
}

void AxisCross() {
  const double h = 0.025 * Ps();
  glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  glBegin(GL_LINES);
  glColor3ub(255, 0, 0), glVertex3d(-h, 0, 0), glVertex3d(h, 0, 0);
  glColor3ub(0, 127, 0), glVertex3d(0, -h, 0), glVertex3d(0, h, 0);
  glColor3ub(0, 0, 127), glVertex3d(0, 0, -h), glVertex3d(0, 0, h);
  glEnd();
  glPopAttrib();
}

void Diamond() {
  static constexpr double kLightBlue[3] = {0.16, 0.65, 1.0}, kWhite[3] = {1, 1, 1};
  const double c = 0.05 * Ps(), z = -0.1 * Ps();
  const CVector base[4] = {{c, 0, z}, {0, -c, z}, {-c, 0, z}, {0, c, z}};
  const double* sides[4] = {kLightBlue, kWhite, kLightBlue, kWhite};
  Pyramid(base, sides);
}

void Disc() {
  const double r = 0.1 * Ps();
  // Sets no colour or lighting: the disc shows in whatever state is current when its list is
  // called.
  glNormal3d(0, 0, 1);
  glBegin(GL_POLYGON);
  for (int i = 0; i < 12; ++i) glVertex3d(r * std::cos(2 * kPi * i / 12), r * std::sin(2 * kPi * i / 12), 0);
  glEnd();
}

void Cylinder() {
  static constexpr GLubyte kColour[4] = {102, 204, 255, 150};
  const LitShape shape(kColour);
  if (!shape.quadric()) return;
  const double r = 0.08 * Ps(), length = 0.24 * Ps();
  glPushMatrix();
  // Turns the quadric's Z axis onto X; the step back by half the length then centres the cylinder
  // on the node.
  glRotated(90, 0, 1, 0);
  glTranslated(0, 0, -length / 2);
  gluCylinder(shape.quadric(), r, r, length, 8, 6);
  // gluDisk faces +Z by default, which at this end points into the cylinder. The flip turns the
  // normal outward and is undone for the far end.
  gluQuadricOrientation(shape.quadric(), GLU_INSIDE);
  gluDisk(shape.quadric(), 0, r, 8, 1);
  gluQuadricOrientation(shape.quadric(), GLU_OUTSIDE);
  glTranslated(0, 0, length);
  gluDisk(shape.quadric(), 0, r, 8, 1);
  glPopMatrix();
}

}  // namespace

double& PointSize() {
  static double size = 1.0;
  return size;
}

void BuildSymbol(int list) {
  static constexpr GLubyte k401[4] = {255, 128, 0, 150}, k403[4] = {0, 0, 200, 255}, k404[4] = {200, 0, 0, 255},
                           k410[4] = {222, 35, 35, 225}, k419[4] = {244, 174, 23, 255}, k450[4] = {102, 204, 255, 150};
  static constexpr double kOctahedronBlue[3] = {0, 41 / 255.0, 166 / 255.0}, kOctahedronRed[3] = {1, 64 / 255.0, 0};
  switch (list) {
    case 10: return Sphere(0.03, 12, 7, k401);
    case 11: return AxisCross();
    case 12: return Sphere(0.03, 12, 7, k403);
    case 13: return Sphere(0.03, 12, 7, k404);
    case 14: return Sphere(0.05, 10, 10, k410);
    case 15: return CentredBox(0.168, 0.168, 0, 0.2, 0.2, -0.2);
    case 16: return PinnedSupport();
    case 17: return RollerSupport(0);
    case 18: return RollerSupport(1);
    case 19: return RollerSupport(2);
    case 20: return Hinge(0);
    case 21: return Hinge(1);
    case 22:
      CentredBox(0.12, 0.12, -0.04, 0.2, 0.2, -0.2);
      return Tube(2, -0.04, 0.06);
    case 23: return Sphere(0.075, 10, 10, k419);
    case 24: {
      const FlatFaces flat;
      return DrawGizmoOctahedron(0.05 * Ps(), kOctahedronBlue, kOctahedronRed);
    }
    case 25: return Diamond();
    case 26: return Disc();
    case 27: return Sphere(0.08, 8, 6, k450);
    case 28: return Cylinder();
    case 29:
      glPushMatrix();
      glRotated(90, 0, 0, 1);
      Cylinder();
      glPopMatrix();
      return;
    // Offset 9, the default cube, has no case of its own and lands here, as does a number without
    // a case.
    default: return CentredBox(0.1, 0.1, 0.1, 0.1, 0.1, -0.1);
  }
}

void CreateGizmoDisplayLists() {
  const UINT base = ViewListBase();
  for (int list = kFirstSymbolList; list <= kLastSymbolList; ++list) {
    // GL_COMPILE records without drawing. Recording onto a list number in use replaces its
    // content, so repeated calls need no deletion first.
    glNewList(base + UINT(list), GL_COMPILE);
    BuildSymbol(list);
    glEndList();
  }
}

namespace {

// The offset from the view lists' base of a symbol code's list; the default cube's for an unknown code.
int SymbolListOffset(WORD code) {
  // Code 416 gives 20; 405, which the table lacks, gives the cube.
  for (const SymbolCode& symbol : kSymbols)
    if (symbol.code == code) return symbol.list;
  return kFirstSymbolList;
}

}  // namespace

UINT GetSymbolList(WORD code) { return ViewListBase() + UINT(SymbolListOffset(code)); }

void CallSymbol(WORD code) { CallFixedViewList(SymbolListOffset(code)); }

void DrawSymbolListAt(WORD code, const CVector& point, double angle) {
  glPushMatrix();
  // The move comes before the turn, so the symbol rotates about its own point and does not swing
  // around the origin.
  glTranslated(point.x, point.y, point.z);
  // glRotated takes degrees: an angle of kPi / 2 becomes 90.
  if (angle > 0.001 || angle < -0.001) glRotated(angle * 180 / kPi, 0, 0, 1);
  CallSymbol(code);
  glPopMatrix();
}
