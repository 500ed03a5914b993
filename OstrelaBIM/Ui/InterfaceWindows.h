#pragma once
// The windows a model document reports to: the floating bar of its frame and the graphics-tools
// panel its host asked for. Each registers itself while it lives; the document forgets the link
// when neither is left.
#include <memory>

#include "OstrelaBIM/Document/DocumentWindows.h"

class CIGDoc;
class CFloatingBarDialog;
class CGraphicsToolsSheet;

class CInterfaceWindows : public IDocumentWindows {
 public:
  // The document's windows, made and given to it on first use.
  static CInterfaceWindows& Of(CIGDoc& document);
  // A bar or panel that goes (null) or comes; the last to go takes the link from the document.
  static void SetBar(CIGDoc& document, CFloatingBarDialog* bar);
  static void SetPanel(CIGDoc& document, CGraphicsToolsSheet* panel);

  bool HasToolsPanel() const override;
  void MarkPanelPages(DWORD pages) override;
  void ShowLayerSelected(int layerHandle) override;
  void RedrawLayerItem(int layerHandle) override;
  bool HasFrame() const override;
  int UpdatePropertiesFromSelection(int argument) override;
  void RefreshSiteTabs() override;
  void RefreshLightingTab(bool locked) override;
  void RefreshPanel() override;
  int RefreshPropertiesPage() override;
  IInfoTreeSink* ClearInformationTree(bool activatePage) override;

 private:
  explicit CInterfaceWindows(CIGDoc& document) : m_document(document) {}
  static void ReleaseIfEmpty(CIGDoc& document);

  CIGDoc& m_document;
  CFloatingBarDialog* m_bar = nullptr;
  CGraphicsToolsSheet* m_panel = nullptr;
  // What the analyses list into: the information page's tree, while it lives.
  std::unique_ptr<IInfoTreeSink> m_informationTree;
};
