// Combo and list boxes on the toolkit's widgets: after any run of adds, inserts, deletions and
// resets the widget holds the layer's items in their order, with the layer's choice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"

namespace {

// Replays one fixed series of edits on a list-only combo, an editable combo and a list box, and
// compares the toolkit widget with the layer's own answers after each edit. An edit is a closure
// that takes the box and a flag for combo or list box; the flag picks the message family in Send.
// The edits build on one another, so their order matters and the same box has to go through the
// whole series. A second test leaves redraw off while items are added and makes the same
// comparison once it is back on.
struct Edit {
  const char* what;
  std::function<void(CWnd&, bool combo)> apply;
};

LRESULT Send(CWnd& box, bool combo, UINT comboMessage, UINT listMessage, WPARAM wParam, const char* text = nullptr) {
  return box.SendMessage(combo ? comboMessage : listMessage, wParam, reinterpret_cast<LPARAM>(text));
}

const std::vector<Edit>& Edits() {
  // Starting from an empty box, the four items become uno, dos, medio, tres, cuatro; then cero
  // goes in front and a second dos at 3, which makes seven. Choosing 4 picks medio. Deleting 1
  // removes uno, and deleting 5 then removes cuatro, the last of six. Adding or dropping a step
  // shifts the indexes of those after it.
  static const std::vector<Edit> edits = {
      {"filled one at a time",
       [](CWnd& b, bool c) {
         for (const char* t : {"uno", "dos", "tres", "cuatro"}) Send(b, c, CB_ADDSTRING, LB_ADDSTRING, 0, t);
       }},
      {"inserted in the middle", [](CWnd& b, bool c) { Send(b, c, CB_INSERTSTRING, LB_INSERTSTRING, 2, "medio"); }},
      {"inserted first", [](CWnd& b, bool c) { Send(b, c, CB_INSERTSTRING, LB_INSERTSTRING, 0, "cero"); }},
      {"a repeated text inserted beside its twin", [](CWnd& b, bool c) { Send(b, c, CB_INSERTSTRING, LB_INSERTSTRING, 3, "dos"); }},
      {"chosen", [](CWnd& b, bool c) { Send(b, c, CB_SETCURSEL, LB_SETCURSEL, 4); }},
      {"deleted in the middle", [](CWnd& b, bool c) { Send(b, c, CB_DELETESTRING, LB_DELETESTRING, 1); }},
      {"deleted last", [](CWnd& b, bool c) { Send(b, c, CB_DELETESTRING, LB_DELETESTRING, 5); }},
      {"emptied and filled again",
       [](CWnd& b, bool c) {
         Send(b, c, CB_RESETCONTENT, LB_RESETCONTENT, 0);
         for (const char* t : {"tres", "dos", "uno"}) Send(b, c, CB_ADDSTRING, LB_ADDSTRING, 0, t);
         Send(b, c, CB_SETCURSEL, LB_SETCURSEL, 2);
       }},
      {"emptied", [](CWnd& b, bool c) { Send(b, c, CB_RESETCONTENT, LB_RESETCONTENT, 0); }},
  };
  return edits;
}

void ExpectMirrored(CWnd& box, bool combo, const char* step) {
  // The cross-cast finds the item interface that wxWidgets choices, combos and list boxes share,
  // so one check serves all three boxes.
  auto* items = dynamic_cast<wxItemContainer*>(box.GetWidget());
  ASSERT_NE(items, nullptr) << step;
  const int count = int(box.SendMessage(combo ? CB_GETCOUNT : LB_GETCOUNT));
  ASSERT_EQ(int(items->GetCount()), count) << step;
  for (int i = 0; i < count; ++i) {
    CString text;
    // The flag must match the real class of the box, as these static casts are not checked at run
    // time.
    if (combo) static_cast<CComboBox&>(box).GetLBText(i, text);
    else static_cast<CListBox&>(box).GetText(i, text);
    EXPECT_EQ(kv::FromWx(items->GetString(unsigned(i))), text) << step << ", item " << i;
  }
  const int chosen = int(box.SendMessage(combo ? CB_GETCURSEL : LB_GETCURSEL));
  // With nothing chosen the layer answers a negative number, which is turned into wxNOT_FOUND
  // before comparing.
  EXPECT_EQ(items->GetSelection(), chosen < 0 ? wxNOT_FOUND : chosen) << step;
}

TEST(GuiListItemsTest, TheWidgetHoldsTheItemsAfterEachEdit) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Listas", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340), nullptr, 0));
  CComboBox lista, editable;
  CListBox caja;
  ASSERT_TRUE(lista.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 200, 200), &frame, 1));
  ASSERT_TRUE(editable.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 50, 200, 200), &frame, 2));
  ASSERT_TRUE(caja.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(210, 10, 390, 200), &frame, 3));
  frame.ShowWindow(SW_SHOW);
  struct Box {
    CWnd& window;
    bool combo;
    const char* name;
  };
  for (const Box& box : {Box{lista, true, "list-only combo"}, Box{editable, true, "combo"}, Box{caja, false, "list box"}})
    for (const Edit& edit : Edits()) {
      edit.apply(box.window, box.combo);
      ExpectMirrored(box.window, box.combo, (std::string(box.name) + ": " + edit.what).c_str());
    }
  kv::WaitForIdle();
  frame.DestroyWindow();
}

// A combo with redraw off waits; turned on, it shows every item added meanwhile at once.
TEST(GuiListItemsTest, ItemsAddedWithRedrawOffShowWhenItComesBack) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Listas", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340), nullptr, 0));
  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 200, 200), &frame, 1));
  combo.AddString("primero");
  combo.SetRedraw(FALSE);
  for (const char* t : {"segundo", "tercero"}) combo.AddString(t);
  // Index 2 is tercero, added while redraw was off, so the choice as well as the items has to
  // reach the widget.
  combo.SetCurSel(2);
  combo.SetRedraw(TRUE);
  ExpectMirrored(combo, true, "redraw back");
  frame.DestroyWindow();
}

}  // namespace
