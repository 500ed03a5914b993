// The tree view without a display: order of insertion, navigation, selection the parent may
// refuse, and expansion notices.
#include <gtest/gtest.h>

#include "Platform/Ui/TreeCtrl.h"

namespace {

// Records each notification code in order of arrival and, while refuse is set, turns down
// selection changes.
class CParent : public CWnd {
 public:
  std::vector<UINT> codes;
  bool refuse = false;

 protected:
  // The code is stored before any decision, so refused changes are recorded too. For
  // TVN_SELCHANGING a nonzero result forbids the change, and TRUE marks the notice as handled;
  // other notices go on to the base class.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    auto* n = reinterpret_cast<NMHDR*>(lParam);
    codes.push_back(n->code);
    if (n->code == TVN_SELCHANGING) {
      *result = refuse;
      return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, result);
  }
};

TEST(TreeCtrlTest, InsertNavigateSelectAndExpand) {
  CParent parent;
  ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 200, 200), &parent, 7));
  const HTREEITEM obra = tree.InsertItem("Obra");
  const HTREEITEM muros = tree.InsertItem("Muros", obra);
  const HTREEITEM cotas = tree.InsertItem("Cotas", obra, TVI_SORT);  // sorted: before "Muros"
  // Each insertion lands ahead of the earlier ones: "Muros" alone, then "Cotas" sorted before it,
  // then "Agua" put first. The siblings read Agua, Cotas, Muros.
  const HTREEITEM agua = tree.InsertItem("Agua", obra, TVI_FIRST);
  tree.SetItemData(muros, 42);
  EXPECT_EQ(tree.GetCount(), 4u);
  EXPECT_EQ(tree.GetRootItem(), obra);
  EXPECT_EQ(tree.GetChildItem(obra), agua);
  EXPECT_EQ(tree.GetNextSiblingItem(agua), cotas);
  EXPECT_EQ(tree.GetNextSiblingItem(cotas), muros);
  EXPECT_EQ(tree.GetNextSiblingItem(muros), nullptr);
  EXPECT_EQ(tree.GetParentItem(muros), obra);
  EXPECT_EQ(tree.GetItemData(muros), 42u);

  EXPECT_TRUE(tree.SelectItem(muros));
  parent.refuse = true;
  EXPECT_FALSE(tree.SelectItem(cotas));  // the parent keeps the old selection
  EXPECT_EQ(tree.GetSelectedItem(), muros);
  // The accepted selection sends a changing and a changed notice; the refused one stops after the
  // first.
  EXPECT_EQ(parent.codes, (std::vector<UINT>{TVN_SELCHANGING, TVN_SELCHANGED, TVN_SELCHANGING}));

  parent.codes.clear();
  // Showing a child requires its parent to be open, so this expands "Obra" and sends a single
  // notice, with no selection codes.
  tree.EnsureVisible(muros);
  EXPECT_EQ(tree.GetItemState(obra, TVIS_EXPANDED), TVIS_EXPANDED);
  EXPECT_EQ(parent.codes, (std::vector<UINT>{TVN_ITEMEXPANDED}));
  // Deleting the root takes its three children and the selection with it. The muros handle is then
  // stale, and asking for its text gives an empty string.
  tree.DeleteItem(obra);
  EXPECT_EQ(tree.GetCount(), 0u);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(tree.GetItemText(muros), "");
}

// The drop target is a state of its own: the selection stays, and a deleted item takes it along.
TEST(TreeCtrlTest, TheDropTargetLeavesTheSelectionAndGoesWithItsItem) {
  CParent parent;
  ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 7));
  const HTREEITEM obra = tree.InsertItem("Obra");
  const HTREEITEM muros = tree.InsertItem("Muros", obra);
  tree.SelectItem(obra);
  ASSERT_TRUE(tree.SelectDropTarget(muros));
  EXPECT_EQ(tree.GetDropHilightItem(), muros);
  EXPECT_EQ(tree.GetItemState(muros, TVIS_DROPHILITED), TVIS_DROPHILITED);
  EXPECT_EQ(tree.GetItemState(obra, TVIS_DROPHILITED), 0u);
  EXPECT_EQ(tree.GetSelectedItem(), obra);
  // An unknown handle is rejected without clearing the current drop target.
  EXPECT_FALSE(tree.SelectDropTarget(reinterpret_cast<HTREEITEM>(0x7777))) << "no such item";
  EXPECT_EQ(tree.GetDropHilightItem(), muros);
  tree.DeleteItem(muros);
  EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
  tree.SelectDropTarget(obra);
  // Passing null is the way to clear the drop target while its item stays in the tree.
  tree.SelectDropTarget(nullptr);
  EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
}

}  // namespace
