/*
 * Shows a job's progress from inside the job's own loop, which has to call in regularly because
 * messages, and with them the Cancel button, are handled during those calls. Create disables the
 * owner and opens the dialog; the setters keep their numbers in fields and pass them to the bar if
 * it exists. OnInitDialog applies what was set before there was a window. DestroyWindow, which the
 * destructor also runs, enables the owner again.
 */
#include "Platform/Ui/ProgressDlg.h"

#include <array>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/OwnerDisabling.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/StockLabels.h"
#include "Platform/Ui/Window.h"

namespace kv {
namespace {

constexpr DWORD kBarraContinua = 0x01;  // PBS_SMOOTH

// The dialog's texts in one language: the caption when the module has no string for it.
struct Texts {
  StockLanguage language;
  const char* caption;
};
constexpr Texts kSpanish{StockLanguage::Spanish, "Progreso"};
constexpr Texts kEnglish{StockLanguage::English, "Progress"};

constexpr std::array<DialogItem, 3> Items(const Texts& t) {
  return {
      Control("", CProgressDlg::kIdBarra, PROGRESS_CLASS, kBarraContinua, 15, 18, 154, 13),
      CText(" 0 %", CProgressDlg::kIdPorcentaje, 15, 7, 154, 8),
      DefPushButton(StockLabelIn(t.language, StockButton::Cancel), IDCANCEL, 68, 36, 50, 14),
  };
}
// The caption is set as it opens (SetCaption).
constexpr DialogTemplate Plantilla(const Texts&, std::span<const DialogItem> items) {
  return {"", 0, 0, 186, 57, WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME, 0, "MS Shell Dlg", 8, items};
}
constexpr StockDialogTemplates kPlantillas(kSpanish, kEnglish, Items, Plantilla);

CProgressCtrl* Barra(CProgressDlg& dialogo) { return static_cast<CProgressCtrl*>(dialogo.GetDlgItem(CProgressDlg::kIdBarra)); }

}  // namespace

CProgressDlg::CProgressDlg(UINT) {}

CProgressDlg::~CProgressDlg() {
  if (m_hWnd) DestroyWindow();
}

BOOL CProgressDlg::Create(CWnd* parent) {
  // The owner is disabled before the window exists, so a failed creation has to enable it again
  // below.
  m_hWndParent = DisableTopLevelOwner(parent);
  m_bParentDisabled = m_hWndParent != nullptr;
  if (CreateIndirect(kPlantillas.InForce(), parent)) return TRUE;
  if (m_bParentDisabled) EnableOwnerAgain(m_hWndParent);
  m_bParentDisabled = FALSE;
  return FALSE;
}

BOOL CProgressDlg::DestroyWindow() {
  // Enabled before the window goes, so that activation can return to the owner. Clearing the flag
  // keeps a second call from enabling it again.
  if (m_bParentDisabled) EnableOwnerAgain(m_hWndParent);
  m_bParentDisabled = FALSE;
  return CDialog::DestroyWindow();
}

BOOL CProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CProgressCtrl* barra = Barra(*this)) {
    barra->SetRange32(m_nLower, m_nUpper);
    barra->SetStep(m_nStep);
    barra->SetPos(m_nLower);
  }
  SetCaption(m_nCaptionID);
  return TRUE;
}

void CProgressDlg::SetCaption(UINT id) {
  CString texto;
  // Only the stock caption has a built-in text; another id without a string leaves the caption
  // empty.
  if (!texto.LoadString(id) && id == kCaptionProgreso) texto = InStockLanguage(kSpanish, kEnglish).caption;
  SetWindowText(texto);
}

void CProgressDlg::SetRange(int, int upper) {
  m_nLower = 0;
  m_nUpper = upper;
  m_nPos = 0;
  // -1 matches no real position or percentage, so the next SetPos or StepIt shows its value even
  // if it is 0.
  m_nLastPercent = m_nLastPos = -1;
  if (CProgressCtrl* barra = Barra(*this)) barra->SetRange32(0, upper);
}

int CProgressDlg::SetStep(int step) {
  const int anterior = m_nStep;
  m_nStep = step;
  if (CProgressCtrl* barra = Barra(*this)) barra->SetStep(step);
  return anterior;
}

int CProgressDlg::SetPos(int pos) {
  PumpMessages();
  if (pos == m_nLastPos) return pos;
  m_nPos = m_nLastPos = pos;
  int anterior = 0;
  if (CProgressCtrl* barra = Barra(*this)) {
    // Back one and forward again: the bar shows the position at once instead of gliding to it.
    if (pos > 0) barra->SetPos(pos - 1);
    anterior = barra->SetPos(pos);
  }
  UpdatePercent(pos);
  return anterior;
}

int CProgressDlg::StepBar() {
  PumpMessages();
  const int anterior = m_nPos;
  m_nPos += m_nStep;
  if (CProgressCtrl* barra = Barra(*this)) barra->StepIt();
  UpdatePercent(anterior + m_nStep);
  return anterior;
}

BOOL CProgressDlg::StepIt() {
  m_nPos += m_nStep;
  if (m_nUpper - m_nLower <= 0) return FALSE;
  // With an upper limit of 400 and a step of 1, the first call shows 0 %, the second and third
  // return at once, and the fourth shows 1 %.
  const int porcentaje = (m_nPos - m_nLower) * 100 / (m_nUpper - m_nLower);
  if (porcentaje == m_nLastPercent) return FALSE;
  SetPos(m_nPos);
  PumpMessages();
  // Read after pumping, so a press handled just now counts. A press made between two percentages
  // waits for the next change.
  const BOOL cancelado = m_bCancel;
  m_bCancel = FALSE;
  m_nLastPercent = porcentaje;
  return cancelado;
}

void CProgressDlg::PumpMessages() {
  if (ToolkitRunning()) ProcessEvents(0);
  else PumpPostedMessages();
}

void CProgressDlg::UpdatePercent(int pos) {
  int porcentaje = 100;
  if (m_nUpper - m_nLower >= 1) {
    porcentaje = (pos - m_nLower) * 100 / (m_nUpper - m_nLower);
    // Past the end the number wraps: 250 of 200 is 125 and shows as 25, while exactly 100 stays.
    // An empty range shows 100.
    if (porcentaje != 100) porcentaje %= 100;
  }
  CString texto;
  texto.Format("%d%c", porcentaje, '%');
  CString mostrado;
  GetDlgItemText(kIdPorcentaje, mostrado);
  // Writing the label only when its text differs spares needless repaints.
  if (mostrado != texto) SetDlgItemText(kIdPorcentaje, texto);
}

}  // namespace kv
