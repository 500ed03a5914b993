// Where the model lies and how a pane is brought to it: the boxes of all, visible or selected
// entities and of the scenery, and the centre-and-zoom sequences, which jump instead of animating.
#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/CameraPath.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Render/IGView.h"

namespace {

// Modes of the entity boxes.
constexpr int kAllEntities = 1, kSelectedEntities = 2, kVisibleEntities = 3;
constexpr DWORD kPaneFlag8 = 0x8;
// The scenery's box when nothing gives the model a size: 25 units a side, on the ground.
constexpr double kDefaultHalfSide = 12.5, kDefaultHeight = 25.0;

// A box counts as degenerate when all three of its extents are within kEpsilon, so a flat slab of
// 10 by 10 by 0 still has a size. The absolute values make a box whose corners are swapped count
// as sized too.
bool IsDegenerate(const CBoundingCube& box) {
  return std::abs(box.m_max.x - box.m_min.x) <= kEpsilon && std::abs(box.m_max.y - box.m_min.y) <= kEpsilon &&
         std::abs(box.m_max.z - box.m_min.z) <= kEpsilon;
}

// The union of the entities' boxes; false when there is none.
bool UniteBoxes(const std::vector<CEntity*>& entities, CBoundingCube& box) {
  bool found = false;
  for (CEntity* entity : entities) {
    // Null entries are passed over, so callers may hand in the results of handle lookups as they
    // come.
    if (!entity) continue;
    // The first box replaces whatever the caller's box held and later ones are added to it, so old
    // contents don't leak into the union. With no entity at all the box stays untouched.
    if (found) box.Add(*entity->GetBoundingCube());
    else box = *entity->GetBoundingCube();
    found = true;
  }
  return found;
}

// "NavStepsCount" at 1 while a sequence runs, so that the view jumps; the value is given back.
class CJumpingView {
 public:
  // The old step count is read in the initialiser list, before the body overwrites it with 1.
  explicit CJumpingView(CIGView& view) : m_view(view), m_previous(view.NavigationSteps()) {
    view.SetNavigationSteps(1);
  }
  // Restoring in the destructor covers every way out of the scope, an exception included.
  ~CJumpingView() { m_view.SetNavigationSteps(m_previous); }
  // A copy would write the old step count back a second time, possibly in the middle of another
  // sequence.
  CJumpingView(const CJumpingView&) = delete;
  CJumpingView& operator=(const CJumpingView&) = delete;

 private:
  CIGView& m_view;
  int m_previous;
};

}  // namespace

// Puts the observer 5 units back along y and 1 unit up, and takes the distance after both points
// are set. For the point (10, 20, 0) the observer is (10, 15, 1) and the distance the root of 26,
// about 5.1. The result is 1 with or without a pane.
int CIGDoc::CenterView(const CVector& point, CIGView& view) {
  CIGPane* pane = view.Pane();
  if (!pane) return 1;
  pane->m_target = point;
  pane->m_observer = CVector(point.x, point.y - 5, point.z + 1);
  pane->m_observerDistance = pane->m_observer.Distance(pane->m_target);
  view.RotateView(0, 0, false);
  return 1;
}

// A mode other than the three constants collects nothing and so ends in false, as an empty
// selection does.
bool CIGDoc::GetEntitiesBoundingCube(int mode, CBoundingCube& box) {
  std::vector<CEntity*> entities;
  if (mode == kSelectedEntities) {
    m_selection.VisitEntities([&](CEntity* entity) { return entities.push_back(entity), true; });
  } else if (mode == kAllEntities || mode == kVisibleEntities) {
    for (CLayer* layer : m_layers.GetLayersInOrder())
      if (mode == kAllEntities || layer->IsVisible(0))
        layer->VisitEntities([&](CEntity* entity) { return entities.push_back(entity), true; });
  }
  // The union is built in a local box, so the caller's box changes on success alone.
  CBoundingCube united;
  if (!UniteBoxes(entities, united)) return false;
  box = united;
  return true;
}

// Both arrays must have room for three values, in the order x, y, z; they are left as they were
// when the result is false.
bool CIGDoc::GetBoundingCube(int mode, double minimum[3], double maximum[3]) {
  CBoundingCube box;
  if (!GetEntitiesBoundingCube(mode, box)) return false;
  const double corners[2][3] = {{box.m_min.x, box.m_min.y, box.m_min.z}, {box.m_max.x, box.m_max.y, box.m_max.z}};
  std::copy(corners[0], corners[0] + 3, minimum);
  std::copy(corners[1], corners[1] + 3, maximum);
  return true;
}

// The guard lives until the end of the method, so both the centring and the zoom run at one step.
// The zoom comes second because it works from the target and observer that CenterView has just
// set. A null box means zooming to the extents.
void CIGDoc::CenterAndZoom(CIGView& view, const CVector& centre, const CBoundingCube* box) {
  CJumpingView jumping(view);
  CenterView(centre, view);
  if (box) view.ZoomToBoundingCube(*box);
  else view.ZoomExtents();
}

bool CIGDoc::EnsureEntitiesVisibility(const int* handles, int count, int flags, short pane) {
  CIGView* view = GetPaneView(pane);
  if (!view || count <= 0) return false;
  std::vector<CEntity*> entities;
  // The array must hold at least count handles. A handle that finds no entity is dropped in
  // UniteBoxes, so the call fails only when none of them is found.
  for (int i = 0; i < count; ++i) entities.push_back(m_layers.FindEntity(handles[i]));
  CBoundingCube box;
  if (!UniteBoxes(entities, box)) return false;
  // Perspective is tested first, so bit 0x1 of the flags matters in the other views alone: there
  // it centres on the box instead of running the centre-and-zoom sequence.
  if (view->IsPerspectiveMode()) view->FlyToPoint(box.GetCenter());
  else if (flags & 0x1) view->CenterOnBox(box);
  else if (CIGView* again = GetPaneView(pane)) CenterAndZoom(*again, box.GetCenter(), &box);
  return true;
}

