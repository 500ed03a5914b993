// The list view on the toolkit's list: what the layer holds is shown, and a pick in the widget
// reaches the parent as LVN_ITEMCHANGED.
#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WxPch.h"

namespace {

class CParent : public CWnd {
 public:
  std::vector<int> selected;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    auto* n = reinterpret_cast<NMLISTVIEW*>(lParam);
    if (n->hdr.code == LVN_ITEMCHANGED && (n->uNewState & LVIS_SELECTED) && !(n->uOldState & LVIS_SELECTED))
      selected.push_back(n->iItem);
    return CWnd::OnNotify(wParam, lParam, result);
  }
};

TEST(GuiListCtrlTest, TheWidgetShowsTheItemsAndReportsPicks) {
  CParent frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Capas", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 240), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, CRect(0, 0, 400, 200), &frame, 1135));
  list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  list.InsertColumn(0, "Capa", LVCFMT_LEFT, 200);
  list.InsertColumn(1, "Estado", LVCFMT_LEFT, 120);
  const char* rows[][2] = {{"Muros", "Visible"}, {"Cotas", "Oculta"}, {"Tuberías", "Visible"}};
  for (int i = 0; i < 3; ++i) {
    list.InsertItem(i, rows[i][0]);
    list.SetItemText(i, 1, rows[i][1]);
  }
  list.SetItemColors(1, RGB(128, 128, 128), CLR_DEFAULT);
  frame.ShowWindow(SW_SHOW);
  kv::ProcessEvents(100);
  auto* widget = dynamic_cast<wxListCtrl*>(list.GetWidget());
  ASSERT_NE(widget, nullptr);
  ASSERT_EQ(widget->GetItemCount(), 3);
  EXPECT_EQ(widget->GetItemText(2, 1), wxString("Visible"));
  widget->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);  // as a click does
  kv::ProcessEvents(50);
  EXPECT_EQ(frame.selected, std::vector<int>{2});
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, (folder / "list_report.png").string()));
  frame.DestroyWindow();
}

}  // namespace
