// The category tree of the blocks dialog in real widgets: the tree filled and expanded, new
// sub-categories named and edited in the tree's own label editor, protected categories refused,
// deletion asked for, moves, the combo box and the insertion tool's menu. The screenshots are
// written for a person to look at.
#include <gtest/gtest.h>

#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "OstrelaBIM/Model/CategoryTable.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/TreeCtrl.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// The tree is created with this id and the message map listens for it. If the two differed, the
// label notifications would not reach the handlers below.
constexpr UINT kTreeId = 101;

// The dialog's part that hands the tree's label editing to the category table.
class CTreeParent : public CWnd {
 public:
  // The fixture sets this before it creates the tree, as the handlers use it without a check for
  // null.
  CCategoryTable* table = nullptr;
  CTreeCtrl tree;

 protected:
  void OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    // For this notification a result other than 0 stops the edit, so starting from 0 lets the
    // editor open unless the table objects.
    long answer = 0;
    table->OnBeginLabelEdit(*reinterpret_cast<NMTVDISPINFO*>(header), answer);
    *result = answer;
  }
  void OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    // Here the meaning is the other way round: 0 drops the typed text and any other result takes
    // it, so the text is lost unless the table accepts it.
    long answer = 0;
    table->OnEndLabelEdit(tree, *reinterpret_cast<NMTVDISPINFO*>(header), answer);
    *result = answer;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeParent, CWnd)
  ON_NOTIFY(TVN_BEGINLABELEDIT, kTreeId, &CTreeParent::OnBeginLabelEdit)
  ON_NOTIFY(TVN_ENDLABELEDIT, kTreeId, &CTreeParent::OnEndLabelEdit)
END_MESSAGE_MAP()

class GuiCategoryTree : public ::testing::Test {
 protected:
  void SetUp() override {
    table.Reset();
    // The root category has id 1000. These three additions come before any other, and a later test
    // relies on that when it expects the next new category under 1004.
    pipes = table.AddCategory(std::make_unique<CCategory>("Tuberías", 0), table.Find(1000));
    steel = table.AddCategory(std::make_unique<CCategory>("Acero", 0), table.Find(pipes));
    valves = table.AddCategory(
        std::make_unique<CCategory>("Válvulas", category_flags::kNoRename | category_flags::kNoDelete), table.Find(1000));
    parent.table = &table;
    ASSERT_TRUE(parent.CreateEx(0, "Frame", "Categorías", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 320, 300, nullptr, nullptr));
    ASSERT_TRUE(parent.tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_EDITLABELS,
                                   CRect(5, 5, 300, 250), &parent, kTreeId));
    // Filling the tree also gives each category its m_treeItem, through which the tests find their
    // items.
    ASSERT_EQ(table.FillTree(parent.tree), 1);
    // Keeps the text of each message box and answers it without showing one. The answer is read
    // when the box is asked for, so a test can change it between two commands.
    kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& request) {
      messages.push_back(request.text);
      return answer;
    });
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so it has to be removed before the fixture goes.
    kv::SetMessageBoxHook({});
    parent.DestroyWindow();
  }
  CTreeCtrl& Tree() { return parent.tree; }
  // Null while no label is being edited, which is how a test sees that an edit was refused.
  wxTextCtrl* Editor() { return static_cast<wxTreeCtrl*>(Tree().GetWidget())->GetEditControl(); }
  // Lists the direct children only, in the order the tree shows them.
  std::vector<CString> Children(HTREEITEM item) {
    std::vector<CString> texts;
    for (HTREEITEM child = Tree().GetChildItem(item); child; child = Tree().GetNextSiblingItem(child))
      texts.push_back(Tree().GetItemText(child));
    return texts;
  }
  // Types the text into the open label editor and ends the edit taking it.
  void TypeLabel(const char* text) {
    // Pending events are handled first, so that an editor just asked for is open by now. An ASSERT
    // that fails here leaves this helper only; the calling test goes on.
    ASSERT_TRUE(kv::WaitForIdle());
    ASSERT_NE(Editor(), nullptr);
    Editor()->SetValue(wxString::FromUTF8(text));
    // FALSE means the edit is not cancelled, so the text goes through OnEndLabelEdit.
    EXPECT_TRUE(Tree().EndEditLabelNow(FALSE));
    EXPECT_TRUE(kv::WaitForIdle());
  }

  // Declared before the parent, so the table is destroyed after the window part that points to it.
  CCategoryTable table;
  int pipes = 0, steel = 0, valves = 0;
  CTreeParent parent;
  std::vector<CString> messages;
  int answer = IDYES;
};

