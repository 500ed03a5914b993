#include "OstrelaBIM/Entities/DlgTabCameraPath.h"

#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kNoId = -1;
constexpr int kDecimals = 2;
constexpr LONG kNumberFormat = 3;
constexpr const char* kSpeedNotPositive = "La velocidad de recorrido debe ser mayor que 0.";

using Page = CDlgTabCameraPath;
constexpr kv::DialogItem kItems[] = {
    kv::LText("&Velocidad de recorrido de la cámara (m/s):", kNoId, 7, 9, 160, 8),
    kv::EditText(Page::kIdSpeed, 170, 7, 60, 12, ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP),
    kv::PushButton("Aplicar y ejecutar el recorrido >>", Page::kIdApplyAndPlay, 7, 30, 140, 14, WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"Recorrido de la cámara", 0, 0, 250, 60,
                                       DS_SETFONT | WS_CHILD | WS_CAPTION, 0, "MS Shell Dlg", 8, kItems};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabCameraPath, CPropertyPage)
  ON_BN_CLICKED(CDlgTabCameraPath::kIdApplyAndPlay, &CDlgTabCameraPath::OnApplyAndPlay)
END_MESSAGE_MAP()

CDlgTabCameraPath::CDlgTabCameraPath() { SetTemplate(&kTemplate); }

void CDlgTabCameraPath::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_INTL_Text(dx, kIdSpeed, m_speed, kDecimals, kNumberFormat);
  // A speed of 0 or less would never move the camera along the path.
  if (dx->m_bSaveAndValidate && m_speed <= 0) {
    AfxMessageBox(kSpeedNotPositive, MB_ICONEXCLAMATION);
    dx->PrepareEditCtrl(kIdSpeed);
    dx->Fail();
  }
}

// This page first, then every other page of the sheet shown so far, takes its values; one that
// refuses keeps the sheet open.
void CDlgTabCameraPath::OnApplyAndPlay() {
  CPropertySheet* sheet = GetSheet();
  if (!UpdateData(TRUE) || !sheet) return;
  for (int i = 0; i < sheet->GetPageCount(); ++i) {
    CPropertyPage* page = sheet->GetPage(i);
    if (page != this && page->GetSafeHwnd() && !page->UpdateData(TRUE)) return;
  }
  sheet->EndDialog(kApplyAndPlay);
}
