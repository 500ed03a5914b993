#pragma once
// CListCtrlEx: a report list whose cells are edited in place. A click on a cell, F2, or a key that
// ends an edit (Tab, Return, the arrows) opens an editor over a cell: a text box (CInPlaceEdit) or
// a drop-down list (CInPlaceCombo), as the column says. The editor hands its text back through the
// list's end-of-label-edit notification; the list stores it and tells its parent WM_CELL_CHANGED.
// A value the owner's check refuses brings the old text back and the editor opens again. Numbers
// sort as numbers. In the 3D interface's namespace: the item bases' library exports a list of the
// same name.
#include <vector>

#include "Platform/Core/List.h"
#include "Platform/Ui/ListCtrl.h"

namespace bimui {

inline constexpr UINT WM_EDIT_CELL = WM_USER + 100;     // to the list: edit (row, column)
inline constexpr UINT WM_CELL_CHANGED = WM_USER + 105;  // to the list's parent: (row, column) changed
inline constexpr UINT WM_CLOSE_EDITOR = WM_APP + 1;     // to a drop-down editor: close now

inline constexpr int kTextEditor = 0, kListEditor = 1;  // m_aEditorKind; other values: no editor

class CListCtrlEx : public CListCtrl {
 public:
  // The owner's check of a typed value (text in and out, the row's item data, row, column):
  // non-zero accepts it, possibly rewritten.
  using ValidateCallback = BOOL (*)(CString& text, DWORD_PTR itemData, int row, int column);

  // Columns never edited (either list excludes a column).
  std::vector<int> m_aNoEditCols1, m_aNoEditCols2;
  int m_bValidate = 0;
  ValidateCallback m_pfnValidate = nullptr;
  // Per column: kTextEditor, kListEditor or none; columns beyond the array take a text box.
  std::vector<int> m_aEditorKind;
  std::vector<const CStringList*> m_aChoices;  // a drop-down column's choices (not owned)
  std::vector<DWORD> m_aComboStyle;            // a drop-down column's combo style bits

  // Opens the editor over a cell (it deletes itself when it closes); null when the column takes
  // no edit, the row or column does not exist, or the column is 4 pixels wide or narrower.
  CWnd* EditSubItem(int row, int column);
  // The row under a point of the client area (report view only), -1 for none, and its column.
  int HitTestEx(CPoint point, int* column) const;
  // Orders the rows by a column's cells (OnCompareItems), as a heading click does.
  void SortByColumn(int column, bool ascending);
  // Two cells: as numbers when both hold a digit and either is not zero (1 when the first is
  // greater or within 1e-8), else as texts, case included.
  static int OnCompareItems(const CString& first, const CString& second);

  BOOL PreTranslateMessage(MSG* msg) override;

  // What a closing editor does: a key that ended it opens the neighbouring cell (posted), then
  // the list's parent is told the cell's new text, which it hands back to the list.
  void EndEdit(int row, int column, const CString& text, UINT lastKey, bool moveOn);
  bool Validate(CString& text, int row, int column) const;

 protected:
  void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar);
  void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnBeginTrack(NMHDR* header, LRESULT* result);
  LRESULT OnReflectedNotify(WPARAM wParam, LPARAM lParam);
  LRESULT OnEditCell(WPARAM row, LPARAM column);
  DECLARE_MESSAGE_MAP()

 private:
  bool IsEditable(int column) const;
  int EditorKind(int column) const;
  void TakeFocus();
};

}  // namespace bimui
