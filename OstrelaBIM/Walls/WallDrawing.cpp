// The wall in the GL view: every face a quadrilateral with the holes of its panel's openings,
// through one of the shared tessellators (lit, two face colours, textured, or captured for an
// export); the axis sheet; the outline edges; the back-face marking.
#include <GL/gl.h>
#include <GL/glu.h>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Render/ViewText.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

constexpr int kSolidAlpha = 200;  // the entity's transparency, when it is transparent
// TessellateFace hands these numbers to each opening's AddFaceContour, so an opening can tell
// which face it has to cut. Only kTopFace is also tested here, to choose the texture.
constexpr int kRightFace = 0, kEndCap = 1, kLeftFace = 2, kStartCap = 3, kBottomFace = 4, kTopFace = 5,
              kAxisSheet = 6;
// Passed as both the factor and the units of glPolygonOffset. Being positive, it pushes the top
// and bottom faces back in depth.
constexpr GLfloat kCapOffset = 0.3f;
// The back-face marking: white at this alpha, the texture at half the entity's scale.
constexpr GLubyte kMarkingAlpha = 175;
constexpr double kMarkingTextureFactor = 0.5;
// The face marker stands this far in front of the face; the panel labels' text size.
constexpr double kMarkerLift = 0.035, kPanelLabelSize = 0.4;
// Draw clears this same bit after the first surface model.
constexpr DWORD kFaceMarkersAllowed = 0x2;

// kPlain leaves the switch and shares the final return with any value not listed. The result may
// be null, which TessellateFace checks before making any GLU call.
GLUtesselator* TessellatorOf(CWall::FaceFill fill) {
  const CPrimitiveTessellators& t = PrimitiveTessellators();
  switch (fill) {
    case CWall::FaceFill::kShaded: return t.gradient;
    case CWall::FaceFill::kTextured: return t.textureMatrix;
    case CWall::FaceFill::kCapture: return t.collect;
    case CWall::FaceFill::kPlain: break;
  }
  return t.cap3D;
}

// Scales each 0 to 255 channel to the range 0 to 1, so 51 becomes 0.2.
void ChannelsOf(COLORREF colour, double out[3]) {
  out[0] = GetRValue(colour) / 255.0;
  out[1] = GetGValue(colour) / 255.0;
  out[2] = GetBValue(colour) / 255.0;
}

}  // namespace

// ---- Faces

void CWall::TessellateFace(FaceFill fill, const CVector& c0, const CVector& c1, const CVector& c2, const CVector& c3,
                           int faceKind, const std::vector<CWallOpening*>& openings) {
  GLUtesselator* tessellator = TessellatorOf(fill);
  if (!tessellator) return;
  // The first three corners fix the normal, so the order in which a caller lists the corners
  // decides which way the face looks.
  CVector normal = c0.GetNormal(c1, c2);
  // GLU calls back with this data as late as gluTessEndPolygon, so both the record and the normal
  // are locals of the whole function and not of the branch that fills them.
  CGradientRecord record{};
  void* data = &normal.x;
  if (fill == FaceFill::kShaded) {
    for (int k = 0; k < 3; ++k) record.normal[k] = (&normal.x)[k];
    GetFourPointsExtentsInFrame(c0, c1, c2, c3, normal, record.minX, record.maxX, record.minY, record.maxY);
    ChannelsOf(GetColorRGBOf(m_highlightColor1), record.first);
    ChannelsOf(GetColorRGBOf(m_highlightColor2), record.second);
    data = &record;
  } else if (fill == FaceFill::kTextured) {
    // Only the top face may carry a texture of its own. Every other face binds m_texture again
    // when such a texture exists, because the previous face may have left it bound. With no top
    // texture, the caller's binding simply stays.
    const bool top = faceKind == kTopFace && m_topFaceTexture > 0;
    if (top) glBindTexture(GL_TEXTURE_2D, GLuint(m_topFaceTexture));
    // The mapping starts at c0 and follows the edge from c0 to c1, so the corner order also sets
    // where the texture begins and which way it runs.
    TextureMappingMatrix().SetScaleAlongAxis(c0, normal, c1 - c0, GetTextureScaleS(), GetTextureScaleT());
    if (!top && m_topFaceTexture > 0) glBindTexture(GL_TEXTURE_2D, GLuint(m_texture));
  }
  BeginSharedPolygon(tessellator, data);
  gluTessBeginContour(tessellator);
  // A tessellator keeps its normal until another is set. These are shared, so each face must
  // supply its own or its contours would be projected along the normal of an earlier face.
  gluTessNormal(tessellator, normal.x, normal.y, normal.z);
  // The loop runs over pointers to the caller's corners, not over copies, because GLU holds on to
  // the vertex pointers until gluTessEndPolygon.
  for (const CVector* corner : {&c0, &c1, &c2, &c3})
    gluTessVertex(tessellator, const_cast<double*>(Coords(*corner)), const_cast<double*>(Coords(*corner)));
  gluTessEndContour(tessellator);
  const CVector corners[] = {c0, c1, c2, c3};
  // The openings add their contours after the outer one is closed but before the polygon ends, so
  // that GLU resolves them together as one shape with holes.
  for (const CWallOpening* opening : openings) opening->AddFaceContour(tessellator, corners, faceKind);
  gluTessEndPolygon(tessellator);
}

