#pragma once
// COptionsPageOpenGL ("OpenGL"): hardware acceleration and antialiasing, the strings of the
// current OpenGL context and a report of the view's pixel format; a button lists the others.
#include <vector>

#include "Platform/Gl/PixelFormat.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/PropertySheet.h"

class COptionsPageOpenGL : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 138;
  static constexpr int kAcceleratedId = 1001, kMultisampleId = 1002, kListId = 1064, kOtherFormatsId = 1065;
  static constexpr int kExtensionsId = 1050, kRendererId = 1051, kVendorId = 1052, kVersionId = 1053,
                       kShadingId = 1054;

  COptionsPageOpenGL();

  HDC m_hDC = nullptr;
  PIXELFORMATDESCRIPTOR m_pfd{};
  int m_nPixelFormat = 0;
  int m_bCanAccelerate = 1;
  int m_bMultisample = 0;
  int m_bMultisampleSupported = 0;
  int m_bArbPixelFormat = 0;
  std::vector<int> m_aMultisampleFormats;
  CListCtrl m_List;
  int m_bAccelerated = 0;

  // "Extensiones": the context's extensions one per line, then, when the window system's
  // extension strings can be asked, its extensions under their own heading.
  static CString ExtensionsText(const char* extensions, const char* windowSystemExtensions);
  // "Aceleración por": by the generic-format and generic-accelerated flags.
  static CString AccelerationText(const PIXELFORMATDESCRIPTOR& descriptor);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnAccelerated();
  void OnOtherFormats();
  DECLARE_MESSAGE_MAP()

 private:
  void FillReport();
};
