/*
 * Lets the user pick a table entry, by layer or by block, and edit the entry's colour where
 * allowed. RunChooseColorDialog copies the caller's choice into the dialog and, on OK, copies mode
 * and index back. Palette clicks and typed indexes both go through ShowIndex, which refreshes the
 * other controls from the table, while m_bReady mutes the edits' change notices as code writes
 * them. A colour edit goes into the table at once, not on OK.
 */
#include "OstrelaBIM/UiKit/ChooseColorDialog.h"

#include <cstdlib>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/UiKit/res/ChooserResources.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/ColorDialog.h"

using namespace bimui;

namespace {

constexpr int kMaxChannel = 255;
constexpr int kIndexDigits = 3;
constexpr const char* kLastIndexText = "255";

// Controls that edit the entry's colour, greyed out when the table may not change.
constexpr int kRgbControls[] = {IDC_LABEL_RED, IDC_LABEL_GREEN, IDC_LABEL_BLUE, IDC_RED, IDC_GREEN, IDC_BLUE,
                                IDC_SPIN_RED, IDC_SPIN_GREEN, IDC_SPIN_BLUE, IDC_SWATCH};

}  // namespace

BEGIN_MESSAGE_MAP(CChooseColorDialog, CDialog)
  ON_BN_CLICKED(IDC_PALETTE, &CChooseColorDialog::OnPaletteClick)
  ON_BN_DOUBLECLICKED(IDC_PALETTE, &CChooseColorDialog::OnPaletteDoubleClick)
  ON_BN_CLICKED(IDC_MODE_SELECTED, &CChooseColorDialog::OnModeIndex)
  ON_BN_CLICKED(IDC_MODE_BY_LAYER, &CChooseColorDialog::OnModeByLayer)
  ON_BN_CLICKED(IDC_MODE_BY_BLOCK, &CChooseColorDialog::OnModeByBlock)
  ON_EN_CHANGE(IDC_INDEX, &CChooseColorDialog::OnIndexChange)
  ON_EN_CHANGE(IDC_RED, &CChooseColorDialog::OnRgbChange)
  ON_EN_CHANGE(IDC_GREEN, &CChooseColorDialog::OnRgbChange)
  ON_EN_CHANGE(IDC_BLUE, &CChooseColorDialog::OnRgbChange)
  ON_BN_CLICKED(IDC_SWATCH, &CChooseColorDialog::OnSwatchClick)
END_MESSAGE_MAP()

CChooseColorDialog::CChooseColorDialog(CWnd* parent) : CDialog(IDD_CHOOSE_COLOR, parent) {}

void CChooseColorDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_SPIN_RED, m_SpinRed);
  DDX_Control(dx, IDC_SPIN_GREEN, m_SpinGreen);
  DDX_Control(dx, IDC_SPIN_BLUE, m_SpinBlue);
  DDX_Control(dx, IDC_INDEX, m_IndexEdit);
  DDX_Radio(dx, IDC_MODE_SELECTED, m_nMode);
  DDX_Text(dx, IDC_RED, m_nRed);
  DDX_Text(dx, IDC_GREEN, m_nGreen);
  DDX_Text(dx, IDC_BLUE, m_nBlue);
}

BOOL CChooseColorDialog::OnInitDialog() {
  // The base call runs the data exchange that attaches the spin controls, so their ranges can be
  // set only after it.
  CDialog::OnInitDialog();
  for (CSpinButtonCtrl* spin : {&m_SpinRed, &m_SpinGreen, &m_SpinBlue}) spin->SetRange(0, kMaxChannel);
  m_Palette.m_pColorTable = m_pColorTable;
  m_Palette.m_nSelected = m_nIndex;
  m_Palette.SubclassDlgItem(IDC_PALETTE, this);
  m_Swatch.SubclassDlgItem(IDC_SWATCH, this);
  if (!m_bByLayerBlock) {
    GetDlgItem(IDC_MODE_BY_LAYER)->EnableWindow(FALSE);
    GetDlgItem(IDC_MODE_BY_BLOCK)->EnableWindow(FALSE);
  }
  // Without editing these controls are disabled here once, and ApplyMode then leaves them alone in
  // every mode.
  if (!m_bEditTable)
    for (int id : kRgbControls) GetDlgItem(id)->EnableWindow(FALSE);
  ShowIndex(true);
  ApplyMode();
  // Set last, so that filling the controls above is not taken for typing.
  m_bReady = 1;
  return TRUE;
}

// Guards each read of the table in this dialog: false without a table or with an index outside the
// palette's range.
bool CChooseColorDialog::HasEntry() const {
  return m_pColorTable && m_nIndex >= CColorTableButton::kFirstIndex && m_nIndex <= CColorTableButton::kLastIndex;
}

// Writing the edits raises their change notices; they must not take the half-written colour for
// an edit of the entry.
void CChooseColorDialog::ShowIndex(bool withText) {
  // The earlier value is put back rather than 1, so a call made while the notices are muted leaves
  // them muted.
  const int ready = m_bReady;
  m_bReady = 0;
  if (HasEntry()) {
    if (withText) SetDlgItemInt(IDC_INDEX, UINT(m_nIndex));
    const COLORREF color = m_pColorTable->GetRGB(m_nIndex);
    m_Swatch.m_crColor = color;
    m_Swatch.m_bEmpty = 0;
    m_Swatch.Invalidate(FALSE);
    m_nRed = GetRValue(color);
    m_nGreen = GetGValue(color);
    m_nBlue = GetBValue(color);
  } else if (m_nIndex == CColorTable::kByBlock) {
    m_nMode = kModeByBlock;
  } else if (m_nIndex == CColorTable::kByLayer) {
    m_nMode = kModeByLayer;
  }
  // Writes the channel numbers and the mode's radio button together, so the members must be set
  // before it.
  UpdateData(FALSE);
  m_bReady = ready;
}

