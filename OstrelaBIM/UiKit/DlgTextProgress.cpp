/*
 * Runs a modeless log window with a progress bar while a job works on the same thread. Create
 * disables the owner and DestroyWindow enables it again, so the window behaves as if modal. The
 * job appends formatted text and calls IsCancelRequested, which pumps messages and so lets the
 * buttons work. Text is formatted from two kept structures, m_ParaFormat and m_CharFormat, which
 * the style methods fill and AppendText applies to what it has just inserted. Pausing holds the
 * job inside the button's handler, and SetFinished turns the cancel button into a close button.
 */
#include "OstrelaBIM/UiKit/DlgTextProgress.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "OstrelaBIM/UiKit/Helpers.h"
#include "OstrelaBIM/UiKit/res/ChooserResources.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Beep.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/OwnerDisabling.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/SystemMetrics.h"
#include "Platform/Ui/WindowPlacement.h"

namespace {

constexpr UINT kCaptionProgress = 15001;
constexpr UINT kTextPause = 15104, kTextResume = 15106;
constexpr UINT kTextDays = 15008, kTextHours = 15009, kTextMinutes = 15010, kTextSeconds = 15011;
constexpr UINT kTextElapsed = 15012;
constexpr char kButtonPictures[] = "res/images/481.png";
constexpr LONG kDecimalTabWithDots = (3L << 24) | (1L << 28);  // alignment 3, leader 1 in the high byte

// Where the last log window closed stood, "left,top,right,bottom"; for this process only.
CString LastPlacement;

// A text that is not found gives an empty string, which callers can test with IsEmpty.
CString Text(UINT id) {
  const char* text = bimui::UiString(id);
  return text ? CString(text) : CString();
}

// The strip of button pictures, black transparent; none when the library carries no strip.
std::vector<HICON__> LoadButtonImages() {
  // The icons are held by value and buttons later receive pointers to the elements, so the vector
  // must not grow or be replaced while a button shows one.
  std::vector<HICON__> images;
  const auto png = kv::FindEmbedded("OstrelaBIMUi", kButtonPictures);
  CImageList strip;
  if (png.empty() || !strip.Create(16, 16, 0, 0, 0) || strip.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0)) < 0)
    return images;
  for (int i = 0; i < strip.GetImageCount(); ++i) images.push_back(HICON__{16, 16, strip.Image(i)});
  return images;
}

// "%d unit%s": the plural's "s" for any value but 1.
CString CountText(UINT id, long long value) {
  // The text must hold a %d followed by a %s; a value of 0 takes the "s" as well.
  CString text;
  text.Format(Text(id).GetString(), int(value), value == 1 ? "" : "s");
  return text;
}

}  // namespace

// An inch is 1440 twips or 25.4 mm, hence the factor. The result is cut, not rounded: 5 mm is
// 283.46 and gives 283.
int MillimetresToTwips(double millimetres) { return int(millimetres * 56.69291338582677); }

// Position 30 in a range of 20 to 60 gives 10 * 100 / 40 = 25. An empty or reversed range reads as
// 100%. Past the upper end the figure starts again, so 130 shows as 30, while exactly 100 is kept.
// The product is formed in long long, so large ranges do not overflow it.
CString ProgressPercentText(int pos, int lower, int upper) {
  int percent = 100;
  if (upper > lower) {
    percent = int((long long)(pos - lower) * 100 / (upper - lower));
    if (percent != 100) percent %= 100;
  }
  CString text;
  text.Format("%d%c", percent, '%');
  return text;
}

BEGIN_MESSAGE_MAP(CDlgTextProgress, CDialog)
  ON_BN_CLICKED(bimui::IDC_LOG_PAUSE, &CDlgTextProgress::OnPause)
  ON_BN_CLICKED(bimui::IDC_LOG_SAVE, &CDlgTextProgress::OnSaveReport)
END_MESSAGE_MAP()

