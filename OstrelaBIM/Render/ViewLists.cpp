/*
 * Keeps one contiguous range of OpenGL display lists, whose base number sits in a single static
 * that the functions here read. ViewListBase makes the range on first use, and again when the
 * current context does not know it; CreateViewLists then runs BuildFixedList for each offset and
 * marks the cached lists stale. Drawing goes either through CallFixedViewList, which can replay
 * the same builder, or through CallUnclippedAt, which takes the base as it stands and so needs
 * ViewListBase called before it. The scenery is the one list recorded on demand here, steered by
 * its dirty bit.
 */
#include "OstrelaBIM/Render/ViewLists.h"

#include <GL/gl.h>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Render/NodeSymbols.h"
#include "OstrelaBIM/Render/Primitives/ListReplay.h"
#include "OstrelaBIM/Render/Quadric.h"
#include "OstrelaBIM/Render/ViewFonts.h"

namespace {

// Zero stands for no lists made: glGenLists does not return 0 as a usable base.
UINT& Base() {
  static UINT base = 0;
  return base;
}

constexpr double kAxisLength = 0.4;

struct Axis {
  GLuint token;  // what a feedback pass reads before the axis
  GLubyte colour[3];
  double end[3];
  double turn[4];  // turns the cone from +Z onto the axis
};
// The turns are an angle and an axis as glRotated takes them: 90 about Y carries +Z to +X, -90
// about X carries it to +Y, and an angle of 0 skips the call.
constexpr Axis kAxes[] = {
    {255, {255, 0, 0}, {kAxisLength, 0, 0}, {90, 0, 1, 0}},
    {0x7F00, {0, 127, 0}, {0, kAxisLength, 0}, {-90, 1, 0, 0}},
    {0xFF0000, {0, 0, 187}, {0, 0, kAxisLength}, {0, 0, 0, 1}},
};

// The lines are drawn unlit, the cones lit with colour tracking on so that glColor still tints
// them. A cone starts where its line ends and is 0.1 long, so an axis reaches 0.5 in all. Without
// a quadric the lines alone are recorded.
void BuildAxes() {
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  for (const Axis& axis : kAxes) {
    glPassThrough(GLfloat(axis.token));
    glColor3ubv(axis.colour);
    glBegin(GL_LINES);
    glVertex3d(0, 0, 0);
    glVertex3dv(axis.end);
    glEnd();
  }
  glEnable(GL_LIGHTING);
  glEnable(GL_COLOR_MATERIAL);
  glShadeModel(GL_SMOOTH);
  if (QuadricPtr quadric = NewQuadric()) {
    for (const Axis& axis : kAxes) {
      glColor3ubv(axis.colour);
      glPushMatrix();
      glTranslated(axis.end[0], axis.end[1], axis.end[2]);
      if (axis.turn[0] != 0) glRotated(axis.turn[0], axis.turn[1], axis.turn[2], axis.turn[3]);
      gluQuadricOrientation(quadric.get(), GLU_OUTSIDE);
      gluCylinder(quadric.get(), 0.035, 0, 0.1, 12, 1);
      // A disk's normal points along +Z by default, into the cone; reversed, it lights the base as
      // seen from the origin's side.
      gluQuadricOrientation(quadric.get(), GLU_INSIDE);
      gluDisk(quadric.get(), 0, 0.035, 12, 1);
      glPopMatrix();
    }
  }
  glPopAttrib();
}

// A pyramid standing on its tip at the origin, with a square lid at 0.08. The sides go 0.02 out
// for 0.08 up, so a normal is (4, 0, -1) / sqrt(17), hence a = 0.970 and b = -0.243. No colour is
// set, so the caller's state decides it.
void BuildMarker() {
  constexpr double h = 0.02, z = 0.08, a = 0.9701425, b = -0.24253564;
  glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_FLAT);
  // Clockwise seen from above, so that the sides face outwards.
  const double corners[5][2] = {{h, h}, {h, -h}, {-h, -h}, {-h, h}, {h, h}};
  const double normals[4][3] = {{a, 0, b}, {0, -a, b}, {-a, 0, b}, {0, a, b}};
  glBegin(GL_TRIANGLE_FAN);
  glVertex3d(0, 0, 0);
  glVertex3d(corners[0][0], corners[0][1], z);
  // Flat shading takes a fan triangle's normal from its last vertex, so the normal set before
  // corner i lights the side between corners i - 1 and i; the first corner needs none.
  for (int i = 1; i < 5; ++i) {
    glNormal3dv(normals[i - 1]);
    glVertex3d(corners[i][0], corners[i][1], z);
  }
  glEnd();
  glNormal3d(0, 0, 1);
  glBegin(GL_QUADS);
  for (int i = 4; i > 0; --i) glVertex3d(corners[i][0], corners[i][1], z);
  glEnd();
  glPopAttrib();
}

