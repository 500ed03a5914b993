// What every tool draws over the model: the rubber band with the distance label, the snap glyph,
// the cursor lines, the entity under the cursor, window rectangles, axis and dashed lines and
// point spheres.
#include <GL/gl.h>
#include <GL/glu.h>

#include <array>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/ToolPicture.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Model/ConnectionKinds.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "OstrelaBIM/Render/Primitives/ClipPlanes.h"
#include "Platform/Ui/Cursor.h"

namespace {

constexpr WORD kDashedPattern = 0xF8F8, kColouredDashPattern = 0xFCCC;
constexpr BYTE kGlyphBackgroundAlpha = 150, kSphereAlpha = 150;
// Measured from the bitmap's lower left corner: the pixel at (5, 9) of a glyph lands on the model
// point.
constexpr float kGlyphOriginX = 5, kGlyphOriginY = 9;
constexpr COLORREF kLabelBackTop = RGB(161, 184, 216), kLabelBackBottom = RGB(36, 75, 127);
// The label's text height in pixels; its points at 96 pixels per inch.
constexpr int kLabelTextPoints = 15;

void Colour(COLORREF c, BYTE alpha = 255) { glColor4ub(GetRValue(c), GetGValue(c), GetBValue(c), alpha); }

// OpenGL takes the raster colour from the current colour when glRasterPos runs, so Colour must be
// called before this. The rows are read with the current unpack alignment, which DrawSnapGlyph
// sets to 1. A point clipped from view makes the raster position invalid and nothing is drawn.
void Glyph(int index, const CVector& at) {
  glRasterPos3d(at.x, at.y, at.z);
  const CursorGlyph& glyph = CursorGlyphs()[std::size_t(index)];
  glBitmap(kCursorGlyphSize, kCursorGlyphSize, kGlyphOriginX, kGlyphOriginY, 0, 0,
           reinterpret_cast<const GLubyte*>(glyph.data()));
}

// Beside the glyphs of insertion and connection points the first picture of bitmap 484, beside
// a perpendicular foot's the second; cut from their strip on first use.
constexpr WORD kInsertionSnap = 4, kConnectionSnap = 5, kPerpendicularSnap = 8;
const std::array<ToolPicture, 2>& SnapPictures() {
  // The strip holds squares side by side, so its height is also each picture's width: a strip 16
  // high is cut at columns 0 and 16. The static keeps whatever the first call got; if loading
  // failed, both pictures stay empty and DrawToolPicture skips them.
  static const std::array<ToolPicture, 2> pictures = [] {
    const ToolPicture strip = LoadToolPicture("OstrelaBIMDocument", "res/images/484.png");
    return std::array<ToolPicture, 2>{CutToolPicture(strip, 0, strip.height),
                                      CutToolPicture(strip, strip.height, strip.height)};
  }();
  return pictures;
}

}  // namespace

void CTool::UpdateDistanceLabelText() { m_labelText = FormatDistanceLabel(m_basePoint, m_cursorPoint); }

void CTool::DrawOverlay(CIGView& view) {
  // The depth test is switched off below so that the model cannot hide the overlay; the matching
  // pop gives the caller back its own state.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  Colour(kToolColour);
  DrawRubberBand(view);
  if (m_document && m_document->HasDocFlags(kDocSegmentLabels) && ShowsDistanceLabel()) {
    UpdateDistanceLabelText();
    // The label is made the first time it is needed and kept by the tool, so its fixed looks are
    // set once, while anchor, text and bitmap are renewed on each drawing.
    if (!m_label) {
      m_label = std::make_unique<CQ4Label>();
      m_label->SetMarker(2);
      m_label->SetBkColors(kLabelBackTop, kLabelBackBottom);
      m_label->SetTextSize(kLabelTextPoints);
      m_label->SetTextColor(RGB(255, 255, 255));
      m_label->SetLabelFlags(CQ4Label::kOnTop, true);
    }
    // Halfway between the two points: from (0, 0, 0) to (4, 2, 0) the anchor is (2, 1, 0).
    m_label->SetAnchor((m_basePoint + m_cursorPoint) * 0.5);
    if (!m_labelText.IsEmpty()) {
      m_label->SetText(m_labelText);
      m_label->BuildBitmap();
    }
    m_label->Draw(0, nullptr);
  }
  glPopAttrib();
}

