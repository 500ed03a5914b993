// The commands that change how a view shows the model: pane flags, perspective, shadows, the
// observer's reset and the view from the sun, the orbit and camera paths, the view-point icon,
// cursor lines, the clipping box, and the start of drawing tools.
#include <GL/gl.h>

#include <algorithm>

#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/ViewCommandSettings.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// What a pane-flag command does after changing the flags.
enum class Then { Invalidate, UpdateAllViews };

// A command that toggles pane flags and clears others, raising redraw bits.
struct PaneFlagRow {
  // A row is applied as flags XOR toggled, then stripped of cleared. The two masks of a row must
  // not overlap, or the toggled bit would be wiped at once.
  UINT command;
  DWORD toggled;
  DWORD cleared;
  // Bits added to ViewListsDirty; zero when the change needs no list rebuilt.
  DWORD redraw;
  Then then;
};

constexpr DWORD kFog = 0x20000, kLocationSketch = 0x40000, kShadows = 0x1000;
// The two edge styles exclude each other, and neither being set is a state of its own, which
// command 33230 selects. The two backgrounds work the same way through 33227.
constexpr DWORD kEdgesStyle = 0x400000, kVisibleEdgesStyle = 0x8000000;
constexpr DWORD kGradientBackground = 0x10000000, kTexturedBackground = 0x20000000;

// In the exclusive groups a row toggles its own bit and clears its rival's. With 0x400000 set,
// command 33232 gives 0x8400000 and, after clearing, 0x8000000; the same command again turns that
// style off too and leaves neither.
constexpr PaneFlagRow kPaneFlagRows[] = {
    {33212, 0x200, 0, 0, Then::Invalidate},
    {33213, kFog, 0, 0, Then::Invalidate},
    {33233, 0x40000000, 0, 0, Then::Invalidate},
    {33215, kLocationSketch, 0, 0, Then::Invalidate},
    {33216, 0x800000, 0, 0, Then::Invalidate},
    {33217, 0x2000000, 0, 0, Then::Invalidate},
    {33230, 0, kEdgesStyle | kVisibleEdgesStyle, kSelectionHighlightDirty, Then::UpdateAllViews},
    {33231, kEdgesStyle, kVisibleEdgesStyle, kSelectionHighlightDirty, Then::UpdateAllViews},
    {33232, kVisibleEdgesStyle, kEdgesStyle, kSelectionHighlightDirty, Then::UpdateAllViews},
    {33224, 0x4, 0, 0, Then::UpdateAllViews},
    {33225, 0x2000, 0, 0, Then::UpdateAllViews},
    {33226, 0x100000, 0, 0, Then::UpdateAllViews},
    {33227, 0, kGradientBackground | kTexturedBackground, 0, Then::UpdateAllViews},
    {33228, kGradientBackground, kTexturedBackground, 0, Then::UpdateAllViews},
    {33229, kTexturedBackground, kGradientBackground, 0, Then::UpdateAllViews},
    {33223, 0x10, 0, 0, Then::UpdateAllViews},
};

// The predefined view whose orientation the observer's reset takes.
constexpr int kFirstQuadView = 6;
// The light a view without shadows falls back on.
constexpr float kShadowlessAmbient = 0.0f, kShadowlessDiffuse = 0.9f, kShadowlessSpecular = 0.8f;

void InvalidateWithErase(CIGView& view) {
  // Invalidate needs a real window, so a view that has none yet, or no longer, is passed over.
  if (view.GetSafeHwnd()) view.Invalidate(TRUE);
}

// Fog is GL state of the view's own context.
void SwitchFog(CIGView& view, bool on) {
  // The GL calls act on whichever context is current, so nothing is switched unless this view's
  // own could be made current.
  if (!view.RenderingContext() || !view.MakeCurrentRC()) return;
  if (on) EnableFog();
  else glDisable(GL_FOG);
}

// The box the clipping box makes of another one.
CBoundingCube WithMargin(const CBoundingCube& box, double margin) {
  // Moves each face outwards: 0 to 10 with a margin of 2 becomes -2 to 12.
  // ClippingBoxFromSelection uses it to recognise a box it has set before.
  CBoundingCube grown(box);
  grown.m_min = grown.m_min - CVector(margin, margin, margin);
  grown.m_max = grown.m_max + CVector(margin, margin, margin);
  return grown;
}

}  // namespace

