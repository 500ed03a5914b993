#pragma once
// The icon view in group view. The toolkit's icon view flows its items down columns and cannot start
// a line, while there each group's header band spans the list and its items fill lines of their own:
// this pane lays the rows out, paints and picks them over the list, whose own rows it hides.
#include <vector>

#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/WxPch.h"

namespace kv {

class GroupedIconPane : public wxScrolled<wxWindow> {
 public:
  GroupedIconPane(wxListCtrl* list, HWND hwnd);

  // Shows the rows (headers and items, ShownListRows) with the widget's pictures; the items'
  // texts and states are read from the list at each paint.
  void ShowRows(std::vector<ListViewRow> rows);
  // An item's cell in the list's client coordinates; false when no cell shows it.
  bool ItemRect(int item, wxRect& rect) const;
  void EnsureVisible(int item);

 private:
  struct Place {
    ListViewRow row;
    wxRect rect;  // unscrolled
  };

  wxImageList* Pictures() const { return m_list->GetImageList(wxIMAGE_LIST_NORMAL); }
  void LayOut();
  wxSize CellSize() const;
  int PlaceAt(const wxPoint& unscrolled) const;
  int PlaceOfItem(int item) const;
  void Paint();
  void PaintItem(wxDC& dc, const ListViewData& data, const ListViewItem& item, const wxRect& cell);
  void Pressed(wxMouseEvent& e);
  void Pick(int item, bool only, bool toggle);
  void Notify(UINT code, int item, const wxPoint& at);
  void KeyPressed(wxKeyEvent& e);
  int NextPlace(int from, int key) const;

  wxListCtrl* m_list;
  HWND m_hwnd;
  std::vector<ListViewRow> m_rows;
  std::vector<Place> m_places;
  int m_focus = -1;  // the item the keys move from
};

// The pane shown over a list's widget, or null.
GroupedIconPane* ShownGroupedIconPane(wxWindow* list);

}  // namespace kv
