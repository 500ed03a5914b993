#pragma once
// A report list whose cells are edited in place: a text box over the cell, or a drop-down list
// for columns given options. Read-only columns are never edited. The end of an edit is asked of
// the parent as LVN_ENDLABELEDIT (item.iItem, item.iSubItem, item.pszText); a non-zero answer
// keeps the text in the cell. The parent is also told WM_USER+104 (lParam: the column) when an
// edit opens and WM_USER+105 when it closes.
#include <memory>
#include <vector>

#include "Platform/Core/Export.h"
#include "Platform/Core/List.h"
#include "Platform/Ui/ListCtrl.h"

class KV_EXPORT_CPP CListCtrlEx : public CListCtrl {
 public:
  // Called before a cell's choices open, so the owner can set them (list window, row, column).
  static void (*m_lpfnCreateCombo)(CWnd* list, int row, int column);

  CListCtrlEx();
  ~CListCtrlEx() override;

  // Per-column settings; columns not set are editable text columns.
  void SetColumnEditable(int column, BOOL editable);
  BOOL IsColumnEditable(int column) const;
  void SetReadOnlyColumn(int column) { SetColumnEditable(column, FALSE); }
  void SetColumnNumeric(int column, BOOL numeric);
  BOOL IsColumnNumeric(int column) const;
  // The choices of a list column; the list is the caller's and is read each time a cell opens.
  void SetStringList(int column, const CStringList* options);
  const CStringList* GetStringList(int column) const;

  // Checks a typed text before the parent is offered it: it may rewrite the text, and FALSE refuses
  // it (the edit stays open). Null checks nothing.
  using ValidateCallback = BOOL (*)(CString& text);
  void SetValidationCallback(ValidateCallback validate) { m_validate = validate; }

  // Starts editing a cell; the editor window, or null when the cell cannot be edited.
  CWnd* EditSubLabel(int row, int column);
  // Ends an open edit: keep non-zero offers the text to the parent, zero drops it. False when
  // the parent refused the text (the edit then stays open).
  BOOL CancelInPlaceEdit(BOOL keep);
  BOOL IsEditing() const { return m_editor != nullptr; }
  int GetEditRow() const { return m_editRow; }
  int GetEditColumn() const { return m_editColumn; }
  CWnd* GetInPlaceEditor() const { return m_editor.get(); }

  // The cell's rectangle in the list's client coordinates.
  BOOL GetCellRect(int row, int column, CRect& rect) const;
  // The cell under the mouse pointer; false when there is none.
  BOOL CellUnderMouse(int& row, int& column) const;

  // The editor's notifications reach the list's parent; it hands them on here.
  BOOL OnEditorCommand(WPARAM wParam, LPARAM lParam);

  static constexpr UINT kEditorId = 0x7F01;

 private:
  struct Column {
    BOOL editable = TRUE;
    BOOL numeric = FALSE;
    const CStringList* options = nullptr;
  };
  Column& Settings(int column);
  const Column* FindSettings(int column) const;
  CString EditorText() const;
  void CloseEditor();

  std::vector<Column> m_columns;
  std::unique_ptr<CWnd> m_editor;
  ValidateCallback m_validate = nullptr;
  bool m_combo = false;
  bool m_ending = false;
  int m_editRow = -1;
  int m_editColumn = -1;
};