// Two open L shapes on opposite corners, top-left and bottom-right, of a unit square about the
// origin; each leg is 0.8 long.
void BuildCornerBracket() {
  glPushAttrib(GL_CURRENT_BIT);
  glColor3d(0, 0, 1);
  glBegin(GL_LINE_STRIP);
  glVertex3d(0.3, 0.5, 0);
  glVertex3d(-0.5, 0.5, 0);
  glVertex3d(-0.5, -0.3, 0);
  glEnd();
  glBegin(GL_LINE_STRIP);
  glVertex3d(-0.3, -0.5, 0);
  glVertex3d(0.5, -0.5, 0);
  glVertex3d(0.5, 0.3, 0);
  glEnd();
  glPopAttrib();
}

// 31 lines each way, one unit apart, centred on the origin so that a translation alone places the
// grid.
void BuildZeroLevelGrid() {
  constexpr int kHalf = 15;
  glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glColor3ub(198, 213, 189);
  glBegin(GL_LINES);
  for (int i = -kHalf; i <= kHalf; ++i) {
    glVertex3d(i, -kHalf, 0);
    glVertex3d(i, kHalf, 0);
  }
  for (int i = -kHalf; i <= kHalf; ++i) {
    glVertex3d(-kHalf, i, 0);
    glVertex3d(kHalf, i, 0);
  }
  glEnd();
  glPopAttrib();
}

void BuildScenery(const CSceneryTextures& textures, const CVector& sun) {
  const double r = 1.05 * kSceneryRadius;
  QuadricPtr quadric = NewQuadric();
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT | GL_TEXTURE_BIT);
  glEnable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_SMOOTH);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColor3d(1, 1, 1);
  const GLfloat ambient[] = {0.8f, 0.8f, 0.8f, 1.0f};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
  if (quadric) {
    gluQuadricTexture(quadric.get(), GL_TRUE);
    gluQuadricNormals(quadric.get(), GLU_SMOOTH);
    if (textures.sky != -1) {
      glBindTexture(GL_TEXTURE_2D, GLuint(textures.sky));
      // The sky is seen from within, so its normals point inwards; the orientation goes back to
      // outside for the sun, which uses the same quadric.
      gluQuadricOrientation(quadric.get(), GLU_INSIDE);
      gluSphere(quadric.get(), r, 60, 60);
      gluQuadricOrientation(quadric.get(), GLU_OUTSIDE);
    }
    if (textures.sun != -1) {
      glBindTexture(GL_TEXTURE_2D, GLuint(textures.sun));
      glPushMatrix();
      glTranslated(sun.x, sun.y, sun.z);
      gluSphere(quadric.get(), kSunRadius, 16, 16);
      glPopMatrix();
    }
  }
  if (textures.ground != -1) {
    // The ground is 2r = 1050 wide and the coordinate runs to 0.4 * 525 = 210, so the picture
    // repeats every 5 units.
    const double t = 0.4 * r;
    glBindTexture(GL_TEXTURE_2D, GLuint(textures.ground));
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the ground back in depth so that what is drawn in the same plane, such as a grid, is
    // not lost in it.
    glPolygonOffset(2.5f, 2.5f);
    glNormal3d(0, 0, 1);
    glBegin(GL_QUADS);
    glTexCoord2d(0, 0), glVertex3d(-r, -r, 0);
    glTexCoord2d(t, 0), glVertex3d(r, -r, 0);
    glTexCoord2d(t, t), glVertex3d(r, r, 0);
    glTexCoord2d(0, t), glVertex3d(-r, r, 0);
    glEnd();
    glColor4d(0.6, 0.6, 0.6, 0.6);
    glNormal3d(0, 0, -1);
    glBegin(GL_QUADS);
    glTexCoord2d(0, t), glVertex3d(-r, r, 0);
    glTexCoord2d(t, t), glVertex3d(r, r, 0);
    glTexCoord2d(t, 0), glVertex3d(r, -r, 0);
    glTexCoord2d(0, 0), glVertex3d(-r, -r, 0);
    glEnd();
  }
  glPopAttrib();
}

