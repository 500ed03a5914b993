/*
 * Keeps a plane's equation, its distance to the origin and the chosen mode in step while the user
 * edits any of them. Clicks and edits lead to ApplyMode, UpdateDistance or OnDistanceChanged,
 * which update the members and write the dependent fields back. Writing a field raises the same
 * notice as typing in it, so m_showing marks the dialog's own writes and the change handlers
 * ignore them. The view's normal and the two selection planes are only read here, so they must be
 * set before the dialog opens.
 */
#include "OstrelaBIM/Render/WorkPlaneDialog.h"

#include <cmath>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Render/WorkPlane.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using D = CWorkPlaneDialog;
// Auto-scroll lets a field hold more characters than its width shows, as happens with ten
// decimals.
constexpr DWORD kNumber = ES_AUTOHSCROLL | WS_TABSTOP;

// Order matters: a radio group runs from one WS_GROUP item to the next, and DDX_Radio stores the
// position of the checked button within it. Moving a mode button changes what m_mode means.
constexpr kv::DialogItem kItems[] = {
    kv::GroupBox("Plano de trabajo", -1, 7, 4, 299, 150),
    kv::AutoRadioButton("Plano XY.", D::kIdXY, 14, 17, 200, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Plano XZ.", D::kIdXZ, 14, 29, 200, 10),
    kv::AutoRadioButton("Plano YZ.", D::kIdYZ, 14, 41, 200, 10),
    kv::AutoRadioButton("Definido por la vista actual.", D::kIdView, 14, 53, 200, 10),
    kv::AutoRadioButton("Definido por las entidades seleccionadas.", D::kIdSelection, 14, 65, 200, 10),
    kv::AutoRadioButton("Ortogonal a la entidad seleccionada.", D::kIdOrthogonal, 14, 77, 200, 10),
    kv::AutoRadioButton("Personalizado.", D::kIdCustom, 14, 89, 200, 10),
    kv::PushButton("&Designar >>", D::kIdDesignate, 226, 17, 72, 14, WS_GROUP),
    kv::LText("Ecuación del plano de trabajo (Ax + By + Cz + D = 0):", -1, 14, 104, 284, 8),
    kv::LText("A=", -1, 14, 119, 10, 8),
    kv::EditText(D::kIdA, 26, 117, 46, 12, kNumber),
    kv::LText("B=", -1, 88, 119, 10, 8),
    kv::EditText(D::kIdB, 100, 117, 46, 12, kNumber),
    kv::LText("C=", -1, 162, 119, 10, 8),
    kv::EditText(D::kIdC, 174, 117, 46, 12, kNumber),
    kv::LText("D=", -1, 236, 119, 10, 8),
    kv::EditText(D::kIdD, 248, 117, 50, 12, kNumber),
    kv::LText("Distancia al origen =", -1, 14, 137, 80, 8),
    kv::EditText(D::kIdDistance, 96, 135, 60, 12, kNumber),
    kv::GroupBox("Entramado", -1, 7, 158, 299, 64),
    kv::LText("Origen X:", -1, 14, 172, 40, 8),
    kv::EditText(D::kIdOriginX, 56, 170, 46, 12, kNumber),
    kv::LText("Origen Y:", -1, 110, 172, 40, 8),
    kv::EditText(D::kIdOriginY, 152, 170, 46, 12, kNumber),
    kv::LText("Rotación:", -1, 206, 172, 40, 8),
    kv::EditText(D::kIdRotation, 248, 170, 50, 12, kNumber),
    kv::LText("Paso X:", -1, 14, 188, 40, 8),
    kv::EditText(D::kIdStepX, 56, 186, 46, 12, kNumber),
    kv::LText("Paso Y:", -1, 110, 188, 40, 8),
    kv::EditText(D::kIdStepY, 152, 186, 46, 12, kNumber),
    kv::LText("Paso Z:", -1, 206, 188, 40, 8),
    kv::EditText(D::kIdStepZ, 248, 186, 50, 12, kNumber),
    kv::LText("Tamaño X:", -1, 14, 204, 40, 8),
    kv::EditText(D::kIdSizeX, 56, 202, 46, 12, kNumber),
    kv::LText("Tamaño Y:", -1, 110, 204, 40, 8),
    kv::EditText(D::kIdSizeY, 152, 202, 46, 12, kNumber),
    kv::CheckBox("&Ver entramado.", D::kIdShowGrid, 7, 227, 140, 10, WS_TABSTOP),
    kv::CheckBox("Forzar puntos a &entramado.", D::kIdSnap, 150, 227, 156, 10, WS_TABSTOP),
    kv::CheckBox("Forzar puntos en direcciones &ortogonales (modo ortogonal).", D::kIdOrtho, 7, 239, 299, 10, WS_TABSTOP),
    kv::CheckBox("Forzar &incrementos según los pasos del entramado.", D::kIdIncrements, 17, 250, 289, 10, WS_TABSTOP),
    kv::LText("Con tecla MAYÚSCULAS pulsada, salir del plano en dirección:", D::kIdLeaveLabel, 17, 262, 289, 8),
    kv::AutoRadioButton("&Ortogonal al plano de trabajo.", D::kIdLeaveNormal, 27, 272, 130, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("&Vertical, según el eje global OZ.", D::kIdLeaveVertical, 160, 272, 146, 10),
    kv::CheckBox("Forzar proyección al plano de trabajo de los nuevos puntos definidos.", D::kIdProject, 7, 283, 299, 10,
                 WS_GROUP | WS_TABSTOP),
    kv::PushButton("&Restaurar predeterminados", D::kIdDefaults, 7, 293, 100, 14),
    kv::DefPushButton("Aceptar", IDOK, 202, 293, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 256, 293, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Plano de trabajo y entramado", 0, 0, 313, 309,
                                       DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                                       "MS Shell Dlg", 8, kItems};

// Position in this table is the mode number, so it must list the buttons in the same order as
// kItems.
constexpr int kModeIds[] = {D::kIdXY, D::kIdXZ, D::kIdYZ, D::kIdView, D::kIdSelection, D::kIdOrthogonal, D::kIdCustom};

// Nodes of a grid of these sizes and steps, a null step counting none.
double GridNodeCount(double sizeX, double stepX, double sizeY, double stepY) {
  // With the default size 25 and step 0.2 both ways this is 125 * 125 = 15625. Steps not above
  // kEpsilon, negative ones included, are never divided by.
  double n = stepX > kEpsilon ? sizeX / stepX : 0;
  if (stepY > kEpsilon) n *= sizeY / stepY;
  return n;
}

}  // namespace

// Being static, the value outlives the dialog that set it and formats the fields of the next one
// opened.
int CWorkPlaneDialog::s_precision = 4;

// The seven mode buttons share one handler, which asks the buttons which of them is checked; the
// four coefficients share another, which reads all four again.
BEGIN_MESSAGE_MAP(CWorkPlaneDialog, CDialog)
  ON_BN_CLICKED(CWorkPlaneDialog::kIdXY, &CWorkPlaneDialog::OnModeClicked)
  ON_BN_CLICKED(CWorkPlaneDialog::kIdXZ, &CWorkPlaneDialog::OnModeClicked)
  ON_BN_CLICKED(CWorkPlaneDialog::kIdYZ, &CWorkPlaneDialog::OnModeClicked)
  ON_BN_CLICKED(CWorkPlaneDialog::kIdView, &CWorkPlaneDialog::OnModeClicked)
  ON_BN_CLICKED(CWorkPlaneDialog::kIdSelection, &CWorkPlaneDialog::OnModeClicked)
  ON_BN_CLICKED(CWorkPlaneDialog::kIdOrthogonal, &CWorkPlaneDialog::OnModeClicked)
  ON_BN_CLICKED(CWorkPlaneDialog::kIdCustom, &CWorkPlaneDialog::OnModeClicked)
  ON_BN_CLICKED(CWorkPlaneDialog::kIdOrtho, &CWorkPlaneDialog::OnOrthoClicked)
  ON_EN_CHANGE(CWorkPlaneDialog::kIdA, &CWorkPlaneDialog::OnEquationChanged)
  ON_EN_CHANGE(CWorkPlaneDialog::kIdB, &CWorkPlaneDialog::OnEquationChanged)
  ON_EN_CHANGE(CWorkPlaneDialog::kIdC, &CWorkPlaneDialog::OnEquationChanged)
  ON_EN_CHANGE(CWorkPlaneDialog::kIdD, &CWorkPlaneDialog::OnEquationChanged)
  ON_EN_CHANGE(CWorkPlaneDialog::kIdDistance, &CWorkPlaneDialog::OnDistanceChanged)
  ON_BN_CLICKED(CWorkPlaneDialog::kIdDesignate, &CWorkPlaneDialog::OnDesignate)
  ON_BN_CLICKED(CWorkPlaneDialog::kIdDefaults, &CWorkPlaneDialog::OnDefaults)
END_MESSAGE_MAP()

CWorkPlaneDialog::CWorkPlaneDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kTemplate); }

