/*
 * Exchanges a 3D text's string and its height between two edits and the members, the height as a
 * number with kDecimals passed as its decimals.
 */
#include "OstrelaBIM/Entities/DlgTabText.h"

#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr int kNoId = -1;
constexpr int kDecimals = 4;
constexpr LONG kNumberFormat = 2;

using Page = CDlgTabText;
constexpr kv::DialogItem kItems[] = {
    kv::LText("Texto:", kNoId, 7, 7, 100, 8),
    kv::EditText(Page::kTextId, 7, 18, 236, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("Altura:", kNoId, 7, 38, 100, 8),
    kv::EditText(Page::kHeightId, 7, 49, 80, 12, ES_AUTOHSCROLL | WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"Texto", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0, "MS Shell Dlg", 8,
                                       kItems};

}  // namespace

// The page receives the template's address, which stays valid for its whole life because kTemplate
// and kItems have static storage.
CDlgTabText::CDlgTabText() { SetTemplate(&kTemplate); }

void CDlgTabText::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Text(dx, kTextId, m_text);
  DDX_INTL_Text(dx, kHeightId, m_height, kDecimals, kNumberFormat);
}
