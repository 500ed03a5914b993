// A linear element in the GL view: a rendered two-vertex element as its swept section (lit in its
// render colour, or in the two highlighted colours), with its face band, stiffener plates, marks
// and hinge glyphs; every other element as the wire of its path, in its colour, in one colour per
// vertex, or highlighted. Solids are drawn through a display list keyed by the solid, textured,
// highlighted and local-axes bits of the view flags; a round tube drawn in its colour alone keeps
// its strips in arrays instead, which are far quicker to rebuild than a list is to compile.
#include <GL/gl.h>

#include <vector>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineDirections.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/DrawBatch.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Render/NodeSymbols.h"
#include "OstrelaBIM/Render/Primitives/ListReplay.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

constexpr int kEntityAlpha = 200;  // the alpha the entity's transparency gives
constexpr short kFaceBandColor = 43;
constexpr double kFaceBandThickness = 0.1;
constexpr double kHingeDistance = 0.08;  // times the point size
// Symbols that DrawHinges picks by hinge code: 1 gives kPinnedHinge, 2 gives kHingeAboutY and any
// other non-zero code gives kHingeOther.
constexpr WORD kPinnedHinge = 450, kHingeAboutY = 451, kHingeOther = 452;
// BuildDisplayList puts these bits together again from the element's stored states, so a list is
// compiled with the flags that Draw tests.
constexpr DWORD kViewLocalAxes = 0x2, kViewHighlight = 0x40, kViewTextures = 0x100;

// Points are row vectors, multiplied from the left; a null matrix leaves the point as it is.
CVector Transformed(const CVector& v, const CMat4x4* m) { return m ? v * *m : v; }

void ColourOf(COLORREF rgb) { glColor3ub(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)); }

}  // namespace

// The methods below use m_renderInfo without a null test once this holds, so the IsRenderable part
// must stay.
bool CLine::IsDrawnSolid(DWORD viewOptions) const { return IsRenderable() && CEntity::IsDrawnSolid(viewOptions); }

bool CLine::ShowsLocalAxes(DWORD viewOptions) const {
  return IsRenderable() && IsLine() && AreLocalAxesShown(viewOptions);
}

// Refills the start and end rings in m_baseOutline and m_topOutline, already taken through the
// matrix, and returns their point count. The arrays are shared by the drawing methods and
// overwritten by each call, so a caller uses them before anything rebuilds them. A result of 0
// means there is no ring to sweep.
int CLine::BuildRenderPoints(const CMat4x4* m) {
  if (!IsLine() || !IsRenderable()) {
    FreeRenderArrays();
    return 0;
  }
  const int count = m_renderInfo->GetVertexCount();
  // Circle divisions below 1 leave a wire, never a negative allocation.
  if (count <= 0) {
    FreeRenderArrays();
    return 0;
  }
  // The arrays are allocated again only when the count changes or one is absent; otherwise the
  // next refill writes over the old points.
  if (count != m_renderPointCount || !m_baseOutline || !m_topOutline) {
    m_baseOutline = std::make_unique<CVector[]>(std::size_t(count));
    m_topOutline = std::make_unique<CVector[]>(std::size_t(count));
    m_renderPointCount = count;
  }
  return m_renderInfo->BuildRenderRings(V(0), V(1), m_baseOutline.get(), m_topOutline.get(), count, m);
}

// The const counterpart of BuildRenderPoints: it leaves the member arrays alone and returns both
// rings in one vector, start ring first. Callers halve the size to get the count: a four-point
// section gives 8 points, with the end ring starting at index 4. An empty vector means no section.
std::vector<CVector> CLine::RenderRings(const CMat4x4* m) const {
  const int count = IsLine() && IsRenderable() ? m_renderInfo->GetVertexCount() : 0;
  if (count <= 0) return {};
  std::vector<CVector> rings(2 * std::size_t(count));
  if (m_renderInfo->BuildRenderRings(V(0), V(1), rings.data(), rings.data() + count, count, m) <= 0) return {};
  return rings;
}

