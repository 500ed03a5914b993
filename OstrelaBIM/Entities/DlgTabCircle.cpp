/*
 * Moves a circle's or cylinder's values between the page's members and its controls, in one of two
 * forms fixed at construction. Both forms share one template; the plain one hides the controls it
 * has no use for when the window opens. The exchange then follows the same flag: the plain form
 * reads and writes numbers, the parametric one texts. Only the open box is common to both, so a
 * caller must fill and read the members that belong to the form it asked for.
 */
#include "OstrelaBIM/Entities/DlgTabCircle.h"

#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"

namespace {

// Shared by the captions and frames, which no code looks up.
constexpr int kNoId = -1;
constexpr int kDecimals = 8;
constexpr LONG kNumberFormat = 2;
// As many as a circle's record may hold.
constexpr int kMaximumDivisions = 65536;

using Page = CDlgTabCircle;
// The order matters: an access key on a caption, such as the one of "&Divisiones:", moves the
// focus to the next control that can take it, so each edit box has to follow its caption. The
// caption of the repetitions has an id of its own only because it is hidden together with its box.
constexpr kv::DialogItem kItems[] = {
    kv::GroupBox("Vector dirección:", kNoId, 7, 7, 236, 30),
    kv::LText("X:", kNoId, 14, 20, 10, 8),
    kv::EditText(Page::kIdDirectionX, 26, 18, 56, 12, ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP),
    kv::LText("Y:", kNoId, 90, 20, 10, 8),
    kv::EditText(Page::kIdDirectionY, 102, 18, 56, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("Z:", kNoId, 166, 20, 10, 8),
    kv::EditText(Page::kIdDirectionZ, 178, 18, 56, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("Altura de &objeto:", kNoId, 7, 45, 80, 8),
    kv::EditText(Page::kIdHeight, 90, 43, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::GroupBox("Origen:", kNoId, 7, 62, 236, 30),
    kv::LText("X:", kNoId, 14, 75, 10, 8),
    kv::EditText(Page::kIdOriginX, 26, 73, 56, 12, ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP),
    kv::LText("Y:", kNoId, 90, 75, 10, 8),
    kv::EditText(Page::kIdOriginY, 102, 73, 56, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("Z:", kNoId, 166, 75, 10, 8),
    kv::EditText(Page::kIdOriginZ, 178, 73, 56, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("Radio:", kNoId, 7, 101, 80, 8),
    kv::EditText(Page::kIdRadius, 90, 99, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("&Divisiones:", kNoId, 7, 119, 80, 8),
    kv::EditText(Page::kIdDivisions, 90, 117, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::CheckBox("No representar las bases cuando está en modo sólido.", Page::kIdOpen, 7, 137, 236, 10),
    kv::LText("&Repeticiones (iteración sobre el parámetro predefinido «i»):", Page::kIdRepetitionsLabel, 7, 153,
              236, 8),
    kv::EditText(Page::kIdRepetitions, 90, 164, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::CheckBox("&Eliminar la transformación debida a operaciones de edición anteriores.", Page::kIdResetTransform,
                 7, 182, 236, 10),
};
constexpr kv::DialogTemplate kTemplate{"Geometría", 0, 0, 250, 198, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

CDlgTabCircle::CDlgTabCircle(bool parametric) : m_parametric(parametric) { SetTemplate(&kTemplate); }

BOOL CDlgTabCircle::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The caption goes with its edit box, or it would stay behind alone. DoDataExchange skips these
  // controls in the plain form, so what they hold is never read.
  if (!m_parametric)
    for (const int id : {kIdRepetitionsLabel, kIdRepetitions, kIdResetTransform})
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
  return TRUE;
}

// Runs in both directions: members to controls on opening, controls to members on saving.
void CDlgTabCircle::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Check(dx, kIdOpen, m_open);
  // Texts are taken over as typed, without being evaluated or checked against a range here. The
  // early return leaves the numeric members untouched, so they do not reflect what was entered in
  // this form.
  if (m_parametric) {
    const int directions[] = {kIdDirectionX, kIdDirectionY, kIdDirectionZ};
    const int origins[] = {kIdOriginX, kIdOriginY, kIdOriginZ};
    // Index 0, 1, 2 stands for X, Y, Z in the id arrays and the text arrays alike.
    for (int i = 0; i < 3; ++i) {
      DDX_Text(dx, directions[i], m_directionTexts[i]);
      DDX_Text(dx, origins[i], m_originTexts[i]);
    }
    DDX_Text(dx, kIdHeight, m_heightText);
    DDX_Text(dx, kIdRadius, m_radiusText);
    DDX_Text(dx, kIdRepetitions, m_repetitionsText);
    DDX_Text(dx, kIdDivisions, m_divisionsText);
    DDX_Check(dx, kIdResetTransform, m_resetTransform);
    return;
  }
  DDX_INTL_Text(dx, kIdDirectionX, m_direction.x, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kIdDirectionY, m_direction.y, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kIdDirectionZ, m_direction.z, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kIdHeight, m_height, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kIdOriginX, m_origin.x, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kIdOriginY, m_origin.y, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kIdOriginZ, m_origin.z, kDecimals, kNumberFormat);
  DDX_INTL_Text(dx, kIdRadius, m_radius, kDecimals, kNumberFormat);
  DDX_Text(dx, kIdDivisions, m_divisions);
  // A range check must directly follow the exchange of its own field, so that a refusal leads the
  // user back to that box. Both ends are allowed: 1 and 65536 pass, 0 and 65537 do not.
  DDV_MinMaxInt(dx, m_divisions, 1, kMaximumDivisions);
}