void CTool::DrawSnapMarker(CIGView&, COLORREF colour) {
  const ToolSharedState& shared = ToolShared();
  // A snap kind of 0 means there is nothing to mark. The cursor point is the tool's own, while the
  // snap point, kind and key come from the state shared by the tools.
  if (shared.snapKind > 0) DrawSnapGlyph(shared.snapKind, m_cursorPoint, shared.snapPoint, colour, shared.snapKey);
}

void CTool::DrawCursorLines(CIGView& view) {
  const int style = ToolShared().cursorLines;
  if (style <= 0) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  // GetCursorPos answers in screen coordinates, but the lines are drawn in the view's client
  // pixels.
  if (view.GetSafeHwnd()) view.ScreenToClient(&cursor);
  const int width = view.ViewportWidth(), height = view.ViewportHeight();
  // GL_TRANSFORM_BIT saves the matrix mode, which is changed below. The matrices are not part of
  // the attribute stack, so each one is pushed and popped by itself.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_TRANSFORM_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  if (style == 2) {
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, kDashedPattern);
  }
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // Bottom and top are swapped so that y runs down as in the window: for a view 800 by 600, y 0 is
  // the top edge and 599 the bottom one, and the cursor's coordinates serve as vertices unchanged.
  gluOrtho2D(0, width - 1, height - 1, 0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  Colour(kToolColour);
  glBegin(GL_LINES);
  glVertex2i(0, cursor.y);
  glVertex2i(width, cursor.y);
  glVertex2i(cursor.x, 0);
  glVertex2i(cursor.x, height);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glPopAttrib();
}

void CTool::DrawHoverEntity(CIGView& view) {
  // Handles start at 1, so anything lower means that no entity is under the cursor.
  if (m_hoverEntity < 1 || !m_document) return;
  CEntity* entity = m_document->GetMainDocument()->FindEntity(m_hoverEntity);
  if (!entity || !entity->IsVisible()) return;
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The highlight flag is borrowed for one drawing and then put back to its earlier value;
  // clearing it outright would remove the highlight from an entity that already had it.
  const bool wasHighlighted = entity->IsHighlighted();
  entity->SetFlags(entity_flags::kHighlighted, true);
  entity->Draw(m_document->ViewOptions(view.PaneIndex()) | 0x40, nullptr);
  entity->SetFlags(entity_flags::kHighlighted, wasHighlighted);
  glPopAttrib();
}

void CTool::DrawWindowRectangle(CIGView& view, POINT corner1, POINT corner2, bool fill, COLORREF fillLeft,
                                COLORREF fillRight, BYTE alpha, COLORREF outlineLeft, COLORREF outlineRight,
                                const COLORREF* outline) const {
  // GL_COLOR_BUFFER_BIT keeps the caller's blend function and GL_TRANSFORM_BIT its matrix mode;
  // both are changed below.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT);
  ResetClipPlanes();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  // The window's y runs down: the filled rectangle faces away and must not be culled.
  glDisable(GL_CULL_FACE);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, view.ViewportWidth() - 1, view.ViewportHeight() - 1, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // The corners may come in any order: (300, 50) and (100, 200) give left 100, right 300, top 50
  // and bottom 200.
  const LONG left = std::min(corner1.x, corner2.x), right = std::max(corner1.x, corner2.x);
  const LONG top = std::min(corner1.y, corner2.y), bottom = std::max(corner1.y, corner2.y);
  // The direction comes from the tool's own window points, not from the two corners passed in.
  // Equal x counts as rightwards.
  const bool leftwards = m_cursorWindow.x < m_baseWindow.x;
  if (fill) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Colour(leftwards ? fillLeft : fillRight, alpha);
    glRecti(left, top, right, bottom);
    glDisable(GL_BLEND);
  }
  // An outline colour passed by the caller overrides the choice by direction; null leaves that
  // choice in place. Blending is off again here, so the outline is opaque.
  Colour(outline ? *outline : leftwards ? outlineLeft : outlineRight);
  glBegin(GL_LINE_LOOP);
  glVertex2i(left, top);
  glVertex2i(right, top);
  glVertex2i(right, bottom);
  glVertex2i(left, bottom);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glPopAttrib();
}

