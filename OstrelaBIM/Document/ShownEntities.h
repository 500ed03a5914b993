#pragma once
// The entities an export of the whole model writes: those of the layers shown in the first view,
// then those of each associated document shown in the view's pane, in the documents' order.
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGView.h"

inline void AddEntitiesOfShownLayers(const CLayerTable& layers, std::vector<CEntity*>& out) {
  constexpr DWORD kVisibleInFirstView = 0x1;
  CPtrArray entities;
  layers.CollectEntitiesOfFlaggedLayers(entities, kVisibleInFirstView);
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) out.push_back(static_cast<CEntity*>(entities[i]));
}

inline std::vector<CEntity*> CollectShownEntities(CIGDoc& document) {
  std::vector<CEntity*> entities;
  AddEntitiesOfShownLayers(document.m_layers, entities);
  const CIGView* view = document.GetView();
  const short pane = view ? view->PaneIndex() : 0;
  for (const auto& associated : document.m_associatedDocs)
    if (!associated->IsHiddenInPane(pane)) AddEntitiesOfShownLayers(associated->m_layers, entities);
  return entities;
}
