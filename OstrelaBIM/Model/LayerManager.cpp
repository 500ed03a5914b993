/*
 * Runs the layer manager on a copy of the table and, only after OK, carries the result back into
 * the live one. Layers are matched by handle: one missing from the copy is removed through the
 * host, one in both takes over name, colour and flags, and one at or above the starting handle
 * counter is created.
 */
#include <vector>

#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/LayerManagerDialog.h"
#include "OstrelaBIM/Model/LayerTable.h"

bool CLayerTable::RunLayerManager(ILayerManagerHost& host, CWnd* parent, CColorTable& colours, short pane) {
  CLayerTable working;
  working.CopyFrom(*this);
  const int firstNewHandle = GetHandleCounter();
  bim::CLayerManagerDialog dialog(working, *this, colours, pane, parent);
  if (dialog.DoModal() != IDOK) return false;

  // Handles first: removing a layer changes the table being walked.
  std::vector<int> handles;
  for (const CLayer* layer : GetLayersInOrder()) handles.push_back(layer->GetHandle());
  for (int handle : handles) {
    CLayer* layer = FindLayer(handle);
    if (!layer) continue;
    const CLayer* copy = working.FindLayer(handle);
    if (!copy) {
      host.RemoveLayerWithEntities(handle);
      continue;
    }
    // These three comparisons must come before the copying below, which makes both layers equal.
    const bool renewLists = copy->GetColor() != layer->GetColor() || (!layer->IsVisible(0) && copy->IsVisible(0));
    const bool calculationChanged = copy->IsCalculationLayer() != layer->IsCalculationLayer();
    const bool lockedNow = !layer->IsLocked(0) && copy->IsLocked(0);
    layer->SetName(copy->GetName());
    layer->SetColor(copy->GetColor());
    for (short p = 0; p < 3; ++p) layer->SetAllFlags(copy->GetFlags(p), p);
    if (calculationChanged) host.NoteLayerCalculationChange(*layer);
    if (lockedNow) {
      CEntsGroup entities;
      layer->CollectAll(entities);
      host.UnselectEntities(entities);
    }
    if (renewLists) layer->UpdateDisplayLists();
  }
  // Layers made in the dialog arrive with their pane-0 word in all three panes.
  for (const CLayer* copy : working.GetLayersInOrder())
    if (copy->GetHandle() >= firstNewHandle) CreateLayer(copy->GetName(), copy->GetColor(), copy->GetFlags(0));
  // The current mark travelled with the copied flags, so the table's current layer is looked up
  // again from them.
  FindCurrentLayerByFlag();
  return true;
}