void CChooseColorDialog::ApplyMode() {
  // Reads the radio button, not m_nMode. Where code sets the mode, ShowIndex must therefore have
  // written it to the controls first.
  const BOOL selected = IsDlgButtonChecked(IDC_MODE_SELECTED) != 0;
  GetDlgItem(IDC_INDEX)->EnableWindow(selected);
  if (m_bEditTable)
    for (int id : kRgbControls) GetDlgItem(id)->EnableWindow(selected);
  m_Swatch.m_bEmpty = m_nMode != kModeIndex || !HasEntry();
  m_Swatch.Invalidate(FALSE);
}

void CChooseColorDialog::SetMode(int mode) {
  // m_nIndex stays as it was: after choosing by layer with entry 5 shown, OK returns that mode
  // together with index 5, so the mode must be looked at first.
  m_nMode = mode;
  ApplyMode();
}

void CChooseColorDialog::OnPaletteClick() {
  if (!m_Palette.m_bHit) return;
  m_nIndex = m_Palette.m_nSelected;
  m_nMode = kModeIndex;
  ShowIndex(true);
  ApplyMode();
}

void CChooseColorDialog::OnPaletteDoubleClick() {
  if (!m_Palette.m_bHit) return;
  OnPaletteClick();
  OnOK();
}

// Up to three digits; above 255 the text becomes "255", which is then taken.
void CChooseColorDialog::OnIndexChange() {
  if (!m_bReady) return;
  m_nMode = kModeIndex;
  CString text;
  GetDlgItemText(IDC_INDEX, text);
  // "1234" is cut to "123", and "300" becomes "255". Setting the text raises the change notice
  // again; whichever call comes second stops below, where the value equals m_nIndex.
  if (text.GetLength() > kIndexDigits) {
    text = text.Left(kIndexDigits);
    SetDlgItemText(IDC_INDEX, text);
  }
  int value = std::atoi(text);
  if (value > CColorTableButton::kLastIndex) {
    text = kLastIndexText;
    SetDlgItemText(IDC_INDEX, text);
    value = CColorTableButton::kLastIndex;
  }
  // An emptied edit reads as 0 and is ignored, so the user can clear it and type a new number
  // while the old index stays.
  if (value < CColorTableButton::kFirstIndex || value == m_nIndex) return;
  m_nIndex = short(value);
  m_Palette.SelectIndex(m_nIndex);
  // The index text is not written again, as the user is still typing in it.
  ShowIndex(false);
}

void CChooseColorDialog::OnRgbChange() {
  if (!m_bReady || !HasEntry()) return;
  const UINT red = GetDlgItemInt(IDC_RED, nullptr, FALSE), green = GetDlgItemInt(IDC_GREEN, nullptr, FALSE),
             blue = GetDlgItemInt(IDC_BLUE, nullptr, FALSE);
  // Only the low eight bits of each number count: 255 stays 255, 256 becomes 0.
  const COLORREF color = RGB(red & 0xFF, green & 0xFF, blue & 0xFF);
  // A notice that leaves the colour the same writes nothing to the table.
  if (color != m_pColorTable->GetRGB(m_nIndex)) SetEntryColor(color);
}

void CChooseColorDialog::OnSwatchClick() {
  if (!m_bEditTable || !IsDlgButtonChecked(IDC_MODE_SELECTED) || !HasEntry()) return;
  CColorDialog dialog(m_pColorTable->GetRGB(m_nIndex), CC_RGBINIT | CC_FULLOPEN, this);
  if (dialog.DoModal() != IDOK) return;
  SetEntryColor(dialog.GetColor());
  // Brings the three channel edits in line with the colour just picked, with their notices muted.
  ShowIndex(false);
}

// Callers must have checked HasEntry, since the table is used here without a test.
void CChooseColorDialog::SetEntryColor(COLORREF color) {
  m_pColorTable->SetColor(m_nIndex, color);
  m_Palette.RedrawCell(m_nIndex);
  m_Swatch.m_crColor = color;
  m_Swatch.Invalidate(FALSE);
}

bool RunChooseColorDialog(CWnd* parent, CColorTable& table, ColorChoice& choice) {
  CChooseColorDialog dialog(parent);
  dialog.m_pColorTable = &table;
  dialog.m_nIndex = choice.index;
  dialog.m_nMode = choice.mode;
  dialog.m_bByLayerBlock = choice.allowLayerAndBlock;
  dialog.m_bEditTable = choice.allowEditing;
  // On cancel the caller's choice is left untouched.
  if (dialog.DoModal() != IDOK) return false;
  choice.mode = ColorChoice::Mode(dialog.m_nMode);
  choice.index = dialog.m_nIndex;
  return true;
}

void InstallColorChooser(kv::Module& host) {
  // The resources are linked before the chooser is registered, so a dialog opened through it finds
  // its template.
  host.Link(ColorChooserResources());
  SetColorChooser(RunChooseColorDialog);
}
