// The grouped list: groups by a column's texts with their row counts, the owner's own group
// headers, sorting of rows (texts, then whole numbers from column 3) and of groups, and expanding
// and collapsing every group.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/UiKit/GroupsListCtrl.h"
#include "Platform/Ui/HeaderCtrl.h"

namespace {

class CListaAgrupada : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 1336));
    for (int c = 0; c < 4; ++c) list.InsertColumn(c, "", LVCFMT_LEFT, 60);
  }
  void TearDown() override { parent.DestroyWindow(); }
  void Fila(const char* nombre, const char* grupo, const char* uso) {
    const int row = list.InsertItem(list.GetItemCount(), nombre);
    list.SetItemText(row, 2, grupo);
    list.SetItemText(row, 3, uso);
    list.SetItemData(row, DWORD_PTR(row + 100));
  }
  std::vector<CString> Columna(int column) const {
    std::vector<CString> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column));
    return texts;
  }
  CWnd parent;
  CGroupsListCtrl list;
};

TEST_F(CListaAgrupada, GroupingAnEmptyListTurnsGroupViewOff) {
  list.EnableGroupView(TRUE);
  EXPECT_FALSE(list.GroupByColumn(2));
  EXPECT_FALSE(list.IsGroupViewEnabled());
}

TEST_F(CListaAgrupada, GroupsFollowFirstAppearanceAndCountTheirRows) {
  list.m_strGroupSuffix = "Comandos";
  Fila("Línea", "Dibujo", "2");
  Fila("Mover", "Edición", "10");
  Fila("Círculo", "Dibujo", "9");
  ASSERT_TRUE(list.GroupByColumn(2));
  EXPECT_TRUE(list.IsGroupViewEnabled());
  ASSERT_EQ(list.GetGroupCount(), 2);
  CString header, subtitle;
  ASSERT_TRUE(list.GetGroupInfo(0, header, subtitle));
  EXPECT_STREQ(header.GetString(), "Dibujo");
  EXPECT_STREQ(subtitle.GetString(), "2 Comandos");
  EXPECT_EQ(list.GetItemGroupId(1), 1);
  EXPECT_EQ(list.GetGroupState(1, LVGS_COLLAPSIBLE), LVGS_COLLAPSIBLE);

  EXPECT_EQ(list.CollapseAllGroups(), 3);
  EXPECT_EQ(list.GetGroupState(0, LVGS_COLLAPSED), LVGS_COLLAPSED);
  EXPECT_EQ(list.GetGroupState(1, LVGS_COLLAPSED), LVGS_COLLAPSED);
  list.ExpandAllGroups();
  EXPECT_EQ(list.GetGroupState(0, LVGS_COLLAPSED), 0u);

  // Grouped, a sort orders the groups by their headers.
  ASSERT_TRUE(list.SortByColumn(2, false));
  const kv::ListViewData& data = kv::ListViewStateOf(list.m_hWnd);
  EXPECT_STREQ(data.groups[0].header.GetString(), "Edición");
  ASSERT_TRUE(list.SortByColumn(2, true));
  EXPECT_STREQ(data.groups[0].header.GetString(), "Dibujo");
}

