#pragma once
// CDlgTextProgress: the progress window of long jobs that write a log: formatted lines (titles,
// values, warnings, errors) in a read-only rich text above the bar, Cancel that becomes Close when
// the job ends, optional Pause and Save-report buttons. Modeless, built on the job's stack; its
// owner stays disabled while it is up, and pending messages pass whenever the job calls it.
#include <ctime>
#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/RichEditCtrl.h"

class CDlgTextProgress : public CDialog {
 public:
  static constexpr UINT kMsgConfirmCancel = 13231;  // "¿ Confirma que desea cancelar el proceso ?"

  explicit CDlgTextProgress(UINT captionId = 0);
  ~CDlgTextProgress() override;

  // Disables the parent's owner while the window is up; false (the owner enabled again) when the
  // window could not be made.
  BOOL Create(CWnd* parent);
  // Remembers where the window stood (unless told not to), enables the owner, destroys the window.
  BOOL DestroyWindow() override;

  // Lets pending messages through; Return closes once the job is finished, else beeps, and Space
  // beeps.
  void PumpMessages();
  BOOL PreTranslateMessage(MSG* msg) override;
  // Whether the user asked to stop (or, once finished, to close); the request is taken. With
  // m_bConfirmCancel, a running job stops only on a Yes to the confirmation.
  BOOL IsCancelRequested();
  // The percentage of a position within the range, under the bar; 100 % for an empty range.
  void ShowProgressPercent(int pos);
  // The job has ended: Cancel becomes Close, Pause is off and the report can be saved.
  void SetFinished();

  // The format of the lines appended next (0 to 6 and 10; other numbers are only recorded); the
  // previous style's number.
  int SetParagraphStyle(int style);
  void SetIndent(double millimetres);
  // Up to six tab stops in millimetres; those up to the first that is not positive count.
  void SetTabStops(double t1, double t2 = 0, double t3 = 0, double t4 = 0, double t5 = 0, double t6 = 0);
  void AppendText(const CString& text);
  void AddStyledText(const CString& text, int style);
  // "Tiempo total transcurrido: " with the days, hours and minutes that are not 0, and the seconds.
  void AppendElapsedTime(std::time_t start, std::time_t end);
  // Writes the log as an RTF file; false when the file cannot be written.
  BOOL SaveReport(const CString& path);

  // The buttons' pictures, in this order.
  enum ButtonImage { kImageResume, kImagePause, kImageCancel, kImageSave, kImageClose };

  CRichEditCtrl m_Log;
  CProgressCtrl m_Progress;
  std::vector<HICON__> m_ButtonImages;  // the buttons show them, so they live as long as the window
  UINT m_nCaptionID;
  int m_nLower = 0, m_nUpper = 100, m_nStep = 1;
  int m_bFinished = 0;
  PARAFORMAT2 m_ParaFormat{};
  CHARFORMAT m_CharFormat{};
  int m_nStyle = 0;
  int m_bCancel = 0;
  int m_bAutoScroll = 1;
  int m_bNoPlacementMemory = 1;
  int m_bPaused = 0;
  int m_bConfirmCancel = 0;
  int m_bShowPause = 0;
  int m_bShowSave = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override { m_bCancel = 1; }
  void OnPause();
  void OnSaveReport();
  DECLARE_MESSAGE_MAP()

 private:
  void SetTextColor(COLORREF color, bool boldUnderline);
  void RestorePlacement();
  void SetButtonImage(UINT id, ButtonImage image);
  void ShowPauseButton();

  HWND m_hWndParent = nullptr;
  int m_bParentDisabled = 0;
};

// Millimetres as twips (1440 / 25.4 a millimetre), truncated.
int MillimetresToTwips(double millimetres);
// The percentage text of a position in a range: 0 to 99 % wrapping, exactly 100 % kept, 100 % for
// an empty or inverted range.
CString ProgressPercentText(int pos, int lower, int upper);