void CLine::Draw(DWORD viewOptions, const CMat4x4* m) {
  // The solid bit goes before the highlight is looked up, so both tests below see the same flags.
  if (!IsLine() || !IsRenderable()) viewOptions &= ~kViewSolid;
  const bool highlighted = IsHighlightShown(viewOptions);
  if (IsDrawnSolid(viewOptions)) {
    const double length = GetRenderedLength();
    // Trims that eat the element leave nothing to show, not even its hinges.
    if (length <= kEpsilon) return;
    // The matrix is applied to the ring points here, so the solid is drawn without a change to the
    // GL matrix. A count of 0 leads to the block instead.
    const int count = BuildRenderPoints(m);
    if (count >= 1)
      DrawRenderedSolid(viewOptions, highlighted, count, length);
    else
      m_renderInfo->DrawBlock();
  } else {
    DrawPath(highlighted, m);
  }
  DrawHinges();
  if (ShowsLocalAxes(viewOptions)) DrawLocalAxesGlyph();
}

// Places the glyph with row-vector matrices, so the leftmost acts first: scale, turn by the
// section angle, rotate onto the axis, move to the middle. Changing the order would turn or scale
// the offset too. For an element from (0,0,0) to (10,0,0) the glyph sits at (5,0,0).
void CLine::DrawLocalAxesGlyph() const {
  if (!IsLine()) return;
  constexpr double kGlyphScale = 0.8;
  CMat4x4 scale;
  scale.m[0][0] = scale.m[1][1] = scale.m[2][2] = kGlyphScale;
  CMat4x4 turn;
  turn.SetRotationZ(GetSectionAngle());
  CMat4x4 toAxis;
  toAxis.SetOCSRotation(V(1) - V(0));
  // SetOCSRotation leads from the world into the axis frame; the glyph needs the way back.
  toAxis.Invert();
  CMat4x4 toMiddle;
  const CVector middle = (V(0) + V(1)) * 0.5;
  // With row vectors the translation stands in the fourth row.
  toMiddle.m[3][0] = middle.x, toMiddle.m[3][1] = middle.y, toMiddle.m[3][2] = middle.z;
  CallGizmoListWithMatrix(scale * turn * toAxis * toMiddle);
}

// Needs the rings that BuildRenderPoints has just filled, with the same count. Two attribute
// pushes are open in turn: the face offset lasts until the last pop, while the lit state covers
// only the unhighlighted faces. An early return in between would leave the GL attribute stack
// unbalanced.
void CLine::DrawRenderedSolid(DWORD viewOptions, bool highlighted, int count, double length) {
  const CVector* start = m_baseOutline.get();
  const CVector* end = m_topOutline.get();
  PushLineFaceOffset();
  if (highlighted) {
    m_renderInfo->DrawGradient(PrimitiveTessellators().gradient, start, end, count,
                               GetColorRGBOf(m_highlightColor1), GetColorRGBOf(m_highlightColor2));
  } else {
    BeginLitFaces();
    if (IsTextured(viewOptions)) {
      SetGLColor(GetRenderColor(), kEntityAlpha);
      DrawSweptSectionTextured(PrimitiveTessellators().textured, start, end, count, unsigned(m_texture), 0,
                               GetTextureScaleS(), GetTextureScaleT());
    } else {
      ApplyColor(GetRenderColor(), kEntityAlpha);
      m_renderInfo->DrawSolid(PrimitiveTessellators().cap3D, start, end, count);
    }
    glPopAttrib();
  }
  // One flag decides the edges of the band, the plates and the section alike, so they appear or
  // vanish together.
  const bool edges = TestFlags(entity_flags::kHighlightEdges);
  DrawFaceBand(true, edges);
  DrawStiffeners(true, edges, highlighted);
  if (edges) {
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT);
    // With lighting off, the lines take the current colour as it is, not a shaded one.
    glDisable(GL_LIGHTING);
    if (highlighted && m_owner) ColourOf(GetColorRGBOf(m_highlightColor2));
    m_renderInfo->DrawOutline(start, end, count);
    glPopAttrib();
  }
  m_renderInfo->DrawMarks(start, end, count, length);
  glPopAttrib();
}