// Runs in both directions: UpdateData(FALSE) and the dialog's start write the members to the
// controls, UpdateData(TRUE) reads them back. After a read the members hold what the field text
// says, not the fuller value that was shown.
void CWorkPlaneDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, kIdXY, m_mode);
  for (auto [id, value] : {std::pair{kIdA, &m_a}, {kIdB, &m_b}, {kIdC, &m_c}, {kIdD, &m_d}, {kIdDistance, &m_distance},
                           {kIdOriginX, &m_originX}, {kIdOriginY, &m_originY}, {kIdRotation, &m_rotationDegrees}})
    DDX_INTL_Text(dx, id, *value, s_precision, 2);
  // Steps and sizes keep a fixed 3 here and do not follow s_precision.
  for (auto [id, value] : {std::pair{kIdStepX, &m_stepX}, {kIdStepY, &m_stepY}, {kIdStepZ, &m_stepZ},
                           {kIdSizeX, &m_sizeX}, {kIdSizeY, &m_sizeY}})
    DDX_INTL_Text(dx, id, *value, 3, 2);
  DDX_Check(dx, kIdShowGrid, m_showGrid);
  DDX_Check(dx, kIdSnap, m_snap);
  DDX_Check(dx, kIdOrtho, m_ortho);
  DDX_Check(dx, kIdIncrements, m_increments);
  // A radio position used as a flag: 0 for the first button of the pair, normal to the plane, and
  // 1 for the vertical one.
  DDX_Radio(dx, kIdLeaveNormal, m_leaveVertically);
  DDX_Check(dx, kIdProject, m_project);
}

