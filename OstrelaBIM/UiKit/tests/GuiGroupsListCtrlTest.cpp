// The grouped list with real widgets: rows grouped under their headings with counts and a task,
// then sorted by a heading click, the mark on that heading, and which heading a point is on. The
// screenshot is written for a person to look at.
#include <gtest/gtest.h>

#include "OstrelaBIM/UiKit/GroupsListCtrl.h"
#include "Platform/Ui/HeaderCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

TEST(GuiGroupsListCtrl, GroupsAndTheSortMarkShow) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Comandos", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 420, 300, nullptr, nullptr));
  CGroupsListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 5, 405, 260), &frame, 1336));
  const char* headings[] = {"Comando", "Descripción", "Grupo", "Usos"};
  for (int c = 0; c < 4; ++c) list.InsertColumn(c, headings[c], LVCFMT_LEFT, 95);
  const char* rows[][4] = {{"Línea", "Dibuja líneas", "Dibujo", "12"},
                           {"Mover", "Mueve entidades", "Edición", "3"},
                           {"Círculo", "Dibuja círculos", "Dibujo", "7"},
                           {"Girar", "Gira entidades", "Edición", "30"}};
  for (const auto& row : rows) {
    const int at = list.InsertItem(list.GetItemCount(), row[0]);
    for (int c = 1; c < 4; ++c) list.SetItemText(at, c, row[c]);
  }
  ASSERT_TRUE(list.GroupByColumn(2));
  list.OnColumnClick(2);
  list.OnColumnClick(2);  // descending: Edición first
  EXPECT_STREQ(kv::ListViewStateOf(list.m_hWnd).groups[0].header.GetString(), "Edición");
  HDITEM item{HDI_FORMAT, 0, 0};
  list.GetHeaderCtrl()->GetItem(2, &item);
  EXPECT_EQ(item.fmt & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTUP);
  const int drawing = kv::ListViewStateOf(list.m_hWnd).groups[1].id;
  ASSERT_TRUE(list.SetGroupTask(drawing, "Ver todos"));
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("groups-list.png")));

  // The rows shown: Edición's header, Mover and Girar, Dibujo's header, Línea and Círculo.
  CRect mover, linea, circulo;
  ASSERT_TRUE(list.GetSubItemRect(1, 0, LVIR_BOUNDS, mover));
  ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_BOUNDS, linea));
  ASSERT_TRUE(list.GetSubItemRect(2, 0, LVIR_BOUNDS, circulo));
  const int rowHeight = mover.Height();
  struct Case {
    CPoint at;
    int group;
  };
  const int edition = kv::ListViewStateOf(list.m_hWnd).groups[0].id;
  for (const Case& c : {Case{CPoint(20, mover.top - rowHeight / 2), edition}, Case{CPoint(20, linea.top - rowHeight / 2), drawing},
                        Case{mover.CenterPoint(), -1}, Case{CPoint(20, circulo.bottom + 3 * rowHeight), -1}})
    EXPECT_EQ(list.GroupHitTest(c.at), c.group) << c.at.x << "," << c.at.y;
  list.EnableGroupView(FALSE);
  EXPECT_EQ(list.GroupHitTest(CPoint(20, mover.top - rowHeight / 2)), -1) << "no groups shown";
  frame.DestroyWindow();
}

}  // namespace
