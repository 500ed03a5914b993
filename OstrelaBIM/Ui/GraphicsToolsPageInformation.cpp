/*
 * Shows the information of the selected entities in a tree and starts two building analyses from a
 * small toolbar. A refresh takes two steps: MarkPending raises a mark, and Refresh later uses it
 * up and refills the tree from the document's selection when automatic refreshing is on and the
 * page is visible. The refresh button goes through the same Refresh with both conditions forced.
 * The document pointer is shared by the handlers and may be null, so the ones that use it test it
 * first. Picking a line works in the other direction, from the tree back to the document's
 * selection and view.
 */
#include "OstrelaBIM/Ui/GraphicsToolsPageInformation.h"

#include <algorithm>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/UiKit/FloatingBarTabView.h"
#include "OstrelaBIM/UiKit/TreeInfoSink.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr UINT kButtons[] = {CGraphicsToolsPageInformation::kRefreshNow, 0, CGraphicsToolsPageInformation::kThermalBridges,
                             CGraphicsToolsPageInformation::kAcousticFlanks, 0,
                             CGraphicsToolsPageInformation::kAutoRefresh};
const kv::ToolBarTemplate kBarButtons{16, 16, kButtons};
// Pixels: the bar starts 3 below the page's top edge and is made 30 wider than the page.
constexpr int kBarTop = 3, kBarExtraWidth = 30;
// The fixed arguments of the two analyses the bar starts.
constexpr DWORD kBridgeFlags = 0x1030000, kFlankFlags = 0x30000;
// Counted in doubles, not bytes; it is both the vector's size and the length given to the
// analysis.
constexpr int kFlankBuffer = 2048;

// These dialog units only place the tree at creation; OnSize then gives it the space left under
// the bar.
constexpr kv::DialogItem kItems[] = {
    kv::Control("", CGraphicsToolsPageInformation::kTreeId, WC_TREEVIEW,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0, 16, 150, 204),
};
constexpr kv::DialogTemplate kTemplate{"Información", 0, 0, 150, 220, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, kItems};

}  // namespace

BEGIN_MESSAGE_MAP(CGraphicsToolsPageInformation, CMFCPropertyPage)
  ON_WM_SIZE()
  ON_COMMAND(CGraphicsToolsPageInformation::kRefreshNow, &CGraphicsToolsPageInformation::OnRefreshNow)
  ON_COMMAND(CGraphicsToolsPageInformation::kAutoRefresh, &CGraphicsToolsPageInformation::OnAutoRefresh)
  ON_UPDATE_COMMAND_UI(CGraphicsToolsPageInformation::kAutoRefresh, &CGraphicsToolsPageInformation::OnUpdateAutoRefresh)
  ON_COMMAND(CGraphicsToolsPageInformation::kThermalBridges, &CGraphicsToolsPageInformation::OnThermalBridges)
  ON_COMMAND(CGraphicsToolsPageInformation::kAcousticFlanks, &CGraphicsToolsPageInformation::OnAcousticFlanks)
  ON_UPDATE_COMMAND_UI(CGraphicsToolsPageInformation::kThermalBridges, &CGraphicsToolsPageInformation::OnUpdateAnalysis)
  ON_UPDATE_COMMAND_UI(CGraphicsToolsPageInformation::kAcousticFlanks, &CGraphicsToolsPageInformation::OnUpdateAnalysis)
  ON_NOTIFY(TVN_SELCHANGED, CGraphicsToolsPageInformation::kTreeId, &CGraphicsToolsPageInformation::OnSelectionChanged)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CGraphicsToolsPageInformation::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CGraphicsToolsPageInformation::CGraphicsToolsPageInformation() : CMFCPropertyPage(kTemplateId) { SetTemplate(&kTemplate); }

void CGraphicsToolsPageInformation::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, kTreeId, m_tree);
}

BOOL CGraphicsToolsPageInformation::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  // The bar is given a pointer to this image list, so the list is loaded first and is a member
  // that lives as long as the page.
  LoadImageListFromBitmap(m_barImages, "OstrelaBIMUi", kToolBarId);
  CreateDialogToolBarAt(*this, m_bar, kToolBarId, kBarButtons, &m_barImages, *this);
  // The pictures of the entities' information trees, as their property sheets show them.
  LoadImageListFromBitmap(m_treeImages, "OstrelaBIMDocument", 412);
  // Tree items refer to pictures by index, so the order in which the three bitmaps are joined must
  // not change.
  AddBitmapToImageList(m_treeImages, "OstrelaBIMDocument", 413);
  AddBitmapToImageList(m_treeImages, "OstrelaBIMDocument", 414);
  m_tree.SetImageList(&m_treeImages, TVSIL_NORMAL);
  CRect client;
  GetClientRect(&client);
  // Sizes that arrived before the controls existed had no effect, so the layout is run once by
  // hand now that both windows are there.
  OnSize(0, client.Width(), client.Height());
  return TRUE;
}

