// The grouped list with real widgets: rows grouped under their headings with counts, then sorted
// by a heading click, the mark on that heading. The screenshot is written for a person to look at.
#include <gtest/gtest.h>

#include "OstrelaBIM/Ui/GroupsListCtrl.h"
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
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("groups-list.png")));
  frame.DestroyWindow();
}

}  // namespace
