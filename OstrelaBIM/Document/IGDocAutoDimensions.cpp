// The automatic dimensions of the three panes: what they measure when pane flag 0x80 comes on,
// and their drawing in the pane's scene.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGView.h"

namespace {

// Without a selection: 3D points, nodes, bars, prisms and block references...
constexpr DWORD kDimensionedKinds = 0xA0E;
// ...of the layers visible and of the calculation in the first pane.
constexpr DWORD kDimensionedLayers = 0x1 | 0x10000;

}  // namespace

void CIGDoc::UpdateAutoDimensions(bool on, short paneIndex) {
  if (paneIndex < 0 || paneIndex >= kPaneCount) return;
  CAcotado& dimensions = m_autoDimensions[std::size_t(paneIndex)];
  if (!on) {
    dimensions.Collect({});
    return;
  }
  std::vector<const CEntity*> entities;
  if (!m_selection.IsEmpty()) {
    m_selection.VisitEntities([&](const CEntity* entity) { return entities.push_back(entity), true; });
  } else {
    CEntsGroup group;
    m_layers.CollectEntitiesOfKindInFlaggedLayers(group, kDimensionedKinds, kDimensionedLayers);
    for (const CEntity* entity : group.Entities()) entities.push_back(entity);
  }
  dimensions.Collect(entities);
}

void CIGDoc::DrawDimension(CIGView& view) {
  const int paneIndex = view.PaneIndex();
  if (paneIndex >= 0 && paneIndex < kPaneCount) m_autoDimensions[std::size_t(paneIndex)].Draw();
}
