/*
 * Joins the five option pages in one sheet and moves the view's options in and out of them.
 * SetFields spreads a CViewOptionsFields over the pages' members before the sheet is shown, the
 * pages edit those members through their own exchange, and GetFields collects them afterwards. The
 * index of the last active page outlives the sheet, so the next one opens there.
 */
#include "OstrelaBIM/Ui/OptionsPropSheet.h"

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"

namespace {

constexpr int kNavigationWidth = 100;

COLORREF ColourOf(const BYTE (&rgb)[3]) { return RGB(rgb[0], rgb[1], rgb[2]); }

}  // namespace

BEGIN_MESSAGE_MAP(COptionsPropSheet, CMFCPropertySheet)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

int& COptionsPropSheet::RememberedPage() {
  // One value for the whole program run, returned by reference so that callers can assign to it;
  // it starts at the first page.
  static int page = 0;
  return page;
}

COptionsPropSheet::COptionsPropSheet(CWnd* parent) : CMFCPropertySheet(bimui::UiString(kCaptionId), parent) {
  SetLook(PropSheetLook_OutlookBar, kNavigationWidth);
  LoadImageListFromBitmap(m_icons, "OstrelaBIMUi", kIconsBitmap);
  // The order here sets the page indexes, and with them the meaning of the number in
  // RememberedPage.
  for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&m_openGL, &m_navigation, &m_selection, &m_tooltips,
                                                                   &m_edges})
    AddPage(page);
  SetIconsList(kv::ImageListHandle(&m_icons));
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  m_psh.dwFlags &= ~PSH_HASHELP;
  // Comes after the pages are added, since GetPageCount is the limit the remembered index is
  // checked against.
  if (RememberedPage() >= 0 && RememberedPage() < GetPageCount()) m_psh.nStartPage = UINT(RememberedPage());
}

void COptionsPropSheet::OnDestroy() {
  // Read before the base class handles the destruction, while the active page is still known. A
  // negative index, meaning no active page, does not replace the remembered one.
  if (GetActiveIndex() >= 0) RememberedPage() = GetActiveIndex();
  CMFCPropertySheet::OnDestroy();
}

void COptionsPropSheet::SetFields(const CViewOptionsFields& f) {
  COptionsPageOpenGL& gl = m_openGL;
  gl.m_hDC = f.dc;
  gl.m_pfd = f.descriptor;
  gl.m_nPixelFormat = f.pixelFormat;
  gl.m_bMultisampleSupported = f.hasMultisample;
  gl.m_bArbPixelFormat = f.hasPixelFormatQueries;
  // Cleared first, so that a second call does not add to the old list. Pixel formats are numbered
  // from 1 and samples from 0: samples of {0, 4, 0, 8} give formats 2 and 4.
  gl.m_aMultisampleFormats.clear();
  for (std::size_t i = 0; i < f.samples.size(); ++i)
    if (f.samples[i] > 0) gl.m_aMultisampleFormats.push_back(int(i) + 1);
  gl.m_bAccelerated = f.accelerated;
  gl.m_bMultisample = f.multisample;
  const CConfigurationOpts& c = f.configuration;
  m_navigation.m_nWheelMode = c.mouseWheelZoomMode;
  m_navigation.m_nRotationSpeed = c.dynamicViewRotationSpeed;
  m_navigation.m_nNavSteps = c.navStepsCount;
  m_navigation.m_bShowViewPointIcon = c.showViewPointIcon;
  m_selection.m_nSelectionStyle = c.selectionStyle;
  m_selection.m_nSelectionCursor = c.selectionCursor;
  m_selection.m_nCursorLines = c.cursorLines;
  m_selection.m_nMinPixelsToDrawVertices = c.minPixelsToDrawVertices;
  m_selection.m_nMaxSelectionCountToDrawVertices = c.maxSelectionCountToDrawVertices;
  m_tooltips.SetFields(f.tooltips);
  m_edges.m_pDoc = f.document;
  m_edges.m_nWidth = f.edgeWidth;
  m_edges.m_crColor = ColourOf(f.edgeColour);
  m_edges.m_bAntialiasing = f.edgeAntialiasing;
  m_edges.m_bLighting = f.edgeLighting;
  m_edges.m_bBlend = f.edgeBlend;
  m_edges.m_nBlendFuncS = f.blendFuncS;
  m_edges.m_nBlendFuncD = f.blendFuncD;
}

// Writes only what the pages can change; the device context, descriptor, sample counts and
// document in f stay untouched. A page that was never opened still holds what SetFields gave it,
// so its values return unchanged.
void COptionsPropSheet::GetFields(CViewOptionsFields& f) const {
  f.accelerated = m_openGL.m_bAccelerated;
  f.multisample = m_openGL.m_bMultisample;
  CConfigurationOpts& c = f.configuration;
  c.mouseWheelZoomMode = m_navigation.m_nWheelMode;
  c.dynamicViewRotationSpeed = m_navigation.m_nRotationSpeed;
  c.navStepsCount = m_navigation.m_nNavSteps;
  c.showViewPointIcon = m_navigation.m_bShowViewPointIcon;
  c.selectionStyle = m_selection.m_nSelectionStyle;
  c.selectionCursor = m_selection.m_nSelectionCursor;
  c.cursorLines = m_selection.m_nCursorLines;
  c.minPixelsToDrawVertices = m_selection.m_nMinPixelsToDrawVertices;
  c.maxSelectionCountToDrawVertices = m_selection.m_nMaxSelectionCountToDrawVertices;
  f.tooltips = m_tooltips.Fields();
  f.edgeWidth = m_edges.m_nWidth;
  // Splits the colour back into the byte order red, green, blue that ColourOf joined.
  f.edgeColour[0] = GetRValue(m_edges.m_crColor);
  f.edgeColour[1] = GetGValue(m_edges.m_crColor);
  f.edgeColour[2] = GetBValue(m_edges.m_crColor);
  f.edgeAntialiasing = m_edges.m_bAntialiasing != 0;
  f.edgeLighting = m_edges.m_bLighting != 0;
  f.edgeBlend = m_edges.m_bBlend != 0;
  f.blendFuncS = m_edges.m_nBlendFuncS;
  f.blendFuncD = m_edges.m_nBlendFuncD;
}
