#pragma once
// The two pop-up menus the host defines for the selection tool's context menu: a name, an options
// word and the items in order, commands with their text and the host's values, or separators.
// Menu n numbers its commands from 35000 + 100 n once it is reset; a definition takes at most 100
// items, so menu 0 never reaches the commands of menu 1.
#include <memory>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class CMenu;

class CItemMenuDef {
 public:
  virtual ~CItemMenuDef() = default;

  bool m_bSeparator = false;
  int m_nId = 0;
  SHORT m_nData1 = 0;
  int m_nData2 = 0;
  CString m_strText;
  int m_nData3 = 0;
  int m_nData4 = -1;
};

class CPopupMenuDef {
 public:
  static constexpr int kFirstCommand = 35000, kCommandsPerMenu = 100, kMaxItems = 100;
  // The option bit that puts the block categories before the items.
  static constexpr int kWithBlockCategories = 0x2;

  virtual ~CPopupMenuDef() = default;

  // Items gone, options 0; the numbering goes on.
  void Reset();
  // False when the definition is full.
  bool AddItem(SHORT data1, int data2, const CString& text, int data3, int data4);
  bool AddSeparator();
  // The items appended to `menu`, made a new popup when it has none yet; false for an empty
  // definition.
  bool BuildMenu(CMenu& menu) const;

  std::vector<std::unique_ptr<CItemMenuDef>> m_aItems;
  int m_nOptions = 0;
  CString m_strName;
  int m_nNextId = 0;
};