// Leaves an attribute push open; the caller has to pop it.
void CLine::BeginLitFaces() const { PushLitFaces(HasCircularSection()); }

// Picks one of three looks in order: the highlight wins over vertex colours, and those win over
// the element's own colour. The first two transform the points themselves, while the last hands
// the matrix to GL.
void CLine::DrawPath(bool highlighted, const CMat4x4* m) const {
  const std::size_t n = m_vertices.size();
  if (n == 0) return;
  const bool closed = IsClosed();
  if (highlighted) {
    // The first highlighted colour at the vertices, the second at the middle of each segment.
    glPushAttrib(GL_LINE_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    glLineWidth(2);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_LIGHTING);
    const COLORREF atVertex = GetColorRGBOf(m_highlightColor1), atMiddle = GetColorRGBOf(m_highlightColor2);
    glBegin(GL_LINE_STRIP);
    // A closed path has one segment more, back to the first vertex: four vertices give 4 segments
    // when closed and 3 when open. A single open vertex gives 0, and the loop is skipped.
    const std::size_t segments = closed ? n : n - 1;
    const CVector first = Transformed(V(0), m);
    ColourOf(atVertex);
    glVertex3dv(&first.x);
    for (std::size_t i = 1; i <= segments; ++i) {
      // On the closing segment i equals n, and the remainder brings b back to vertex 0.
      const CVector a = Transformed(V(i - 1), m), b = Transformed(V(i % n), m);
      const CVector middle = (a + b) * 0.5;
      ColourOf(atMiddle);
      glVertex3dv(&middle.x);
      ColourOf(atVertex);
      glVertex3dv(&b.x);
    }
    glEnd();
    glPopAttrib();
    return;
  }
  // Vertex colours count only when there is exactly one for each vertex; with any other number the
  // path falls through to its single colour.
  if (m_vertexColors.size() == n) {
    glPushAttrib(GL_LIGHTING_BIT | GL_CURRENT_BIT);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_LIGHTING);
    glBegin(closed ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (std::size_t i = 0; i < n; ++i) {
      // Only the low 16 bits of an entry are the colour index, read as a signed short.
      ColourOf(GetColorRGBOf(short(m_vertexColors[i] & 0xFFFF)));
      const CVector p = Transformed(V(i), m);
      glVertex3dv(&p.x);
    }
    glEnd();
    glPopAttrib();
    return;
  }
  glPushAttrib(GL_CURRENT_BIT);
  if (m_owner) m_owner->SetGLColor(m_color);
  {
    // DrawPathPolyline sends the vertices untransformed, so the matrix has to be in GL while it
    // runs; the inner block keeps the guard's life to that one call.
    const CGLTransformGuard placed = CGLTransformGuard::InitFromMatrix(m);
    DrawPathPolyline();
  }
  glPopAttrib();
}

// Reads the arrays as the last BuildRenderPoints left them, so that call must come first. It
// returns false, with a and b untouched, unless the section has four points and the element
// carries the band flag.
bool CLine::GetFaceBandQuads(CVector a[4], CVector b[4], int count) const {
  if (!m_baseOutline || !m_topOutline || count != 4 || m_renderPointCount != 4 ||
      !TestFlags(kFaceBandFlag))
    return false;
  FaceBandOf(m_baseOutline.get(), m_topOutline.get(), 4, a, b);
  return true;
}

