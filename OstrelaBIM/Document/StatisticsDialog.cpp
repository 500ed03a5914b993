/*
 * Shows the document's contents in a tree and lets the user select a layer's entities from it. The
 * tree is filled once, when the dialog opens, by handing a sink to the document's parts, each of
 * which inserts its own items. The item handles kept from that filling later tell which items
 * stand for layers. The context menu and its command both go through SelectableLayer, so they
 * follow the same conditions.
 */
#include "OstrelaBIM/Document/StatisticsDialog.h"

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/InfoTree.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/UiKit/TreeInfoSink.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Menu.h"

namespace {

// In dialog units the tree ends at 7 + 270 = 277, just above the button at 279; resizing one means
// moving the other.
constexpr kv::DialogItem kItems[] = {
    kv::DefPushButton("&Cerrar", IDOK, 286, 279, 50, 14),
    kv::Control("", CStatisticsDialog::kTreeId, WC_TREEVIEW,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 7, 329,
                270),
};
constexpr kv::DialogTemplate kTemplate{"Estadísticas", 0, 0, 343, 300,
                                       DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

IMPLEMENT_DYNAMIC(CStatisticsDialog, CDialog)

BEGIN_MESSAGE_MAP(CStatisticsDialog, CDialog)
  ON_NOTIFY(TVN_ITEMEXPANDED, kTreeId, &CStatisticsDialog::OnItemExpanded)
  ON_WM_CONTEXTMENU()
  ON_COMMAND(kSelectInDrawing, &CStatisticsDialog::OnSelectInDrawing)
END_MESSAGE_MAP()

CStatisticsDialog::CStatisticsDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kTemplate); }

void CStatisticsDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kTreeId, m_tree);
}

BOOL CStatisticsDialog::OnInitDialog() {
  // The base call runs the data exchange that attaches m_tree to its control, so it must come
  // before the tree is used.
  CDialog::OnInitDialog();
  m_images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 80, 0);
  const auto png = kv::FindEmbedded("OstrelaBIMDocument", "res/images/412.png");
  m_images.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
  // A tree control does not own its image list, which is why the list is a member that lives as
  // long as the dialog.
  m_tree.SetImageList(&m_images, TVSIL_NORMAL);
  // Without a document the dialog still opens, with an empty tree.
  if (!m_document) return TRUE;
  CTreeInfoSink sink(m_tree);
  CIGDoc& d = *m_document;
  const InfoTreeItem site = d.GetWorldLocation().FillInfoTree(sink, kInfoTreeRoot);
  sink.SetBold(site);
  m_tree.Expand(CTreeInfoSink::Item(site), TVE_EXPAND);
  const CIGView* view = d.GetView();
  const short paneIndex = view ? view->PaneIndex() : 0;
  if (const CIGPane* pane = d.GetPane(paneIndex)) pane->FillInfoTree(sink, paneIndex, kInfoTreeRoot);
  // Without associated documents the three subtrees stand at the root in bold. With them, a bold
  // chapter item takes the subtrees, which then stay plain.
  InfoTreeItem parent = kInfoTreeRoot;
  const bool associated = !d.m_associatedDocs.empty();
  if (associated) {
    parent = sink.InsertItem("Capítulo actual", kChapterImage, kInfoTreeRoot);
    sink.SetBold(parent);
  }
  const auto subtrees = [&](CIGDoc& document, InfoTreeItem under, bool bold) {
    // A braced list is evaluated left to right, so blocks, textures and layers are inserted in
    // that order, and own[0] to own[2] below depend on it.
    const InfoTreeItem items[] = {document.m_blocks.FillInfoTree(sink, under),
                                  document.m_textures.FillInfoTree(sink, under),
                                  document.m_layers.FillInfoTree(sink, under)};
    if (bold)
      for (InfoTreeItem item : items)
        if (item) sink.SetBold(item);
    return std::to_array(items);
  };
  const auto own = subtrees(d, parent, !associated);
  m_blocksItem = CTreeInfoSink::Item(own[0]);
  m_texturesItem = CTreeInfoSink::Item(own[1]);
  m_layersItem = CTreeInfoSink::Item(own[2]);
  m_root = CTreeInfoSink::Item(parent);
  d.FillStatisticsTree(sink);
  // Expanding waits until the children are in, since a tree item without children cannot be
  // expanded.
  if (m_root) m_tree.Expand(m_root, TVE_EXPAND);
  return TRUE;
}

void CStatisticsDialog::OnItemExpanded(NMHDR* header, LRESULT* result) {
  *result = 0;
  ShowFolderState(m_tree, *reinterpret_cast<const NMTREEVIEW*>(header), kOpenFolder, kClosedFolder);
}

CLayer* CStatisticsDialog::LayerOfItem(HTREEITEM item) const {
  // Item data is read as a layer number only after the parent check, so a number stored on another
  // item is not mistaken for a layer. Layers of associated documents hang under other items and
  // give null.
  if (!item || !m_layersItem || !m_document || m_tree.GetParentItem(item) != m_layersItem) return nullptr;
  return dynamic_cast<CLayer*>(m_document->m_layers.FindLayer(int(m_tree.GetItemData(item))));
}

CLayer* CStatisticsDialog::SelectableLayer() const {
  CLayer* layer = LayerOfItem(m_tree.GetSelectedItem());
  return layer && !layer->IsEmpty() && !layer->IsLocked(0) && layer->IsVisible(0) ? layer : nullptr;
}

void CStatisticsDialog::OnContextMenu(CWnd* window, CPoint point) {
  if (window != &m_tree) return;
  // The keyboard's menu key sends (-1, -1); the current selection then stands. A right click does
  // not move a tree's selection by itself, so the item under the cursor is selected first.
  if (point.x != -1 || point.y != -1) {
    CPoint inTree = point;
    m_tree.ScreenToClient(&inTree);
    if (HTREEITEM hit = m_tree.HitTest(inTree)) m_tree.SelectItem(hit);
  }
  if (!SelectableLayer()) return;
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kSelectInDrawing, "Seleccionar en el dibujo");
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CStatisticsDialog::OnSelectInDrawing() {
  // Asked again rather than remembered from the menu, so the command also holds when it arrives by
  // another way.
  CLayer* layer = SelectableLayer();
  if (!layer || !m_document) return;
  // The old selection goes first, because the layer's entities are collected into that same set.
  m_document->ClearSelection(0);
  layer->CollectEntities(m_document->m_selection);
  m_document->UpdateAllViews(nullptr);
}

int CIGDoc::StatisticsDialog(CWnd* parent) {
  CStatisticsDialog dialog(parent);
  // Must be set before DoModal, as OnInitDialog fills the tree from it. The result is 1 however
  // the dialog is closed.
  dialog.m_document = this;
  dialog.DoModal();
  return 1;
}
