/*
 * Keeps one CInterfaceWindows per document in a process-wide map and passes the document's
 * requests on to the bar and panel registered there. Of makes an entry on demand, and SetBar and
 * SetPanel drop it again once neither window is left. A request whose window is not registered
 * does nothing, or returns 0, false or null.
 */
#include "OstrelaBIM/Ui/InterfaceWindows.h"

#include <map>
#include <memory>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Ui/FloatingBarDialog.h"
#include "OstrelaBIM/Ui/GraphicsToolsSheet.h"
#include "OstrelaBIM/UiKit/TreeInfoSink.h"

namespace {
std::map<const CIGDoc*, std::unique_ptr<CInterfaceWindows>>& AllWindows() {
  static std::map<const CIGDoc*, std::unique_ptr<CInterfaceWindows>> windows;
  return windows;
}
}  // namespace

CInterfaceWindows& CInterfaceWindows::Of(CIGDoc& document) {
  // The lookup inserts an empty slot for a new document, which the next line fills.
  std::unique_ptr<CInterfaceWindows>& windows = AllWindows()[&document];
  if (!windows) windows.reset(new CInterfaceWindows(document));
  document.SetDocumentWindows(windows.get());
  return *windows;
}

void CInterfaceWindows::SetBar(CIGDoc& document, CFloatingBarDialog* bar) {
  Of(document).m_bar = bar;
  ReleaseIfEmpty(document);
}

void CInterfaceWindows::SetPanel(CIGDoc& document, CGraphicsToolsSheet* panel) {
  Of(document).m_panel = panel;
  ReleaseIfEmpty(document);
}

void CInterfaceWindows::ReleaseIfEmpty(CIGDoc& document) {
  const auto found = AllWindows().find(&document);
  if (found == AllWindows().end() || found->second->m_bar || found->second->m_panel) return;
  // The document's link is cleared only if it still points at this object, and before the erase
  // below destroys it.
  if (document.GetDocumentWindows() == found->second.get()) document.SetDocumentWindows(nullptr);
  AllWindows().erase(found);
}

bool CInterfaceWindows::HasToolsPanel() const { return m_panel && m_panel->m_hWnd; }

void CInterfaceWindows::MarkPanelPages(DWORD pages) {
  if (m_panel) m_panel->MarkPages(pages);
}

void CInterfaceWindows::ShowLayerSelected(int layerHandle) {
  if (m_panel) m_panel->LayersPage().SelectLayer(layerHandle);
}

void CInterfaceWindows::RedrawLayerItem(int layerHandle) {
  if (m_panel) m_panel->LayersPage().UpdateLayerRow(layerHandle);
}

bool CInterfaceWindows::HasFrame() const { return m_bar && m_bar->m_hWnd; }

int CInterfaceWindows::UpdatePropertiesFromSelection(int argument) {
  // The layers are marked even when there is no bar; the return value speaks for the bar alone.
  if (m_panel && argument) m_panel->MarkLayers();
  if (!m_bar) return 0;
  m_bar->PropertiesTab().UpdateFromDocument(argument != 0);
  return 1;
}

void CInterfaceWindows::RefreshSiteTabs() {
  if (!m_bar) return;
  m_bar->DynamicViewTab().UpdatePads();
  m_bar->ShadowTab().UpdateFromDocument();
}

void CInterfaceWindows::RefreshLightingTab(bool locked) {
  if (m_bar) m_bar->LightingTab().UpdateFromLight(locked);
}

void CInterfaceWindows::RefreshPanel() {
  if (m_panel) m_panel->Refresh(&m_document);
}

int CInterfaceWindows::RefreshPropertiesPage() {
  if (!HasToolsPanel()) return 0;
  CGraphicsToolsPageProperties& page = m_panel->PropertiesPage();
  // Marked first, because a refresh shows the marked pages.
  page.MarkPending();
  page.Refresh(&m_document);
  return 1;
}

IInfoTreeSink* CInterfaceWindows::ClearInformationTree(bool activatePage) {
  if (!HasToolsPanel()) return nullptr;
  CGraphicsToolsPageInformation& page = m_panel->InformationPage();
  // Activation comes before the window test, since a property page normally gets its window when
  // first shown.
  if (activatePage) m_panel->SetActivePage(&page);
  if (!page.Tree().m_hWnd) return nullptr;
  page.Tree().DeleteAllItems();
  // This destroys the sink of the previous call, so a caller must not keep the pointer beyond the
  // next clearing or the release of this object.
  m_informationTree = std::make_unique<CTreeInfoSink>(page.Tree());
  return m_informationTree.get();
}