// What a fixed list holds: the axes, the marker, the corner bracket, the zero-level grid or a node
// symbol; nothing for the others, which their owners record.
void BuildFixedList(int offset) {
  switch (offset) {
    case kAxesList: return BuildAxes();
    case kMarkerList: return BuildMarker();
    case kCornerBracketList: return BuildCornerBracket();
    case kZeroLevelGridList: return BuildZeroLevelGrid();
    default:
      if (offset >= kFirstSymbolList && offset <= kLastSymbolList) BuildSymbol(offset);
  }
}

// Calls a list moved to a point with the transform and enable state kept and every clip plane off
// (their equations zeroed, so a plane switched on later cuts nothing until set again).
void CallUnclippedAt(int offset, const CVector& point) {
  // With all coefficients 0 every point evaluates to 0, which counts as inside the plane.
  static const GLdouble kNoPlane[4] = {0, 0, 0, 0};
  glPushAttrib(GL_TRANSFORM_BIT | GL_ENABLE_BIT);
  for (int i = 0; i < 6; ++i) {
    glClipPlane(GL_CLIP_PLANE0 + GLenum(i), kNoPlane);
    glDisable(GL_CLIP_PLANE0 + GLenum(i));
  }
  glPushMatrix();
  glTranslated(point.x, point.y, point.z);
  glCallList(Base() + UINT(offset));
  glPopMatrix();
  glPopAttrib();
}

}  // namespace

DWORD& ViewListsDirty() {
  static DWORD dirty = 0xFFFFFFFF;
  return dirty;
}

// The base outlives the context it was made in, so the current context is also asked whether it
// knows one of the lists.
UINT ViewListBase() {
  if (!Base() || !glIsList(Base() + kSelectionHighlightList)) CreateViewLists();
  return Base();
}

// Must not run while another list is being recorded, as glNewList does not nest. New cached lists
// are empty, so their bits have to be set here or their owners would go on calling blank lists.
void CreateViewLists() {
  Base() = glGenLists(kViewListCount);
  // Lists no one has recorded yet stay empty rather than unknown.
  for (int i = 0; i < kViewListCount; ++i) {
    glNewList(Base() + UINT(i), GL_COMPILE);
    BuildFixedList(i);
    glEndList();
  }
  CreateViewFonts();
  ViewListsDirty() = 0xFFFFFFFF;
}

void DeleteViewLists() {
  if (Base()) glDeleteLists(Base(), kViewListCount);
  Base() = 0;
  DeleteViewFonts();
}

// The builder handed over is the one the list was recorded with, so a replay draws the same shape.
void CallFixedViewList(int offset) {
  CallListOrReplay(ViewListBase() + UINT(offset), [offset] { BuildFixedList(offset); });
}

void CallGizmoListWithMatrix(const CMat4x4& m) {
  glPushAttrib(GL_ENABLE_BIT | GL_TRANSFORM_BIT);
  // The matrix may scale, which would stretch the normals of the lit cones and change their
  // brightness.
  glEnable(GL_NORMALIZE);
  glPushMatrix();
  glMultMatrixd(&m.m[0][0]);
  CallFixedViewList(kAxesList);
  glPopMatrix();
  glPopAttrib();
}

void DrawZeroLevelGridAt(const CVector& point) {
  ViewListBase();
  CallUnclippedAt(kZeroLevelGridList, point);
}

// ViewListBase comes first because it may make new lists and set the dirty bit tested next.
// Texture ids and the sun's position are frozen into the list, so a change to either shows only
// after kSceneryDirty is set; the centre is applied at the call and needs no new recording.
void DrawSceneryAt(const CVector& centre, const CSceneryTextures& textures, const CVector& sunPosition) {
  ViewListBase();
  if (ViewListsDirty() & kSceneryDirty) {
    glNewList(Base() + kSceneryList, GL_COMPILE);
    BuildScenery(textures, sunPosition);
    glEndList();
    ViewListsDirty() &= ~kSceneryDirty;
  }
  CallUnclippedAt(kSceneryList, centre);
}
