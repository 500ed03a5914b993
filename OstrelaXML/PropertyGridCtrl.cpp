#include "OstrelaXML/PropertyGridCtrl.h"

#include <algorithm>
#include <vector>

#include "OstrelaXML/GridDefaultProperty.h"

BOOL CPropertyGridCtrl::ValidateItemData(CMFCPropertyGridProperty* prop) {
  CGridDefaultProperty* typed = CGridDefaultProperty::Typed(prop);
  return typed ? typed->CheckText(GetEditText()) : TRUE;
}

BOOL CPropertyGridCtrl::MoveSelection(int step) {
  CMFCPropertyGridProperty* selected = GetCurSel();
  if (!selected || !selected->GetParent()) return TRUE;
  CGridDefaultProperty* typed = CGridDefaultProperty::Typed(selected);
  if (typed && !typed->IsListLine() && !typed->CheckText(typed->FormatProperty())) return FALSE;
  CMFCPropertyGridProperty* group = selected->GetParent();
  std::vector<CMFCPropertyGridProperty*> lines;
  for (int i = 0; i < group->GetSubItemsCount(); ++i) lines.push_back(group->GetSubItem(i));
  if (IsAlphabeticMode())
    std::stable_sort(lines.begin(), lines.end(),
                     [](auto* a, auto* b) { return CString(a->GetName()).Compare(b->GetName()) < 0; });
  const auto at = std::find(lines.begin(), lines.end(), selected);
  const std::ptrdiff_t next = (at - lines.begin()) + step;
  if (next < 0 || next >= std::ptrdiff_t(lines.size())) return TRUE;
  CMFCPropertyGridProperty* line = lines[std::size_t(next)];
  EnsureVisible(line);
  SetCurSel(line);
  if (line->IsEnabled() && line->IsAllowEdit()) EditItem(line);
  return TRUE;
}
