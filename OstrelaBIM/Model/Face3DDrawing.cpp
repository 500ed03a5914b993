// The face's GL drawing: outlines, both-sided fills, the batches' bare vertices, markers, shadow
// volumes and the projected picture on a device context.
#include <GL/gl.h>

#include <algorithm>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/Primitives/FacePrimitives.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"
#include "Platform/Gdi/DC.h"

namespace {

// The translucency of a face's fill: its transparency as alpha.
constexpr int kFaceAlpha = 200;

void Vertex(const CVector& p) { glVertex3d(p.x, p.y, p.z); }
void Normal(const CVector& n) { glNormal3d(n.x, n.y, n.z); }

// The matrix pushed onto the model-view stack for the guard's life; none pushes nothing.
class CMatrixScope {
 public:
  explicit CMatrixScope(const CMat4x4* m) : m_pushed(m != nullptr) {
    if (!m_pushed) return;
    glPushMatrix();
    // The matrix works on row vectors and is stored row by row; GL reads the same sixteen numbers
    // column by column for column vectors, so it goes in without a transpose.
    glMultMatrixd(&m->m[0][0]);
  }
  ~CMatrixScope() {
    if (m_pushed) glPopMatrix();
  }
  // A copy would pop the model-view stack a second time for one push.
  CMatrixScope(const CMatrixScope&) = delete;
  CMatrixScope& operator=(const CMatrixScope&) = delete;

 private:
  bool m_pushed;
};

}  // namespace

void CFace3D::Draw(DWORD viewOptions, const CMat4x4* m) {
  const CMatrixScope scope(m);
  DrawFace(viewOptions, m_corners, m_normal1, m_normal2);
}

// The corners and normals come from the caller, but the corner count, hidden edges and colours
// come from this face, so the corners must be laid out like its own, P4 repeating P3 on a
// triangle. A solid highlighted face is finished by the gradient polygon alone.
void CFace3D::DrawFace(DWORD viewOptions, const CVector* c, const CVector& firstNormal,
                       const CVector& secondNormal) const {
  const bool solid = IsDrawnSolid(viewOptions);
  const bool textured = solid && IsTextured(viewOptions);
  const bool highlighted = IsHighlightShown(viewOptions);
  const COLORREF first = GetColorRGBOf(m_highlightColor1), second = GetColorRGBOf(m_highlightColor2);
  if (solid && highlighted) {
    const BYTE a[3] = {GetRValue(first), GetGValue(first), GetBValue(first)};
    const BYTE b[3] = {GetRValue(second), GetGValue(second), GetBValue(second)};
    DrawColouredPolygon(c[0], c[1], c[2], c[3], AreEdgesHighlighted(), a, b);
    return;
  }
  auto outline = [&] { DrawFace3DEdges(c[0], c[1], c[2], c[3], m_quad, char(m_hiddenEdges)); };
  if (solid) {
    // Saves the colour, lighting and blending state that the fill may change. It is popped before
    // the highlighted edges, so they are not drawn under the lighting switched on here.
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    if (textured) {
      SetGLColor(-1, kFaceAlpha);
      DrawTexturedFace3D(c[0], c[1], c[2], c[3], firstNormal, m_quad, unsigned(GetTexture()), GetTextureScaleS(),
                         GetTextureScaleT());
    } else {
      ApplyColor(-1, kFaceAlpha);
      DrawFace3DBothSides(c[0], c[1], c[2], c[3], firstNormal, secondNormal, m_quad);
    }
    glPopAttrib();
    if (AreEdgesHighlighted()) {
      // This call leaves an attribute push open, which the pop after the outline closes.
      PushHighlightAttributes(EdgeStyle().colour, EdgeStyle().width);
      outline();
      glPopAttrib();
    }
    return;
  }
  if (highlighted) {
    const int count = GetCornerCount();
    // The remainder closes the loop without touching a triangle's repeated corner: with three
    // corners, i = 2 joins P3 to P1. The hidden-edge bits are not consulted here.
    for (int i = 0; i < count; ++i) DrawColouredSegment(first, second, c[i], c[(i + 1) % count]);
    return;
  }
  glPushAttrib(GL_CURRENT_BIT);
  if (m_owner) m_owner->SetGLColor(m_color);
  outline();
  glPopAttrib();
}

void CFace3D::BuildDisplayList() {
  const DWORD viewOptions = m_document ? m_document->GetViewOptions(m_document->GetActivePane()) : 0;
  CacheRenderState(viewOptions);
  // The list name is made once and reused, since compiling under it again replaces the old
  // content. glGenLists returns 0 on failure, and the face then stays without a list.
  if (!m_displayList) m_displayList = glGenLists(1);
  if (!m_displayList) return;
  glNewList(m_displayList, GL_COMPILE);
  // No matrix is compiled in, so the list holds the corners as stored.
  Draw(viewOptions, nullptr);
  glEndList();
}

void CFace3D::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  const CVector* moved = std::find(m_corners, m_corners + 4, point);
  if (moved == m_corners + 4) return;
  CFace3D preview;
  // The move is made on a copy, so this face keeps its corners. The copy's normals are recomputed
  // before drawing because the fill takes them from the arguments.
  preview.Copy(*this);
  preview.m_corners[moved - m_corners] = CVector(target.x, target.y, target.z);
  preview.UpdateNormals();
  preview.DrawFace(DWORD(options), preview.m_corners, preview.m_normal1, preview.m_normal2);
}