// The band lies on the side between the ring's last and first points. Quad a is that side, and b
// is the same side pushed out by 0.1 along the direction from start[1] to start[0]. With start[0]
// at (0,2,0) and start[1] at (0,0,0) the push is (0,0.1,0), so a side at y = 2 gets a band up to y
// = 2.1.
void CLine::FaceBandOf(const CVector* start, const CVector* end, int count, CVector a[4], CVector b[4]) {
  const CVector away = UnitOrAsIs(start[0] - start[1]) * kFaceBandThickness;
  const CVector band[4] = {end[count - 1], end[0], start[0], start[count - 1]};
  for (int i = 0; i < 4; ++i) {
    a[i] = band[i];
    b[i] = band[i] + away;
  }
}

void CLine::DrawFaceBand(bool faces, bool outline) const {
  if (!IsRenderable() || m_renderInfo->GetPointCount() != 4) return;
  CVector a[4], b[4];
  if (!GetFaceBandQuads(a, b, 4)) return;
  if (faces) {
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT);
    ApplyColor(kFaceBandColor, kEntityAlpha);
    glEnable(GL_LIGHTING);
    DrawSweptSection(PrimitiveTessellators().cap3D, b, a, 4, 0);
    glPopAttrib();
  }
  if (outline) DrawExtrudedPolylineVA(b, a, 4, 1, 1);
}

// GetStiffener fills a and b with the two faces of plate i and ends the loop by returning false,
// so the number of plates is never asked for. A highlighted element gets its two-colour plates and
// returns early, whatever faces and edges say.
void CLine::DrawStiffeners(bool faces, bool edges, bool highlighted) const {
  if (!HasStiffeners() || !IsLine()) return;
  CVector a[4], b[4];
  const double length = GetLength();
  if (highlighted) {
    for (int i = 0; m_renderInfo->GetStiffener(m_startNode, V(0), V(1), length, i, a, b); ++i)
      DrawColouredExtrusion(PrimitiveTessellators().gradient, a, b, 4, 0, GetColorRGBOf(m_highlightColor1),
                            GetColorRGBOf(m_highlightColor2));
    return;
  }
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT);
  ApplyColor(GetRenderColor(), kEntityAlpha);
  glEnable(GL_LIGHTING);
  for (int i = 0; m_renderInfo->GetStiffener(m_startNode, V(0), V(1), length, i, a, b); ++i) {
    if (faces) DrawSweptSectionFaces(PrimitiveTessellators().cap3D, a, b, 4, UnitOrAsIs(b[0] - a[0]), 0);
    if (edges) {
      // GL_LINES joins the points two by two, so the order matters: b0-b1, b2-b3, a0-a1, a2-a3.
      const CVector* pairs[8] = {&b[0], &b[1], &b[2], &b[3], &a[0], &a[1], &a[2], &a[3]};
      glBegin(GL_LINES);
      for (const CVector* p : pairs) glVertex3dv(&p->x);
      glEnd();
    }
  }
  glPopAttrib();
}

// False too when there is no document, the handle finds nothing, or the entity found is not a
// CNode: the cast gives null in the last two cases.
bool CLine::NodeHasSymbol(int nodeHandle) const {
  const auto* node = m_document ? dynamic_cast<const CNode*>(m_document->FindNode(nodeHandle)) : nullptr;
  return node && node->HasAttachedSymbol();
}

void CLine::DrawHinges() const {
  if ((!m_startHinge && !m_endHinge) || !IsLine()) return;
  // A solid element leaves its end to the block symbol of the node there.
  const auto shown = [&](short code, int node) { return code != 0 && !(m_solidState && NodeHasSymbol(node)); };
  const CVector d = UnitOrAsIs(V(1) - V(0));
  // The glyphs sit inwards from the ends by this distance: a point size of 5 gives 0.4, so the
  // start glyph is 0.4 along the element from V(0) and the end glyph 0.4 back from V(1).
  const double offset = PointSize() * kHingeDistance;
  glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT);
  glEnable(GL_LIGHTING);
  const auto glyph = [&](short code, const CVector& at) {
    if (!code) return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // This glyph is only moved to its place and keeps the world's orientation; the others also
    // follow the element.
    if (code == 1) {
      glTranslated(at.x, at.y, at.z);
      CallSymbol(kPinnedHinge);
    } else {
      // Oriented along the element, turned with its section.
      CMat4x4 frame, turn;
      frame.SetWorldToOCS(at, d);
      turn.SetRotationZ(-GetSectionAngle());
      // The frame and turn lead from the world to the glyph, so the inverse places it. Inverting
      // also flips the turn, which is why the section angle goes in negated.
      const CMat4x4 placement = (frame * turn).GetInverse();
      glMultMatrixd(&placement.m[0][0]);
      CallSymbol(code == 2 ? kHingeAboutY : kHingeOther);
    }
    glPopMatrix();
  };
  if (shown(m_startHinge, m_startNode)) glyph(m_startHinge, V(0) + d * offset);
  if (shown(m_endHinge, m_endNode)) glyph(m_endHinge, V(1) - d * offset);
  glPopAttrib();
}

