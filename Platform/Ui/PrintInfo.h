#pragma once
// What a view's printing road carries from the preparation to the pages: the print dialog and its
// page range, whether the pages go to a preview, the page being printed and its drawing area.
#include <memory>

#include "Platform/Core/Geometry.h"
#include "Platform/Ui/PrintDialog.h"

class CPrintInfo {
 public:
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = WORD(page); }
  void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = WORD(page); }
  UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
  UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
  UINT GetFromPage() const { return m_pPD->m_pd.nFromPage; }
  UINT GetToPage() const { return m_pPD->m_pd.nToPage; }

  std::unique_ptr<CPrintDialog> m_pPD;
  // The pages go to the preview: no dialog is asked and nothing is printed.
  BOOL m_bPreview = FALSE;
  BOOL m_bContinuePrinting = TRUE;
  UINT m_nCurPage = 1;
  // The printable area of the page in device units.
  CRect m_rectDraw;
};
