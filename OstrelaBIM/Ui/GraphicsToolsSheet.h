#pragma once
// CGraphicsToolsSheet: the 3D control's graphics-tools panel, a property sheet living as a child of
// the host's window with icon-only tabs named in their tips. The document marks its pages and the
// panel refreshes the marked ones after each frame of a view.
#include <array>
#include <memory>

#include "OstrelaBIM/Ui/GraphicsToolsPageCommands.h"
#include "OstrelaBIM/Ui/GraphicsToolsPageInformation.h"
#include "OstrelaBIM/Ui/GraphicsToolsPageLayers.h"
#include "OstrelaBIM/Ui/GraphicsToolsPageProperties.h"
#include "OstrelaBIM/Ui/GraphicsToolsPageView.h"
#include "Platform/Ui/PropertySheet.h"

class CIGDoc;

class CGraphicsToolsSheet : public CMFCPropertySheet {
 public:
  static constexpr UINT kTabImagesId = 410;

  CGraphicsToolsSheet();
  ~CGraphicsToolsSheet() override;

  // A visible child of the host's window on the document, showing the saved command filter; false
  // when the window cannot be made.
  bool Open(CWnd* host, CIGDoc& document);
  // The marked pages show the document again, commands first.
  void Refresh(CIGDoc* document);
  void MarkPages(DWORD pages);
  // The layers page fills its list again at the next refresh.
  void MarkLayers() { m_layers.MarkPending(); }

  CGraphicsToolsPageCommands& CommandsPage() { return m_commands; }
  CGraphicsToolsPageLayers& LayersPage() { return m_layers; }
  CGraphicsToolsPageInformation& InformationPage() { return m_information; }
  CGraphicsToolsPageProperties& PropertiesPage() { return m_properties; }
  CGraphicsToolsPageView& ViewPage() { return m_view; }

 protected:
  void OnSize(UINT type, int cx, int cy);
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  DECLARE_MESSAGE_MAP()

 private:
  CGraphicsToolsPageCommands m_commands;
  CGraphicsToolsPageLayers m_layers;
  CGraphicsToolsPageView m_view;
  CGraphicsToolsPageInformation m_information;
  CGraphicsToolsPageProperties m_properties;
  bool m_tabsShown = false;
  CImageList m_tabImages;
  std::vector<CString> m_names;  // the pages' names, the tabs' tips
  CIGDoc* m_document = nullptr;
};
