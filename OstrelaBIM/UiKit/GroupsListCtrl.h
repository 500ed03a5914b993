#pragma once
// CGroupsListCtrl: a report list that groups its rows by the text of one column under collapsible
// headers ("%i %s": the row count and the item noun), and sorts its rows, or its groups, by a column.
#include "Platform/Ui/ListCtrl.h"

class CGroupsListCtrl : public CListCtrl {
 public:
  int m_nSortCol = -1;
  bool m_bAscending = false;
  CString m_strGroupSuffix = "Elementos";  // the word after the row count of a group

  // One group per distinct text of the column (case-sensitive), in order of first appearance;
  // false, with group view off, for an empty list.
  bool GroupByColumn(int column);
  // Grouped: regroups by the column and orders the groups by their headers; else orders the rows.
  bool SortByColumn(int column, bool ascending);
  // The rows ordered by the column: texts below column 3, whole numbers from it on.
  bool SortItems(int column, bool ascending);
  // A click on a column heading: the sort column again flips the direction, another one sorts
  // ascending; the rows (or groups) are sorted and the heading marked. Owners call it from their
  // LVN_COLUMNCLICK handler.
  void OnColumnClick(int column);
  // The sort mark on one heading (-1: none), taken off all others: the down mark when ascending,
  // the up mark when descending.
  void SetSortArrow(int column, bool ascending);
  // Every group expanded or collapsed; the number of rows.
  int ExpandAllGroups();
  int CollapseAllGroups();

  // A group's header at a position (-1: after the others), its text left-aligned, with LVGS_ state
  // bits; the group's index, -1 when the id is taken.
  int InsertGroupHeader(int position, int groupId, const CString& header, UINT state);
  // The header's text; empty for an unknown group.
  CString GetGroupHeader(int groupId) const;
  // Only in group view; a group that is collapsible stays so.
  BOOL SetGroupState(int groupId, UINT state);
  using CListCtrl::SetGroupState;
  int GetRowGroupId(int row) const { return GetItemGroupId(row); }
  // The group whose header is at the point, in the list's client coordinates; -1 on a row, or
  // anywhere without group view.
  int GroupHitTest(CPoint point) const;

 private:
  bool GroupRows(int column);
  int SetAllGroupsState(UINT state);
};

// The rows' comparison: the texts of a column (whole numbers from column 3 on), in a direction.
int CompareGroupTexts(const CString& first, const CString& second, int column, bool ascending);
