/*
 * Builds three dialogs from templates held in code and moves numbers between their fields and
 * public members. A caller sets the members, runs the dialog and reads them back. Each
 * DoDataExchange serves both directions: it fills the fields when the dialog opens and parses them
 * when it is accepted. The control ids in the item tables and in the exchanges have to agree,
 * since they are the only link between a field and its member.
 */
#include "OstrelaBIM/UiKit/MeasureDialogs.h"

#include "OstrelaBIM/UiKit/DialogPicture.h"
#include "OstrelaBIM/UiKit/SmallDialogStyles.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

using namespace small_dialogs;

constexpr kv::DialogItem kAngleItems[] = {
    kv::LText("Ángulo de rotación (°):", -1, 7, 9, 90, 8),
    kv::EditText(CAngleDialog::kIdAngle, 100, 7, 60, 12, kNumber),
    kv::DefPushButton("Aceptar", IDOK, 56, 28, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 110, 28, 50, 14),
};
constexpr kv::DialogTemplate kAngleTemplate{"Ángulo", 0, 0, 167, 49, kStyle, 0, "MS Shell Dlg", 8, kAngleItems};

// The only button carries IDCANCEL, so closing with it ends the dialog without reading the fields
// back into the members.
constexpr kv::DialogItem kAreaItems[] = {
    kv::Control("", CAreaDialog::kIdPicture, "Static", SS_BITMAP, 7, 7, 90, 80),
    kv::LText("Área (A):", -1, 104, 9, 110, 8),
    kv::EditText(CAreaDialog::kIdArea, 220, 7, 60, 12, kReadOnly),
    kv::LText("Perímetro (P):", -1, 104, 25, 110, 8),
    kv::EditText(CAreaDialog::kIdPerimeter, 220, 23, 60, 12, kReadOnly),
    kv::LText("Inclinación con el plano XY (Ø):", -1, 104, 41, 114, 8),
    kv::EditText(CAreaDialog::kIdInclination, 220, 39, 60, 12, kReadOnly),
    kv::LText("Ecuación del plano (Ax + By + Cz +D = 0):", -1, 104, 59, 176, 8),
    kv::EditText(634, 104, 71, 42, 12, kReadOnly),
    kv::EditText(635, 150, 71, 42, 12, kReadOnly),
    kv::EditText(636, 196, 71, 42, 12, kReadOnly),
    kv::EditText(637, 242, 71, 38, 12, kReadOnly),
    kv::DefPushButton("&Cerrar", IDCANCEL, 230, 92, 50, 14),
};
constexpr kv::DialogTemplate kAreaTemplate{"Área", 0, 0, 287, 113, kStyle, 0, "MS Shell Dlg", 8, kAreaItems};

using M = CDlgMultiline;
// ES_NUMBER lets the counts take digits only; the spacings go without it because they need a
// decimal separator.
constexpr kv::DialogItem kMultilineItems[] = {
    kv::LText("Repetir", -1, 7, 9, 28, 8),
    kv::EditText(M::kIdCountX, 36, 7, 30, 12, ES_NUMBER | kNumber),
    kv::Control("", M::kIdSpinX, UPDOWN_CLASS, kSpin, 66, 7, 10, 12),
    kv::LText("líneas en x' separadas", -1, 80, 9, 80, 8),
    kv::EditText(M::kIdSpacingX, 162, 7, 50, 12, kNumber),
    kv::LText("Repetir", -1, 7, 27, 28, 8),
    kv::EditText(M::kIdCountY, 36, 25, 30, 12, ES_NUMBER | kNumber),
    kv::Control("", M::kIdSpinY, UPDOWN_CLASS, kSpin, 66, 25, 10, 12),
    kv::LText("líneas en y' separadas", -1, 80, 27, 80, 8),
    kv::EditText(M::kIdSpacingY, 162, 25, 50, 12, kNumber),
    kv::PushButton("&Restaurar predeterminados", M::kIdDefaults, 7, 46, 100, 14),
    kv::DefPushButton("Aceptar", IDOK, 108, 46, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 162, 46, 50, 14),
};
constexpr kv::DialogTemplate kMultilineTemplate{"Líneas múltiples", 0, 0, 219, 67, kStyle, 0, "MS Shell Dlg", 8, kMultilineItems};

}  // namespace

CAngleDialog::CAngleDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kAngleTemplate); }

void CAngleDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_INTL_Text(dx, kIdAngle, m_dAngle, 2, 2);
  // The range check stands right after its field's exchange, since a failed check returns the
  // focus to the field exchanged last.
  DDV_MinMaxDouble(dx, m_dAngle, -180, 180);
}

CAreaDialog::CAreaDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kAreaTemplate); }

BOOL CAreaDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // Kept in a member so that it lasts as long as the dialog object, not just this call.
  m_picture = ShowDialogPicture(*this, kIdPicture, 401);
  return TRUE;
}

void CAreaDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_INTL_Text(dx, kIdArea, m_dArea, 4, 3);
  DDX_INTL_Text(dx, kIdPerimeter, m_dPerimeter, 4, 3);
  DDX_INTL_Text(dx, kIdInclination, m_dInclination, 2, 3);
  double* plane[] = {&m_dA, &m_dB, &m_dC, &m_dD};
  // The ids run on from kIdA, so 634 to 637 take A, B, C and D in turn; renumbering one breaks the
  // pairing.
  for (int i = 0; i < 4; ++i) DDX_INTL_Text(dx, kIdA + i, *plane[i], 4, 3);
}

BEGIN_MESSAGE_MAP(CDlgMultiline, CDialogEx)
  ON_BN_CLICKED(CDlgMultiline::kIdDefaults, &CDlgMultiline::OnDefaults)
END_MESSAGE_MAP()

CDlgMultiline::CDlgMultiline(CWnd* parent) : CDialogEx(kTemplateId, parent) { SetTemplate(&kMultilineTemplate); }

BOOL CDlgMultiline::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // The arrows stop at the same 1 and 10 that DoDataExchange enforces, so the limits have to
  // change in both places.
  for (int id : {kIdSpinX, kIdSpinY})
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(id))) spin->SetRange32(1, 10);
  return TRUE;
}

void CDlgMultiline::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  // The members start at 0, below these minimums, while OnDefaults sets values inside the ranges.
  DDX_Text(dx, kIdCountX, m_nCountX);
  DDV_MinMaxInt(dx, m_nCountX, 1, 10);
  DDX_Text(dx, kIdCountY, m_nCountY);
  DDV_MinMaxInt(dx, m_nCountY, 1, 10);
  DDX_INTL_Text(dx, kIdSpacingX, m_dSpacingX, 4, kUserDecimal);
  DDV_MinMaxDouble(dx, m_dSpacingX, 0.0001, 10);
  DDX_INTL_Text(dx, kIdSpacingY, m_dSpacingY, 4, kUserDecimal);
  DDV_MinMaxDouble(dx, m_dSpacingY, 0.0001, 10);
}

// The members change at once, and UpdateData(FALSE) then overwrites whatever was typed without
// validating it. They keep these values even if the dialog is cancelled afterwards, so a caller
// has to go by the dialog's result.
void CDlgMultiline::OnDefaults() {
  m_nCountX = m_nCountY = 1;
  m_dSpacingX = m_dSpacingY = 0.2;
  UpdateData(FALSE);
}