// Reads m_baseOutline and m_topOutline, so BuildSolidWithOpenings has to run first. Corners a and
// b bound the right face, c and d the left one, and a panel for which GetFaceCorners fails is
// skipped.
void CWall::TessellateSolidSegment(FaceFill fill, int panel) {
  int a = 0, b = 0, c = 0, d = 0;
  if (!GetFaceCorners(panel, true, a, b, c, d)) return;
  // Only the panel's own openings can lie in its faces.
  std::vector<CWallOpening*> openings;
  GetPanelOpenings(panel, openings);
  const CVector* bottom = m_baseOutline.get();
  const CVector* top = m_topOutline.get();
  TessellateFace(fill, bottom[a], bottom[b], top[b], top[a], kRightFace, openings);
  TessellateFace(fill, bottom[c], bottom[d], top[d], top[c], kLeftFace, openings);
  // Pushed back in depth, the top and bottom faces lose to the side faces where they meet. The
  // attribute push keeps the offset from reaching the caps below.
  const bool offset = fill != FaceFill::kPlain;
  if (offset) {
    glPushAttrib(GL_POLYGON_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kCapOffset, kCapOffset);
  }
  // The bottom lists the corners in the reverse order of the top, which turns its normal the
  // opposite way.
  TessellateFace(fill, bottom[d], bottom[c], bottom[b], bottom[a], kBottomFace, openings);
  TessellateFace(fill, top[a], top[b], top[c], top[d], kTopFace, openings);
  if (offset) glPopAttrib();
  const int n = GetBasePointCount();
  // A closed wall of more than two points has no ends, but one of two points still gets its caps.
  // With n = 3 the outline has 6 points: the start cap joins points 5 and 0 at panel 0, and the
  // end cap is drawn at panel 1. With n = 2, panel 0 draws both.
  if (IsClosed() && n > 2) return;
  if (panel == 0)
    TessellateFace(fill, bottom[2 * n - 1], bottom[0], top[0], top[2 * n - 1], kStartCap, openings);
  if (panel == n - 2) TessellateFace(fill, bottom[b], bottom[c], top[c], top[b], kEndCap, openings);
}

