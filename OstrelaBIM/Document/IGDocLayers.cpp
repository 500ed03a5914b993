// Layers by name and handle, their per-pane states, the flags of the three panes, the camera of a
// pane, block definitions and the display lists of the whole model.
#include "OstrelaBIM/Document/IGDoc.h"

#include "OstrelaBIM/Document/AssociatedDoc.h"
#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Scene.h"
#include "OstrelaBIM/Render/ViewAnimation.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// Redraw bits (ViewListsDirty) the layer and pane changes raise.
constexpr DWORD kRedrawLayerVisibility = 0x2a;
constexpr DWORD kRedrawLockedBatch = 0x4;
constexpr DWORD kRedrawPaneStyle = 0xc;
constexpr DWORD kRedrawEdges = 0x3a;
constexpr DWORD kRedrawOverlays = 0x30;

// Pane flags with an effect of their own.
constexpr DWORD kPaneEdges = 0x8;
constexpr DWORD kPaneStyle = 0x100;
// Three bits, 0x8000000, 0x400000 and 0x80000; a change to one of them is enough for the redraw.
constexpr DWORD kPaneOverlays = 0x8480000;
constexpr DWORD kPaneShadows = 0x1000;
constexpr DWORD kPaneAssociatedHidden = 0x80000000;

// A state of all the mask's bits is "on" only when every bit is set.
bool HasState(bool allSet, bool on) { return allSet == on; }

void RaiseRedraw(DWORD bits) { ViewListsDirty() |= bits; }

}  // namespace

// Gives an index that is in range for m_panes, or -1, so callers test for a negative value before
// indexing.
short CIGDoc::ResolvePaneCode(short paneCode) {
  const short pane = ResolvePane(paneCode);
  return pane >= 0 && pane < kPaneCount ? pane : -1;
}

// Returns the handle of a layer that already has this name and leaves its colour and state alone;
// -1 when the table cannot make one. Only a layer made here marks the document modified, fires the
// event and refreshes the panels.
int CIGDoc::CreateLayer(const CString& name, short color, DWORD state) {
  if (const CLayer* existing = m_layers.FindLayerByName(name)) return existing->GetHandle();
  CLayer* layer = m_layers.CreateLayer(name, color, state);
  if (!layer) return -1;
  SetModifiedFlag(TRUE);
  const CComVariant args[] = {LONG(layer->GetHandle()), layer->GetName(),
                              LONG(layer->GetFlags(ResolvePaneCode(kActivePane))), layer->GetColor()};
  FireEvent(host_event::kLayerCreated, args);
  RefreshLayersPage(1);
  MarkAllPanelPages(m_windows);
  return layer->GetHandle();
}

CLayer* CIGDoc::FindOrCreateLayer(const CString& name, short colour, DWORD flags) {
  const int handle = CreateLayer(name, colour, flags);
  return handle > 0 ? m_layers.FindLayer(handle) : nullptr;
}

// Returns the handle that was current before, 0 if there was none, or -1 for an unknown handle, in
// which case nothing changes.
int CIGDoc::SetCurrentLayer(int handle) {
  const CLayer* previous = m_layers.GetCurrentLayer();
  // Read before the switch, as both the old and the new item are redrawn after it.
  const int previousHandle = previous ? previous->GetHandle() : 0;
  if (!m_layers.FindLayer(handle)) return -1;
  m_layers.SetCurrentLayer(handle);
  SetModifiedFlag(TRUE);
  RedrawLayerItem(m_windows, handle);
  RedrawLayerItem(m_windows, previousHandle);
  RefreshLayersPage(0);
  return previousHandle;
}

int CIGDoc::GetCurrentLayerHandle() const {
  const CLayer* layer = m_layers.GetCurrentLayer();
  return layer ? layer->GetHandle() : 0;
}

bool CIGDoc::SetLayerName(int handle) {
  RefreshLayersPage(1);
  SetModifiedFlag(TRUE);
  RedrawLayerItem(m_windows, handle);
  return true;
}

