// The tree view on the toolkit's tree: the layer keeps the items, the widget shows them and answers
// where they are.
#include <algorithm>

#include <wx/renderer.h>

#include "Platform/Ui/ControlPeers.h"
#include "Platform/Ui/TreeCtrl.h"
#include "Platform/Ui/WxPeer.h"
#include "Platform/Ui/WxText.h"

namespace kv {
namespace {

// A widget item's link to the layer's item.
struct Link : wxTreeItemData {
  // The widget deletes the link together with its item, so it carries just the handle by which the
  // layer's entry is looked up.
  explicit Link(HTREEITEM i) : item(i) {}
  HTREEITEM item;
};

// Null for an invalid id and for an item without a link, such as the hidden root that Refresh
// adds; callers take null as "no item of the layer".
HTREEITEM ItemOf(const wxTreeCtrl& tree, const wxTreeItemId& id) {
  auto* link = id.IsOk() ? static_cast<Link*>(tree.GetItemData(id)) : nullptr;
  return link ? link->item : nullptr;
}

// The tree view on the toolkit's tree (its root hidden, so the layer's roots show as roots).
class TreeViewPeer : public WxPeer {
 public:
  // Binds the handlers, then fills the widget. The selection and expansion events that filling
  // raises find m_refreshing set and are ignored.
  TreeViewPeer(HWND hwnd, wxTreeCtrl* tree) : WxPeer(hwnd, tree, false), m_tree(tree) {
    tree->Bind(wxEVT_TREE_SEL_CHANGING, [this](wxTreeEvent& e) {
      Guarded([&] {
        // Refresh selects the layer's item while it rebuilds; without this test the parent would
        // hear of a selection the user never made.
        if (m_refreshing || !IsWindow(m_hwnd)) return;
        if (!ChangeTreeSelection(m_hwnd, ItemOf(*m_tree, e.GetItem()), 1)) e.Veto();
      });
    });
    tree->Bind(wxEVT_TREE_ITEM_EXPANDED, [this](wxTreeEvent& e) { Expanded(e, true); });
    tree->Bind(wxEVT_TREE_ITEM_COLLAPSED, [this](wxTreeEvent& e) { Expanded(e, false); });
    auto notify = [this](UINT code) {
      Guarded([&] {
        NMHDR header{nullptr, 0, code};
        if (IsWindow(m_hwnd)) NotifyParent(m_hwnd, header);
      });
    };
    tree->Bind(wxEVT_TREE_BEGIN_DRAG, [this](wxTreeEvent& e) { BeginDrag(e); });
    tree->Bind(wxEVT_TREE_END_DRAG, [this](wxTreeEvent& e) {
      // Cleared before the release is passed on, so motion arriving while the capturing window
      // handles it is no longer sent as part of the drag.
      m_dragging = false;
      ToCapture(WM_LBUTTONUP, e.GetPoint());
    });
    tree->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
      // Skip leaves the motion to the widget's own handling as well, which would otherwise not see
      // it.
      e.Skip();
      if (m_dragging) ToCapture(WM_MOUSEMOVE, e.GetPosition());
    });
    tree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, [this](wxTreeEvent& e) { BeginLabelEdit(e); });
    tree->Bind(wxEVT_TREE_END_LABEL_EDIT, [this](wxTreeEvent& e) { EndLabelEdit(e); });
    tree->Bind(wxEVT_TREE_STATE_IMAGE_CLICK, [this](wxTreeEvent& e) {
      e.Veto();  // the layer turns the box and tells the parent
      Turn(e.GetItem());
    });
    tree->Bind(wxEVT_TREE_KEY_DOWN, [this](wxTreeEvent& e) {
      e.Skip();
      // With nothing selected the id is invalid, ItemOf gives null and Turn does nothing.
      if (e.GetKeyCode() == WXK_SPACE) Turn(m_tree->GetSelection());
    });
    tree->Bind(wxEVT_TREE_ITEM_GETTOOLTIP, [this](wxTreeEvent& e) { InfoTip(e); });
    tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, [notify](wxTreeEvent&) { notify(NM_DBLCLK); });
    tree->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, [notify](wxTreeEvent&) { notify(NM_RCLICK); });
    Refresh();
  }
  // SetImageList and SetStateImageList leave the lists with the caller, so the peer deletes them.
  ~TreeViewPeer() override {
    delete m_images;
    delete m_checkBoxes;
  }

  // Throws away the widget's items and builds them again from the layer's. Widget ids do not
  // outlive this, which is why the functions below search for an item by its handle each time.
  void Refresh() override {
    if (!IsWindow(m_hwnd)) return;
    // A parent that sets an item's text as a label edit ends (as TVN_ENDLABELEDIT handlers do)
    // would free the item the toolkit is about to write: the rebuild waits until it let go.
    if (m_endingLabelEdit) {
      // Several refreshes asked for during one label edit end in a single rebuild. The flag drops
      // before Refresh runs, so that call can queue again if it has to.
      if (!m_refreshQueued) {
        m_refreshQueued = true;
        m_tree->CallAfter([this] {
          m_refreshQueued = false;
          Refresh();
        });
      }
      return;
    }
    m_refreshing = true;
    const TreeViewData& data = TreeViewStateOf(m_hwnd);
    m_tree->Freeze();
    m_tree->DeleteAllItems();
    delete m_images;
    m_images = ToWxImages(data.images);
    m_tree->SetImageList(m_images);
    // The box list is made at the first refresh that finds the style and kept afterwards. It must
    // be in place before Add runs, which sets a state image only when the list exists.
    if ((FindRecord(m_hwnd)->style & TVS_CHECKBOXES) && !m_checkBoxes) {
      m_checkBoxes = CheckBoxImages(*m_tree);
      m_tree->SetStateImageList(m_checkBoxes);
    }
    const wxTreeItemId root = m_tree->AddRoot("");
    for (HTREEITEM item : data.roots) Add(data, root, item);
    m_tree->Thaw();
    m_refreshing = false;
  }

 private:
  // Appends the item and then its whole subtree, depth first, restoring bold, box, expansion,
  // selection and drop highlight from the layer.
  void Add(const TreeViewData& data, const wxTreeItemId& parent, HTREEITEM item) {
    // at() throws for an unknown handle: each handle in roots and in a children list needs its
    // entry in items.
    const TreeItemData& entry = data.items.at(item);
    // As the native control, an image the list does not hold shows no picture.
    const int images = m_images ? m_images->GetImageCount() : 0;
    // With three images in the list, index 2 is kept and 3 becomes -1, no picture; without a list
    // every index becomes -1.
    const auto shown = [images](int image) { return image >= 0 && image < images ? image : -1; };
    const wxTreeItemId id =
        m_tree->AppendItem(parent, ToWx(entry.text), shown(entry.image), shown(entry.selectedImage), new Link(item));
    if (entry.bold) m_tree->SetItemBold(id);
    // The layer counts boxes from 1 and the widget from 0: checked is 2 here and picture 1 there.
    if (entry.stateImage > 0 && m_checkBoxes) m_tree->SetItemState(id, int(entry.stateImage) - 1);
    for (HTREEITEM child : entry.children) Add(data, id, child);
    // Only after the children are appended, since a widget item without children cannot expand.
    if (entry.expanded && !entry.children.empty()) m_tree->Expand(id);
    if (data.selected == item) m_tree->SelectItem(id);
    if (data.dropTarget == item) m_tree->SetItemDropHighlight(id);
  }
  void Expanded(wxTreeEvent& e, bool expanded) {
    Guarded([&] {
      if (m_refreshing || !IsWindow(m_hwnd)) return;
      const HTREEITEM item = ItemOf(*m_tree, e.GetItem());
      if (!item) return;
      // Kept in the layer so that the next Refresh opens or closes the item the same way.
      TreeViewStateOf(m_hwnd).items[item].expanded = expanded;
      NMTREEVIEW change{};
      change.hdr.code = TVN_ITEMEXPANDED;
      change.action = expanded ? TVE_EXPAND : TVE_COLLAPSE;
      change.itemNew.hItem = item;
      change.itemNew.state = expanded ? TVIS_EXPANDED : 0;
      NotifyParent(m_hwnd, change.hdr);
    });
  }

  // hItem is null when the id has no layer item; callers test it before they go on. lParam carries
  // the item's data.
  TVITEM ItemFor(const wxTreeItemId& id) {
    TVITEM item{};
    item.hItem = ItemOf(*m_tree, id);
    if (item.hItem) item.lParam = LPARAM(TreeViewStateOf(m_hwnd).items[item.hItem].data);
    return item;
  }
  // A parent that captures the mouse on TVN_BEGINDRAG drags the item: the widget runs the drag
  // (its capture, the drop target shown under the cursor) and its moves and release reach the
  // capturing window as that window's mouse messages.
  void BeginDrag(wxTreeEvent& e) {
    Guarded([&] {
      if (!IsWindow(m_hwnd)) return;
      NMTREEVIEW drag{};
      drag.hdr.code = TVN_BEGINDRAG;
      drag.itemNew = ItemFor(e.GetItem());
      drag.ptDrag = {e.GetPoint().x, e.GetPoint().y};
      if (!drag.itemNew.hItem) return;
      NotifyParent(m_hwnd, drag.hdr);
      // Looked at only after the parent was notified, since capturing the mouse in that handler is
      // how it accepts. wxWidgets runs no tree drag unless the event is allowed.
      m_dragging = CWnd::GetCapture() != nullptr;
      if (m_dragging) e.Allow();
    });
  }
  // Takes a point in the tree's client coordinates through the screen into the capturing window's.
  // With client origins at screen (100,50) for the tree and (80,20) for the window, (5,5) becomes
  // (105,55), then (25,35).
  void ToCapture(UINT message, const wxPoint& at) {
    Guarded([&] {
      CWnd* capture = CWnd::GetCapture();
      CWnd* tree = CWnd::FromHandle(m_hwnd);
      if (!capture || !tree) return;
      CPoint point(at.x, at.y);
      tree->ClientToScreen(&point);
      capture->ScreenToClient(&point);
      // Each coordinate is packed as a signed 16-bit value, as the point may lie left of or above
      // the window: -3 travels as 0xFFFD and reads as -3 again when taken as a SHORT.
      capture->SendMessage(message, 0, MAKELPARAM(WORD(SHORT(point.x)), WORD(SHORT(point.y))));
    });
  }
  void BeginLabelEdit(wxTreeEvent& e) {
    Guarded([&] {
      NMTVDISPINFO info{};
      info.hdr.code = TVN_BEGINLABELEDIT;
      info.item = ItemFor(e.GetItem());
      // The parent is asked only when window and item exist; a nonzero answer refuses the edit.
      if (!IsWindow(m_hwnd) || !info.item.hItem || NotifyParent(m_hwnd, info.hdr)) e.Veto();
    });
  }
  // A taken text goes into the layer's item here and into the widget's by the widget itself: a
  // refresh of the whole tree while its editor closes would pull the item from under it.
  void EndLabelEdit(wxTreeEvent& e) {
    Guarded([&] {
      NMTVDISPINFO info{};
      info.hdr.code = TVN_ENDLABELEDIT;
      info.item = ItemFor(e.GetItem());
      if (!IsWindow(m_hwnd) || !info.item.hItem) return e.Veto();
      CString text = FromWx(e.GetLabel());
      info.item.mask = TVIF_TEXT;
      info.item.pszText = e.IsEditCancelled() ? nullptr : text.GetBuffer();
      // Set just around the call, so a Refresh the parent causes in its handler is queued instead
      // of run.
      m_endingLabelEdit = true;
      // The parent hears of a cancelled edit too, but its answer then counts for nothing because
      // pszText is null.
      const bool taken = NotifyParent(m_hwnd, info.hdr) && info.item.pszText;
      m_endingLabelEdit = false;
      text.ReleaseBuffer();
      // Checked again because the parent's handler may have destroyed the window. The veto makes
      // the widget keep its old label.
      if (!taken || !IsWindow(m_hwnd)) return e.Veto();
      TreeViewData& data = TreeViewStateOf(m_hwnd);
      // Searched with find, as the parent may have deleted the item meanwhile; operator[] would
      // create an entry that no roots or children list holds.
      if (auto found = data.items.find(info.item.hItem); found != data.items.end()) found->second.text = text;
    });
  }

  // The mouse rests on an item: the parent of an info-tip tree gives its tip.
  void InfoTip(wxTreeEvent& e) {
    Guarded([&] {
      // Emptied first, so each early return below shows no tip.
      e.SetToolTip(wxString());
      if (!IsWindow(m_hwnd) || !(FindRecord(m_hwnd)->style & TVS_INFOTIP)) return;
      const TVITEM item = ItemFor(e.GetItem());
      if (!item.hItem) return;
      char buffer[INFOTIPSIZE] = "";
      NMTVGETINFOTIP tip{};
      tip.hdr.code = TVN_GETINFOTIP;
      tip.pszText = buffer;
      tip.cchTextMax = INFOTIPSIZE;
      tip.hItem = item.hItem;
      tip.lParam = item.lParam;
      NotifyParent(m_hwnd, tip.hdr);
      // A parent that fills all 1024 characters still leaves a terminated string.
      buffer[INFOTIPSIZE - 1] = '\0';
      // Tips break lines the Windows way; the toolkit's tooltips take a plain line feed.
      if (!tip.pszText) return;
      wxString text = ToWx(CString(tip.pszText));
      text.Replace("\r\n", "\n");
      e.SetToolTip(text);
    });
  }

  // The check box of an item the user turned: the layer's state flips, then the parent hears of it.
  void Turn(const wxTreeItemId& id) {
    Guarded([&] {
      const HTREEITEM item = ItemOf(*m_tree, id);
      if (!item || !IsWindow(m_hwnd)) return;
      TreeItemData& entry = TreeViewStateOf(m_hwnd).items[item];
      // An item without a box has nothing to turn, so Space on it changes nothing and sends
      // nothing.
      if (entry.stateImage == 0) return;
      NMTVITEMCHANGE change{};
      change.hdr.code = TVN_ITEMCHANGED;
      change.uChanged = TVIF_STATE;
      change.hItem = item;
      // The box number sits in the bits of TVIS_STATEIMAGEMASK: 1 becomes 0x1000 and 2 becomes
      // 0x2000.
      change.uStateOld = entry.stateImage << 12;
      entry.stateImage = entry.stateImage == 2 ? 1 : 2;
      change.uStateNew = entry.stateImage << 12;
      change.lParam = LPARAM(entry.data);
      // Layer and widget agree before the parent is told. The entry is not touched after the
      // notification, since a handler that deletes the item would leave the reference dangling.
      m_tree->SetItemState(id, int(entry.stateImage) - 1);
      NotifyParent(m_hwnd, change.hdr);
    });
  }
  // Unchecked and checked boxes as the toolkit's theme draws them.
  static wxImageList* CheckBoxImages(wxWindow& window) {
    const wxSize size = wxRendererNative::Get().GetCheckBoxSize(&window);
    auto* images = new wxImageList(size.x, size.y, true, 2);
    // The order fixes the indexes used by Add and Turn: 0 unchecked, 1 checked.
    for (int flags : {0, int(wxCONTROL_CHECKED)}) {
      wxBitmap box(size.x, size.y);
      {
        // The inner block ends the DC and so releases the bitmap before the list copies it.
        wxMemoryDC dc(box);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        wxRendererNative::Get().DrawCheckBox(&window, dc, wxRect(size), flags);
      }
      images->Add(box);
    }
    return images;
  }

  wxTreeCtrl* m_tree;
  wxImageList* m_images = nullptr;
  // Null until a refresh finds TVS_CHECKBOXES.
  wxImageList* m_checkBoxes = nullptr;
  bool m_refreshing = false;
  // True from a drag the parent accepted until its release.
  bool m_dragging = false;
  bool m_endingLabelEdit = false;
  bool m_refreshQueued = false;
};