void CLine::DrawOutline(DWORD viewOptions, const CMat4x4* m) {
  if (!IsLine() || !IsRenderable()) viewOptions &= ~kViewSolid;
  // A circular section is outlined by its path alone, even when the element is drawn solid.
  if (!IsDrawnSolid(viewOptions) || HasCircularSection()) {
    const CGLTransformGuard placed = CGLTransformGuard::InitFromMatrix(m);
    DrawPathPolyline();
    return;
  }
  if (GetRenderedLength() <= kEpsilon) return;
  const int count = BuildRenderPoints(m);
  m_renderInfo->DrawOutline(m_baseOutline.get(), m_topOutline.get(), count);
  DrawFaceBand(false, true);
  DrawStiffeners(false, true, false);
}

void CLine::DrawShaded(DWORD viewOptions) {
  if (!IsDrawnSolid(viewOptions)) return;
  // The block is drawn only when the section yields no rings; an element eaten by its trims
  // reports true and so gets no block.
  if (!DrawSolidFaces()) m_renderInfo->DrawBlock();
}

void CLine::DrawFaces(DWORD) const {
  // The render arrays are derived data, refilled before each use.
  const_cast<CLine&>(*this).DrawSolidFaces();
}

// Returns false only when a renderable element of some length has no ring points, which tells
// DrawShaded to use the block. True can therefore also mean that nothing was drawn. The section is
// swept in the colour the caller has set, whereas the band and the plates set their own.
bool CLine::DrawSolidFaces() {
  if (!IsLine() || !IsRenderable() || GetRenderedLength() <= kEpsilon) return true;
  const int count = BuildRenderPoints(nullptr);
  if (count <= 0) return false;
  glPushAttrib(GL_LIGHTING_BIT);
  if (HasCircularSection()) glShadeModel(GL_SMOOTH);
  m_renderInfo->DrawSolid(PrimitiveTessellators().cap3D, m_baseOutline.get(), m_topOutline.get(), count);
  glPopAttrib();
  DrawFaceBand(true, false);
  DrawStiffeners(true, false, false);
  return true;
}

void CLine::DrawEdges(DWORD viewOptions) const {
  auto& self = const_cast<CLine&>(*this);  // the render arrays are derived data, refilled before each use
  if (!IsRenderable() || GetRenderedLength() <= kEpsilon) {
    self.DrawWireframe(viewOptions | kViewSolid);
    return;
  }
  const int count = self.BuildRenderPoints(nullptr);
  m_renderInfo->DrawWireframe(m_baseOutline.get(), m_topOutline.get(), count);
  DrawFaceBand(false, true);
  DrawStiffeners(false, true, false);
}

// Returns 1 when a volume was emitted and 0 otherwise. Only the swept section casts a shadow; the
// band and the plates add nothing to it.
int CLine::DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) {
  if (!IsLine() || !IsRenderable() || !IsDrawnSolid(viewOptions) || GetRenderedLength() <= kEpsilon) return 0;
  const int count = BuildRenderPoints(m);
  if (count <= 0) return 0;
  EmitPrismShadowVolume(light, m_baseOutline.get(), m_topOutline.get(), count);
  return 1;
}