// The directions are used as they come, so a line is as long as length times its vector: a vector
// of size 2 with length 3 draws 6 units. DrawStippledLine saves the line state and colour itself,
// so just the enable bits are kept here.
void CTool::DrawAxisLines(const CVector& origin, const CVector& x, const CVector& y, const CVector& z, double length) {
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_DEPTH_TEST);
  DrawStippledLine(origin, origin + x * length, kColouredDashPattern, kAxisXColour);
  DrawStippledLine(origin, origin + y * length, kColouredDashPattern, kAxisYColour);
  DrawStippledLine(origin, origin + z * length, kColouredDashPattern, kAxisZColour);
  glPopAttrib();
}

void CTool::DrawSnapGlyph(WORD kind, const CVector& cursor, const CVector& snap, COLORREF colour, int connectionKey) {
  // The kinds start at 1 and their glyphs at 0, so kind 4 uses glyph 3. The upper limit keeps kind
  // - 1 below the glyph reserved for the cursor marker.
  if (kind < 1 || kind > kCursorMarkerGlyph) return;
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  // The glyph rows are packed by bytes. Pixel storage is client state that glPopAttrib does not
  // restore, hence the explicit 4 at the end. DrawToolPicture also sets 4, so the glyphs must be
  // drawn before the pictures.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The translucent background goes first, so the opaque glyph of the kind lies on top of it.
  Colour(colour, kGlyphBackgroundAlpha);
  Glyph(kGlyphBackground, snap);
  glDisable(GL_BLEND);
  Colour(kSnapGlyphColour);
  Glyph(kind - 1, snap);
  // A separate red marker appears when the cursor is away from the snap point; where they coincide
  // it would cover the snap glyph.
  if (!cursor.IsEqual(snap, 1e-8)) {
    Colour(RGB(255, 0, 0));
    Glyph(kCursorMarkerGlyph, cursor);
  }
  if (kind == kInsertionSnap || kind == kConnectionSnap) {
    DrawToolPicture(SnapPictures()[0], snap, 0, 0);
    DrawConnectionKindIcon(snap, connectionKey, 1);
  } else if (kind == kPerpendicularSnap) {
    const ToolPicture& foot = SnapPictures()[1];
    // Half the width to the left centres the picture on the point: one 16 pixels wide starts 8
    // pixels left of it.
    DrawToolPicture(foot, snap, -foot.width / 2, 0);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPopAttrib();
}

void CTool::DrawStippledLine(const CVector& a, const CVector& b, WORD pattern, COLORREF colour, float width) {
  // Saves pattern, width and colour as well as the enable bits, so several lines can be drawn in a
  // row without one affecting the next.
  glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(1, pattern);
  glLineWidth(width);
  Colour(colour);
  glBegin(GL_LINES);
  glVertex3d(a.x, a.y, a.z);
  glVertex3d(b.x, b.y, b.z);
  glEnd();
  glPopAttrib();
}

void CTool::DrawDashedLine(const CVector& a, const CVector& b) { DrawStippledLine(a, b, kDashedPattern, kToolColour); }

void CTool::DrawColouredDashedLine(const CVector& a, const CVector& b, COLORREF colour) {
  DrawStippledLine(a, b, kColouredDashPattern, colour);
}

void CTool::DrawPointSpheres(const std::vector<CVector>& points, COLORREF first, COLORREF others, double radius) {
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_SMOOTH);
  // With lighting on, OpenGL ignores glColor unless colour material is enabled; without this the
  // spheres would not take the colours set in the loop.
  glEnable(GL_COLOR_MATERIAL);
  // One quadric serves all the spheres and is freed after the loop.
  GLUquadric* quadric = gluNewQuadric();
  gluQuadricDrawStyle(quadric, GLU_FILL);
  for (std::size_t i = 0; i < points.size(); ++i) {
    Colour(i == 0 ? first : others, kSphereAlpha);
    // Each sphere gets its own copy of the matrix; otherwise the translations would add up from
    // point to point.
    glPushMatrix();
    glTranslated(points[i].x, points[i].y, points[i].z);
    gluSphere(quadric, radius, 10, 10);
    glPopMatrix();
  }
  gluDeleteQuadric(quadric);
  glPopAttrib();
}