// Returns false for an unknown layer or pane, and true without marking the document modified when
// the state already holds. The redraw bits are worked out first, because they depend on the flags
// the layer has before SetFlags.
bool CIGDoc::SetLayerState(int handle, DWORD mask, bool on, short paneCode, bool refresh) {
  CLayer* layer = m_layers.FindLayer(handle);
  const short pane = ResolvePaneCode(paneCode);
  if (!layer || pane < 0) return false;
  // One layer is always current: clearing the bit would leave none, so only setting it acts.
  if (!on) mask &= ~layer_flags::kCurrent;
  // A partly set mask counts as off: with mask 0x3 and only 0x1 set, a call to switch on still
  // goes through.
  if (mask == 0 || HasState(layer->TestFlags(mask, pane), on)) return true;

  if (mask & layer_flags::kCurrent) m_layers.SetCurrentLayer(handle);
  if ((mask & layer_flags::kVisible) && layer->IsVisible(pane) != on) {
    MarkForRegen();
    RaiseRedraw(kRedrawLayerVisibility);
    if (IsMainDocument() && layer->IsLocked(pane)) RaiseRedraw(kRedrawLockedBatch);
  }
  // Entities of a layer being locked leave the selection before the flag is set.
  if (mask & layer_flags::kLocked) {
    if (on) {
      CEntsGroup entities;
      layer->CollectAll(entities);
      UnselectEntities(entities);
    }
    if (layer->IsLocked(pane) != on) RaiseRedraw(kRedrawLockedBatch);
  }
  layer->SetFlags(mask, on, pane);
  SetModifiedFlag(TRUE);
  if (refresh) RedrawLayerItem(m_windows, handle);
  return true;
}

bool CIGDoc::GetLayerState(int handle, DWORD mask, short paneCode) {
  const CLayer* layer = m_layers.FindLayer(handle);
  const short pane = ResolvePaneCode(paneCode);
  return layer && pane >= 0 && layer->TestFlags(mask, pane);
}

// The comparisons with the pane's present flags pick out real changes, so SetFlag comes after all
// of them; moved earlier, the perspective, shadow and associated-document steps would see no
// change.
bool CIGDoc::SetPaneFlagState(DWORD mask, bool on, short paneCode) {
  const short paneIndex = ResolvePaneCode(paneCode);
  if (paneIndex < 0) return false;
  CIGPane& pane = m_panes[paneIndex];
  if (HasState(pane.HasFlags(mask), on)) return true;
  const bool main = IsMainDocument();

  if (mask & kPaneStyle) {
    MarkForRegen();
    if (main) RaiseRedraw(kRedrawPaneStyle);
  }
  if (mask & kPaneEdges) {
    MarkForRegen();
    // In the main document this raises 0x3a | 0x4 = 0x3e, elsewhere 0x3a alone.
    RaiseRedraw(kRedrawEdges | (main ? kRedrawLockedBatch : 0));
  }
  if (main && (mask & pane_flags::kDimension)) UpdateAutoDimensions(on, paneIndex);
  if (main && (mask & kPaneOverlays)) RaiseRedraw(kRedrawOverlays);
  if (main && (mask & kPanePerspective) && pane.HasFlags(kPanePerspective) != on) {
    if (CIGView* view = GetPaneView(paneIndex)) view->SetPerspectiveMode(on);
  }
  // Switching shadows off also gives the light back its shadowless values.
  if (main && (mask & kPaneShadows) && pane.HasFlags(kPaneShadows) != on) {
    if (CIGView* view = GetPaneView(paneIndex)) SetShadows(*view, on);
  }
  if (!main && (mask & kPaneAssociatedHidden) && pane.HasFlags(kPaneAssociatedHidden) != on)
    RaiseRedraw(kRedrawLayerVisibility);

  pane.SetFlag(mask, on);
  SetModifiedFlag(TRUE);
  MarkAllPanelPages(m_windows);
  const CComVariant args[] = {LONG(mask), LONG(on ? 1 : 0), LONG(GetAssociatedDocId()), SHORT(paneIndex)};
  FireEvent(host_event::kPaneFlagsChanged, args);
  return true;
}

