/*
 * Lays out the wall's page as a constant dialog template and ties its three edit boxes to the
 * page's numbers, which the exchange moves either way.
 */
#include "OstrelaBIM/Walls/DlgTabWall.h"

#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr int kNoId = -1;
constexpr int kDecimals = 3;
constexpr LONG kNumberFormat = 2;

using Page = CDlgTabWall;
// A label's mnemonic passes the focus to the next control that can take it, so a label must stay
// right before its box.
constexpr kv::DialogItem kItems[] = {
    kv::GroupBox("Dimensiones:", kNoId, 7, 7, 236, 66),
    kv::LText("Altura (H):", kNoId, 14, 22, 90, 8),
    kv::EditText(Page::kHeightId, 110, 20, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("&Espesor (e):", kNoId, 14, 38, 90, 8),
    kv::EditText(Page::kThicknessId, 110, 36, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("E&xcentricidad (x):", kNoId, 14, 54, 90, 8),
    kv::EditText(Page::kEccentricityId, 110, 52, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"Geometría", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

// The page is given a pointer, which stays valid because the template is a constant of static
// lifetime.
CDlgTabWall::CDlgTabWall() { SetTemplate(&kTemplate); }

void CDlgTabWall::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_INTL_Text(dx, kHeightId, m_height, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kThicknessId, m_thickness, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kEccentricityId, m_eccentricity, kDecimals, kNumberFormat);
}
