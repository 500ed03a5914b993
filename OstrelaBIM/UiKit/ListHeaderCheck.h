#pragma once
// A check box in the first heading of a report list, which the toolkit's header has none of: the
// heading's picture is a box, ticked or not, drawn after the heading's text, and a click past
// that text toggles every row.
#include "Platform/Ui/ListCtrl.h"

class CListHeaderCheck {
 public:
  // Gives the list's header the two box pictures and shows the box unticked.
  void Attach(CListCtrl& list);
  bool IsChecked() const { return m_checked; }
  void SetChecked(bool checked);
  // Ticked when no row is unchecked.
  void UpdateFromRows();
  // Whether a column click (LVN_COLUMNCLICK, its point in list coordinates) fell on the box: in
  // the first column, right of the heading's text.
  bool IsOnBox(const NMLISTVIEW& click) const;
  // Checks every row when the box was unticked, else unchecks every row; then the box follows.
  void ToggleRows();

  static constexpr int kBoxSide = 16;

 private:
  CListCtrl* m_list = nullptr;
  CImageList m_images;
  bool m_checked = false;
};
