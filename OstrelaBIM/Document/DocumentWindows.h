#pragma once
// IDocumentWindows: what the model document asks of the windows that show its selection, the
// graphics-tools panel and the frame's floating tool bar. The user interface implements it; a
// document without windows has none and skips that work.
#include "Platform/Core/Types.h"

class IInfoTreeSink;

// Refresh flags of the panel's pages.
namespace panel_pages {
inline constexpr DWORD kCommands = 0x1;
inline constexpr DWORD kInformation = 0x2;
inline constexpr DWORD kProperties = 0x4;
inline constexpr DWORD kView = 0x8;
// The pages that follow the selection.
inline constexpr DWORD kSelectionPages = kCommands | kInformation | kProperties;
}  // namespace panel_pages

class IDocumentWindows {
 public:
  virtual ~IDocumentWindows() = default;

  // The graphics-tools panel exists as a window.
  virtual bool HasToolsPanel() const = 0;
  // Sets the refresh flags of the pages; they refill when they next update.
  virtual void MarkPanelPages(DWORD pages) = 0;
  // The layers page marks the row of the layer as selected; other rows keep their state.
  virtual void ShowLayerSelected(int layerHandle) = 0;
  // The layers page draws the layer's row again.
  virtual void RedrawLayerItem(int layerHandle) = 0;
  // The frame exists as a window.
  virtual bool HasFrame() const = 0;
  // The floating bar's properties tab shows the selection; 0 when there is no bar.
  virtual int UpdatePropertiesFromSelection(int argument) = 0;
  // The floating bar's dynamic-view tab updates its perspective buttons and its shadow tab shows
  // the site's date and sun again.
  virtual void RefreshSiteTabs() = 0;
  // The floating bar's lighting tab shows whether the sun lights the active pane.
  virtual void RefreshLightingTab(bool sunLighting) = 0;
  // The panel's pages whose refresh is pending show the document again (after each frame).
  virtual void RefreshPanel() {}
  // The properties page shows the document again at once; 0 without the panel.
  virtual int RefreshPropertiesPage() { return 0; }
  // The information page of the panel (made the active page when asked) with its tree emptied for
  // an analysis to list into; none without the panel or its tree.
  virtual IInfoTreeSink* ClearInformationTree(bool activatePage) {
    (void)activatePage;
    return nullptr;
  }
};

// The layer's row of the layers page, when there is a panel window and a layer.
inline void RedrawLayerItem(IDocumentWindows* windows, int layerHandle) {
  if (windows && windows->HasToolsPanel() && layerHandle) windows->RedrawLayerItem(layerHandle);
}

// The pages refill when they next update; nothing without a panel window.
inline void MarkPanelPages(IDocumentWindows* windows, DWORD pages) {
  if (windows && windows->HasToolsPanel()) windows->MarkPanelPages(pages);
}
inline void MarkAllPanelPages(IDocumentWindows* windows) {
  MarkPanelPages(windows, panel_pages::kSelectionPages | panel_pages::kView);
}

// The floating bar's lighting tab, when there is a frame.
inline void RefreshLightingTab(IDocumentWindows* windows, bool sunLighting) {
  if (windows && windows->HasFrame()) windows->RefreshLightingTab(sunLighting);
}