// Searches depth first below the given item, so the cost grows with the size of the tree. A null
// handle finds nothing, because each item Add appends is linked to its handle.
wxTreeItemId IdOf(const wxTreeCtrl& tree, const wxTreeItemId& from, HTREEITEM item) {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree.GetFirstChild(from, cookie); child.IsOk(); child = tree.GetNextChild(from, cookie)) {
    if (ItemOf(tree, child) == item) return child;
    if (const wxTreeItemId found = IdOf(tree, child, item); found.IsOk()) return found;
  }
  return wxTreeItemId();
}

// Null when the handle has no window object or its widget is no tree; the functions below then
// give up early.
wxTreeCtrl* TreeWidget(HWND tree) {
  CWnd* window = CWnd::FromHandle(tree);
  return window ? dynamic_cast<wxTreeCtrl*>(window->GetWidget()) : nullptr;
}

}  // namespace

HTREEITEM TreeItemAt(HWND tree, CPoint point, UINT& flags) {
  static constexpr struct {
    int toolkit;
    UINT flag;
  } kPlaces[] = {
      {wxTREE_HITTEST_NOWHERE, TVHT_NOWHERE},
      {wxTREE_HITTEST_ONITEMICON, TVHT_ONITEMICON},
      {wxTREE_HITTEST_ONITEMLABEL, TVHT_ONITEMLABEL},
      {wxTREE_HITTEST_ONITEMINDENT, TVHT_ONITEMINDENT},
      {wxTREE_HITTEST_ONITEMBUTTON, TVHT_ONITEMBUTTON},
      {wxTREE_HITTEST_ONITEMRIGHT, TVHT_ONITEMRIGHT},
      {wxTREE_HITTEST_ONITEMSTATEICON, TVHT_ONITEMSTATEICON},
      {wxTREE_HITTEST_ABOVE, TVHT_ABOVE},
      {wxTREE_HITTEST_BELOW, TVHT_BELOW},
      {wxTREE_HITTEST_TORIGHT, TVHT_TORIGHT},
      {wxTREE_HITTEST_TOLEFT, TVHT_TOLEFT},
  };
  // The answer when there is no widget to ask.
  flags = TVHT_NOWHERE;
  const wxTreeCtrl* widget = TreeWidget(tree);
  if (!widget) return nullptr;
  int where = 0;
  const HTREEITEM item = ItemOf(*widget, widget->HitTest(wxPoint(point.x, point.y), where));
  flags = 0;
  // The toolkit may set several bits at once, so each is tested; bits the table lacks are dropped.
  for (const auto& place : kPlaces)
    if (where & place.toolkit) flags |= place.flag;
  return item;
}