// Needs the arrays from BuildAxisWithOpenings. The back face starts from the top edge instead of
// the bottom one, which reverses the normal while its first edge still runs from a to b, the
// direction the texture mapping follows.
void CWall::TessellateAxisSegment(FaceFill fill, int panel, bool front, bool back) {
  int a = 0, b = 0, c = 0, d = 0;
  if (!GetFaceCorners(panel, false, a, b, c, d)) return;
  std::vector<CWallOpening*> openings;
  GetPanelOpenings(panel, openings);
  const CVector &b0 = m_baseOutline[a], &b1 = m_baseOutline[b], &t1 = m_topOutline[b], &t0 = m_topOutline[a];
  if (front) TessellateFace(fill, b0, b1, t1, t0, kAxisSheet, openings);
  if (back) TessellateFace(fill, t0, t1, b1, b0, kAxisSheet, openings);
}

// A plain upright sheet without openings needs no tessellator and is drawn as two triangle strips,
// one for each side. The strips read m_points directly as x and y, which holds only for an upright
// wall; any other case goes panel by panel through the built outlines.
void CWall::DrawAxisSheet() {
  const int n = GetBasePointCount();
  if (!m_openings.empty() || !IsUpright() || n < 2) {
    for (int i = 0; i < GetDrawnPanelCount(); ++i) TessellateAxisSegment(FaceFill::kPlain, i, true, true);
    return;
  }
  const int panels = GetDrawnPanelCount();
  // Wraps the index one past the last point: a closed wall of 4 points and 4 panels runs e from 0
  // to 4, and 4 means point 0 again.
  auto point = [&](int e) { return e % n; };
  // The right normal of the panel arriving at e (from e - 1, the last point for e = 0).
  auto arriving = [&](int e) {
    const int to = point(e), from = e == 0 ? n - 1 : point(e - 1);
    // The direction (dx, dy) turned to its right is (dy, -dx): a panel from (0, 0) to (10, 0)
    // gives (0, -1, 0).
    CVector normal(m_points[2 * to + 1] - m_points[2 * from + 1], m_points[2 * from] - m_points[2 * to], 0);
    normal.Normalize();
    return normal;
  };
  auto leaving = [&](int e) {
    const int from = point(e), to = point(e + 1);
    CVector normal(m_points[2 * to + 1] - m_points[2 * from + 1], m_points[2 * from] - m_points[2 * to], 0);
    normal.Normalize();
    return normal.Negated();
  };
  const double low = m_elevation, high = m_elevation + m_height;
  glBegin(GL_TRIANGLE_STRIP);
  // Each pair of vertices carries the normal of the panel it completes. Under flat shading a strip
  // triangle takes the normal of its last vertex, so every panel then shows its own.
  for (int e = 0; e <= panels; ++e) {
    const CVector normal = arriving(e);
    glNormal3d(normal.x, normal.y, normal.z);
    glVertex3d(m_points[2 * point(e)], m_points[2 * point(e) + 1], high);
    glVertex3d(m_points[2 * point(e)], m_points[2 * point(e) + 1], low);
  }
  glEnd();
  glBegin(GL_TRIANGLE_STRIP);
  // Walking the points backwards reverses the winding, so this strip faces left, in agreement with
  // the negated normals. No panel leaves the far end, so the first pair borrows the normal of the
  // last panel.
  for (int e = panels; e >= 0; --e) {
    const CVector normal = leaving(e == panels ? e - 1 : e);
    glNormal3d(normal.x, normal.y, normal.z);
    glVertex3d(m_points[2 * point(e)], m_points[2 * point(e) + 1], high);
    glVertex3d(m_points[2 * point(e)], m_points[2 * point(e) + 1], low);
  }
  glEnd();
}

// ---- The wall

bool CWall::IsTextured(DWORD viewOptions) const {
  // The top face's texture stands in when the wall has none, so a wall with only its top textured
  // still counts as textured.
  return ShowsTexture(viewOptions, m_texture != 0 ? m_texture : m_topFaceTexture);
}

