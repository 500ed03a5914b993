/*
 * Builds four modal dialogs from templates held in memory instead of resources. Each constructor
 * hands its template to the dialog, and DoDataExchange ties the controls to the members by id,
 * filling the fields when the dialog opens and reading them back on OK. Members must therefore be
 * set before the dialog runs, for the distance dialog through SetPoints. Where OnInitDialog is
 * overridden, the base runs first, and labels, pictures and ranges are adjusted afterwards.
 */
#include "OstrelaBIM/UiKit/SmallInputDialogs.h"

#include <cmath>
#include <numbers>

#include "OstrelaBIM/UiKit/DialogPicture.h"
#include "OstrelaBIM/UiKit/SmallDialogStyles.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

using namespace small_dialogs;

constexpr kv::DialogItem kScaleItems[] = {
    kv::LText("Factor de escala:", -1, 7, 9, 70, 8),
    kv::EditText(CScaleDialog::kIdScale, 80, 7, 70, 12, kNumber),
    kv::DefPushButton("Aceptar", IDOK, 46, 28, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 100, 28, 50, 14),
};
// SetTemplate receives the address of this object, which in turn refers to the items, so both must
// outlive the dialogs; at namespace scope they do.
constexpr kv::DialogTemplate kScaleTemplate{"Introducir escala", 0, 0, 157, 49, kStyle, 0, "MS Shell Dlg", 8, kScaleItems};

// This label has an id of its own, unlike the -1 of fixed texts, because OnInitDialog may replace
// its text.
constexpr kv::DialogItem kHeightItems[] = {
    kv::LText("Altura:", CHeightDialog::kIdLabel, 7, 9, 90, 8),
    kv::EditText(CHeightDialog::kIdHeight, 100, 7, 60, 12, kNumber),
    kv::DefPushButton("Aceptar", IDOK, 56, 28, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 110, 28, 50, 14),
};
constexpr kv::DialogTemplate kHeightTemplate{"Altura", 0, 0, 167, 49, kStyle, 0, "MS Shell Dlg", 8, kHeightItems};

// The numeric ids must stay consecutive, 1075 to 1080 for the coordinates and 1204 to 1206 for the
// differences, as DoDataExchange counts up from the first of each. The only button is IDCANCEL, so
// closing doesn't read the fields back into the members.
constexpr kv::DialogItem kDistanceItems[] = {
    kv::Control("", CDistanceDialog::kIdPicture, "Static", SS_BITMAP, 7, 7, 90, 80),
    kv::LText("P1:", -1, 104, 9, 14, 8),
    kv::EditText(1075, 120, 7, 50, 12, kReadOnly),
    kv::EditText(1076, 174, 7, 50, 12, kReadOnly),
    kv::EditText(1077, 228, 7, 50, 12, kReadOnly),
    kv::LText("P2:", -1, 104, 25, 14, 8),
    kv::EditText(1078, 120, 23, 50, 12, kReadOnly),
    kv::EditText(1079, 174, 23, 50, 12, kReadOnly),
    kv::EditText(1080, 228, 23, 50, 12, kReadOnly),
    kv::LText("Distancia (D):", -1, 104, 45, 110, 8),
    kv::EditText(1201, 228, 43, 50, 12, kReadOnly),
    kv::LText("Rotación sobre el eje OZ (ß):", -1, 104, 61, 120, 8),
    kv::EditText(1202, 228, 59, 50, 12, kReadOnly),
    kv::LText("Inclinación con el plano XY (Ø):", -1, 104, 77, 120, 8),
    kv::EditText(1203, 228, 75, 50, 12, kReadOnly),
    kv::LText("Distancia X:", -1, 104, 93, 110, 8),
    kv::EditText(1204, 228, 91, 50, 12, kReadOnly),
    kv::LText("Distancia Y:", -1, 104, 109, 110, 8),
    kv::EditText(1205, 228, 107, 50, 12, kReadOnly),
    kv::LText("Distancia Z:", -1, 104, 125, 110, 8),
    kv::EditText(1206, 228, 123, 50, 12, kReadOnly),
    kv::DefPushButton("&Cerrar", IDCANCEL, 228, 143, 50, 14),
};
constexpr kv::DialogTemplate kDistanceTemplate{"Distancia", 0, 0, 285, 164, kStyle, 0, "MS Shell Dlg", 8, kDistanceItems};