bool TreeItemRect(HWND tree, HTREEITEM item, bool textOnly, CRect& rect) {
  const wxTreeCtrl* widget = TreeWidget(tree);
  if (!widget) return false;
  const wxTreeItemId id = IdOf(*widget, widget->GetRootItem(), item);
  if (!id.IsOk()) return false;
  // Every ancestor must be expanded. The walk stops at the hidden root, so a top-level item passes
  // without a test.
  for (wxTreeItemId parent = widget->GetItemParent(id); parent != widget->GetRootItem(); parent = widget->GetItemParent(parent))
    if (!widget->IsExpanded(parent)) return false;  // the widget would give the place it is not shown at
  wxRect shown;
  if (!widget->GetBoundingRect(id, shown, textOnly)) return false;
  // GetRight and GetBottom name the last pixel inside, while CRect ends one past it: x 10 and
  // width 20 give GetRight 29 and a right edge of 30.
  rect = CRect(shown.x, shown.y, shown.GetRight() + 1, shown.GetBottom() + 1);
  return true;
}

void ScrollTreeSideways(HWND tree, UINT code) {
  wxTreeCtrl* widget = TreeWidget(tree);
  if (!widget) return;
  int x = 0, y = 0;
  widget->GetViewStart(&x, &y);
  // At least 1, so paging still moves when the widget reports no page size.
  const int page = std::max(widget->GetScrollPageSize(wxHORIZONTAL), 1);
  switch (code) {
    case SB_LINELEFT: x -= 1; break;
    case SB_LINERIGHT: x += 1; break;
    case SB_PAGELEFT: x -= page; break;
    case SB_PAGERIGHT: x += page; break;
    case SB_LEFT: x = 0; break;
    case SB_RIGHT: x = widget->GetScrollRange(wxHORIZONTAL); break;
    default: return;
  }
  // The widget keeps the position within its range; -1 would mean "unchanged".
  widget->Scroll(std::max(x, 0), -1);
}

