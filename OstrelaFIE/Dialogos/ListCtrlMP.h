#pragma once
// A report list whose cells are edited in place: a click on a cell of an editable column opens a
// CInPlaceEdit over it. Columns are editable unless marked otherwise. An edit kept stores its text
// in the cell and tells the parent WM_USER+101 (row in wParam, column in lParam).
#include <vector>

#include "Platform/Ui/ListCtrl.h"

class CInPlaceEdit;

class CListCtrlMP : public CListCtrl {
 public:
  static constexpr UINT kCeldaEditada = WM_USER + 101;
  static constexpr UINT kIdEditor = 1001;

  void SetColumnaEditable(int column, int flag);
  int EsColumnaEditable(int column) const;
  // The row under a point of the client area (-1 when none), and its column.
  int CeldaEnPunto(CPoint point, int& column) const;
  // Opens the editor over the cell; null when the cell cannot be edited.
  CInPlaceEdit* EditaCelda(int row, int column);
  void QuitaSeleccion();
  BOOL PreTranslateMessage(MSG* msg) override;

  // Columns and their flags (1 editable, 0 not), side by side.
  std::vector<int> columnasEditables[2];

 protected:
  void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar);
  void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnBeginTrack(NMHDR* header, LRESULT* result);
  LRESULT OnReflectedNotify(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void TomaFoco();
};
