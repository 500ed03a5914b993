#pragma once
// What both in-place editors of a CListCtrlEx keep of the cell they edit, and the characters that
// end either of them.
#include "Platform/Ui/Window.h"

namespace bimui {

struct InPlaceCell {
  InPlaceCell(int row, int column, const CString& initial) : m_nRow(row), m_nColumn(column), m_strInitial(initial) {}

  // Esc (which brings the old text back) and Return give the focus back to the list, and the focus
  // loss ends the edit: true when the character was one of them.
  bool EndsWithChar(UINT key, CWnd& editor);

  int m_nRow;
  int m_nColumn;
  CString m_strInitial;  // the cell's text before editing
  int m_nLastKey = 0;    // the key that ended the edit, 0 none
  int m_bEscape = 0;
};

}  // namespace bimui