// True means the item was found and the edit asked for; the parent may still refuse it in
// BeginLabelEdit.
bool EditTreeLabel(HWND tree, HTREEITEM item) {
  wxTreeCtrl* widget = TreeWidget(tree);
  const wxTreeItemId id = widget ? IdOf(*widget, widget->GetRootItem(), item) : wxTreeItemId();
  if (!id.IsOk()) return false;
  widget->EditLabel(id);
  return true;
}

bool EndTreeLabelEdit(HWND tree, bool cancel) {
  wxTreeCtrl* widget = TreeWidget(tree);
  if (!widget || !widget->GetEditControl()) return false;
  widget->EndEditLabel(widget->GetFocusedItem(), cancel);
  return true;
}

void ShowTreeDropTarget(HWND tree, HTREEITEM former, HTREEITEM target) {
  wxTreeCtrl* widget = TreeWidget(tree);
  if (!widget) return;
  // The former target is cleared first, so the highlight stays when both are the same item. A null
  // handle on either side matches nothing.
  if (const wxTreeItemId id = IdOf(*widget, widget->GetRootItem(), former); id.IsOk()) widget->SetItemDropHighlight(id, false);
  if (const wxTreeItemId id = IdOf(*widget, widget->GetRootItem(), target); id.IsOk()) widget->SetItemDropHighlight(id, true);
}

// Turns the layer's styles into widget flags. TVS_CHECKBOXES and TVS_INFOTIP get none here:
// Refresh and InfoTip read them from the window record.
std::unique_ptr<WindowPeer> MakeTreeViewPeer(HWND hwnd, const WindowRecord& r, wxWindow* parent) {
  const DWORD style = r.style;
  long flags = wxBORDER_SUNKEN | wxTR_HIDE_ROOT | wxTR_SINGLE;
  flags |= (style & TVS_HASBUTTONS) ? wxTR_HAS_BUTTONS : wxTR_NO_BUTTONS;
  if (!(style & TVS_HASLINES)) flags |= wxTR_NO_LINES;
  if (style & TVS_LINESATROOT) flags |= wxTR_LINES_AT_ROOT;
  if (style & TVS_EDITLABELS) flags |= wxTR_EDIT_LABELS;
  auto* tree = new wxTreeCtrl(parent, wxID_ANY, wxPoint(r.rect.left, r.rect.top), wxSize(r.rect.Width(), r.rect.Height()), flags);
  return std::make_unique<TreeViewPeer>(hwnd, tree);
}

}  // namespace kv