CDlgTextProgress::CDlgTextProgress(UINT captionId) : m_nCaptionID(captionId ? captionId : kCaptionProgress) {
  // The rich edit control tells the structure's version by its size, so this must be set before
  // the format is used; the spacing fields exist in PARAFORMAT2 only.
  m_ParaFormat.cbSize = sizeof(PARAFORMAT2);
  m_CharFormat.cbSize = sizeof(CHARFORMAT);
  // With these mask bits set, an effect missing from dwEffects is switched off, not left as it
  // was.
  m_CharFormat.dwMask = CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
  m_CharFormat.crTextColor = RGB(0, 0, 0);
}

CDlgTextProgress::~CDlgTextProgress() {
  // Done here because the override that enables the owner can no longer be reached once the base
  // destructor runs.
  if (m_hWnd) DestroyWindow();
}

BOOL CDlgTextProgress::Create(CWnd* parent) {
  // The owner is disabled before the window exists, so a failed creation has to undo it below;
  // otherwise the application would stay locked without a log to close.
  m_hWndParent = kv::DisableTopLevelOwner(parent);
  m_bParentDisabled = m_hWndParent != nullptr;
  if (CDialog::Create(bimui::IDD_TEXT_PROGRESS, parent)) return TRUE;
  if (m_bParentDisabled) kv::EnableOwnerAgain(m_hWndParent);
  m_bParentDisabled = 0;
  return FALSE;
}

BOOL CDlgTextProgress::DestroyWindow() {
  if (!m_bNoPlacementMemory) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(WINDOWPLACEMENT);
    // Emptied first, so a failed query leaves no old rectangle for RestorePlacement to use.
    LastPlacement.Empty();
    if (::GetWindowPlacement(m_hWnd, &placement)) {
      const RECT& r = placement.rcNormalPosition;
      LastPlacement.Format("%d,%d,%d,%d", int(r.left), int(r.top), int(r.right), int(r.bottom));
    }
  }
  // The owner is enabled before the window goes, so that it can take the activation; were it still
  // disabled, another application's window could come forward.
  if (m_bParentDisabled) kv::EnableOwnerAgain(m_hWndParent);
  m_bParentDisabled = 0;
  return CDialog::DestroyWindow();
}

BOOL CDlgTextProgress::OnInitDialog() {
  CDialog::OnInitDialog();
  // The log and the bar are attached before anything else uses them, and the range is set before
  // the position that depends on it.
  m_Log.SubclassDlgItem(bimui::IDC_LOG_TEXT, this);
  m_Progress.SubclassDlgItem(bimui::IDC_LOG_BAR, this);
  m_Progress.SetRange32(m_nLower, m_nUpper);
  m_Progress.SetStep(m_nStep);
  m_Progress.SetPos(m_nLower);
  SetWindowText(Text(m_nCaptionID));
  if (!m_bNoPlacementMemory) RestorePlacement();
  const CString pause = Text(kTextPause);
  m_ButtonImages = LoadButtonImages();
  ShowPauseButton();
  SetButtonImage(bimui::IDC_LOG_SAVE, kImageSave);
  SetButtonImage(IDCANCEL, kImageCancel);
  GetDlgItem(bimui::IDC_LOG_PAUSE)->ShowWindow(m_bShowPause ? SW_SHOW : SW_HIDE);
  GetDlgItem(bimui::IDC_LOG_SAVE)->ShowWindow(m_bShowSave ? SW_SHOW : SW_HIDE);
  // Saving is possible while the job is paused or finished, not while it writes; OnPause and
  // SetFinished enable the button.
  GetDlgItem(bimui::IDC_LOG_SAVE)->EnableWindow(FALSE);
  return !pause.IsEmpty();
}

void CDlgTextProgress::SetButtonImage(UINT id, ButtonImage image) {
  // The enumerator is the picture's place in the strip. With a missing or short strip the button
  // keeps its text alone.
  if (std::size_t(image) < m_ButtonImages.size())
    SendDlgItemMessage(int(id), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(&m_ButtonImages[std::size_t(image)]));
}

// "Continuar" with the resume picture while paused, else "Paus&a" with the pause picture.
void CDlgTextProgress::ShowPauseButton() {
  SetDlgItemText(bimui::IDC_LOG_PAUSE, Text(m_bPaused ? kTextResume : kTextPause));
  SetButtonImage(bimui::IDC_LOG_PAUSE, m_bPaused ? kImageResume : kImagePause);
}