// Returns false, with nothing changed, for a command outside the table or a view without a pane.
bool CIGDoc::ApplyPaneFlagCommand(CIGView& view, UINT command) {
  const PaneFlagRow* row = std::find_if(std::begin(kPaneFlagRows), std::end(kPaneFlagRows),
                                        [&](const PaneFlagRow& each) { return each.command == command; });
  CIGPane* pane = view.Pane();
  if (row == std::end(kPaneFlagRows) || !pane) return false;
  // When the location sketch is about to be switched on, the model's extents are first brought up
  // to date with the visible entities. The test must come before the flags change, while a lacking
  // bit still means "about to go on".
  if (row->toggled == kLocationSketch && pane->LacksFlags(kLocationSketch)) UpdateVisibleModelBox();
  // The pane still has its old flags here, so lacking fog means that fog is to be enabled.
  if (row->toggled == kFog) SwitchFog(view, pane->LacksFlags(kFog));
  const DWORD flags = pane->GetFlags();
  pane->SetFlags((flags ^ row->toggled) & ~row->cleared);
  ViewListsDirty() |= row->redraw;
  if (row->then == Then::Invalidate) InvalidateWithErase(view);
  else UpdateAllViews(nullptr);
  RefreshPanels();
  return true;
}

bool CIGDoc::TogglePerspective(CIGView& view) {
  view.SetPerspectiveMode(!view.IsPerspectiveMode());
  RefreshPanels();
  return true;
}

bool CIGDoc::SetShadows(CIGView& view, bool on) {
  if (CIGPane* pane = view.Pane()) pane->SetFlag(kShadows, on);
  ViewListsDirty() |= kSceneryDirty;
  InvalidateWithErase(view);
  // Switching shadows off overwrites the document's light with the fixed values; switching them on
  // leaves the light as it is.
  if (!on) {
    m_light.m_ambient = kShadowlessAmbient;
    m_light.m_diffuse = kShadowlessDiffuse;
    m_light.m_specular = kShadowlessSpecular;
  }
  RefreshPanels();
  return true;
}

bool CIGDoc::ZoomAllFirstQuadView(CIGView& view) {
  CBoundingCube box;
  CIGPane* pane = view.Pane();
  // Mode 3 takes the visible entities. Without a pane or any such entity the observer is reset
  // instead.
  if (pane && GetEntitiesBoundingCube(3, box)) {
    // The observer is set off from a corner of the box by a fifth of its diagonal. For a box from
    // (0, 0, 0) to (10, 10, 5) the diagonal is 15 and the offset 3, which puts the observer at
    // (13, -3, 8).
    const double grow = 0.2 * box.m_min.Distance(box.m_max);
    pane->m_observer = CVector(box.m_max.x + grow, box.m_min.y - grow, box.m_max.z + grow);
    CQuaternion q;
    PredefinedViewQuaternion(q, kFirstQuadView);
    view.RotateCameraTo(q, 0, nullptr, 1.0);
    view.UpdateProjection();
    InvalidateWithErase(view);
  } else {
    view.ResetObserver();
  }
  RefreshPanels();
  RefreshLayersPage(0);
  return true;
}

bool CIGDoc::ViewFromSun(CIGView& view) {
  // The sun's direction becomes a rotation matrix and then the quaternion that both branches turn
  // the camera to.
  const CVector sun = GetWorldLocation().SunDirection();
  CMat4x4 rotation;
  rotation.SetOCSRotation(sun);
  CQuaternion q;
  q.SetFromMatrix(rotation);
  CIGPane* pane = view.Pane();
  if (pane && pane->HasFlags(kPanePerspective)) {
    double distance = 1;
    double box[6];
    // The extents come as pairs, minimum then maximum, for x, y and z. If there are none, the
    // observer keeps its place and only the camera turns.
    if (GetModelExtents(CMat4x4(), view.PaneIndex(), box)) {
      const CVector centre((box[0] + box[1]) / 2, (box[2] + box[3]) / 2, 0);
      const double size = std::max({box[1] - box[0], box[3] - box[2], box[5] - box[4]});
      // The observer stands 30 times this distance from the centre, along the sun's direction. A
      // model 100 units across gives 6 and so 180 units; one under about 16.7 units is held at 1,
      // which gives 30.
      distance = std::max(size * 0.06, 1.0);
      pane->m_observer = centre + sun * (distance * 15 * 2);
    }
    view.RotateCameraTo(q, 1, nullptr, 1.0);
    view.UpdateProjection();
    InvalidateWithErase(view);
  } else {
    // Without perspective the camera is only turned, and the observer's position is not set here.
    view.RotateCameraTo(q, 1, nullptr, 1.0);
  }
  RefreshPanels();
  return true;
}

bool CIGDoc::PlaySelectedCameraPath() {
  CEntsGroup paths;
  // The paths are gathered into a group of their own before the selection is cleared, since
  // afterwards there would be nothing to gather them from. With no path selected the selection is
  // left alone.
  m_selection.CollectOfKinds(paths, 0x4000000);
  if (paths.GetSize() == 0) return true;
  ClearSelection(1);
  if (CIGView* view = GetView()) view->PlayCameraPaths(paths.Entities());
  return true;
}

