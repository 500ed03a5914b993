/*
 * Asks for print choices, then builds a device context that writes them out as a PDF. DoModal
 * tries the installed hook first, gives up with IDCANCEL if nobody can answer, and otherwise
 * copies m_pd into the wx dialog and the answers back. CreatePrinterDC turns the choices into a
 * CPrinterDC on the chosen file or on a temporary spool file. The caller draws and then calls
 * EndDoc, which closes the PDF and runs lp; without EndDoc nothing reaches the printer.
 */
#include "Platform/Ui/PrintDialog.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"

#include <wx/cmndata.h>
#include <wx/paper.h>
#include <wx/printdlg.h>

namespace {

constexpr DWORD kRangeFlags = PD_PAGENUMS | PD_SELECTION | PD_COLLATE | PD_PRINTTOFILE;

kv::PrintDialogHook& Hook() {
  static kv::PrintDialogHook hook;
  return hook;
}

// Hands a PDF (a spool file of ours, already in the file system's form) to the system's spooler.
bool Spool(const CString& printer, int copies, const CString& path) {
  // The "--" ends lp's options, so the path is taken as a file whatever it starts with. Exit code
  // 0 means the job was queued, not that it was printed.
  const std::vector<CString> argv = {"lp", "-d", printer, "-n", CString::FromUtf8(std::to_string(copies)), "--", path};
  return kv::RunProcess(argv, true).exitCode == 0;
}

}  // namespace

namespace kv {

PrintDialogHook SetPrintDialogHook(PrintDialogHook hook) {
  PrintDialogHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

}  // namespace kv

CPrinterDC::CPrinterDC(const CString& path, double widthMM, double heightMM, double dpi, const CString& printer,
                       int copies)
    : CPdfDC(path, widthMM, heightMM, dpi), m_path(path), m_printer(printer), m_copies(copies) {}

CPrinterDC::~CPrinterDC() {
  if (!m_ended) Close();
  // The spool file goes whether or not EndDoc ran or succeeded; a file the user chose stays.
  if (!m_printer.IsEmpty()) std::filesystem::remove(kv::NativePath(m_path));
}

int CPrinterDC::EndDoc() {
  // Set before Close, so that the destructor does not close a second time even when this Close
  // fails.
  m_ended = true;
  if (!Close()) return -1;
  if (m_printer.IsEmpty()) return 1;
  if (Spool(m_printer, m_copies, m_path)) return 1;
  std::fprintf(stderr, "Printing on %s failed: the spooler did not take the document\n", m_printer.ToUtf8().c_str());
  return -1;
}

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent) : m_setupOnly(printSetupOnly), m_parent(parent) {
  m_pd.Flags = flags;
}

INT_PTR CPrintDialog::DoModal() {
  if (auto& hook = Hook()) {
    // Runs a copy, so a hook that calls SetPrintDialogHook does not destroy itself while it is
    // running.
    auto answer = hook;
    return answer(*this);
  }
  if (!kv::ToolkitRunning() || kv::Unattended()) {
    std::fprintf(stderr, "Print dialog cancelled: nobody to answer it\n");
    return IDCANCEL;
  }
  wxPrintDialogData data;
  data.SetMinPage(m_pd.nMinPage);
  data.SetMaxPage(m_pd.nMaxPage);
  data.SetFromPage(m_pd.nFromPage);
  data.SetToPage(m_pd.nToPage);
  data.SetNoCopies(m_pd.nCopies);
  data.SetCollate(GetCollate() != 0);
  data.SetAllPages(PrintAll() != 0);
  data.SetSelection(PrintSelection() != 0);
  data.EnablePageNumbers(!(m_pd.Flags & PD_NOPAGENUMS));
  data.EnableSelection(!(m_pd.Flags & PD_NOSELECTION));
  data.EnablePrintToFile(!(m_pd.Flags & PD_HIDEPRINTTOFILE));
  if (!m_printer.IsEmpty()) data.GetPrintData().SetPrinterName(kv::ToWx(m_printer));
  wxPrintDialog dialog(m_parent ? m_parent->GetWidget() : nullptr, &data);
  if (dialog.ShowModal() != wxID_OK) return IDCANCEL;

  wxPrintDialogData& result = dialog.GetPrintDialogData();
  const wxPrintData& print = result.GetPrintData();
  m_pd.nFromPage = WORD(result.GetFromPage());
  m_pd.nToPage = WORD(result.GetToPage());
  m_pd.nCopies = WORD(std::max(1, result.GetNoCopies()));
  // Cleared first, since the lines below only set bits; a choice from an earlier run would
  // otherwise stick.
  m_pd.Flags &= ~kRangeFlags;
  if (!result.GetAllPages()) m_pd.Flags |= PD_PAGENUMS;
  if (result.GetSelection()) m_pd.Flags |= PD_SELECTION;
  if (result.GetCollate()) m_pd.Flags |= PD_COLLATE;
  if (result.GetPrintToFile() || print.GetPrintMode() == wxPRINT_MODE_FILE) {
    m_pd.Flags |= PD_PRINTTOFILE;
    // An empty printer name is what marks output to a file for CreatePrinterDC and EndDoc.
    m_printer.Empty();
    m_file = kv::FromWx(print.GetFilename());
  } else {
    m_printer = kv::FromWx(print.GetPrinterName());
  }
  wxSize mm = print.GetPaperSize();
  if (const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(print.GetPaperId())) mm = paper->GetSizeMM();
  if (mm.x > 0 && mm.y > 0) {
    // The paper size is given upright: A4 is 210 x 297, and landscape stores it as 297 x 210.
    const bool landscape = print.GetOrientation() == wxLANDSCAPE;
    SetPaper(landscape ? mm.y : mm.x, landscape ? mm.x : mm.y);
  }
  // wx gives its named qualities as negative numbers; only a positive one is a resolution, so
  // otherwise the old value stays.
  if (print.GetQuality() > 0) m_dpi = print.GetQuality();
  return IDOK;
}

std::unique_ptr<CPrinterDC> CPrintDialog::CreatePrinterDC() const {
  CString path = m_file;
  if (m_printer.IsEmpty() && path.IsEmpty()) return nullptr;
  if (!m_printer.IsEmpty()) {
    // The spool file lives in the temporary folder until the printer has it.
    char name[] = "kv-print-XXXXXX";
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    std::string pattern = (folder / name).string();
    // mkstemp creates the file under a unique name and writes that name into pattern; only the
    // name is needed, so the descriptor is closed.
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return nullptr;
    ::close(fd);
    path = kv::FromNativePath(pattern);
  }
  auto dc = std::make_unique<CPrinterDC>(path, m_paperWidthMM, m_paperHeightMM, m_dpi, m_printer, m_pd.nCopies);
  if (!dc->IsOpen()) return nullptr;
  return dc;
}
