/*
 * Runs the layer manager dialog on the document's layers: the dialog works through a small host
 * object that passes its requests back to the document, and only when the run reports success are
 * the layer page, panels and views refreshed and the document marked modified.
 */
#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/LayerManagerDialog.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// The document as the layer manager changes the model through it.
class CDocumentLayers : public ILayerManagerHost {
 public:
  explicit CDocumentLayers(CIGDoc& document) : m_document(document) {}
  CLayerTable& ModelLayers() override { return m_document.m_layers; }
  void RemoveLayerWithEntities(int handle) override { m_document.RemoveLayer(handle, true); }
  void NoteLayerCalculationChange(CLayer& layer) override {
    m_document.SetLayerCalculationState(layer, layer.IsCalculationLayer() ? 1 : 0);
  }
  void UnselectEntities(const CEntsGroup& entities) override { m_document.UnselectEntities(entities); }

 private:
  CIGDoc& m_document;
};

}  // namespace

bool CIGDoc::LayerManagerDialog(CWnd* parent) {
  CDocumentLayers host(*this);
  // Without a view the dialog is run for pane 0.
  const short pane = GetView() ? GetView()->PaneIndex() : 0;
  if (!m_layers.RunLayerManager(host, parent, m_colours, pane)) return false;
  RefreshLayersPage(1);
  MarkAllPanelPages(m_windows);
  UpdateAllViews(nullptr);
  SetModifiedFlag();
  // Assigned, not or-ed: every redraw bit is raised.
  ViewListsDirty() = 0xFFFFFFFF;
  return true;
}
