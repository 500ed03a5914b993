/*
 * Prints a view page by page, either on the output chosen in the print dialog or into a temporary
 * PDF for the preview. Both commands fill a CPrintInfo, let OnPreparePrinting accept or cancel,
 * open a context and pass it to PrintPages, which calls the virtual OnPrint between StartPage and
 * EndPage.
 */
#include <algorithm>
#include <cstdio>

#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/PrintInfo.h"
#include "Platform/Ui/View.h"

CPrintInfo::CPrintInfo() : m_pPD(std::make_unique<CPrintDialog>(FALSE)) {}
CPrintInfo::~CPrintInfo() = default;

BOOL CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }

void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
  if (info->m_bPreview) return TRUE;
  return info->m_pPD->DoModal() == IDOK;
}

namespace {

// The pages of the range on a context that is open; false when a page could not be finished.
bool PrintPages(CView& view, CPdfDC& dc, CPrintInfo& info) {
  info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
  // The asked range is clipped to the allowed one: pages 2 to 9 with a maximum of 5 print as 2 to
  // 5.
  const UINT first = std::max(info.GetFromPage(), info.GetMinPage());
  const UINT last = std::min(info.GetToPage(), info.GetMaxPage());
  for (info.m_nCurPage = first; info.m_nCurPage <= last && info.m_bContinuePrinting; ++info.m_nCurPage) {
    if (dc.StartPage() <= 0) return false;
    view.OnPrint(&dc, &info);
    if (dc.EndPage() <= 0) return false;
  }
  return true;
}

}  // namespace

void CView::OnFilePrint() {
  CPrintInfo info;
  if (!OnPreparePrinting(&info)) return;
  std::unique_ptr<CPrinterDC> dc = info.m_pPD->CreatePrinterDC();
  if (!dc) {
    std::fprintf(stderr, "Printing: the chosen output cannot be opened\n");
    return;
  }
  const bool printed = PrintPages(*this, *dc, info);
  // EndDoc stands first in the condition, so the job is ended even when a page failed.
  if (dc->EndDoc() <= 0 || !printed) std::fprintf(stderr, "Printing: the document could not be finished\n");
}

void CView::OnFilePrintPreview() {
  CPrintInfo info;
  info.m_bPreview = TRUE;
  if (!OnPreparePrinting(&info)) return;
  const CString stem = kv::CreateTempFile(CString(), "kv-preview-");
  if (stem.IsEmpty()) return;
  // Only the unique name is wanted; the PDF goes to the same name with .pdf added.
  std::remove(kv::NativePath(stem).c_str());
  const CString path = stem + ".pdf";
  const CPrintDialog& paper = *info.m_pPD;
  CPdfDC dc(path, paper.GetPaperWidthMM(), paper.GetPaperHeightMM(), paper.GetResolution());
  if (!dc.IsOpen()) return;
  info.m_pPD->m_pd.nFromPage = info.m_pPD->m_pd.nToPage = WORD(info.GetMinPage());
  const bool printed = PrintPages(*this, dc, info);
  // Close runs first, so the file is finished before the desktop opens it.
  if (dc.Close() && printed) kv::OpenWithDesktop(path);
}
