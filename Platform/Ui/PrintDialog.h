#pragma once
// The print dialog: printer, copies, page range and paper chosen on the toolkit's print dialog,
// and a device context that prints on what was chosen. Tests and unattended runs answer it
// through a hook; without one and without a person it is cancelled.
#include <functional>
#include <memory>

#include "Platform/Core/String.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Window.h"

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_COLLATE = 0x00000010;
constexpr DWORD PD_PRINTTOFILE = 0x00000020;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

struct PRINTDLG {
  DWORD Flags = 0;
  WORD nFromPage = 1, nToPage = 1;
  WORD nMinPage = 1, nMaxPage = 0xFFFF;
  WORD nCopies = 1;
};

// A printer's device context: a PDF of the chosen paper, written to the chosen file or, for a
// printer, to a spool file that EndDoc hands to the system's print spooler.
class CPrinterDC : public CPdfDC {
 public:
  CPrinterDC(const CString& path, double widthMM, double heightMM, double dpi, const CString& printer, int copies);
  ~CPrinterDC() override;
  CPrinterDC(const CPrinterDC&) = delete;
  CPrinterDC& operator=(const CPrinterDC&) = delete;
  // Ends the document: closes the file and sends a spooled one to the printer; > 0 when done.
  int EndDoc();

 private:
  CString m_path;
  CString m_printer;  // empty when printing to a file
  int m_copies;
  bool m_ended = false;
};

class CPrintDialog {
 public:
  explicit CPrintDialog(BOOL printSetupOnly,
                        DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                      PD_NOSELECTION,
                        CWnd* parent = nullptr);
  virtual ~CPrintDialog() = default;

  // IDOK with the choices made, IDCANCEL otherwise.
  virtual INT_PTR DoModal();

  int GetCopies() const { return m_pd.nCopies; }
  BOOL GetCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
  int GetFromPage() const { return m_pd.nFromPage; }
  int GetToPage() const { return m_pd.nToPage; }
  BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
  BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
  BOOL PrintToFile() const { return (m_pd.Flags & PD_PRINTTOFILE) != 0; }
  BOOL IsSetupOnly() const { return m_setupOnly; }

  // The printer chosen (empty when printing to a file) and the file a print to file goes to.
  CString GetDeviceName() const { return m_printer; }
  CString GetFileName() const { return m_file; }
  // The paper in millimetres as it lies (landscape has the long side across) and the resolution.
  double GetPaperWidthMM() const { return m_paperWidthMM; }
  double GetPaperHeightMM() const { return m_paperHeightMM; }
  int GetResolution() const { return m_dpi; }

  // The answers of the dialog; the toolkit's dialog or a test's hook sets them.
  void SetPrinter(const CString& printer) { m_printer = printer; }
  void SetFileName(const CString& file) { m_file = file; }
  void SetPaper(double widthMM, double heightMM) {
    m_paperWidthMM = widthMM;
    m_paperHeightMM = heightMM;
  }
  void SetResolution(int dpi) { m_dpi = dpi; }

  // A device context on the choices, or null when they name no output (no printer and no file)
  // or the output cannot be opened.
  std::unique_ptr<CPrinterDC> CreatePrinterDC() const;

  PRINTDLG m_pd;

 private:
  BOOL m_setupOnly;
  CWnd* m_parent;
  CString m_printer;
  CString m_file;
  double m_paperWidthMM = 210, m_paperHeightMM = 297;  // A4 upright
  int m_dpi = 600;
};

namespace kv {
using PrintDialogHook = std::function<INT_PTR(CPrintDialog& dialog)>;
PrintDialogHook SetPrintDialogHook(PrintDialogHook hook);
}  // namespace kv
