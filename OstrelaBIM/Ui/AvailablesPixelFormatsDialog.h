#pragma once
// CAvailablesPixelFormatsDialog ("Formatos de pixel OPENGL disponibles para el sistema"): every
// pixel format the driver describes for the view's device context, with its flags and bit depths,
// filtered by hardware acceleration, multisampling and stereo. One row is checked at a time; OK
// gives its format number.
#include <vector>

#include "Platform/Gl/PixelFormat.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/MFCListCtrl.h"

// Texts in red in the generic-format columns.
class CPixelFormatsList : public CMFCListCtrl {
 public:
  int OnCompareItems(LPARAM first, LPARAM second, int column) override;
  COLORREF OnGetCellTextColor(int row, int column) override;
};

class CAvailablesPixelFormatsDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 106;
  static constexpr int kListId = 1064, kHardwareId = 727, kMultisampleId = 728, kStereoId = 729, kCountId = 681;
  static constexpr int kColumnCount = 20, kMultisampleColumn = 18;

  explicit CAvailablesPixelFormatsDialog(CWnd* parent = nullptr);

  HDC m_hDC = nullptr;
  int m_nSelFormat = 0;
  std::vector<int> m_aMultisampleFormats;
  CPixelFormatsList m_list;
  BOOL m_bOnlyHardware = FALSE;
  BOOL m_bOnlyMultisample = FALSE;
  BOOL m_bOnlyStereo = FALSE;
  int m_nCount = 0;

  // Lists the formats that pass the filters, the current one checked.
  void Fill();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnFilter() { Fill(); }
  void OnItemChanged(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void AddRow(int format, const PIXELFORMATDESCRIPTOR& descriptor);
  bool m_checking = false;
};