void CWall::Draw(DWORD viewOptions, const CMat4x4* m) {
  // Surface models replace the wall only while it is not drawn solid. The side marking comes last
  // in either case, so that it lies over whatever was drawn.
  if (IsDrawnSolid(viewOptions) || m_surfaceModels.empty()) {
    DrawWall(viewOptions, m);
  } else {
    DWORD options = viewOptions;
    for (const auto& model : m_surfaceModels) {
      // Owner, colour and transparency are handed over at every drawing, so a change on the wall
      // reaches its models without a separate update.
      model.surface->SetOwner(m_owner);
      model.surface->SetColor(m_color);
      model.surface->AddFlags(entity_flags::kTransparent);
      model.surface->Draw(options, m);
      // Only the first model receives this bit; the later ones are drawn with it cleared.
      options &= ~DWORD(0x2);
    }
  }
  DrawSideHighlights(viewOptions);
}

void CWall::DrawWall(DWORD viewOptions, const CMat4x4* m) {
  const bool solid = IsDrawnSolid(viewOptions), textured = IsTextured(viewOptions);
  const bool coloured = IsHighlightShown(viewOptions), outline = AreEdgesHighlighted();
  // Without height there are no faces to fill, so just the lines are drawn, in the wall's own
  // colour.
  if (!HasHeight()) {
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    if (m_owner) m_owner->SetGLColor(m_color);
    DrawHighlight(viewOptions);
    glPopAttrib();
    return;
  }
  const int panels = GetDrawnPanelCount();
  // Fills the outlines that the markers, the faces and the edges below all read, so it must come
  // before them. A count of zero means there is nothing to draw.
  const int count = solid ? BuildSolidWithOpenings(m) : BuildAxisWithOpenings(m);
  if (count == 0) return;
  if (TestFlags(entity_flags::kDrawLocalAxes) && (viewOptions & kFaceMarkersAllowed)) DrawFaceMarkers(solid);
  // The highlight colours win over the texture when both apply.
  const FaceFill fill = coloured ? FaceFill::kShaded : textured ? FaceFill::kTextured : FaceFill::kPlain;
  if (coloured) {
    glPushAttrib(GL_LIGHTING_BIT);
    glEnable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
  } else {
    glPushAttrib(textured ? GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT
                          : GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    glEnable(GL_LIGHTING);
    if (textured) {
      glEnable(GL_TEXTURE_2D);
      SetGLColor(-1, kSolidAlpha);
      glBindTexture(GL_TEXTURE_2D, GLuint(m_texture));
    } else {
      ApplyColor(-1, kSolidAlpha);
    }
  }
  // Only the plain fill can take the strip shortcut; shading and texturing need the data that
  // TessellateFace prepares for each face.
  if (!solid && fill == FaceFill::kPlain) {
    DrawAxisSheet();
  } else {
    for (int i = 0; i < panels; ++i) {
      if (solid) TessellateSolidSegment(fill, i);
      else TessellateAxisSegment(fill, i, true, true);
    }
  }
  glPopAttrib();
  // A solid wall in highlight colours gets no outline, while an axis sheet in the same colours
  // still does.
  if (!outline || (solid && coloured)) return;
  if (!solid) {
    DrawEntityOutlined(IsClosed(), m_baseOutline.get(), m_topOutline.get(), count);
    return;
  }
  PushHighlightAttributes(EdgeStyle().colour, EdgeStyle().width);
  DrawSolidOutlineEdges();
  glPopAttrib();
}

// The outline holds both face lines one after the other: a closed wall of 4 points has 8, with
// rings 0 to 3 and 4 to 7. An open wall, or a closed one of two points, is a single loop that
// passes around both ends.
void CWall::DrawSolidOutlineEdges() const {
  const int count = m_renderPointCount, n = count / 2;
  if (IsClosed() && n > 2) {
    // Each face line of a closed wall is a ring of its own.
    for (const CVector* ring : {m_baseOutline.get(), m_topOutline.get()}) {
      DrawPolylineVA(ring, n, 1);
      DrawPolylineVA(ring + n, n, 1);
    }
  } else {
    DrawPolylineVA(m_baseOutline.get(), count, 1);
    DrawPolylineVA(m_topOutline.get(), count, 1);
  }
  DrawSegmentsBetween(m_baseOutline.get(), m_topOutline.get(), count);
}

// Builds the arrays again without a matrix, replacing whatever an earlier drawing left in them.
void CWall::DrawHighlight(DWORD viewOptions) {
  if (IsDrawnSolid(viewOptions)) {
    if (BuildSolidWithOpenings(nullptr) == 0) return;
    DrawSolidOutlineEdges();
    for (const CWallOpening* opening : m_openings)
      if (opening && opening->GetBaseOutline() && opening->GetTopOutline())
        DrawExtrudedPolylineVA(opening->GetBaseOutline(), opening->GetTopOutline(), 4, 1, 1);
    return;
  }
  const int count = BuildAxisWithOpenings(nullptr);
  if (count == 0) return;
  DrawExtrudedPolylineVA(m_baseOutline.get(), m_topOutline.get(), count, IsClosed() ? 1 : 0, 1);
  // In the sheet an opening has no depth, so its base outline alone gives its four corners.
  for (const CWallOpening* opening : m_openings)
    if (opening && opening->GetBaseOutline()) DrawPolylineVA(opening->GetBaseOutline(), 4, 1);
}

// The render arrays are a cache every drawing builds again, so the selection outline may fill them.
void CWall::DrawEdges(DWORD viewOptions) const { const_cast<CWall*>(this)->DrawHighlight(viewOptions); }

// Works from the base points alone and leaves the render arrays untouched. It draws the lower and
// upper lines without verticals.
void CWall::DrawOutline(DWORD, const CMat4x4*) {
  const int n = GetBasePointCount();
  if (n < 2) return;
  glPushMatrix();
  // The points of a wall that is not upright are stored in its own plane, so the matrix has to
  // carry them into the world.
  if (!IsUpright()) {
    const CMat4x4 m = FromPlaneMatrix();
    glMultMatrixd(&m.m[0][0]);
  }
  Draw2DPolylineAtZ(m_points.data(), n, m_elevation, IsClosed() ? 1 : 0);
  Draw2DPolylineAtZ(m_points.data(), n, m_elevation + m_height, IsClosed() ? 1 : 0);
  glPopMatrix();
}

// Sends the plain faces without setting colour or lighting, so the caller's state applies.
void CWall::DrawTriangles(DWORD viewOptions) {
  if (!IsDrawnSolid(viewOptions)) {
    if (BuildAxisWithOpenings(nullptr)) DrawAxisSheet();
    return;
  }
  if (!BuildSolidWithOpenings(nullptr)) return;
  for (int i = 0; i < GetDrawnPanelCount(); ++i) TessellateSolidSegment(FaceFill::kPlain, i);
}

void CWall::DrawSideHighlights(DWORD viewOptions) {
  const bool right = TestFlags(kRightBackFace), left = TestFlags(kLeftBackFace);
  if (!right && !left) return;
  glPushAttrib(GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The marking lies exactly on faces already drawn; the negative offset brings it forward so that
  // it passes the depth test.
  glPolygonOffset(-1, -1);
  glColor4ub(255, 255, 255, kMarkingAlpha);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // TessellateFace takes its texture scale from the wall, so the factor is swapped for the marking
  // and restored at the end. A return added in between would leave the wall with the wrong scale.
  const double factor = m_textureFactor;
  m_textureFactor = kMarkingTextureFactor;
  if (IsDrawnSolid(viewOptions)) {
    // Drawing through the surface models does not fill these arrays, so they are built here again.
    BuildSolidWithOpenings(nullptr);
    for (int i = 0; i < GetDrawnPanelCount(); ++i) {
      int a = 0, b = 0, c = 0, d = 0;
      if (!GetFaceCorners(i, true, a, b, c, d)) continue;
      std::vector<CWallOpening*> openings;
      GetPanelOpenings(i, openings);
      const CVector* bottom = m_baseOutline.get();
      const CVector* top = m_topOutline.get();
      if (right) TessellateFace(FaceFill::kTextured, bottom[a], bottom[b], top[b], top[a], kRightFace, openings);
      if (left) TessellateFace(FaceFill::kTextured, bottom[c], bottom[d], top[d], top[c], kLeftFace, openings);
    }
  } else {
    BuildAxisWithOpenings(nullptr);
    // The sheet has one quadrilateral for each panel, so the right flag selects its front and the
    // left flag its back.
    for (int i = 0; i < GetDrawnPanelCount(); ++i) TessellateAxisSegment(FaceFill::kTextured, i, right, left);
  }
  m_textureFactor = factor;
  glPopAttrib();
}

// ---- Markers and labels

void CWall::DrawFaceMarker(int panel, bool solid) const {
  int a = 0, b = 0, c = 0, d = 0;
  if (!GetFaceCorners(panel, solid, a, b, c, d)) return;
  const CVector* bottom = m_baseOutline.get();
  const CVector* top = m_topOutline.get();
  CVector normal = bottom[a].GetNormal(bottom[b], top[a]);
  // The mean of the four corners, moved out along the normal: a face centred on (2, 0, 1.5) with
  // the normal (0, -1, 0) puts the marker at (2, -0.035, 1.5).
  const CVector centre = (bottom[a] + bottom[b] + top[b] + top[a]) * 0.25 + normal * kMarkerLift;
  CMat4x4 frame;
  frame.SetWorldToOCS(centre, normal);
  // The frame leads from the world to the marker, so its inverse places the gizmo in the world.
  CallGizmoListWithMatrix(frame.GetInverse());
}

void CWall::DrawFaceMarkers(bool solid) const {
  // Every panel of a closed wall, both of a closed wall of two points.
  const int panels = IsClosed() ? GetBasePointCount() : GetBasePointCount() - 1;
  for (int i = 0; i < panels; ++i) DrawFaceMarker(i, solid);
}

void CWall::DrawPanelLabels(DWORD viewOptions, const CMat4x4* m) {
  const bool solid = IsDrawnSolid(viewOptions);
  // Labels need only the panel corners, so the arrays are built without the openings.
  const int count = solid ? BuildSolid(m) : BuildAxis(m);
  if (count > 1) {
    for (int i = 0; i < GetPanelCount(); ++i) {
      int a = 0, b = 0, c = 0, d = 0;
      if (!GetFaceCorners(i, solid, a, b, c, d)) continue;
      CVector normal;
      GetNormal(i, normal);
      DrawLengthLabel(m_baseOutline[a], m_baseOutline[b], normal, 0, kPanelLabelSize);
    }
  }
  // With the flag set, DrawWall is the one to draw the markers, so they are left out here to avoid
  // drawing them twice.
  if (!TestFlags(entity_flags::kDrawLocalAxes)) DrawFaceMarkers(solid);
}

// Returns 0 for fewer than two points or an unknown kind, otherwise 1. Kind 0 marks every point at
// both levels, and kinds 1, 2 and 3 divide that same set between them.
int CWall::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  const int n = GetBasePointCount();
  if (n < 2 || kind < 0 || kind > 3) return 0;
  const CGLTransformGuard scope = CGLTransformGuard::InitFromNormal(m_normal);
  const double top = m_elevation + m_height;
  // The points are stored as x, y pairs, hence the doubled index. An empty range is skipped, as in
  // kind 3 for a wall of two points, where only the top row remains.
  auto at = [&](int first, int count, double elevation) {
    if (count > 0)
      DrawBitmapAtPoints(m_points.data() + 2 * first, count, elevation, width, height, originX, originY, bitmap);
  };
  switch (kind) {
    case 0: at(0, n, m_elevation), at(0, n, top); break;
    case 1: at(0, 1, m_elevation); break;
    case 2: at(1, 1, m_elevation); break;
    case 3: at(2, n - 2, m_elevation), at(0, n, top); break;
  }
  return 1;
}

void CWall::BuildDisplayList() { own_system::CompileDisplayList(*this); }
