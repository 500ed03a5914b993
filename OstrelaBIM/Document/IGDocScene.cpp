// The passes of a view's frame that the document owns: the backgrounds, the sun light, the model
// with its cached opaque list and its depth-sorted transparent batch, the shadow volumes, the entities' labels, and the background colour with its contrast palette.
#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Document/AssociatedDoc.h"
#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"
#include "OstrelaBIM/Render/Quadric.h"
#include "OstrelaBIM/Render/Scene.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Render/WorkPlane.h"

namespace {

// The colour entry kept in contrast with the background.
constexpr short kContrastColour = 7;

// The gradient's top and bottom colours (-1: the document's background), for every control.
struct GradientColours {
  long top = -1;
  long bottom = RGB(115, 179, 234);
};
GradientColours& Gradient() {
  static GradientColours colours;
  return colours;
}

void Colour(COLORREF c) { glColor3ub(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Full-window drawing with identity matrices one unit along z, every state it touches restored.
class CWindowQuad {
 public:
  explicit CWindowQuad(GLbitfield extra) {
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_POLYGON_STIPPLE_BIT | GL_LIGHTING_BIT |
                 GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_VIEWPORT_BIT | GL_TRANSFORM_BIT | GL_ENABLE_BIT |
                 extra);
    ResetClipPlanes();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslated(0, 0, 1);
  }
  ~CWindowQuad() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
  }
  CWindowQuad(const CWindowQuad&) = delete;
  CWindowQuad& operator=(const CWindowQuad&) = delete;
};

COLORREF OrBackground(long colour, COLORREF background) { return colour == -1 ? background : COLORREF(colour); }

}  // namespace

// ---- Light

float CIGDoc::SunDiffuseIntensity(double altitude) {
  const double a = std::fabs(altitude);
  return float(((0.2533 * a - 0.9812) * a + 1.3383) * a + 0.2461);
}

void CIGDoc::SwitchLightOn() { m_light.Apply(1); }

void CIGDoc::SetupSunLight(short pane) {
  if (!TestPaneFlags(pane_flags::kShadows, pane)) {
    m_light.ApplyPosition();
    return;
  }
  CWorldLocation& site = GetWorldLocation();
  const CVector& sun = site.SunDirection();
  const GLfloat position[4] = {GLfloat(sun.x * 10000), GLfloat(sun.y * 10000), GLfloat(sun.z * 10000), 0};
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  if (std::fabs(position[2]) <= kEpsilon || position[2] < 0)
    glDisable(GL_LIGHT0);
  else
    glEnable(GL_LIGHT0);
  double altitude = 0, azimuth = 0;
  site.GetSunAltitudeAzimuth(altitude, azimuth);
  const float e = SunDiffuseIntensity(altitude);
  const GLfloat diffuse[4] = {e, e, e, 1};
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  if (m_windows) m_windows->RefreshLightingTab(TestPaneFlags(pane_flags::kShadows, kActivePane));
}

// ---- Backgrounds

void CIGDoc::SetGradientBackgroundColours(long top, long bottom) { Gradient() = {top, bottom}; }

void CIGDoc::DrawGradientBackground(CIGView&) {
  const COLORREF top = OrBackground(Gradient().top, m_background);
  const COLORREF bottom = OrBackground(Gradient().bottom, m_background);
  CWindowQuad quad(0);
  glBegin(GL_QUADS);
  Colour(top);
  glVertex2d(1, 0.5);
  glVertex2d(-1, 0.5);
  Colour(bottom);
  glVertex2d(-1, -1);
  glVertex2d(1, -1);
  glEnd();
}

void CIGDoc::DrawPaperBackground(CIGView&) {
  const int paper = FindOrLoadTexture("~Papel");
  CWindowQuad quad(GL_TEXTURE_BIT);
  if (paper != -1) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, GLuint(paper));
  }
  glColor3ub(255, 255, 255);
  // Texture coordinates of the window's corners: the paper repeats twice each way.
  static constexpr double kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  glBegin(GL_POLYGON);
  for (const auto& corner : kCorners) {
    glTexCoord2d(corner[0], corner[1]);
    glVertex2d(corner[0], corner[1]);
  }
  glEnd();
}

// ---- The model

namespace {

// The isolated entities, and of the site only the storeys of this building.
void DrawIsolatedModel(CIGDoc& doc, short pane, DWORD paneFlags) {
  doc.m_isolated.DrawEntities(paneFlags);
  CIGDoc* site = doc.GetSiteDocument();
  auto* associated = site != &doc ? dynamic_cast<CIGAssociatedDoc*>(site) : nullptr;
  if (!associated) return;
  std::vector<int> storeys;
  for (const CBuildingStoreyPtr& storey : doc.m_building.GetStoreys())
    if (storey) storeys.push_back(storey->GetId());
  associated->DrawEntitiesByHandle(storeys, pane);
}

}  // namespace

