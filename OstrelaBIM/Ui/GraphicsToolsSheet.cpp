/*
 * Builds the graphics-tools panel out of five property pages and ties it to one document. The
 * constructor prepares the pictures and pages, Open hands the document to the pages, makes the
 * child window and then registers the panel with CInterfaceWindows, and the destructor takes that
 * registration back. Pages are marked first and refreshed later, so several changes can share one
 * refresh. The captions that OnSize takes off the tabs are the ones OnNotify serves as tips.
 */
#include "OstrelaBIM/Ui/GraphicsToolsSheet.h"

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Ui/InterfaceWindows.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Ui/ImageListHandle.h"
#include "Platform/Ui/TabToolTips.h"

namespace {
constexpr int kNavigationWidth = 100;
// The pictures of strip 410 in tab order: commands, properties, layers, view and information.
constexpr int kPagePictures[] = {0, 1, 2, 3, 4};
}  // namespace

BEGIN_MESSAGE_MAP(CGraphicsToolsSheet, CMFCPropertySheet)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CGraphicsToolsSheet::CGraphicsToolsSheet() {
  SetLook(PropSheetLook_OneNoteTabs, kNavigationWidth);
  CImageList strip;
  LoadImageListFromBitmap(strip, "OstrelaBIMUi", kTabImagesId);
  // A strip that did not load has no pictures, and m_tabImages then stays uncreated.
  if (strip.GetImageCount() > 0) {
    m_tabImages.Create(strip.GetImageSize().cx, strip.GetImageSize().cy, ILC_COLOR32 | ILC_MASK, 0, 1);
    // A shorter strip gives just what it has: with three pictures, 0, 1 and 2 are added.
    for (int picture : kPagePictures)
      if (picture < strip.GetImageCount()) m_tabImages.Add(strip.Image(picture));
  }
  SetIconsList(kv::ImageListHandle(&m_tabImages));
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  m_psh.dwFlags &= ~PSH_HASHELP;
  // The pages go in the order of kPagePictures, which a new page must keep.
  AddPage(&m_commands);
  AddPage(&m_properties);
  AddPage(&m_layers);
  AddPage(&m_view);
  AddPage(&m_information);
}

CGraphicsToolsSheet::~CGraphicsToolsSheet() {
  // The link goes before the window, so the document no longer reaches a panel that is being
  // destroyed.
  if (m_document) CInterfaceWindows::SetPanel(*m_document, nullptr);
  if (m_hWnd) DestroyWindow();
}

bool CGraphicsToolsSheet::Open(CWnd* host, CIGDoc& document) {
  m_document = &document;
  m_commands.SetDocument(&document);
  m_layers.SetDocument(&document);
  m_view.SetDocument(&document);
  m_information.SetDocument(&document);
  m_properties.SetDocument(&document);
  if (!host || !Create(host, WS_CHILD | WS_VISIBLE)) return false;
  CRect client;
  GetClientRect(&client);
  OnSize(SIZE_RESTORED, client.Width(), client.Height());
  m_commands.SelectSavedFilter();
  // Registered last: a panel whose window could not be made is not offered to the document.
  CInterfaceWindows::SetPanel(document, this);
  return true;
}

// The layers page has no bit here; MarkLayers marks it.
void CGraphicsToolsSheet::MarkPages(DWORD pages) {
  if (pages & panel_pages::kCommands) m_commands.MarkPending();
  if (pages & panel_pages::kInformation) m_information.MarkPending();
  if (pages & panel_pages::kProperties) m_properties.MarkPending();
  if (pages & panel_pages::kView) m_view.MarkPending();
}

void CGraphicsToolsSheet::Refresh(CIGDoc* document) {
  m_commands.Refresh(document);
  m_layers.Refill(document);
  m_view.Refresh(document);
  m_information.Refresh(document);
  m_properties.Refresh(document);
}

// The first time, the tabs lose their names to show their pictures alone and name their pages in
// tips instead; every time the tabs fill the panel but for a pixel each side.
void CGraphicsToolsSheet::OnSize(UINT type, int cx, int cy) {
  CMFCPropertySheet::OnSize(type, cx, cy);
  auto* tabs = static_cast<CTabCtrl*>(GetTabControl());
  if (!tabs) return;
  // A panel one pixel wide would give -1, so the size is held at 1 or more.
  tabs->MoveWindow(1, 1, std::max(cx - 2, 1), std::max(cy - 2, 1));
  if (m_tabsShown) return;
  m_tabsShown = true;
  for (int i = 0; i < GetPageCount(); ++i) {
    // The caption is kept before the tab's text is emptied; entry i belongs to tab i.
    m_names.push_back(GetPage(i)->GetCaption());
    TCITEM item{TCIF_TEXT, 0, 0, const_cast<char*>(""), 0, 0, 0};
    tabs->SetItem(i, &item);
  }
  tabs->ModifyStyle(0, TCS_TOOLTIPS);
}

BOOL CGraphicsToolsSheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header && GetTabControl() && header->hwndFrom == GetTabControl()->m_hWnd && header->code == TTN_GETDISPINFO &&
      header->idFrom < UINT_PTR(m_names.size())) {
    // The tip borrows the string's own buffer, so m_names must stay unchanged once filled.
    reinterpret_cast<NMTTDISPINFO*>(lParam)->lpszText = const_cast<char*>(m_names[header->idFrom].GetString());
    return TRUE;
  }
  return CMFCPropertySheet::OnNotify(wParam, lParam, result);
}