TEST_F(GuiCategoryTree, TheTreeShowsTheCategoriesExpandedWithTheirImages) {
  const HTREEITEM root = Tree().GetRootItem();
  EXPECT_EQ(Tree().GetItemText(root), "Categorías");
  EXPECT_EQ(Children(root), (std::vector<CString>{"Tuberías", "Válvulas"}));
  const HTREEITEM pipesItem = table.Find(pipes)->m_treeItem;
  EXPECT_EQ(Children(pipesItem), (std::vector<CString>{"Acero"}));
  EXPECT_NE(Tree().GetItemState(pipesItem, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
  int image = 0, selected = 0;
  Tree().GetItemImage(root, image, selected);
  EXPECT_EQ(image, 1);
  Tree().GetItemImage(pipesItem, image, selected);
  EXPECT_EQ(image, 5);
  // An item's data is the address of its category, not its id, so a category must live as long as
  // its item.
  EXPECT_EQ(reinterpret_cast<CCategory*>(Tree().GetItemData(pipesItem)), table.Find(pipes));
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(parent.m_hWnd, kv::test::ScreenshotPath("bim-category-tree.png")));
}

TEST_F(GuiCategoryTree, NewCategoriesAreNamedInTheLabelEditorAndTakenNamesRefused) {
  Tree().SelectItem(Tree().GetRootItem());
  EXPECT_TRUE(table.CanNewSubcategory(Tree()));
  ASSERT_EQ(table.NewSubcategory(Tree()), 1);
  EXPECT_EQ(table.Find(1004)->m_name, "Categoria 1");
  // "Acero" belongs to a category under "Tuberías", not to a sibling of the new one, so names have
  // to be unique in the whole table.
  TypeLabel("Acero");
  EXPECT_EQ(messages, std::vector<CString>{"Ya existe una categoría con el nombre 'Acero'. Introduzca uno diferente"});
  EXPECT_EQ(table.Find(1004)->m_name, "Categoria 1");
  // The root is selected again because a new category goes under the selected one and becomes the
  // selection itself.
  Tree().SelectItem(Tree().GetRootItem());
  ASSERT_EQ(table.NewSubcategory(Tree()), 1);
  EXPECT_EQ(table.Find(1005)->m_name, "Categoria 2");
  TypeLabel("Bridas");
  EXPECT_EQ(table.Find(1005)->m_name, "Bridas");
  EXPECT_EQ(Tree().GetItemText(table.Find(1005)->m_treeItem), "Bridas");
  EXPECT_EQ(Tree().GetSelectedItem(), table.Find(1005)->m_treeItem);
  EXPECT_TRUE(kv::CaptureWindow(parent.m_hWnd, kv::test::ScreenshotPath("bim-category-tree-new.png")));

  // A protected category keeps its name: no command, and the editor never opens on it.
  Tree().SelectItem(table.Find(valves)->m_treeItem);
  EXPECT_FALSE(table.CanRename(Tree()));
  EXPECT_FALSE(table.CanDelete(Tree()));
  EXPECT_TRUE(table.CanExport(Tree()));
  EXPECT_EQ(table.RenameSelected(Tree()), 0);
  // Asks the tree directly, past the table's commands, so this time the refusal has to come from
  // the handler of the begin notification.
  Tree().EditLabel(table.Find(valves)->m_treeItem);
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_EQ(Editor(), nullptr);
}

TEST_F(GuiCategoryTree, DeletionIsAskedForAndMovesStayOutOfTheOwnBranch) {
  Tree().SelectItem(table.Find(valves)->m_treeItem);
  EXPECT_EQ(table.DeleteSelected(Tree()), 0) << "protected";
  Tree().SelectItem(table.Find(pipes)->m_treeItem);
  answer = IDNO;
  EXPECT_EQ(table.DeleteSelected(Tree()), 0);
  // One message, from "Tuberías" alone: the protected category was refused without a question.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].Find("la categoría 'Tuberías' y todas"), -1);
  EXPECT_NE(table.Find(pipes), nullptr);

  // "Acero" lies inside "Tuberías", and moving a category into its own branch would cut that
  // branch off from the root.
  EXPECT_FALSE(table.CanMoveTo(*table.Find(pipes), *table.Find(steel)));
  // "Válvulas" cannot be renamed or deleted, but it still takes in other categories.
  EXPECT_EQ(table.MoveTo(Tree(), *table.Find(steel), *table.Find(valves)), 1);
  EXPECT_EQ(Children(table.Find(valves)->m_treeItem), std::vector<CString>{"Acero"});
  EXPECT_EQ(Tree().GetSelectedItem(), table.Find(steel)->m_treeItem);

  Tree().SelectItem(table.Find(pipes)->m_treeItem);
  answer = IDYES;
  EXPECT_EQ(table.DeleteSelected(Tree()), 1);
  EXPECT_EQ(table.Find(pipes), nullptr);
  EXPECT_EQ(Children(Tree().GetRootItem()), std::vector<CString>{"Válvulas"});
}

TEST_F(GuiCategoryTree, TheComboAndTheToolMenuFollowTheTree) {
  CComboBoxEx combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 255, 300, 400), &parent, 102));
  EXPECT_EQ(table.FillCombo(combo), 0);
  // The root and the three categories, listed with each parent directly before its children.
  ASSERT_EQ(combo.GetCount(), 4);
  const struct {
    const char* text;
    // These are not always the tree's images: "Tuberías" has 4 here and 5 in the expanded tree.
    int image;
    int id;
  } expected[] = {{"Categorías", 1, 1000}, {"Tuberías", 4, pipes}, {"Acero", 5, steel}, {"Válvulas", 5, valves}};
  for (int i = 0; i < 4; ++i) {
    CString text;
    combo.GetLBText(i, text);
    COMBOBOXEXITEM item;
    // GetItem fills in only the fields named in the mask; iItem picks the row.
    item.mask = CBEIF_IMAGE | CBEIF_LPARAM;
    item.iItem = i;
    ASSERT_TRUE(combo.GetItem(&item));
    EXPECT_EQ(text, expected[i].text);
    EXPECT_EQ(item.iImage, expected[i].image) << i;
    // Unlike the tree, the combo box keeps the category's id and not its address.
    EXPECT_EQ(item.lParam, expected[i].id) << i;
  }

  CMenu menu;
  menu.CreatePopupMenu();
  table.BuildRootMenu(menu);
  // The root itself is left out, so the menu starts with its two children.
  ASSERT_EQ(menu.GetMenuItemCount(), 2);
  CString text;
  menu.GetMenuString(0, text, MF_BYPOSITION);
  EXPECT_EQ(text, "Tuberías");
  ASSERT_NE(menu.GetSubMenu(0), nullptr);
  // A category with children opens a submenu, while one without is a plain command whose id is the
  // category's own.
  EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemID(0), UINT(steel));
  EXPECT_EQ(menu.GetMenuItemID(1), UINT(valves));
}

}  // namespace