// The owner's own groups: headers placed where asked, texts read back by id, a collapsible group
// that stays collapsible, and states set only in group view.
TEST_F(CListaAgrupada, HeadersTheOwnerPlacesKeepTheirIdsTextsAndCollapsibleMark) {
  Fila("Línea", "Dibujo", "2");
  Fila("Mover", "Edición", "10");
  EXPECT_FALSE(list.SetGroupState(0, LVGS_COLLAPSED)) << "no group view yet";
  list.EnableGroupView(TRUE);
  EXPECT_EQ(list.InsertGroupHeader(-1, 7, "Dibujo", LVGS_COLLAPSIBLE), 0);
  EXPECT_EQ(list.InsertGroupHeader(0, 3, "Edición", LVGS_NORMAL), 0);
  EXPECT_EQ(list.InsertGroupHeader(-1, 3, "Otra", LVGS_NORMAL), -1) << "the id is taken";
  const kv::ListViewData& data = kv::ListViewStateOf(list.m_hWnd);
  ASSERT_EQ(data.groups.size(), 2u);
  EXPECT_EQ(data.groups[0].id, 3);
  EXPECT_STREQ(list.GetGroupHeader(7).GetString(), "Dibujo");
  EXPECT_STREQ(list.GetGroupHeader(99).GetString(), "");
  EXPECT_TRUE(list.SetGroupSubtitle(7, "1 Elementos"));
  EXPECT_TRUE(list.SetGroupTask(7, "Ver todos"));
  EXPECT_FALSE(list.SetGroupTask(99, "Ver todos"));
  EXPECT_STREQ(data.groups[1].subtitle.GetString(), "1 Elementos");
  EXPECT_STREQ(data.groups[1].task.GetString(), "Ver todos");

  list.SetItemGroupId(0, 7);
  list.SetItemGroupId(1, 3);
  EXPECT_EQ(list.GetRowGroupId(0), 7);
  EXPECT_EQ(list.GetRowGroupId(1), 3);
  ASSERT_TRUE(list.SetGroupState(7, LVGS_COLLAPSED));
  EXPECT_EQ(list.GetGroupState(7, ~0u), UINT(LVGS_COLLAPSED | LVGS_COLLAPSIBLE));
  ASSERT_TRUE(list.SetGroupState(3, LVGS_COLLAPSED));
  EXPECT_EQ(list.GetGroupState(3, ~0u), UINT(LVGS_COLLAPSED));
}

TEST_F(CListaAgrupada, RowsSortByTextOrByWholeNumberFromColumnThree) {
  Fila("10", "a", "2");
  Fila("2", "a", "10");
  Fila("9", "a", "9");
  struct Caso {
    int column;
    bool ascending;
    std::vector<CString> column0;
  };
  const Caso casos[] = {
      {0, true, {"10", "2", "9"}},   // texts
      {3, true, {"10", "9", "2"}},   // uses 2, 9, 10
      {3, false, {"2", "9", "10"}},  // uses 10, 9, 2
      {0, false, {"9", "2", "10"}},
  };
  for (const Caso& c : casos) {
    ASSERT_TRUE(list.SortByColumn(c.column, c.ascending));
    EXPECT_EQ(Columna(0), c.column0) << c.column << c.ascending;
  }
  // Each row keeps its own data: the last order is 9, 2, 10, inserted third, second and first.
  EXPECT_EQ(list.GetItemData(0), 102u);
  EXPECT_EQ(list.GetItemData(1), 101u);
  EXPECT_EQ(list.GetItemData(2), 100u);
}

// Clicks on one heading sort ascending, descending, ascending again, the mark following; another
// heading starts ascending and takes the mark away from the first.
TEST_F(CListaAgrupada, HeadingClicksFlipTheDirectionAndMoveTheMark) {
  Fila("b", "a", "2");
  Fila("c", "a", "10");
  Fila("a", "a", "9");
  auto marks = [&] {
    std::vector<int> found;
    for (int c = 0; c < 4; ++c) {
      HDITEM item{HDI_FORMAT, 0, 0};
      list.GetHeaderCtrl()->GetItem(c, &item);
      found.push_back(item.fmt & (HDF_SORTUP | HDF_SORTDOWN));
    }
    return found;
  };
  list.OnColumnClick(0);
  EXPECT_EQ(Columna(0), (std::vector<CString>{"a", "b", "c"}));
  EXPECT_EQ(marks(), (std::vector<int>{HDF_SORTDOWN, 0, 0, 0}));
  list.OnColumnClick(0);
  EXPECT_EQ(Columna(0), (std::vector<CString>{"c", "b", "a"}));
  EXPECT_EQ(marks(), (std::vector<int>{HDF_SORTUP, 0, 0, 0}));
  list.OnColumnClick(0);
  EXPECT_EQ(Columna(0), (std::vector<CString>{"a", "b", "c"}));
  EXPECT_EQ(marks(), (std::vector<int>{HDF_SORTDOWN, 0, 0, 0}));
  list.OnColumnClick(3);
  EXPECT_EQ(Columna(3), (std::vector<CString>{"2", "9", "10"}));
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 0, HDF_SORTDOWN}));
  EXPECT_TRUE(list.m_bAscending);
  list.SetSortArrow(-1, true);
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