void CGraphicsToolsPageInformation::OnSize(UINT, int cx, int cy) {
  int below = kBarTop;
  if (m_bar.m_hWnd) {
    const int height = m_bar.CalcFixedLayout(FALSE, TRUE).cy;
    m_bar.SetWindowPos(nullptr, 0, kBarTop, cx + kBarExtraWidth, height, SWP_NOZORDER | SWP_NOACTIVATE);
    below += height;
  }
  // With a page 300 high and a bar 22 high, the tree starts at 3 + 22 = 25 and is 275 high; a page
  // only 20 high would give -5, which is raised to 1.
  if (m_tree.m_hWnd) m_tree.MoveWindow(0, below, cx, std::max(cy - below, 1));
}

void CGraphicsToolsPageInformation::Refresh(CIGDoc* document) {
  m_document = document;
  // With automatic refreshing off the mark is kept, so the first call after it is switched on
  // again still fills the tree.
  if (!m_pending || !m_autoRefresh) return;
  // The mark goes before the visibility test: a call on a hidden page uses it up without filling,
  // and the page needs a new MarkPending to be filled later.
  m_pending = false;
  if (!m_tree.m_hWnd || !IsWindowVisible() || !m_document) return;
  m_tree.DeleteAllItems();
  CPtrArray selected;
  m_document->m_selection.GetEntities(selected);
  CTreeInfoSink sink(m_tree);
  InfoTreeItem last = kInfoTreeRoot;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) last = static_cast<CEntity*>(selected[i])->GetInfoText(sink, kInfoTreeRoot);
  // Only a single entity's branch is opened; with several selected each stays closed, so the tree
  // begins as a short list.
  if (selected.GetSize() == 1 && last) m_tree.Expand(CTreeInfoSink::Item(last), TVE_EXPAND);
}

// Refresh needs both the mark and the automatic setting, so both are raised for this one call and
// the user's setting is put back afterwards.
void CGraphicsToolsPageInformation::OnRefreshNow() {
  const bool automatic = m_autoRefresh;
  m_pending = m_autoRefresh = true;
  Refresh(m_document);
  m_autoRefresh = automatic;
}

void CGraphicsToolsPageInformation::OnAutoRefresh() { m_autoRefresh = !m_autoRefresh; }

// Only the document is tested here; whether the selection suits an analysis is decided when the
// command runs.
void CGraphicsToolsPageInformation::OnUpdateAnalysis(CCmdUI* ui) { ui->Enable(m_document != nullptr); }

// The first entity as the selection stores it; the analysis tells a space from anything else.
void CGraphicsToolsPageInformation::OnThermalBridges() {
  if (!m_document) return;
  m_document->ComputeSpaceThermalBridges(m_document->m_selection.GetFirstHandle(), 0.1, 0.5, kBridgeFlags, nullptr, 0);
}

// The first two selected entities in selection order as emitter and receiver, when a space is selected.
void CGraphicsToolsPageInformation::OnAcousticFlanks() {
  if (!m_document) return;
  const DWORD spaces = entity_kinds::kPrism;
  CPtrArray selected;
  m_document->m_selection.GetEntities(selected);
  bool anySpace = false;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i)
    anySpace = anySpace || static_cast<CEntity*>(selected[i])->IsKindInMask(&spaces);
  if (!anySpace) return;
  // The order holds handles, and the emitter must be its very first one: with a non-prism picked
  // first and a prism second, the space test above passes but the cast gives null and nothing is
  // started.
  const std::vector<int> order = m_document->m_selection.GetSelectionOrder();
  const auto prismAt = [&](std::size_t index) {
    return index < order.size() ? dynamic_cast<CPrism*>(m_document->m_layers.FindEntity(order[index])) : nullptr;
  };
  const CPrism* emitter = prismAt(0);
  if (!emitter) return;
  // A receiver is optional; with one entity selected, or a second that is not a prism, handle 0 is
  // passed in its place.
  const CPrism* receiver = prismAt(1);
  std::vector<double> buffer(kFlankBuffer, 0.0);
  m_document->ComputePrismsEdgesRelations(emitter->GetHandle(), receiver ? receiver->GetHandle() : 0, 0.01, 0.26,
                                          kFlankFlags, buffer.data(), kFlankBuffer);
}

void CGraphicsToolsPageInformation::OnUpdateAutoRefresh(CCmdUI* ui) {
  ui->Enable(TRUE);
  ui->SetCheck(m_autoRefresh ? 1 : 0);
}

// A line that names an entity of the document selects that entity alone and zooms to it.
void CGraphicsToolsPageInformation::OnSelectionChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* change = reinterpret_cast<const NMTREEVIEW*>(header);
  // The new item is null when the tree loses its selection, for instance while it is being
  // emptied.
  if (!m_document || !change->itemNew.hItem) return;
  // The item data is read as an entity handle; values of zero or below mark lines that name no
  // entity, and the lookup can still find nothing if the entity has gone since the tree was
  // filled.
  const int handle = int(m_tree.GetItemData(change->itemNew.hItem));
  CEntity* entity = handle > 0 ? m_document->m_layers.FindEntity(handle) : nullptr;
  if (!entity) return;
  m_document->ClearSelection(1);
  m_document->SelectEntityByHandle(&handle);
  m_document->ZoomToEntity(*entity);
}

// MFC sends this message at idle time; passing it on to the bar is what gets the update handlers
// above called for its buttons.
LRESULT CGraphicsToolsPageInformation::OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM force) {
  return UpdateFloatingBarTabBars(*this, std::span<CMFCDialogToolBar>(&m_bar, 1), disableIfNoHandler, force);
}