bool CIGDoc::TestPaneFlags(DWORD mask, short paneCode) {
  const short pane = ResolvePaneCode(paneCode);
  return pane >= 0 && m_panes[pane].HasFlags(mask);
}

DWORD CIGDoc::GetPaneFlags(short paneCode) {
  const short pane = ResolvePaneCode(paneCode);
  return pane >= 0 ? m_panes[pane].GetFlags() : 0;
}

// The meaning of value follows mode: with 0, perspective, it is the observer's distance; otherwise
// it goes to RotateCameraTo as the zoom width. The view is left alone when the check below fails.
bool CIGDoc::SetViewPoint(const CVector& position, const CVector& direction, const CVector& up, double value,
                          int mode, CIGView* view) {
  // A camera needs a line of sight and an up vector that is not along it.
  if (!view || direction.IsNull() || direction.CrossProduct(up).IsNull()) return false;
  view->SetPerspectiveMode(mode == 0);
  CQuaternion orientation;
  orientation.SetFromAxes(direction, up);
  // The parallel case leaves the pane to the camera turn, with position as the point to zoom
  // about; the perspective case writes the pane's camera directly and then has to update the
  // projection itself.
  if (mode != 0) {
    view->RotateCameraTo(orientation, kEndZoomAroundPoint, &position, value);
    return true;
  }
  CIGPane& pane = *view->Pane();
  pane.m_observerDistance = value;
  pane.m_observer = position;
  pane.m_orientation = orientation;
  view->UpdateProjection();
  view->Invalidate(FALSE);
  return true;
}

// The counterpart of SetViewPoint: parallel is 0 where its mode is 0. The pane gives its direction
// pointing back towards the eye, so it is negated into the line of sight.
bool CIGDoc::GetViewPoint(CVector& position, CVector& direction, CVector& up, double& distance, int& parallel,
                          const CIGView& view) const {
  const CIGPane& pane = *view.Pane();
  CVector back;
  pane.GetViewDirection(back);
  direction = back.Negated();
  pane.GetUpDirection(up);
  const bool perspective = pane.HasFlags(kPanePerspective);
  parallel = perspective ? 0 : 1;
  if (perspective) {
    position = pane.m_observer;
    distance = pane.m_observerDistance;
    return true;
  }
  // The width of the zoom, as SetViewPoint takes it; without a zoom the caller's value stays.
  const CZoom* zoom = pane.CurrentZoom();
  position = pane.EyeToModel(zoom ? zoom->m_centre : CVector());
  // Height times aspect ratio gives the width: a zoom 10 high in a view of ratio 1.5 yields 15.
  if (zoom) distance = zoom->m_height * view.AspectRatio();
  return true;
}

std::unique_ptr<CBlock> CIGDoc::CreateBlock(const CString& name, const CString& description, int kind,
                                            const CVector& insertionPoint, const CEntitySet* entities,
                                            std::vector<std::unique_ptr<CVector>>& extra) {
  // A taken name yields null. The new block belongs to the caller and is not entered in m_blocks
  // here; it is given the addresses of this document's parameter and colour tables.
  if (m_blocks.FindBlockByName(name)) return nullptr;
  auto block = std::make_unique<CBlock>(name, description, kind, insertionPoint, entities, extra, &m_paramTables);
  block->SetDocument(m_layers.GetDocument());
  block->SetColorTable(&m_colours);
  return block;
}

// Only the main document releases lists, its own layers' first and then those of the associated
// documents; entries of other document classes are passed over.
void CIGDoc::ReleaseDisplayLists() {
  if (!IsMainDocument()) return;
  m_layers.DeleteAllDisplayLists();
  for (const auto& document : m_associatedDocs)
    if (auto* associated = dynamic_cast<CIGAssociatedDoc*>(document.get())) associated->DeleteDisplayList();
}

void CIGDoc::RebuildDisplayLists() {
  if (IsMainDocument()) m_layers.BuildAllDisplayLists();
}