using R = CConfigAutRefPointsDialog;
// The index into kCheckIds, not the place on the dialog, decides which entry of m_checks a box
// belongs to. The spin control must directly follow the edit: UDS_AUTOBUDDY takes the control
// before it as its partner.
constexpr kv::DialogItem kAutoRefItems[] = {
    kv::GroupBox("Tipos de referencia", -1, 7, 4, 206, 76),
    kv::CheckBox("Punto &Final", R::kCheckIds[0], 14, 16, 90, 10, WS_TABSTOP),
    kv::CheckBox("Punto &Medio", R::kCheckIds[1], 14, 28, 90, 10, WS_TABSTOP),
    kv::CheckBox("C&entro", R::kCheckIds[2], 14, 40, 90, 10, WS_TABSTOP),
    kv::CheckBox("&Inserción", R::kCheckIds[3], 14, 52, 90, 10, WS_TABSTOP),
    kv::CheckBox("C&onexión", R::kCheckIds[4], 14, 64, 90, 10, WS_TABSTOP),
    kv::CheckBox("In&tersección", R::kCheckIds[5], 112, 16, 96, 10, WS_TABSTOP),
    kv::CheckBox("Ce&rcano", R::kCheckIds[6], 112, 28, 96, 10, WS_TABSTOP),
    kv::CheckBox("&Perpendicular", R::kCheckIds[7], 112, 40, 96, 10, WS_TABSTOP),
    kv::CheckBox("Tan&gente", R::kCheckIds[8], 112, 52, 96, 10, WS_DISABLED),
    kv::CheckBox("&Buscar sólo en capas de cálculo.", R::kCheckIds[9], 7, 86, 206, 10, WS_TABSTOP),
    kv::CheckBox("Buscar en el interior de &bloques.", R::kCheckIds[10], 7, 98, 206, 10, WS_TABSTOP),
    kv::CheckBox("Buscar sólo en &modelo alámbrico.", R::kCheckIds[11], 7, 110, 206, 10, WS_TABSTOP),
    kv::LText("&Distancia de enganche (píxeles):", -1, 7, 128, 120, 8),
    kv::EditText(R::kIdSnapDistance, 130, 126, 40, 12, ES_NUMBER | kNumber),
    kv::Control("", R::kIdSpin, UPDOWN_CLASS, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS,
                170, 126, 10, 12),
    kv::DefPushButton("Aceptar", IDOK, 109, 146, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 163, 146, 50, 14),
};
constexpr kv::DialogTemplate kAutoRefTemplate{"Referencia automática", 0, 0, 220, 167, kStyle, 0, "MS Shell Dlg", 8, kAutoRefItems};

}  // namespace

CScaleDialog::CScaleDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kScaleTemplate); }

void CScaleDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_INTL_Text(dx, kIdScale, m_dScale, 6, kUserDecimal);
  // Follows the exchange of the same field, as it tests the number just read. A value outside the
  // range keeps the dialog open, so after OK the factor is never zero or negative.
  DDV_MinMaxDouble(dx, m_dScale, 0.000001, 1000000);
}

CHeightDialog::CHeightDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kHeightTemplate); }

BOOL CHeightDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // An empty label keeps the template's "Altura:".
  if (!m_strLabel.IsEmpty()) SetDlgItemText(kIdLabel, m_strLabel);
  return TRUE;
}

void CHeightDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // No range is tested, so zero and negative heights reach the caller as well.
  DDX_INTL_Text(dx, kIdHeight, m_dHeight, 4, kUserDecimal);
}

CDistanceDialog::CDistanceDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kDistanceTemplate); }

BOOL CDistanceDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // Kept in a member so that the picture lives as long as the dialog that shows it.
  m_picture = ShowDialogPicture(*this, kIdPicture, 424);
  return TRUE;
}

// Setting m_p1 and m_p2 directly leaves the results as they were; only this method computes them.
// From (0,0,0) to (3,4,12) the length in plan is 5, the distance 13, the rotation 53.13 and the
// inclination 67.38 degrees.
void CDistanceDialog::SetPoints(const CVector& first, const CVector& second) {
  m_p1 = first;
  m_p2 = second;
  m_dDx = second.x - first.x;
  m_dDy = second.y - first.y;
  m_dDz = second.z - first.z;
  const double plan = std::sqrt(m_dDx * m_dDx + m_dDy * m_dDy);
  m_dDistance = std::sqrt(plan * plan + m_dDz * m_dDz);
  // atan2 keeps the quadrant, giving -180 to 180 degrees, and needs no guard for a zero
  // difference: a vertical measure has rotation 0 and an inclination of 90 or -90.
  m_dRotation = std::atan2(m_dDy, m_dDx) * 180 / std::numbers::pi;
  m_dInclination = std::atan2(m_dDz, plan) * 180 / std::numbers::pi;
}

void CDistanceDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // The order must match the ids from kIdFirstX on: x, y and z of the first point, then of the
  // second.
  double* coordinates[] = {&m_p1.x, &m_p1.y, &m_p1.z, &m_p2.x, &m_p2.y, &m_p2.z};
  for (int i = 0; i < 6; ++i) DDX_INTL_Text(dx, kIdFirstX + i, *coordinates[i], 4, kUserDecimal);
  DDX_INTL_Text(dx, kIdDistance, m_dDistance, 4, kUserDecimal);
  DDX_INTL_Text(dx, kIdRotation, m_dRotation, 2, kUserDecimal);
  DDX_INTL_Text(dx, kIdInclination, m_dInclination, 2, kUserDecimal);
  DDX_INTL_Text(dx, kIdDx, m_dDx, 4, kUserDecimal);
  DDX_INTL_Text(dx, kIdDx + 1, m_dDy, 4, kUserDecimal);
  DDX_INTL_Text(dx, kIdDx + 2, m_dDz, 4, kUserDecimal);
}

CConfigAutRefPointsDialog::CConfigAutRefPointsDialog(CWnd* parent) : CDialog(kTemplateId, parent) {
  SetTemplate(&kAutoRefTemplate);
}

BOOL CConfigAutRefPointsDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // The same limits as the check in DoDataExchange, to be changed together: this one holds the
  // arrows, that one the typed numbers.
  if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kIdSpin))) spin->SetRange32(0, 100);
  if (CWnd* tangent = GetDlgItem(kCheckIds[8])) tangent->ShowWindow(SW_HIDE);
  return TRUE;
}

void CConfigAutRefPointsDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // The hidden tangent box takes part too, so its entry comes back as the caller set it.
  for (int i = 0; i < kCheckCount; ++i) DDX_Check(dx, kCheckIds[i], m_checks[i]);
  DDX_Text(dx, kIdSnapDistance, m_nSnapDistance);
  // A typed 150 is refused on OK and the dialog stays open.
  DDV_MinMaxInt(dx, m_nSnapDistance, 0, 100);
}
