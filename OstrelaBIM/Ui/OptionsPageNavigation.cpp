#include "OstrelaBIM/Ui/OptionsPageNavigation.h"

#include <initializer_list>

#include "Platform/Core/Embedded.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

using Page = COptionsPageNavigation;
constexpr int kNoId = -1;
constexpr DWORD kSlider = TBS_HORZ | TBS_AUTOTICKS | WS_TABSTOP;
constexpr kv::DialogItem kItems[] = {
    kv::GroupBox("Funcionamiento de la rueda del ratón:", kNoId, 7, 7, 260, 76),
    kv::AutoRadioButton("", Page::kWheelLeftId, 20, 40, 12, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("", Page::kWheelRightId, 242, 40, 12, 10),
    kv::RText("Zoom alejar (-)", Page::kLeftOutId, 35, 24, 75, 8),
    kv::RText("Zoom acercar (+)", Page::kLeftInId, 35, 62, 75, 8),
    kv::Control("", Page::kWheelPictureId, WC_STATIC, SS_ICON, 120, 22, 34, 50),
    kv::LText("(+) Zoom acercar", Page::kRightInId, 164, 24, 75, 8),
    kv::LText("(-) Zoom alejar", Page::kRightOutId, 164, 62, 75, 8),
    kv::GroupBox("Precisión/velocidad en la rotación del modelo con la vista dinámica:", kNoId, 7, 89, 260, 50),
    kv::Control("", Page::kRotationSpeedId, TRACKBAR_CLASS, kSlider, 14, 101, 246, 18),
    kv::LText("Lenta", kNoId, 16, 123, 60, 8),
    kv::CText("Normal", kNoId, 107, 123, 60, 8),
    kv::RText("Rápida", kNoId, 198, 123, 60, 8),
    kv::GroupBox("Animación en cambios automáticos de vista:", kNoId, 7, 145, 260, 50),
    kv::Control("", Page::kNavStepsId, TRACKBAR_CLASS, kSlider, 14, 157, 246, 18),
    kv::LText("Sin animación", kNoId, 16, 179, 70, 8),
    kv::CText("Animación media", kNoId, 102, 179, 70, 8),
    kv::RText("Animación larga", kNoId, 188, 179, 70, 8),
    kv::GroupBox("Opciones:", kNoId, 7, 201, 260, 30),
    kv::CheckBox("&Mostrar icono de punto de vista.", Page::kViewPointIconId, 16, 214, 240, 10, WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"Navegación", 0, 0, 274, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

// A slider's range, ticks and page step.
void SetUpSlider(CSliderCtrl& slider, int last, std::initializer_list<int> ticks, int page) {
  slider.SetRange(0, last);
  for (const int at : ticks) slider.SetTic(at);
  slider.SetPageSize(page);
}

}  // namespace

BEGIN_MESSAGE_MAP(COptionsPageNavigation, CMFCPropertyPage)
  ON_BN_CLICKED(COptionsPageNavigation::kWheelLeftId, &COptionsPageNavigation::OnWheelMode)
  ON_BN_CLICKED(COptionsPageNavigation::kWheelRightId, &COptionsPageNavigation::OnWheelMode)
END_MESSAGE_MAP()

COptionsPageNavigation::COptionsPageNavigation() : CMFCPropertyPage(kTemplateId) { SetTemplate(&kTemplate); }

void COptionsPageNavigation::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, kRotationSpeedId, m_rotationSpeed);
  DDX_Control(dx, kNavStepsId, m_navSteps);
  DDX_Radio(dx, kWheelLeftId, m_nWheelMode);
  DDX_Slider(dx, kRotationSpeedId, m_nRotationSpeed);
  DDX_Slider(dx, kNavStepsId, m_nNavSteps);
  DDX_Check(dx, kViewPointIconId, m_bShowViewPointIcon);
}

BOOL COptionsPageNavigation::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  SetUpSlider(m_rotationSpeed, 20, {5, 10, 15, 20}, 5);
  SetUpSlider(m_navSteps, 24, {6, 12, 18}, 6);
  CString picture;
  picture.Format("res/images/%u.png", kWheelBitmap);
  m_wheel.reset(kv::CreateIconFromPng(kv::FindEmbedded("OstrelaBIMUi", picture.GetString())));
  SendDlgItemMessage(kWheelPictureId, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_wheel.get()));
  ShowWheelLabels();
  return TRUE;
}

void COptionsPageNavigation::ShowWheelLabels() {
  const bool left = IsDlgButtonChecked(kWheelLeftId) != 0;
  for (const int id : {kLeftOutId, kLeftInId}) GetDlgItem(id)->ShowWindow(left ? SW_SHOW : SW_HIDE);
  for (const int id : {kRightInId, kRightOutId}) GetDlgItem(id)->ShowWindow(left ? SW_HIDE : SW_SHOW);
}
