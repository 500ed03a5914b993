/*
 * Lets a point be typed in rectangular or polar form and converts between the two. When the dialog
 * opens, the members are taken as an absolute rectangular point, which ShowPoint rewrites into the
 * edits whenever a form button is clicked. On OK the exchange replaces them with the typed
 * numbers, and GetPoint reads those according to m_nType and m_bRelative. The two conversions
 * mirror each other, so a change of convention in one is needed in the other.
 */
#include "OstrelaBIM/UiKit/CoordinatesDialog.h"

#include <cmath>

#include "OstrelaBIM/UiKit/SmallDialogStyles.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

using D = CCoordinatesDialog;
using namespace small_dialogs;
constexpr int kPrecision = 3;
constexpr double kDegreesPerRadian = 180 / 3.141592653589793;

// The first radio button opens the group and the relative box starts a new one, so DDX_Radio
// numbers rectangular 0 and polar 1, the values GetPoint relies on.
constexpr kv::DialogItem kItems[] = {
    kv::AutoRadioButton("&Rectangulares.", D::kIdRectangular, 7, 7, 70, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("&Polares.", D::kIdPolar, 7, 19, 70, 10),
    kv::CheckBox("R&elativas.", D::kIdRelative, 7, 35, 70, 10, WS_GROUP | WS_TABSTOP),
    kv::RText("X:", D::kIdLabelX, 84, 9, 16, 8),
    kv::EditText(D::kIdX, 104, 7, 70, 12, kNumber),
    kv::RText("Y:", D::kIdLabelY, 84, 25, 16, 8),
    kv::EditText(D::kIdY, 104, 23, 70, 12, kNumber),
    kv::RText("Z:", D::kIdLabelZ, 84, 41, 16, 8),
    kv::EditText(D::kIdZ, 104, 39, 70, 12, kNumber),
    kv::DefPushButton("Aceptar", IDOK, 70, 60, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 124, 60, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Coordenadas", 0, 0, 181, 81, kStyle, 0, "MS Shell Dlg", 8, kItems};

// Cosine and sine of an angle in degrees, exact at the multiples of 90 degrees.
void CosSinOfDegrees(double degrees, double& c, double& s) {
  const double quarters = degrees / 90;
  if (quarters == std::floor(quarters)) {
    constexpr double kCos[] = {1, 0, -1, 0}, kSin[] = {0, 1, 0, -1};
    // The double fmod brings negative angles into 0 to 3: -90 gives -1, then 3, so cosine 0 and
    // sine -1; 450 gives 5 quarters, then 1.
    const int q = int(std::fmod(std::fmod(quarters, 4) + 4, 4));
    c = kCos[q];
    s = kSin[q];
    return;
  }
  c = std::cos(degrees / kDegreesPerRadian);
  s = std::sin(degrees / kDegreesPerRadian);
}

}  // namespace

BEGIN_MESSAGE_MAP(CCoordinatesDialog, CDialog)
  ON_BN_CLICKED(CCoordinatesDialog::kIdRectangular, &CCoordinatesDialog::OnFormClicked)
  ON_BN_CLICKED(CCoordinatesDialog::kIdPolar, &CCoordinatesDialog::OnFormClicked)
  ON_BN_CLICKED(CCoordinatesDialog::kIdRelative, &CCoordinatesDialog::OnFormClicked)
END_MESSAGE_MAP()

CCoordinatesDialog::CCoordinatesDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kTemplate); }

CVector CCoordinatesDialog::GetPoint() const {
  CVector point(m_dX, m_dY, m_dZ);
  if (m_nType == 1) {
    double cosAzimuth = 1, sinAzimuth = 0, cosElevation = 1, sinElevation = 0;
    CosSinOfDegrees(m_dY, cosAzimuth, sinAzimuth);
    CosSinOfDegrees(m_dZ, cosElevation, sinElevation);
    // Distance 10, azimuth 90 and elevation 0 give (0, 10, 0).
    point = CVector(m_dX * cosElevation * cosAzimuth, m_dX * cosElevation * sinAzimuth, m_dX * sinElevation);
  }
  if (m_bRelative) point = point + m_vBase;
  point.w = 1;
  return point;
}

BOOL CCoordinatesDialog::OnInitDialog() {
  // The base call sets the radio buttons and the check box that ShowPoint reads.
  CDialog::OnInitDialog();
  ShowPoint();
  return TRUE;
}

void CCoordinatesDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, kIdRectangular, m_nType);
  DDX_Check(dx, kIdRelative, m_bRelative);
  DDX_INTL_Text(dx, kIdX, m_dX, kPrecision, kUserDecimal);
  DDX_INTL_Text(dx, kIdY, m_dY, kPrecision, kUserDecimal);
  DDX_INTL_Text(dx, kIdZ, m_dZ, kPrecision, kUserDecimal);
}

void CCoordinatesDialog::ShowPoint() {
  // The members stay untouched, so switching forms back and forth does not pile up rounding to
  // three decimals.
  CVector point(m_dX, m_dY, m_dZ);
  // The controls are asked because the click does not update m_bRelative and m_nType; the exchange
  // does.
  if (IsDlgButtonChecked(kIdRelative)) point = point - m_vBase;
  double values[3] = {point.x, point.y, point.z};
  const bool rectangular = IsDlgButtonChecked(kIdRectangular) != 0;
  if (!rectangular) {
    const double plan = std::sqrt(point.x * point.x + point.y * point.y);
    // The point (3, 4, 0) shows as distance 5, azimuth 53.130 and elevation 0.
    values[0] = std::sqrt(plan * plan + point.z * point.z);
    values[1] = std::atan2(point.y, point.x) * kDegreesPerRadian;
    values[2] = std::atan2(point.z, plan) * kDegreesPerRadian;
  }
  const char* const labels[2][3] = {{"m:", "ß:", "Ø:"}, {"X:", "Y:", "Z:"}};
  const int labelIds[] = {kIdLabelX, kIdLabelY, kIdLabelZ}, editIds[] = {kIdX, kIdY, kIdZ};
  for (int i = 0; i < 3; ++i) {
    SetDlgItemText(labelIds[i], labels[rectangular ? 1 : 0][i]);
    SetDlgItemText(editIds[i], nuConvertFltToIntlStr(values[i], kPrecision, kUserDecimal));
  }
}