BOOL CWorkPlaneDialog::OnInitDialog() {
  // Without a selection modes 4 and 5 have no plane to take, so the equation already in the
  // members is kept as a custom one. This has to come before the base call, which checks the radio
  // button from m_mode.
  if (!m_hasSelection && (m_mode == 4 || m_mode == 5)) m_mode = 6;
  // The base call fills the fields one by one. Unguarded, the notice from writing A would make
  // UpdateDistance read B, C and D while still empty and overwrite their members before they were
  // shown.
  m_showing = true;
  CDialog::OnInitDialog();
  m_showing = false;
  GetDlgItem(kIdSelection)->EnableWindow(m_hasSelection);
  GetDlgItem(kIdOrthogonal)->EnableWindow(m_hasSelection);
  // Needs the filled fields, since ApplyMode reads the distance or the coefficients from them.
  ApplyMode();
  OnOrthoClicked();
  return TRUE;
}

// The flag is cleared at the end, not restored, so a caller holding m_showing itself would lose
// its guard after the first call.
void CWorkPlaneDialog::ShowNumber(int id, double value) {
  m_showing = true;
  SetDlgItemText(id, nuConvertFltToIntlStr(value, s_precision, 2));
  m_showing = false;
}

// Takes the text of a single field as it stands, without UpdateData, so an edit in progress does
// not disturb the other members.
double CWorkPlaneDialog::ReadNumber(int id) const {
  CString text;
  GetDlgItemText(id, text);
  return nuConvertIntlStrToFlt(text);
}

void CWorkPlaneDialog::OnModeClicked() {
  // If no button is checked, m_mode keeps its value.
  for (int mode = 0; mode < 7; ++mode)
    if (IsDlgButtonChecked(kModeIds[mode])) m_mode = mode;
  ApplyMode();
}