void CFace3D::DrawEdges(DWORD viewOptions) const {
  if (IsDrawnSolid(viewOptions) && m_owner && m_owner->IsBlock()) return;
  const CVector* c = m_corners;
  // A mask of 0 draws the hidden edges too, unlike DrawOutline.
  DrawFace3DEdges(c[0], c[1], c[2], c[3], m_quad, 0);
}

void CFace3D::DrawFaces(DWORD viewOptions) const {
  if (!IsDrawnSolid(viewOptions)) return;
  const CVector* c = m_corners;
  DrawFace3DBothSides(c[0], c[1], c[2], c[3], m_normal1, m_normal2, m_quad);
}

void CFace3D::DrawOutline(DWORD, const CMat4x4* m) {
  const CMatrixScope scope(m);
  const CVector* c = m_corners;
  DrawFace3DEdges(c[0], c[1], c[2], c[3], m_quad, char(m_hiddenEdges));
}

void CFace3D::DrawForPicking(DWORD viewOptions) { DrawOutline(viewOptions, nullptr); }

void CFace3D::DrawNamed(DWORD viewOptions) {
  // glLoadName replaces the top of the name stack, so the caller must have pushed a name already,
  // and it may not be called between glBegin and glEnd.
  glLoadName(GLuint(m_handle));
  if (IsDrawnSolid(viewOptions))
    DrawSolidNoMatrix(viewOptions);
  else
    DrawEdges(viewOptions);
}

void CFace3D::DrawSolidNoMatrix(DWORD) {
  // Each triangle in both windings, so either side can be hit.
  const CVector* c = m_corners;
  // All triangles of the fan share P1. A quadrilateral sends P1 P2 P3 P4 P3 P2, giving (P1,P2,P3),
  // (P1,P3,P4), (P1,P4,P3) and (P1,P3,P2); a triangle sends P1 P2 P3 P2, giving one triangle and
  // its reverse.
  glBegin(GL_TRIANGLE_FAN);
  Vertex(c[0]);
  Vertex(c[1]);
  Vertex(c[2]);
  if (m_quad) {
    Vertex(c[3]);
    Vertex(c[2]);
  }
  Vertex(c[1]);
  glEnd();
}

// Emits bare vertex pairs, so the caller must have a GL_LINES batch open. Hidden bits 0x5 on a
// quadrilateral leave P2-P3 and P4-P1, four vertices.
void CFace3D::EmitEdgeLines() const {
  const int count = GetCornerCount();
  for (int edge = 0; edge < count; ++edge) {
    // A triangle's third edge is P3-P1 under bit 2.
    if (!IsEdgeVisible(edge)) continue;
    Vertex(m_corners[edge]);
    Vertex(m_corners[(edge + 1) % count]);
  }
}

// Runs inside the caller's GL_TRIANGLES batch: six vertices for a triangle, twelve for a
// quadrilateral. The reversed copy carries the negated normal, so the back is lit as a side of its
// own.
void CFace3D::EmitTriangles() const {
  const CVector* c = m_corners;
  auto both = [](const CVector& n, const CVector& a, const CVector& b, const CVector& d) {
    Normal(n);
    Vertex(a);
    Vertex(b);
    Vertex(d);
    Normal(n.Negated());
    Vertex(d);
    Vertex(b);
    Vertex(a);
  };
  both(m_normal1, c[0], c[1], c[2]);
  if (m_quad) both(m_normal2, c[0], c[2], c[3]);
}

int CFace3D::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int which) const {
  auto at = [&](int i) { m_corners[i].DrawBitmap(width, height, originX, originY, bitmap); };
  switch (which) {
    case 0:
      for (int i = 0; i < GetCornerCount(); ++i) at(i);
      break;
    case 1:
    case 2:
      at(which - 1);
      break;
    case 3:
      at(2);
      // A triangle's P4 repeats P3, so it is left out to avoid drawing the bitmap twice on one
      // spot.
      if (m_quad) at(3);
      break;
    default:
      break;
  }
  return 1;
}

int CFace3D::EmitShadowFaces(const CVector& light, const CVector* corners) const {
  ForEachFlatPiece(corners, [&](const CVector* points, int count) {
    // The last pointer is the fourth corner when count is 4 and the third again when it is 3,
    // which keeps it inside the three-point array of a warped face's second triangle.
    const CVector* pointers[4] = {&points[0], &points[1], &points[2], &points[count - 1]};
    EmitFaceShadowVolume(light, pointers, count);
  });
  return 1;
}

int CFace3D::DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) {
  if (!IsDrawnSolid(viewOptions)) return 0;
  if (!m) return EmitShadowFaces(light, m_corners);
  BuildRenderArraysWith(m);
  CVector corners[4];
  // The outline is read only after the arrays are rebuilt with the matrix. With three render
  // points, index 3 is held at 2, so P4 again repeats P3.
  for (int i = 0; i < 4; ++i) corners[i] = m_baseOutline[std::min(i, m_renderPointCount - 1)];
  return EmitShadowFaces(light, corners);
}

void CFace3D::DrawToDC(CDC* dc, int, const CMat4x4* m) const {
  POINT points[4];
  for (int i = 0; i < 4; ++i) {
    CVector p = m_corners[i];
    if (m) p = CVector(p.x, p.y, p.z) * *m;
    ReadProjectionState();
    ProjectToWindow(p.x, p.y, p.z, points[i]);
  }
  // Four points go out even for a triangle, whose last two coincide. Polygon closes the figure
  // itself and uses the pen and brush selected in the device context; hidden edges are not left
  // out.
  dc->Polygon(points, 4);
}