bool CIGDoc::ToggleOrbit() {
  CIGView* view = GetView();
  // Outside perspective the command counts as handled but does nothing.
  if (view && view->IsPerspectiveMode()) view->ToggleOrbitAnimation();
  return true;
}

bool CIGDoc::ToggleViewPointIcon() {
  // The setting is flipped first, so the profile, the panels and the views all get the new state.
  m_sceneSettings.showViewPointIcon = !m_sceneSettings.showViewPointIcon;
  m_profile.WriteProfileInt(kConfigurationSection, "ShowViewPointIcon", m_sceneSettings.showViewPointIcon ? 1 : 0);
  RefreshPanels();
  UpdateAllViews(nullptr);
  return true;
}

bool CIGDoc::SetCursorLines(CIGView* view, int mode) {
  ViewCommandSettings().cursorLines = mode;
  m_profile.WriteProfileInt(kConfigurationSection, "CursorLines", mode);
  RefreshPanels();
  // The mode is stored and saved even when there is no view to redraw.
  if (view) InvalidateWithErase(*view);
  return true;
}

bool CIGDoc::SetSelectionCursor(int kind) {
  ViewCommandSettings().selectionCursor = kind;
  // The setting and the profile keep the kind even if the selection tool can't be found; only its
  // pick aperture is then left as it was.
  if (CTool* selection = GetTool(tool_ids::kSelection)) selection->SetPickAperture(kind);
  m_profile.WriteProfileInt(kConfigurationSection, "SelectionCursor", kind);
  return true;
}

// ---- Clipping box: a pane's own, panes 0 to 2 only.

void CIGDoc::AfterClippingBoxChange(CIGView& view) {
  // The cut faces are marked dirty before the redraw is requested, so the next drawing finds the
  // mark.
  ViewListsDirty() |= kCutFacesDirty;
  RefreshPanels();
  view.UpdateProjection();
  InvalidateWithErase(view);
}

bool CIGDoc::ToggleClippingBox(CIGView& view) {
  // For other panes the command is taken as handled and changes nothing.
  if (view.PaneIndex() > 2 || !view.Pane()) return true;
  CClippingBox& clipping = view.Pane()->m_clippingBox;
  if (clipping.IsEnabled()) clipping.Disable();
  else clipping.Enable();
  AfterClippingBoxChange(view);
  return true;
}

bool CIGDoc::ClippingBoxFromSelection(CIGView& view) {
  if (view.PaneIndex() > 2 || !view.Pane()) return true;
  CBoundingCube box;
  // Mode 2 is the selection and mode 3 the visible entities, used when nothing is selected. With
  // no box to be had the clipping box stays as it is.
  if (!GetEntitiesBoundingCube(HasSelection() ? 2 : 3, box)) return true;
  CClippingBox& clipping = view.Pane()->m_clippingBox;
  // Repeating the command on the same entities switches the clipping box off. The margin has to be
  // added before comparing, because the stored box already includes it.
  if (clipping.IsEnabled() && clipping.GetBox() == WithMargin(box, clipping.GetMargin())) {
    clipping.Disable();
  } else {
    clipping.SetFromBox(box);
    clipping.Enable();
    // This must follow Enable: without a selection, CenterViewOnSelection falls back on the
    // clipping box, and only on an enabled one.
    if (clipping.CentresPivot() && !view.IsPerspectiveMode()) CenterViewOnSelection();
  }
  AfterClippingBoxChange(view);
  return true;
}

bool CIGDoc::ClippingBoxDialog(CIGView& view) {
  if (view.PaneIndex() > 2 || !view.Pane()) return false;
  // When the dialog reports no change, nothing is marked dirty or redrawn.
  if (!view.Pane()->m_clippingBox.ShowDialog(&view)) return false;
  AfterClippingBoxChange(view);
  return true;
}

// ---- Tools the commands start

bool CIGDoc::StartDrawingTool(int number) {
  if (CTool* tool = GetTool(number)) {
    // The name and data that a menu item may have given the tool are cleared before it starts, so
    // a plain start doesn't inherit them.
    tool->ResetName();
    tool->SetToolData(0);
  }
  SetCurrentTool(number, 1);
  return true;
}

bool CIGDoc::ToggleDynamicView() {
  // Leaving the dynamic view leads to the selection tool, not to the tool that was current before
  // it.
  SetCurrentTool(m_currentToolId == tool_ids::kDynamicView ? tool_ids::kSelection : tool_ids::kDynamicView, 1);
  return true;
}

// ---- Panels

void CIGDoc::RefreshPanels() { MarkAllPanelPages(m_windows); }

void CIGDoc::UpdateVisibleModelBox() {
  CBoundingCube box;
  // With nothing visible the earlier extents stay. This is the same field that
  // GetModelBoundingCube falls back on.
  if (GetEntitiesBoundingCube(3, box)) m_modelExtents = box;
}