// Draws a temporary copy, so the element's own vertices, arrays and list stay as they are during a
// drag. A point that is no vertex of the element draws nothing.
void CLine::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  const int index = FindVertex(point);
  if (index < 0) return;
  CLine moved;
  moved.Copy(*this);
  moved.SetVertex(index, target);
  moved.Draw(DWORD(options), nullptr);
}

// ---- Display lists and picking

void CLine::BuildDisplayList() {
  if (!IsRenderable()) return;
  // The states were stored when the view last called the element, so the rebuild needs no view
  // flags passed in.
  DWORD flags = 0;
  if (m_solidState) flags |= kViewSolid;
  if (m_textureState) flags |= kViewTextures;
  if (m_highlightState) flags |= kViewHighlight;
  if (m_axesState) flags |= kViewLocalAxes;
  // Arrays and list are alternatives, and the list is dropped once the arrays exist. The base
  // class's method is named outright because CLine's own DeleteDisplayList would also clear the
  // arrays just built.
  if (BuildSolidArrays(flags)) {
    CEntity::DeleteDisplayList();
  } else {
    if (!m_displayList) m_displayList = glGenLists(1);
    // glGenLists returns 0 when it fails; the element is then left without a list, and a later
    // build tries again.
    if (!m_displayList) return;
    glNewList(m_displayList, GL_COMPILE);
    // Compiled without a matrix, so the list holds the element at its own coordinates.
    Draw(flags, nullptr);
    glEndList();
  }
  // Stores the highlight as it was really drawn, which can differ from the state requested.
  m_highlightState = IsHighlightShown(flags);
}

bool CLine::IsDrawnAsStrips(DWORD flags) const {
  if (!IsLine() || !IsDrawnSolid(flags) || IsHighlightShown(flags) || IsTextured(flags) || ShowsLocalAxes(flags))
    return false;
  // Whatever Draw adds to the solid in its colour (marks, plates, edges, hinges, a block, the
  // exploded view's shift, blending) stays in the list.
  const double length = GetRenderedLength();
  return length > kEpsilon && !IsTransparent() && !TestFlags(entity_flags::kHighlightEdges) && !HasStiffeners() &&
         !m_startHinge && !m_endHinge && !m_renderInfo->ShowsMarks(length) && !m_renderInfo->HasBlock() &&
         EntitiesDisplacementScale() <= kEpsilon;
}

// The arrays are cleared before the test, so an element that no longer qualifies is left with
// empty ones, which HasSolidArrays reads as none.
bool CLine::BuildSolidArrays(DWORD flags) {
  if (!m_renderInfo) return false;
  CTriangleArrays& arrays = m_renderInfo->GetSolidArrays();
  arrays.Clear();
  return IsDrawnAsStrips(flags) && AppendStrips(arrays, false);
}

// Adds to the arrays without clearing them, so that a batch can gather many elements in one. The
// element's own arrays are built with joined false, the batch's with true.
bool CLine::AppendStrips(CTriangleArrays& arrays, bool joined) {
  const int count = BuildRenderPoints(nullptr);
  return count > 0 &&
         m_renderInfo->GetSection().AppendTubeStrips(arrays, m_baseOutline.get(), m_topOutline.get(), count, joined);
}

bool CLine::HasSolidArrays() const { return m_renderInfo && !m_renderInfo->GetSolidArrays().IsEmpty(); }

// Uses the same kSmoothOffset look that GetPlainLook reports, so the tube looks alike from its own
// arrays and from the batch's.
void CLine::DrawSolidArrays() const {
  PushPlainAttributes(CPlainLook::kSmoothOffset);
  ApplyColor(GetRenderColor(), kEntityAlpha);
  m_renderInfo->GetSolidArrays().Draw();
  PopSolidAttributes();
}