bool CIGDoc::ZoomToEntity(CEntity& entity) {
  CIGView* view = GetPaneView(kActivePane);
  if (!view) return false;
  // The box is copied, so the centre and the zoom both use the same values while the view moves.
  const CBoundingCube box = *entity.GetBoundingCube();
  if (view->IsPerspectiveMode()) view->FlyToPoint(box.GetCenter());
  else CenterAndZoom(*view, box.GetCenter(), &box);
  return true;
}

bool CIGDoc::ZoomToLayers(const std::vector<CLayer*>& layers) {
  CIGView* view = GetPaneView(kActivePane);
  if (!view) return false;
  CBoundingCube box;
  bool found = false;
  for (const CLayer* layer : layers) {
    CBoundingCube layerBox;
    // Null layers and layers that report no box are left out of the union.
    if (!layer || !layer->GetBoundingCube(layerBox)) continue;
    if (found) box.Add(layerBox);
    else box = layerBox;
    found = true;
  }
  view->ZoomToBoundingCube(box);
  return true;
}

// Falls back in three steps: the selection's box, to which the view is also zoomed; then the
// centre of the pane's enabled clipping box; then the origin. The last two pass no box and so zoom
// to the extents.
bool CIGDoc::CenterViewOnSelection() {
  CIGView* view = GetPaneView(kActivePane);
  if (!view) return false;
  CBoundingCube box;
  const CIGPane* pane = view->Pane();
  if (m_selection.GetBoundingCube(box)) CenterAndZoom(*view, box.GetCenter(), &box);
  else if (pane && pane->m_clippingBox.IsEnabled()) CenterAndZoom(*view, pane->m_clippingBox.GetBox().GetCenter(), nullptr);
  else CenterAndZoom(*view, CVector(0, 0, 0), nullptr);
  return true;
}

// Tries the site document's extents, then this document's own, then the default box from (-12.5,
// -12.5, 0) to (12.5, 12.5, 25), so callers get a box with a size. The returned reference is the
// caller's own box.
CBoundingCube& CIGDoc::GetModelBoundingCube(CBoundingCube& box) {
  box = CBoundingCube();
  CIGDoc* scene = GetSiteDocument();
  // The site's extents are worked out here only while they are degenerate; otherwise the stored
  // ones are used as they stand.
  if (scene && IsDegenerate(scene->m_modelExtents)) scene->RecomputeModelBoundingCube();
  if (scene && !IsDegenerate(scene->m_modelExtents)) box = scene->m_modelExtents;
  if (IsDegenerate(box)) box = m_modelExtents;
  if (IsDegenerate(box)) {
    box.m_min = CVector(-kDefaultHalfSide, -kDefaultHalfSide, 0);
    box.m_max = CVector(kDefaultHalfSide, kDefaultHalfSide, kDefaultHeight);
  }
  return box;
}

// Gathers the boxes of external links, skipping calculation layers and those that serve as a
// storey's layer template, and unites them with what m_modelExtents already holds.
// GetModelBoundingCube calls it only while those extents are degenerate.
int CIGDoc::RecomputeModelBoundingCube() {
  for (CLayer* layer : m_layers.GetLayersInOrder()) {
    if (layer->IsCalculationLayer() || m_building.HasStoreyOfLayerTemplate(layer->GetHandle())) continue;
    CBoundingCube layerBox;
    layer->VisitEntities([&](CEntity* entity) {
      if (!entity->IsExternalLink()) return true;
      // A degenerate box stands for "nothing gathered yet", both here and for the extents below,
      // so no separate flag is kept.
      if (IsDegenerate(layerBox)) layerBox = *entity->GetBoundingCube();
      else layerBox.Add(*entity->GetBoundingCube());
      return true;
    });
    if (IsDegenerate(layerBox)) continue;
    if (IsDegenerate(m_modelExtents)) m_modelExtents = layerBox;
    else m_modelExtents.Add(layerBox);
  }
  // Found extents get a margin of one unit on every side: 0 to 10 becomes -1 to 11. Degenerate
  // extents must stay degenerate, because GetModelBoundingCube takes that as the sign to fall back
  // on another box.
  if (!IsDegenerate(m_modelExtents)) {
    CVector& low = m_modelExtents.m_min;
    CVector& high = m_modelExtents.m_max;
    low = CVector(low.x - 1, low.y - 1, low.z - 1);
    high = CVector(high.x + 1, high.y + 1, high.z + 1);
  }
  return 1;
}

std::unique_ptr<CEntity> CIGDoc::BuildFlightPath(const CVector& observer, const CVector& sight,
                                                 const CVector& target) {
  auto path = std::make_unique<CCameraPath>();
  // SetFlyTo takes the target before the sight, the reverse of this method's own parameters.
  path->SetFlyTo(observer, target, sight);
  return path;
}

int CIGDoc::EditCameraPath(CEntity& path) {
  // The selection is cleared even if there turns out to be no view to play the path in; the result
  // is 1 only when playing succeeds.
  ClearSelection(1);
  CIGView* view = GetView();
  return view && view->PlayCameraPaths({&path}) ? 1 : 0;
}

bool CIGDoc::IsPaneFlag8Set(short pane) const {
  // The range is checked before the index is used, so a negative or too large pane number simply
  // gives false.
  return pane >= 0 && pane < kPaneCount && m_panes[std::size_t(pane)].HasFlags(kPaneFlag8);
}
