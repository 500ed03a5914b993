/*
 * Draws outline-font strings by measuring them with GetGLTextExtent, shifting their start so that
 * they come out aligned or centred, and wrapping DrawOutlineString in a pushed matrix. The three
 * functions keep nothing between calls and work on whichever OpenGL matrix is current, and the
 * text takes the colour the caller has set.
 */
#include "OstrelaBIM/Render/ViewText.h"

#include <GL/gl.h>

#include <cmath>
#include <utility>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Render/ViewFonts.h"

namespace {

constexpr double kEmPerHeight = 1 / 0.64;  // an outline glyph's cap height is about 0.64 em
constexpr double kNarrow = 0.7;            // text placed in the model is drawn narrower than the font

void Vertex(const CVector& p) { glVertex3d(p.x, p.y, p.z); }

CVector Unit(const CVector& v) {
  const double length = v.Length();
  return length > kEpsilon ? v / length : v;
}

}  // namespace

// OpenGL applies the last transform first: the string is shifted by its alignment, then turned,
// scaled and moved to (x, y). The shift therefore uses the extent at scale 1. Centre wins over
// right and middle over baseline when both bits are set.
void DrawTextAt(const char* text, double x, double y, double scale, double degrees, int alignment) {
  if (!text || !*text) return;
  const CTextExtent extent = GetGLTextExtent(text, 1);
  glPushMatrix();
  glTranslated(x, y, 0);
  if (std::fabs(scale - 1) > kEpsilon) glScaled(scale, scale, 0);
  if (degrees != 0) glRotated(degrees, 0, 0, 1);
  const double dx = alignment & kTextCentre ? -extent.width / 2 : alignment & kTextRight ? -extent.width : 0;
  const double dy = alignment & kTextMiddle ? -extent.height / 2 : alignment & kTextBaseline ? 0 : -extent.height;
  glTranslated(dx, dy, 0);
  DrawOutlineString(text);
  glPopMatrix();
}

void DrawText3D(const CVector& a, const CVector& b, const CVector& normal, double height, const char* text) {
  if (!text || !*text) return;
  CVector from = a, to = b;
  // Keeps the text from reading backwards: a = (4, 0, 0), b = (1, 0, 0) is drawn from 1 to 4. With
  // equal x the given order stays.
  if (to.x - from.x < 0) std::swap(from, to);  // more than 90 degrees from +X
  const double width = GetGLTextExtent(text, height * kEmPerHeight * kNarrow).width;
  const CVector along = Unit(to - from);
  // Half the width back from the midpoint, and lifted 0.005 along the normal so the text does not
  // share its depth with a surface in that plane.
  const CVector start = (from + to) * 0.5 - along * (width / 2) + Unit(normal) * 0.005;
  CMat4x4 toPlane;
  toPlane.SetWorldToOCS(start, normal);
  const CVector planeFrom = from * toPlane, planeTo = to * toPlane;
  CMat4x4 turn;
  turn.SetRotationZ(std::atan2(planeTo.y - planeFrom.y, planeTo.x - planeFrom.x));
  CMat4x4 fromPlane = toPlane;
  if (!fromPlane.Invert()) return;
  CMat4x4 scaling;
  scaling.m[0][0] = kNarrow * height * kEmPerHeight;
  scaling.m[1][1] = scaling.m[2][2] = height * kEmPerHeight;
  // Row vectors: the glyphs are sized, turned within the plane, then taken to the world.
  // Translation sits in m[3], which is the memory layout glMultMatrixd expects.
  const CMat4x4 placement = scaling * turn * fromPlane;
  glPushMatrix();
  glMultMatrixd(&placement.m[0][0]);
  DrawOutlineString(text);
  glPopMatrix();
}

void DrawLengthLabel(const CVector& p1, const CVector& p2, const CVector& direction, double offset, double scale) {
  const double length = p1.Distance(p2);
  // Also guards the division by length below.
  if (length <= kEpsilon) return;
  const CString text = geo::FormatNumber(length, 2, 2);
  const CTextExtent extent = GetGLTextExtent(text, scale);
  const double o = 0.85 * extent.height + offset;
  const CVector u = (p2 - p1) / length, middle = (p1 + p2) * 0.5;
  if (extent.width < length && std::fabs(extent.width - length) > kEpsilon) {
    const CVector lineStart = p1 + direction * o - u * 0.05, lineEnd = p2 + direction * o + u * 0.05;
    // The gap is the text's width plus a tenth: for length 3 and width 1 the line runs from -0.05
    // to 3.05, broken between 0.95 and 2.05.
    const CVector gap = u * (1.1 * extent.width / 2), lineMiddle = (lineStart + lineEnd) * 0.5;
    // Saves the caller's colour, so that the blue stays on the lines and off the text.
    glPushAttrib(GL_CURRENT_BIT);
    glColor3ub(127, 185, 234);
    glBegin(GL_LINES);
    Vertex(p1), Vertex(p1 + direction * (o + 0.05));
    Vertex(p2), Vertex(p2 + direction * (o + 0.05));
    Vertex(lineStart), Vertex(lineMiddle - gap);
    Vertex(lineMiddle + gap), Vertex(lineEnd);
    glEnd();
    glPopAttrib();
  }
  const CVector at = middle - u * (extent.width / 2) + direction * (extent.height / 2);
  glPushMatrix();
  glTranslated(at.x, at.y, at.z);
  glRotated(std::atan2(u.y, u.x) * 180 / kPi, 0, 0, 1);
  glScaled(scale, scale, scale);
  DrawOutlineString(text);
  glPopMatrix();
}