void CLine::SortForDrawing(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m) {
  if (IsVisible() && IsDrawnAsStrips(viewOptions))
    batch.AddSolid(this);
  else
    CEntity::SortForDrawing(viewOptions, batch, m);
}

bool CLine::AppendPlainTriangles(DWORD viewOptions, CTriangleArrays& arrays) {
  return m_renderInfo && IsDrawnAsStrips(viewOptions) && AppendStrips(arrays, true);
}

// ApplyColor's colour: the entity's own when the render colour is unset.
CPlainLook CLine::GetPlainLook() const {
  const short colour = GetRenderColor();
  // A negative render colour is unset: -1 gives m_color, while 0 and above are used as they are.
  return {CPlainLook::kSmoothOffset, colour < 0 ? m_color : colour};
}

// Either form counts; without the arrays here, CallDisplayList would rebuild a tube at each call.
bool CLine::HasDisplayList() const { return HasSolidArrays() || CEntity::HasDisplayList(); }

void CLine::DeleteDisplayList() {
  CEntity::DeleteDisplayList();
  if (m_renderInfo) m_renderInfo->GetSolidArrays().Clear();
}

void CLine::UpdateDisplayList() {
  // Not yet drawn solid through its own call: nothing of its own to rebuild, but it may be drawn
  // from the batch's arrays.
  if (!m_solidState) {
    MarkEntityDrawingChanged();
    return;
  }
  CEntity::UpdateDisplayList();
  if (m_renderInfo) m_renderInfo->SetModified(false);
}

void CLine::CallDisplayList(DWORD viewOptions, const int* context) {
  if (!IsDrawnSolid(viewOptions) || !IsLine()) {
    Draw(viewOptions, nullptr);
    return;
  }
  // The four calls below all run and add to this one value, so each stored state is current before
  // the rebuild reads it. Joining them with || would skip the later ones.
  int changed = context ? *context : 0;
  SolidStateChanged(viewOptions, changed);
  TextureStateChanged(viewOptions, changed);
  HighlightStateChanged(viewOptions, changed);
  AxesStateChanged(viewOptions, changed);
  // The exploded view shifts a list as it calls it: the arrays give way to one while it is on.
  if (HasSolidArrays() && EntitiesDisplacementScale() > kEpsilon) changed = 1;
  // While the exploded view is on, IsDrawnAsStrips refuses the element, so this rebuild clears the
  // arrays and compiles a list.
  if (changed || !HasDisplayList()) UpdateDisplayList();
  if (HasSolidArrays() && !ListsReplayed())
    DrawSolidArrays();
  else
    CallOwnList(viewOptions);
}

void CLine::DrawNamed(DWORD viewOptions) {
  // The name has to be loaded before any geometry, since GL selection reports a hit under the name
  // current at that moment.
  glLoadName(GLuint(m_handle));
  if (HasSolidArrays() && IsDrawnSolid(viewOptions) && !ListsReplayed()) {
    DrawSolidArrays();
    return;
  }
  // A solid drawn from the batch's arrays is drawn at once: no view call keeps a list of its own
  // current, so one it has may hold an earlier look (its axis alone, made before the view was solid).
  if (IsLine() && IsDrawnSolid(viewOptions) && IsDrawnAsStrips(viewOptions)) {
    Draw(viewOptions, nullptr);
    return;
  }
  if (m_displayList && IsDrawnSolid(viewOptions)) {
    // The lambda draws the same element directly for when the list is replayed instead of called.
    CallListOrReplay(m_displayList, [&] { Draw(viewOptions, nullptr); });
    return;
  }
  DrawPathPolyline();
}

// Sets neither colour nor matrix; both are the caller's. The vertices are held through pointers,
// so they are first copied into one contiguous array.
void CLine::DrawPathPolyline() const {
  std::vector<CVector> points;
  points.reserve(m_vertices.size());
  for (const auto& vertex : m_vertices) points.push_back(*vertex);
  DrawPolylineVA(points.data(), int(points.size()), IsClosed() ? 1 : 0);
}