// The equation's fields follow the mode: fixed planes and the view take their normal and keep the
// distance, the selection's planes come whole, a custom plane is typed.
void CWorkPlaneDialog::ApplyMode() {
  const bool fixed = m_mode <= 3, custom = m_mode == 6;
  // Only one side can be typed at a time: the coefficients in custom mode, the distance in modes 0
  // to 3, neither for the selection's planes.
  for (int id : {kIdA, kIdB, kIdC, kIdD}) GetDlgItem(id)->EnableWindow(custom);
  GetDlgItem(kIdDistance)->EnableWindow(fixed);
  if (fixed) {
    static constexpr double kNormals[3][3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    // The normal is used as given, so m_viewBack must have unit length for the next steps to hold;
    // its fourth entry is not used.
    const double* normal = m_mode == 3 ? m_viewBack : kNormals[m_mode];
    m_a = normal[0];
    m_b = normal[1];
    m_c = normal[2];
    m_distance = ReadNumber(kIdDistance);
    // For a unit normal the plane lies at -D along it: XY at distance 3 becomes 0, 0, 1, -3, that
    // is z = 3.
    m_d = -m_distance;
    for (auto [id, value] : {std::pair{kIdA, m_a}, {kIdB, m_b}, {kIdC, m_c}, {kIdD, m_d}}) ShowNumber(id, value);
  } else if (custom) {
    // The fields still show the previous mode's equation, which becomes the starting point for
    // typing.
    UpdateDistance();
  } else {
    TakePlane(m_mode == 4 ? m_selectionPlane : m_orthogonalPlane);
  }
}

// Scales the whole equation so that its normal has unit length, which makes -D the distance. For
// 0, 0, 2, -6 the length is 2 and the result 0, 0, 1, -3 at distance 3.
void CWorkPlaneDialog::TakePlane(const double plane[4]) {
  const double length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
  // A null normal cannot be scaled; its coefficients pass through unchanged.
  const double scale = IsNearZero(length) ? 1 : 1 / length;
  m_a = plane[0] * scale;
  m_b = plane[1] * scale;
  m_c = plane[2] * scale;
  m_d = plane[3] * scale;
  m_distance = -m_d;
  for (auto [id, value] : {std::pair{kIdA, m_a}, {kIdB, m_b}, {kIdC, m_c}, {kIdD, m_d}, {kIdDistance, m_distance}})
    ShowNumber(id, value);
}

// Reads the typed equation without normalising it: 0, 0, 2, -6 stays so in the members and only
// the distance is divided by the length, giving 3. A null normal, usual halfway through typing,
// shows 0.
void CWorkPlaneDialog::UpdateDistance() {
  m_a = ReadNumber(kIdA);
  m_b = ReadNumber(kIdB);
  m_c = ReadNumber(kIdC);
  m_d = ReadNumber(kIdD);
  const double length = std::sqrt(m_a * m_a + m_b * m_b + m_c * m_c);
  m_distance = IsNearZero(length) ? 0 : -m_d / length;
  ShowNumber(kIdDistance, m_distance);
}

void CWorkPlaneDialog::OnEquationChanged() {
  if (!m_showing) UpdateDistance();
}

void CWorkPlaneDialog::OnDistanceChanged() {
  if (m_showing) return;
  m_distance = ReadNumber(kIdDistance);
  // No division by a length is needed, because this field is enabled only in the modes with a unit
  // normal.
  m_d = -m_distance;
  // ShowNumber's guard matters here: the notice from D would otherwise run UpdateDistance and
  // rewrite the distance field under the user's cursor.
  ShowNumber(kIdD, m_d);
}

// Setting a check box from code sends no click, so OnInitDialog and OnDefaults call this
// themselves.
void CWorkPlaneDialog::OnOrthoClicked() {
  const bool ortho = IsDlgButtonChecked(kIdOrtho);
  for (int id : {kIdIncrements, kIdLeaveLabel, kIdLeaveNormal, kIdLeaveVertical}) GetDlgItem(id)->EnableWindow(ortho);
}

void CWorkPlaneDialog::OnDesignate() {
  // Reads the fields before the dialog closes, so what was typed is still in the members
  // afterwards.
  if (!UpdateData(TRUE)) return;
  s_precision = 10;
  EndDialog(kResultDesignate);
}

void CWorkPlaneDialog::OnDefaults() {
  // A fresh object supplies the values, which keeps the header's initialisers the one place for
  // defaults. The planes and m_hasSelection are left alone, as they describe the drawing and not a
  // preference.
  const CWorkPlaneDialog defaults;
  m_mode = defaults.m_mode;
  m_a = defaults.m_a, m_b = defaults.m_b, m_c = defaults.m_c, m_d = defaults.m_d, m_distance = defaults.m_distance;
  m_originX = defaults.m_originX, m_originY = defaults.m_originY, m_rotationDegrees = defaults.m_rotationDegrees;
  m_stepX = defaults.m_stepX, m_stepY = defaults.m_stepY, m_stepZ = defaults.m_stepZ;
  m_sizeX = defaults.m_sizeX, m_sizeY = defaults.m_sizeY;
  m_showGrid = defaults.m_showGrid, m_snap = defaults.m_snap, m_ortho = defaults.m_ortho;
  m_increments = defaults.m_increments, m_leaveVertically = defaults.m_leaveVertically, m_project = defaults.m_project;
  s_precision = 4;
  m_showing = true;
  // Must come before ApplyMode, which in mode 0 reads the distance from its field and would
  // otherwise bring the old one back. The precision is set earlier still, so the fields are
  // written with 4 decimals.
  UpdateData(FALSE);
  m_showing = false;
  ApplyMode();
  OnOrthoClicked();
}

void CWorkPlaneDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (GridNodeCount(m_sizeX, m_stepX, m_sizeY, m_stepY) > CWorkPlane::kMostGridNodes) {
    AfxMessageBox(kDenseGrid);
    // The dialog stays open with the typed values, so the size or step can be corrected.
    return;
  }
  if (m_mode == 4 || m_mode == 5) {
    // UpdateData has just replaced the coefficients with their rounded text; taking the plane
    // again restores full precision.
    TakePlane(m_mode == 4 ? m_selectionPlane : m_orthogonalPlane);
    EndDialog(IDOK);
    return;
  }
  s_precision = 4;
  EndDialog(IDOK);
}
