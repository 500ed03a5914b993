/*
 * Groups and sorts a list's rows by the text of one column. GroupRows makes one group for each
 * distinct text; SortByColumn sorts the rows themselves in a plain list, but in group view it
 * regroups by the column and sorts only the groups. CompareGroupTexts decides both orders. A
 * repeated header click on the same column reverses the direction, which is remembered with the
 * column in m_bAscending and m_nSortCol.
 */
#include "OstrelaBIM/UiKit/GroupsListCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "OstrelaBIM/UiKit/ListRowSort.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/HeaderCtrl.h"
#include "Platform/Ui/ListCells.h"

namespace {

constexpr int kFirstNumericColumn = 3;

}  // namespace

// Columns 0 to 2 compare as text, byte by byte and case-sensitively. From column 3 on the leading
// integer counts, so "9" comes before "10" there but after it in column 0; text without a leading
// number counts as 0. Descending swaps the operands, so equal values still give 0.
int CompareGroupTexts(const CString& first, const CString& second, int column, bool ascending) {
  const CString& a = ascending ? first : second;
  const CString& b = ascending ? second : first;
  if (column < kFirstNumericColumn) return std::strcmp(a.GetString(), b.GetString());
  const long x = std::atol(a.GetString()), y = std::atol(b.GetString());
  return x < y ? -1 : x > y ? 1 : 0;
}

bool CGroupsListCtrl::GroupByColumn(int column) {
  CWaitCursor wait;
  SetRedraw(FALSE);  // the rows are shown once, grouped, instead of after every change
  const bool grouped = GroupRows(column);
  SetRedraw(TRUE);
  return grouped;
}

bool CGroupsListCtrl::GroupRows(int column) {
  // Any arrow is cleared here, so a caller that wants one must set it after grouping.
  SetSortArrow(-1, true);
  RemoveAllGroups();
  const int rows = GetItemCount();
  // An empty list switches group view off, and the result is then false.
  EnableGroupView(rows > 0);
  if (rows == 0) return false;
  std::vector<CString> headers;
  std::vector<int> counts;
  std::vector<int> groupOfRow(std::size_t(rows), 0);
  std::unordered_map<std::string, int> groupOfText;
  // Ids follow first appearance: rows B, A, B give headers B and A, counts 2 and 1, and row groups
  // 0, 1, 0.
  for (int row = 0; row < rows; ++row) {
    const CString text = GetItemText(row, column);
    const auto [found, added] = groupOfText.try_emplace(text.GetString(), int(headers.size()));
    if (added) {
      headers.push_back(text);
      counts.push_back(0);
    }
    ++counts[std::size_t(found->second)];
    groupOfRow[std::size_t(row)] = found->second;
  }
  for (std::size_t g = 0; g < headers.size(); ++g) {
    CString subtitle;
    subtitle.Format("%i %s", counts[g], m_strGroupSuffix.GetString());
    InsertGroupHeader(-1, int(g), headers[g], LVGS_COLLAPSIBLE);
    SetGroupTask(int(g), "");
    SetGroupSubtitle(int(g), subtitle);
  }
  std::vector<kv::ListViewItem>& items = kv::ListViewStateOf(m_hWnd).items;
  for (std::size_t row = 0; row < items.size(); ++row) items[row].group = groupOfRow[row];
  return true;
}

bool CGroupsListCtrl::SortByColumn(int column, bool ascending) {
  m_nSortCol = column;
  m_bAscending = ascending;
  CWaitCursor wait;
  if (!IsGroupViewEnabled()) return SortItems(column, ascending);
  SetRedraw(FALSE);
  // GroupByColumn would turn redrawing on again before the groups are in order, so GroupRows is
  // called directly.
  GroupRows(column);
  // The groups again in the order of their headers, each keeping its id, rows and state.
  kv::ListViewData& data = kv::ListViewStateOf(m_hWnd);
  std::stable_sort(data.groups.begin(), data.groups.end(), [&](const kv::ListViewGroup& a, const kv::ListViewGroup& b) {
    return CompareGroupTexts(a.header, b.header, column, ascending) < 0;
  });
  SetRedraw(TRUE);
  return true;
}

bool CGroupsListCtrl::SortItems(int column, bool ascending) {
  struct Order {
    int column;
    bool ascending;
  } order{column, ascending};
  SortRowsByColumnText(
      *this, column,
      [](const CString& first, const CString& second, const void* context) {
        const auto& o = *static_cast<const Order*>(context);
        return CompareGroupTexts(first, second, o.column, o.ascending);
      },
      &order);
  return true;
}

void CGroupsListCtrl::OnColumnClick(int column) {
  // m_nSortCol must be read before SortByColumn overwrites it, and the arrow set after that call,
  // since grouping clears it. A new column starts ascending.
  const bool ascending = column == m_nSortCol ? !m_bAscending : true;
  SortByColumn(column, ascending);
  SetSortArrow(column, ascending);
}

void CGroupsListCtrl::SetSortArrow(int column, bool ascending) {
  CHeaderCtrl* header = GetHeaderCtrl();
  if (!header) return;
  for (int c = 0; c < header->GetItemCount(); ++c) {
    HDITEM item{HDI_FORMAT, 0, 0};
    header->GetItem(c, &item);
    const int shown = item.fmt;
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (c == column) item.fmt |= ascending ? HDF_SORTDOWN : HDF_SORTUP;
    if (item.fmt != shown) header->SetItem(c, &item);  // each change lays the heading out again
  }
}

int CGroupsListCtrl::ExpandAllGroups() { return SetAllGroupsState(LVGS_NORMAL); }

int CGroupsListCtrl::CollapseAllGroups() { return SetAllGroupsState(LVGS_COLLAPSED); }

int CGroupsListCtrl::InsertGroupHeader(int position, int groupId, const CString& header, UINT state) {
  const int index = InsertGroup(position, groupId, header, "");
  if (index >= 0) CListCtrl::SetGroupState(groupId, ~0u, state);
  return index;
}

CString CGroupsListCtrl::GetGroupHeader(int groupId) const {
  CString header, subtitle;
  return GetGroupInfo(groupId, header, subtitle) ? header : CString();
}

BOOL CGroupsListCtrl::SetGroupState(int groupId, UINT state) {
  if (!IsGroupViewEnabled()) return FALSE;
  // The full mask replaces every state bit, so the group's collapsible bit is read back and added;
  // otherwise it would be lost.
  return CListCtrl::SetGroupState(groupId, ~0u, state | GetGroupState(groupId, LVGS_COLLAPSIBLE));
}

int CGroupsListCtrl::GroupHitTest(CPoint point) const { return kv::ListGroupHeaderAt(*this, point); }

int CGroupsListCtrl::SetAllGroupsState(UINT state) {
  if (!IsGroupViewEnabled()) return 0;
  // Only the collapsed bit is in the mask: LVGS_NORMAL, which is 0, clears it and the other bits
  // stay. The result counts rows, not groups.
  for (const kv::ListViewGroup& group : kv::ListViewStateOf(m_hWnd).groups) SetGroupState(group.id, LVGS_COLLAPSED, state);
  return GetItemCount();
}
