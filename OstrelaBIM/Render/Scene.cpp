/*
 * Paints one frame of a document by running OpenGL passes over what the earlier passes left in the
 * buffers. DrawScene builds a short-lived Frame, which reads the pane's flags, the background
 * colour and the model's box once; Draw then calls the passes, which set up GL state where needed
 * and hand geometry to the ISceneDocument. The visible edges and the cut faces are recorded in
 * display lists and replayed until their bits in ViewListsDirty are set again. Shadows tests
 * against the depth the model has left, so it has to come after Model.
 */
#include "OstrelaBIM/Render/Scene.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Selection.h"
#include "OstrelaBIM/Render/StipplePatterns.h"
#include "OstrelaBIM/Render/TextureTable.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Render/ViewOverlays.h"
#include "OstrelaBIM/Render/ViewPointIcon.h"
#include "Platform/Core/Module.h"

using namespace pane_flags;

namespace {

// The sun's centre lies two kSunRadius inside kSceneryRadius, so its far side still ends one
// radius short: with radii of 100 and 5 the centre is at 90 and the far side at 95.
constexpr double kSunDistance = kSceneryRadius - 2 * kSunRadius;
constexpr UINT kIsolationBannerString = 15107;

// Mirrors each channel, so RGB(255, 0, 40) becomes RGB(0, 255, 215).
COLORREF Complement(COLORREF c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); }
void Colour(COLORREF c) { glColor3ub(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Saves nothing itself: the caller must have pushed GL_ENABLE_BIT or GL_TRANSFORM_BIT to get the
// planes back.
void DisableClipPlanes() {
  for (int i = 0; i < 6; ++i) glDisable(GL_CLIP_PLANE0 + GLenum(i));
}

class Frame {
 public:
  // Dereferences view.Pane(), so the view must have a pane; DrawScene checks this first.
  Frame(CIGView& view, ISceneDocument& document, int overlays)
      : m_view(view),
        m_doc(document),
        m_pane(*view.Pane()),
        m_flags(m_pane.GetFlags()),
        m_overlays(overlays != 0),
        m_background(document.BackgroundColour()),
        m_box(document.ModelBox()) {}

  void Draw();

 private:
  bool On(DWORD flag) const { return (m_flags & flag) == flag; }
  // Both bits are needed: kScenery without perspective leaves the gradient or paper background and
  // the zero level grid available.
  bool SceneryShown() const { return On(kPerspective) && On(kScenery); }
  // The model's centre on the ground.
  CVector GroundCentre() const {
    // A box from (0, 0, 0) to (10, 6, 9) with the ground at 1 gives (5, 3, 1): the box's own
    // height plays no part.
    const CVector centre = m_box.GetCenter();
    return CVector(centre.x, centre.y, m_doc.GroundElevation());
  }

  void Background();
  int SceneryTexture(const char* name);
  void Groups();
  void Model();
  void VisibleEdgesModel();
  void CutFaces();
  void CutFaceCaps();
  void Shadows();
  void ConnectionPoints();
  void HelperPolylines();
  void Selection();
  void SelectionVertices();
  void Overlays();
  void LocationSketch();
  void WorkPlane();
  void StoreyLevels();

  CIGView& m_view;
  ISceneDocument& m_doc;
  CIGPane& m_pane;
  // Initialised from m_pane, and members are initialised in declaration order, so m_pane must stay
  // declared above it.
  const DWORD m_flags;
  const bool m_overlays;
  const COLORREF m_background;
  const CBoundingCube m_box;
};

// The order decides what covers what. Shadows darkens the colours already in the buffer, so the
// model, cut faces and grid are shaded, while connection points, selection and labels drawn later
// keep their full colour. Without overlays the Overlay hook, the tripod, the view point icon, the
// work plane and the isolation banner are left out; the other passes still follow their own
// conditions.
void Frame::Draw() {
  Background();
  Groups();
  m_doc.DrawToolHook(ToolHook::BeforeModel, m_view, m_background);
  Model();
  CutFaces();
  if (On(kZeroLevelGrid) && !SceneryShown()) DrawZeroLevelGridAt(GroundCentre());
  if (On(kShadows)) Shadows();
  if (On(kConnectionPoints)) ConnectionPoints();
  HelperPolylines();
  Selection();
  m_doc.DrawToolHook(ToolHook::AfterSelection, m_view, m_background);
  SelectionVertices();
  m_doc.DrawInformationLabel(m_view);
  m_doc.DrawToolHook(ToolHook::WithBackground, m_view, m_background);
  if (m_overlays) m_doc.DrawToolHook(ToolHook::Overlay, m_view, m_background);
  if (On(kNodeLabels)) m_doc.DrawNodeLabels(m_view, On(kSecondLabelStyle));
  if (m_overlays) Overlays();
  if (On(kLocationSketch)) LocationSketch();
  if (On(kSolarTime)) m_doc.DrawSolarTime(m_view);
  if (On(kSunPath)) m_doc.DrawSunPathDiagram(m_view);
  if (On(kGroundMap)) m_doc.DrawGroundMaps(m_view);
  if (On(kSolarSystem)) m_doc.DrawSolarSystem(m_view);
  if (m_overlays) WorkPlane();
  m_pane.m_clippingBox.Draw();
  if (On(kDimension)) m_doc.DrawDimension(m_view);
  StoreyLevels();
  m_doc.DrawPointsCloud(m_view);
  if (m_overlays && m_doc.IsIsolationActive()) {
    const char* text = kv::LoadModuleString(kIsolationBannerString);
    DrawBanner(m_view.AspectRatio(), text ? text : "ENTIDADES AISLADAS");
  }
  if (!On(kNoCornerIcon) && !(m_doc.DisplayFlags() & 0x100))
    DrawCornerFrameIcon(CRect(0, 0, m_view.ViewportWidth(), m_view.ViewportHeight()));
}

// ---- Background

void Frame::Background() {
  // The first match wins: scenery, then gradient, then paper. With none of them nothing is drawn
  // and the buffer keeps what it holds.
  if (SceneryShown()) {
    CSceneryTextures textures;
    textures.ground = SceneryTexture("~Tierra");
    textures.sky = SceneryTexture("~Cielo");
    textures.sun = SceneryTexture("~Sol");
    DrawSceneryAt(GroundCentre(), textures, m_doc.SunDirection() * kSunDistance);
  } else if (On(kGradientBackground)) {
    m_doc.DrawGradientBackground(m_view);
  } else if (On(kPaperBackground)) {
    m_doc.DrawPaperBackground(m_view);
  }
}

// The picture of the table, else read from the textures folder and added under its name; -1 when
// neither has it.
int Frame::SceneryTexture(const char* name) {
  CTextureTable* table = m_doc.Textures();
  if (!table) return -1;
  const int id = table->GetIdByName(name);
  if (id != -1) return id;
  // The name is joined straight to the folder, which must therefore end in a separator: "Tex\" and
  // "~Sol" give "Tex\~Sol.png".
  const CString folder = m_doc.TexturesFolder();
  return folder.IsEmpty() ? -1 : table->AddFromFile(folder + name + ".png", name, 0);
}

// ---- Model

void Frame::Groups() {
  if (!m_doc.HasGroups()) return;
  glPushAttrib(GL_CURRENT_BIT);
  m_doc.DrawGroups(m_view, m_flags);
  glPopAttrib();
}

// kEdgesStyle wins when both style bits are set. Only the visible edges style goes through a
// display list at this level.
void Frame::Model() {
  if (On(kEdgesStyle)) {
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    m_doc.DrawModelEdges(m_view, m_flags);
    glPopAttrib();
  } else if (On(kVisibleEdgesStyle)) {
    const UINT list = ViewListBase() + kVisibleEdgesList;
    if (ViewListsDirty() & kVisibleEdgesDirty) {
      // Compiled without drawing, then called below, so a new list and an old one take the same
      // path. OpenGL does not allow a list to be opened inside another, so the document's calls
      // must not build one here. Colours, width and flags are frozen in the list; a change to them
      // shows only after kVisibleEdgesDirty is set.
      glNewList(list, GL_COMPILE);
      VisibleEdgesModel();
      glEndList();
      ViewListsDirty() &= ~kVisibleEdgesDirty;
    }
    glCallList(list);
  } else {
    m_doc.DrawModel(m_view, m_flags);
  }
}

// Surfaces into the depth buffer only, pushed back a little, then the edges in front of them.
void Frame::VisibleEdgesModel() {
  const CSceneSettings& settings = m_doc.SceneSettings();
  const double width = std::max(1.5, settings.edgeWidth);
  COLORREF setting = settings.edgeColour;
  // Edges in exactly the background's colour would vanish, so white on white turns black. The
  // document's own colour gets the same treatment below.
  if (setting == m_background) setting = Complement(setting);
  COLORREF own = setting;
  if (m_doc.EdgeColour() != -1) {
    own = COLORREF(m_doc.EdgeColour());
    if (own == m_background) own = Complement(own);
  }
  const DWORD flags = m_flags & ~DWORD(0x100000 | 0x2);
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The positive offset moves the stored depth away from the viewer, so an edge lying on its own
  // surface wins the depth test while edges behind other surfaces lose it.
  glPolygonOffset(0.5f, 0.5f);
  m_doc.DrawModelSurfaces(m_view, flags);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glPopAttrib();
  const BYTE colour[3] = {GetRValue(own), GetGValue(own), GetBValue(own)};
  // The glPopAttrib at the end pairs with the push made in this call.
  PushHighlightAttributes(colour, width);
  m_doc.DrawModelVisibleEdges(m_view, flags, setting);
  glPopAttrib();
}

void Frame::CutFaces() {
  // The list is called even with the box off: CutFaceCaps then records an empty one, which
  // replaces the old caps. Box, style and colours stay as recorded until kCutFacesDirty is set.
  const UINT list = ViewListBase() + kCutFacesList;
  if (ViewListsDirty() & kCutFacesDirty) {
    glNewList(list, GL_COMPILE);
    CutFaceCaps();
    glEndList();
    ViewListsDirty() &= ~kCutFacesDirty;
  }
  glCallList(list);
}

// Nothing without an active box: the caps in the box's colour (the document's edge colour in the
// style visible edges only), hatched in it and its complement when the box asks; their outlines when
// the box asks or in either edge style.
void Frame::CutFaceCaps() {
  const CClippingBox& box = m_pane.m_clippingBox;
  if (!box.IsEnabled()) return;
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_LINE_BIT | GL_POLYGON_STIPPLE_BIT);
  // The caps lie on the clipping planes themselves and could be cut away by them. The glPopAttrib
  // below turns the planes back on.
  DisableClipPlanes();
  const bool edges = On(kEdgesStyle), visibleEdges = On(kVisibleEdgesStyle);
  if (!edges) {
    glEnable(GL_LIGHTING);
    COLORREF colour = m_pane.m_clippingBox.GetSectionColor();
    if (visibleEdges && m_doc.EdgeColour() != -1) colour = COLORREF(m_doc.EdgeColour());
    Colour(colour);
    if (box.TestFlags(CClippingBox::kSectionPattern)) {
      GLubyte pattern[kStippleBytes];
      LoadStipplePattern(kCutFacesStipple, pattern);
      glEnable(GL_POLYGON_STIPPLE);
      glPolygonStipple(pattern);
      m_doc.DrawClippingCaps(m_view, box, false);
      // The inverted pattern covers exactly the pixels the first pass left out (a byte 0xF0
      // becomes 0x0F), so the two passes fill the cap without overlapping.
      for (GLubyte& byte : pattern) byte = GLubyte(~byte);
      glPolygonStipple(pattern);
      Colour(Complement(colour));
      m_doc.DrawClippingCaps(m_view, box, false);
      glDisable(GL_POLYGON_STIPPLE);
    } else {
      m_doc.DrawClippingCaps(m_view, box, false);
    }
  }
  if (box.TestFlags(CClippingBox::kSectionOutlines) || edges || visibleEdges) {
    glDisable(GL_LIGHTING);
    glLineWidth(3);
    glColor3ub(127, 127, 127);
    m_doc.DrawClippingCaps(m_view, box, true);
  }
  glPopAttrib();
}

// ---- Shadows: the stencil counts how many shadow volumes lie in front of each pixel.

void Frame::Shadows() {
  const CVector sun = m_doc.SunDirection();
  // With the sun on or under the horizon there are no shadows to cast.
  if (sun.z <= kEpsilon) return;
  const CVector light = sun * 10000;
  const bool wrap = IsStencilWrapSupported();
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
               GL_TRANSFORM_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
  // Keeps what lies above a plane 0.02 under the ground: with the ground at 3 the last term is
  // -2.98, so points with z >= 2.98 stay. The pushed GL_TRANSFORM_BIT restores the old plane 5
  // afterwards.
  const GLdouble ground[4] = {0, 0, 1, 0.02 - m_doc.GroundElevation()};
  glClipPlane(GL_CLIP_PLANE5, ground);
  glEnable(GL_CLIP_PLANE5);
  glDisable(GL_LIGHTING);
  // The volumes are tested against the model's depth but must not write their own, or they would
  // hide one another and spoil the counts.
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_STENCIL_TEST);
  glClear(GL_STENCIL_BUFFER_BIT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilFunc(GL_ALWAYS, 1, 0xFFFFFFFF);
  glFrontFace(GL_CW);
  // All increments come before the decrements, so the count can pass the stencil's maximum on the
  // way. With 8 bits, 300 up and 299 down wrap to the correct 1; the clamping GL_INCR stops at 255
  // and ends at 0, which reads as lit.
  glStencilOp(GL_KEEP, GL_KEEP, wrap ? GL_INCR_WRAP_EXT : GL_INCR);
  m_doc.DrawShadowVolumes(m_view, light);
  glFrontFace(GL_CCW);
  glStencilOp(GL_KEEP, GL_KEEP, wrap ? GL_DECR_WRAP_EXT : GL_DECR);
  m_doc.DrawShadowVolumes(m_view, light);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glColor4d(0, 0, 0, 0.4);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Only pixels with a count other than zero are darkened. Black at alpha 0.4 leaves 60% of the
  // colour, so 200 becomes 120.
  glStencilFunc(GL_NOTEQUAL, 0, 0xFFFFFFFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  // The fill has to reach the whole client area, so neither the ground plane nor the model's depth
  // may reject it.
  glDisable(GL_CLIP_PLANE5);
  glDisable(GL_DEPTH_TEST);
  m_view.FillClientArea();
  glEnable(GL_DEPTH_TEST);
  glPopAttrib();
}

// ---- Aids on the model

void Frame::ConnectionPoints() {
  glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  m_doc.DrawConnectionPoints(m_view, m_flags);
  glPopAttrib();
}

void Frame::HelperPolylines() {
  if (!m_doc.HasHelperPolylines()) return;
  glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_ENABLE_BIT);
  glEnable(GL_LINE_STIPPLE);
  // The pattern is read from its low bit: eight pixels of gap, then eight drawn.
  glLineStipple(1, 0xFF00);
  glColor3ub(255, 0, 255);
  m_doc.DrawHelperPolylines(m_view, m_flags);
  glPopAttrib();
}

void Frame::Selection() {
  if (CSelection* selection = m_doc.Selection()) {
    const BYTE background[3] = {GetRValue(m_background), GetGValue(m_background), GetBValue(m_background)};
    selection->DrawHighlight(m_flags, m_doc.ViewOptions(m_view.PaneIndex()), background, m_doc.SceneSettings().selectionStyle);
  }
  // Runs even when this document has no selection, since associated documents have their own.
  m_doc.DrawAssociatedHighlights(m_view);
}

void Frame::SelectionVertices() {
  const CSelection* selection = m_doc.Selection();
  const int count = selection ? selection->GetCount() : 0;
  if (count < 1) return;
  const int style = m_doc.SceneSettings().selectionStyle;
  // The limit is inclusive: at the default 100, a selection of 100 gets its vertices and one of
  // 101 does not. The overlays below are drawn for either.
  if (count <= m_doc.SceneSettings().maxSelectionCountToDrawVertices) {
    glPushAttrib(GL_CURRENT_BIT);
    if (style) {
      const BYTE* marker = SelectionPalette().marker;
      glColor3ub(marker[0], marker[1], marker[2]);
    } else {
      glColor3ub(128, 0, 128);
    }
    m_doc.DrawSelectionVertices(m_view, style != 0);
    glPopAttrib();
  }
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  m_doc.DrawSelectionOverlays(m_view);
  glPopAttrib();
}

// ---- Overlays and the site's aids

void Frame::Overlays() {
  if (On(kAxesTripod)) DrawAxesTripod();
  if (m_doc.SceneSettings().showViewPointIcon)
    DrawViewPointIcon(m_doc.NorthAngle(), m_view.ViewportWidth(), m_view.ViewportHeight());
}

void Frame::LocationSketch() {
  CVector direction;
  m_pane.GetViewDirection(direction);
  const CVector size = m_box.m_max - m_box.m_min;
  const double largest = std::max({size.x, size.y, size.z});
  // Six percent of the model's largest side, but at least 1: a side of 50 gives 3, a side of 10
  // gives 1 instead of 0.6.
  m_doc.DrawLocationSketch(m_view, GroundCentre(), direction, std::max(1.0, 0.06 * largest));
}

void Frame::WorkPlane() {
  const CWorkPlane& plane = m_pane.m_workPlane;
  if (!(plane.m_flags & CWorkPlane::kGridShown) || !plane.m_gridList) return;
  const bool multisample = GlCapabilities().HardwareAccelerated && GlCapabilities().MultisampleFound;
  // GL_MULTISAMPLE is queried and switched only where it was found, and turned back on only if it
  // had been on, so the grid leaves the state as it was.
  const bool wasOn = multisample && glIsEnabled(GL_MULTISAMPLE);
  if (multisample) glDisable(GL_MULTISAMPLE);
  glCallList(plane.m_gridList);
  if (wasOn) glEnable(GL_MULTISAMPLE);
}

void Frame::StoreyLevels() {
  if (!On(kStoreys) || !m_doc.HasStoreys()) return;
  const CQuaternion& q = m_pane.m_orientation;
  // Turned this way the view still looks along Z, where horizontal levels fall on one another. A
  // tilt of 30 degrees about X gives x = 0.26 and lets them through.
  if (std::fabs(q.x) <= kEpsilon && std::fabs(q.y) <= kEpsilon) return;  // turned about Z alone
  // All three channels must be below 128: a pure blue of 200 counts as light and gets the darker
  // grey.
  const bool dark = GetRValue(m_background) < 128 && GetGValue(m_background) < 128 && GetBValue(m_background) < 128;
  m_doc.DrawStoreyLevels(m_view, dark ? RGB(0xC0, 0xC0, 0xC0) : RGB(0x7F, 0x7F, 0x7F));
}

}  // namespace

void DrawScene(CIGView& view, ISceneDocument& document, int overlays) {
  if (!view.Pane()) return;
  Frame(view, document, overlays).Draw();
}