void CIGDoc::DrawModel(CIGView& view, DWORD) {
  const short paneIndex = view.PaneIndex();
  if (paneIndex >= 0 && paneIndex < kPaneCount && IsHiddenInPane(paneIndex)) return;
  const DWORD flags = ViewOptions(paneIndex);
  if (!m_isolated.IsEmpty()) {
    DrawIsolatedModel(*this, paneIndex, flags);
    return;
  }
  DrawAssociatedDocs(paneIndex);
  CMat4x4 toView;
  toView.SetRotationToOCS(view.GetViewDirection());
  DWORD& dirty = ViewListsDirty();
  if (dirty & kModelListDirty) {
    m_opaqueBatch.Clear();
    m_opaqueBatch.SetSolidArrays(true);
    // A locked layer's opaque entities keep no lists of their own: they go to the locked batch.
    m_layers.FillUnlockedDrawBatchForPane(flags, m_opaqueBatch, paneIndex);
    m_lockedBatch.Clear();
    m_layers.FillLockedDrawBatch(flags, m_lockedBatch);
  }
  if (m_opaqueBatch.HasOpaque() || m_lockedBatch.HasOpaque()) {
    const UINT list = ViewListBase() + kModelList;
    // The self-drawn entities' own lists stay out of the cached one: an entity that rebuilds its
    // list while the cached one compiles would end that one instead. The locked layers' entities
    // have none: their groups go into it as the others' do, and the rest draw themselves into it.
    if (dirty & kModelListDirty) {
      glNewList(list, GL_COMPILE);
      for (const CDrawBatch* batch : {&m_opaqueBatch, &m_lockedBatch}) {
        batch->DrawLineGroups();
        batch->DrawTrianglesLit();
      }
      for (CEntity* entity : m_lockedBatch.GetSelfDrawn()) entity->Draw(flags, nullptr);
      glEndList();
      dirty &= ~kModelListDirty;
    }
    glCallList(list);
    m_opaqueBatch.CallSelfDrawnLists(flags);
  }
  m_transparentBatch.Clear();
  m_layers.FillDrawBatchForPane(flags, m_transparentBatch, &toView, paneIndex);
  m_transparentBatch.DrawEntityLists(flags);
  DrawEntityLabels(flags);
}

void CIGDoc::DrawEntityLabels(DWORD) {
  for (const auto& [handle, entity] : m_labelledEntities) {
    CEntity* live = FindEntity(handle);
    if (!live || !live->IsVisible()) continue;
    const CLayer* layer = LayerOf(*live);
    if (layer && !layer->IsVisible(0)) continue;
    live->PlaceLabelObject();
    live->DrawLabelObject();
  }
}

// ---- Connection points

void CIGDoc::DrawConnectionPoints(CIGView& view, DWORD) {
  const QuadricPtr quadric = NewQuadric();
  if (!quadric) return;
  gluQuadricDrawStyle(quadric.get(), GLU_FILL);
  const auto draw = [&](const CEntity* entity) {
    if (entity->IsBlockRef() && entity->IsVisible()) entity->DrawConnectionSpheres(quadric.get());
    return true;
  };
  if (!m_isolated.IsEmpty()) {
    m_isolated.VisitEntities(draw);
    return;
  }
  const short pane = view.PaneIndex();
  for (const CLayer* layer : m_layers.GetLayersInOrder())
    if (layer->IsVisible(pane)) layer->VisitEntities(draw);
}

// ---- Shadows

int CIGDoc::CountAllShadowCasters(short pane) {
  int count = CountShadowCasters();
  for (const auto& associated : m_associatedDocs)
    if (!associated->IsHiddenInPane(pane)) count += associated->CountShadowCasters();
  return count;
}

void CIGDoc::DrawShadowVolumes(CIGView& view, const CVector& light) {
  const short pane = view.PaneIndex();
  const UINT list = ViewListBase() + kShadowVolumesList;
  DWORD& dirty = ViewListsDirty();
  if (dirty & redraw::kShadowCasters) {
    glNewList(list, GL_COMPILE);
    CountAllShadowCasters(pane);
    glBegin(GL_QUADS);
    AddShadowVolumeQuads(light, pane);
    if (m_isolated.IsEmpty())
      for (const auto& associated : m_associatedDocs)
        if (!associated->IsHiddenInPane(pane)) associated->AddShadowVolumeQuads(light, pane);
    glEnd();
    glEndList();
    dirty &= ~redraw::kShadowCasters;
  }
  glCallList(list);
  m_shadowLight = light;
}

// ---- Background colour

void CIGDoc::ApplyBackgroundColor(COLORREF colour) {
  m_background = colour;
  m_colours.SetBackground(colour);
  // Entities of colour 7 stay visible on any background.
  m_colours.SetContrastColor(kContrastColour);
  SetSelectionPaletteFor(colour);
}

void CIGDoc::SetBkColor(COLORREF colour) {
  const bool changed = colour != m_background;
  ApplyBackgroundColor(colour);
  for (CIGView* view : DocumentViews(this))
    if (view->RenderingContext()) view->SetBackgroundColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
  if (!changed) return;
  ViewListsDirty() |= 0x3c;
  m_layers.UpdateAllDisplayLists();
  for (short pane = 0; pane < kPaneCount; ++pane)
    if (IsWorkPlaneFlagSet(CWorkPlane::kGridShown, pane)) m_panes[std::size_t(pane)].m_workPlane.BuildGridList();
  for (const auto& associated : m_associatedDocs) {
    associated->ApplyBackgroundColor(m_background);
    associated->MarkForRegen();
  }
  UpdateAllViews(nullptr);
}
