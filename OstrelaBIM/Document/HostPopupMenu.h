#pragma once
// A pop-up menu the host defines for the selection tool's context menu: its name and its items in
// order, each a command with its text or a separator. Menu n numbers its commands from
// 35000 + 100 n.
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

struct CHostPopupMenuItem {
  UINT command = 0;
  CString text;
  bool separator = false;
};

class CHostPopupMenu {
 public:
  CString m_name;
  std::vector<CHostPopupMenuItem> m_items;
};
