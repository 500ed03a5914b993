#include "OstrelaDoc/OstrelaDocPropPage.h"

#include "OstrelaDoc/DocIds.h"
#include "OstrelaDoc/res/Dialogs.h"

IMPLEMENT_DYNAMIC(COstrelaDocPropPage, CPropertyPage)

COstrelaDocPropPage::COstrelaDocPropPage() : CPropertyPage(doc::IDD_PROPPAGE, doc::IDS_PROPPAGE_CAPTION) {}
