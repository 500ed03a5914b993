/*
 * Collects the items of a menu and later writes them into a real one. Commands take ids from a
 * running counter that separators leave alone: with 35000 next, a command, a separator and a
 * command get 35000, none and 35001.
 */
#include "OstrelaBIM/Document/PopupMenuDef.h"

#include "Platform/Ui/Menu.h"

void CPopupMenuDef::Reset() {
  m_aItems.clear();
  m_nOptions = 0;
}

bool CPopupMenuDef::AddItem(SHORT data1, int data2, const CString& text, int data3, int data4) {
  if (int(m_aItems.size()) >= kMaxItems) return false;
  auto item = std::make_unique<CItemMenuDef>();
  item->m_nId = m_nNextId++;
  item->m_nData1 = data1;
  item->m_nData2 = data2;
  item->m_strText = text;
  item->m_nData3 = data3;
  item->m_nData4 = data4;
  m_aItems.push_back(std::move(item));
  return true;
}

// A separator counts towards the limit like a command.
bool CPopupMenuDef::AddSeparator() {
  if (int(m_aItems.size()) >= kMaxItems) return false;
  auto item = std::make_unique<CItemMenuDef>();
  item->m_bSeparator = true;
  m_aItems.push_back(std::move(item));
  return true;
}

bool CPopupMenuDef::BuildMenu(CMenu& menu) const {
  if (m_aItems.empty() || (!menu.GetSafeHmenu() && !menu.CreatePopupMenu())) return false;
  for (const auto& item : m_aItems) {
    // Read anew for each item, so items land behind whatever the menu already holds, in definition
    // order.
    const UINT position = UINT(menu.GetMenuItemCount());
    if (item->m_bSeparator)
      menu.InsertMenu(position, MF_BYPOSITION | MF_SEPARATOR);
    else
      menu.InsertMenu(position, MF_BYPOSITION | MF_STRING, UINT_PTR(item->m_nId), item->m_strText);
  }
  return true;
}