// Only where the stored rectangle lies wholly on the screen: another screen layout may have left
// it out of sight.
void CDlgTextProgress::RestorePlacement() {
  int left, top, right, bottom;
  // On the first run the string is empty and fewer than four numbers are read, so the window stays
  // where it was created.
  if (std::sscanf(LastPlacement.GetString(), "%d,%d,%d,%d", &left, &top, &right, &bottom) != 4) return;
  const CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  const CRect stored(left, top, left + std::abs(right - left), top + std::abs(bottom - top));
  CRect both;
  // The union equals the screen just when the stored rectangle adds nothing to it: on a screen
  // 1920 wide, one reaching to 2200 widens the union and is refused.
  both.UnionRect(screen, stored);
  if (both != screen) return;
  SetWindowPos(nullptr, stored.left, stored.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDlgTextProgress::PumpMessages() {
  if (kv::ToolkitRunning()) kv::ProcessEvents(0);
  else kv::PumpPostedMessages();
}

BOOL CDlgTextProgress::PreTranslateMessage(MSG* msg) {
  // Enter and Space are swallowed so that a stray key cannot press the focused button and pause or
  // cancel the job; Enter closes the window once the job has finished.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    if (m_bFinished) OnCancel();
    else MessageBeep(MB_OK);
    return TRUE;
  }
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_SPACE) {
    MessageBeep(MB_OK);
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

BOOL CDlgTextProgress::IsCancelRequested() {
  // Pending clicks are handled first, so one made since the last call counts now. A click on Pause
  // is handled in here too and keeps this call waiting until the job resumes.
  PumpMessages();
  const int requested = m_bCancel;
  // The request is used up before the question, so answering No lets the job go on without being
  // asked again at the next call.
  m_bCancel = 0;
  if (!m_bFinished && requested && m_bConfirmCancel) {
    const CString question = Text(kMsgConfirmCancel);
    // No is the default answer, and without a question text the request counts as declined.
    return !question.IsEmpty() &&
           ::MessageBox(m_hWnd, question, AfxGetAppName(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
  }
  return requested;
}

void CDlgTextProgress::ShowProgressPercent(int pos) {
  const CString text = ProgressPercentText(pos, m_nLower, m_nUpper);
  CString shown;
  GetDlgItemText(bimui::IDC_LOG_PERCENT, shown);
  // Writing only a changed text spares the label a repaint at each step of the job.
  if (shown != text) SetDlgItemText(bimui::IDC_LOG_PERCENT, text);
}

void CDlgTextProgress::SetFinished() {
  SetDlgItemText(IDCANCEL, "&Cerrar");
  SetButtonImage(IDCANCEL, kImageClose);
  // A cancel still pending is dropped, since there is no job left to stop.
  m_bCancel = 0;
  m_bFinished = 1;
  GetDlgItem(bimui::IDC_LOG_PAUSE)->EnableWindow(FALSE);
  GetDlgItem(bimui::IDC_LOG_SAVE)->EnableWindow(TRUE);
}

void CDlgTextProgress::SetTextColor(COLORREF color, bool boldUnderline) {
  m_CharFormat.crTextColor = color;
  m_CharFormat.dwEffects = boldUnderline ? (CFE_BOLD | CFE_UNDERLINE) : 0;
  m_ParaFormat.wAlignment = PFA_LEFT;
}

// Returns the style in force before, so that AddStyledText can put it back. A number that is not
// in the table changes no indent, tabs or colour.
int CDlgTextProgress::SetParagraphStyle(int style) {
  // Indent and tab stops in millimetres; style 0 keeps the text's colour and effects.
  struct LogStyle {
    int number;
    double indent;
    double tabs[6];
    bool decimalTab;  // the first stop aligns decimals, with a dotted leader
    COLORREF color;
    bool boldUnderline;
  };
  static constexpr LogStyle kStyles[] = {
      {0, 5, {5, 10, 15, 35, 70}, false, 0, false},
      {1, 5, {5, 10, 15, 35, 70}, false, RGB(0, 0, 0), true},
      {2, 10, {}, false, RGB(0, 0, 127), false},
      {3, 15, {70}, true, RGB(0, 0, 255), false},
      {4, 15, {70}, true, RGB(255, 0, 0), false},
      {5, 15, {}, false, RGB(255, 0, 0), false},
      {6, 5, {}, false, RGB(0, 0, 127), true},
      {10, 15, {10, 20, 30, 40, 50, 60}, false, RGB(0, 127, 0), false},
  };
  const int previous = m_nStyle;
  m_nStyle = style;
  m_ParaFormat.wNumbering = 0;
  for (const LogStyle& s : kStyles) {
    if (s.number != style) continue;
    SetIndent(s.indent);
    SetTabStops(s.tabs[0], s.tabs[1], s.tabs[2], s.tabs[3], s.tabs[4], s.tabs[5]);
    // Must follow SetTabStops, which overwrites the stops. 70 mm is 3968 twips, well within the
    // low 24 bits, so the alignment and leader bits leave the position intact.
    if (s.decimalTab) m_ParaFormat.rgxTabs[0] |= kDecimalTabWithDots;
    if (style == 0) {
      m_ParaFormat.dySpaceBefore = m_ParaFormat.dySpaceAfter = 0;
      m_ParaFormat.dwMask &= ~(PFM_SPACEBEFORE | PFM_SPACEAFTER);
    } else {
      SetTextColor(s.color, s.boldUnderline);
    }
  }
  return previous;
}

void CDlgTextProgress::SetIndent(double millimetres) {
  m_ParaFormat.dxStartIndent = MillimetresToTwips(millimetres);
  m_ParaFormat.dxRightIndent = 0;
  m_ParaFormat.dxOffset = 0;
  // The right indent and offset are left out of the mask, so the control keeps its own values for
  // them despite the zeros above.
  m_ParaFormat.dwMask = (m_ParaFormat.dwMask | PFM_STARTINDENT) & ~(PFM_RIGHTINDENT | PFM_OFFSETINDENT);
}

void CDlgTextProgress::SetTabStops(double t1, double t2, double t3, double t4, double t5, double t6) {
  const double stops[] = {t1, t2, t3, t4, t5, t6};
  for (LONG& tab : m_ParaFormat.rgxTabs) tab = 0;
  SHORT count = 0;
  for (int i = 0; i < 6; ++i) {
    m_ParaFormat.rgxTabs[i] = MillimetresToTwips(stops[i]);
    // Counts the unbroken run of positive stops from the first: 70 followed by zeros gives 1, and
    // 5, 0, 15 also gives 1 because the gap ends the run.
    if (count == i && m_ParaFormat.rgxTabs[i] > 0) ++count;
  }
  m_ParaFormat.cTabCount = count;
}

void CDlgTextProgress::AppendText(const CString& text) {
  const int linesBefore = m_Log.GetLineCount();
  DWORD& mask = m_ParaFormat.dwMask;
  // These bits are rebuilt on each call, so that a value left at zero does not override the
  // paragraph's own setting; the indent bits stay as SetIndent left them.
  mask &= ~(PFM_ALIGNMENT | PFM_TABSTOPS | PFM_NUMBERING);
  if (m_ParaFormat.wAlignment) mask |= PFM_ALIGNMENT;
  if (m_ParaFormat.cTabCount > 0) mask |= PFM_TABSTOPS;
  if (m_ParaFormat.wNumbering) mask |= PFM_NUMBERING;
  // Positions count a paragraph end as one character, unlike the text's length: the end is asked.
  long start, end;
  m_Log.SetSel(0, -1);
  m_Log.GetSel(start, end);
  m_Log.SetSel(end, end);
  m_Log.ReplaceSel(text, FALSE);
  long inserted;
  m_Log.GetSel(start, inserted);
  // Just the inserted range is selected before formatting, so earlier lines keep their look.
  m_Log.SetSel(end, inserted);
  m_Log.SetParaFormat(m_ParaFormat);
  m_Log.SetSelectionCharFormat(m_CharFormat);
  m_Log.HideSelection(TRUE, FALSE);
  if (m_bAutoScroll) m_Log.LineScroll(m_Log.GetLineCount() - linesBefore);
}

void CDlgTextProgress::AddStyledText(const CString& text, int style) {
  // The previous style's indent and tabs return after the text; if that style is 0, the colour set
  // for this text remains.
  const int previous = SetParagraphStyle(style);
  AppendText(text);
  SetParagraphStyle(previous);
}

void CDlgTextProgress::AppendElapsedTime(std::time_t start, std::time_t end) {
  const long long s = (long long)(end - start);
  // 93784 seconds give 1 day, 26 - 24 = 2 hours, 1563 - 1560 = 3 minutes and 93784 - 93780 = 4
  // seconds. Units of zero are left out except the seconds, so equal times still show a figure.
  const long long days = s / 86400, hours = s / 3600 - 24 * days, minutes = s / 60 - 60 * (s / 3600),
                  seconds = s - 60 * (s / 60);
  CString text = Text(kTextElapsed);
  if (days > 0) text += CountText(kTextDays, days);
  if (hours > 0) text += CountText(kTextHours, hours);
  if (minutes > 0) text += CountText(kTextMinutes, minutes);
  text += CountText(kTextSeconds, seconds);
  m_CharFormat.crTextColor = RGB(0, 0, 127);
  m_CharFormat.dwEffects = 0;
  m_ParaFormat.wAlignment = 0;
  AppendText(text);
}

void CDlgTextProgress::OnPause() {
  m_bPaused = !m_bPaused;
  if (!m_bPaused) {
    ShowPauseButton();
    GetDlgItem(bimui::IDC_LOG_SAVE)->EnableWindow(FALSE);
    return;
  }
  ShowPauseButton();
  GetDlgItem(bimui::IDC_LOG_SAVE)->EnableWindow(TRUE);
  // The job stands still in here until the Pause button is pressed again (which runs this handler
  // once more and clears the flag) or a confirmed cancel ends the pause.
  while (m_bPaused) {
    // Wakes for a resume or for a cancel; a declined cancel leaves m_bPaused set and the loop
    // waits again.
    kv::RunLoopUntil([this] { return !m_bPaused || m_bCancel; });
    if (m_bCancel) {
      if (IsCancelRequested()) {
        // IsCancelRequested has cleared the flag, so it is set again for the job to see;
        // m_bFinished keeps the next call from asking the question a second time.
        m_bFinished = 1;
        m_bCancel = 1;
        m_bPaused = 0;
        ShowPauseButton();
      }
    } else if (m_bPaused && !kv::ToolkitRunning()) {
      break;  // without the toolkit nothing could ever resume
    }
  }
}

BOOL CDlgTextProgress::SaveReport(const CString& path) {
  // Binary mode keeps the bytes of the RTF stream as the control delivers them.
  std::ofstream file(path.GetString(), std::ios::binary | std::ios::trunc);
  if (!file) return FALSE;
  // The callback captures nothing and reaches the file through the cookie; a nonzero answer stops
  // the streaming and ends up in dwError.
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&file), 0, [](DWORD_PTR cookie, BYTE* bytes, LONG count, LONG* written) -> DWORD {
                      auto& out = *reinterpret_cast<std::ofstream*>(cookie);
                      out.write(reinterpret_cast<const char*>(bytes), count);
                      *written = count;
                      return out ? 0 : 1;
                    }};
  m_Log.StreamOut(SF_RTF, stream);
  // Closing writes out what is still buffered, so the state is checked afterwards; a full disk may
  // show up only here.
  file.close();
  return file.good() && stream.dwError == 0;
}

void CDlgTextProgress::OnSaveReport() {
  CString name;
  name.Format("%s_Log.rtf", "Informe");
  CFileDialog dialog(FALSE, "rtf", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                     "Formato RTF(*.rtf)|*.rtf||", this);
  dialog.m_ofn.lpstrTitle = "Guardar informe";
  // Leaving the file dialog without a choice ends here, with nothing written and no message.
  if (dialog.DoModal() != IDOK) return;
  CWaitCursor wait;
  if (!SaveReport(dialog.GetPathName())) AfxMessageBox("No se ha podido guardar el informe.", MB_OK | MB_ICONERROR);
}
