#pragma once
// The entity sheets' tests: every test of the binary opens the interface's dialogs, and a kind's
// page is found in the sheet a modal hook was given, made the active page.
#include <gtest/gtest.h>

#include "OstrelaBIM/Ui/InterfaceDialogs.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/WaitFor.h"

namespace kv::test {

// The sheet's first page of the kind, shown; the test fails without one.
template <class Page>
Page& KindPageOf(CWnd& window) {
  auto* sheet = dynamic_cast<CPropertySheet*>(&window);
  EXPECT_NE(sheet, nullptr);
  for (int i = 0; sheet && i < sheet->GetPageCount(); ++i)
    if (auto* page = dynamic_cast<Page*>(sheet->GetPage(i))) {
      sheet->SetActivePage(i);
      kv::WaitForIdle();
      return *page;
    }
  ADD_FAILURE() << "no such page";
  throw std::logic_error("no such page");
}

// The text of a page's control.
inline CString ItemText(CWnd& page, int id) {
  CString text;
  page.GetDlgItemText(id, text);
  return text;
}

// Whether a page shows its control (the page itself may be hidden).
inline bool IsShown(CWnd& page, int id) { return (page.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

}  // namespace kv::test
