/*
 * Keeps the controls for the sun's date and time in step with the document's site, and shows the
 * site's coordinates in two disabled edits. The work on the moment itself lies in m_moment, which
 * is built over the two pickers and two bars: UpdateFromDocument has it show the site, and the
 * picker and scroll handlers hand it each change along with the document. The tool bar's commands
 * and their states go to the routines the floating bar shares.
 */
#include "OstrelaBIM/Ui/FloatingBarTabShadow.h"

#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/UiKit/FloatingBarTabView.h"
#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

// The message map takes both ranges whole, though the bar has buttons for only some of the ids:
// 33006 from the first, and all but 33218 from the second.
constexpr UINT kSiteFirst = 33001, kSiteLast = 33006, kSunFirst = 33214, kSunLast = 33220;
constexpr UINT kButtons[] = {33214, 33215, 33216, 33217, 33219, 33220, 33006};
const kv::ToolBarTemplate kBarButtons{16, 16, kButtons};
constexpr double kSameDegrees = 1e-8;

using Page = CFloatingBarTabShadow;
// Each bar under its picker; the toolkit's pickers and sliders need the taller page.
constexpr kv::DialogItem kItems[] = {
    kv::LText("Fecha:", IDC_STATIC, 2, 19, 34, 8),
    kv::Control("", Page::kDateId, DATETIMEPICK_CLASS, DTS_SHORTDATEFORMAT | WS_TABSTOP, 38, 17, 74, 12),
    kv::Control("", Page::kDayId, TRACKBAR_CLASS, TBS_HORZ | WS_TABSTOP, 2, 29, 120, 16),
    kv::LText("Hora solar:", IDC_STATIC, 2, 49, 36, 8),
    kv::Control("", Page::kTimeId, DATETIMEPICK_CLASS, DTS_TIMEFORMAT | WS_TABSTOP, 38, 47, 74, 12),
    kv::Control("", Page::kSecondsId, TRACKBAR_CLASS, TBS_HORZ | WS_TABSTOP, 2, 59, 120, 16),
    kv::LText("Latitud:", IDC_STATIC, 2, 79, 36, 8),
    kv::EditText(Page::kLatitudeId, 38, 77, 70, 11, ES_READONLY),
    kv::LText("Longitud:", IDC_STATIC, 2, 92, 36, 8),
    kv::EditText(Page::kLongitudeId, 38, 90, 70, 11, ES_READONLY),
    kv::LText("", Page::kHiddenId, 112, 77, 8, 8, 0),
};
constexpr kv::DialogTemplate kTemplate{"", 0, 0, 124, 104, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, kItems};

// Serves both axes through its parse and format arguments. The parsers are named ToDMS, yet they
// turn text into the degrees compared here. An empty edit is written without being parsed; one
// that already reads back as the value is left alone.
void ShowCoordinate(CMaskedEdit& edit, double degrees, double (*parse)(const CString&),
                    CString (*format)(bool, double)) {
  const CString present = edit.GetCompactText();
  if (!present.IsEmpty() && std::fabs(parse(present) - degrees) <= kSameDegrees) return;
  edit.SetCompactText(format(true, degrees));
}

}  // namespace

void ShowSiteCoordinates(CMaskedEdit& latitude, CMaskedEdit& longitude, double latitudeDegrees, double longitudeDegrees) {
  ShowCoordinate(latitude, latitudeDegrees, LatitudeToDMS, FormatLatitude);
  ShowCoordinate(longitude, longitudeDegrees, LongitudeToDMS, FormatLongitude);
}

BEGIN_MESSAGE_MAP(CFloatingBarTabShadow, CDialog)
  ON_NOTIFY(DTN_DATETIMECHANGE, CFloatingBarTabShadow::kDateId, &CFloatingBarTabShadow::OnDatePicked)
  ON_NOTIFY(DTN_DATETIMECHANGE, CFloatingBarTabShadow::kTimeId, &CFloatingBarTabShadow::OnTimePicked)
  ON_WM_HSCROLL()
  ON_COMMAND_RANGE(kSiteFirst, kSiteLast, &CFloatingBarTabShadow::OnSunCommand)
  ON_COMMAND_RANGE(kSunFirst, kSunLast, &CFloatingBarTabShadow::OnSunCommand)
  ON_UPDATE_COMMAND_UI_RANGE(kSiteFirst, kSiteLast, &CFloatingBarTabShadow::OnUpdateSunCommand)
  ON_UPDATE_COMMAND_UI_RANGE(kSunFirst, kSunLast, &CFloatingBarTabShadow::OnUpdateSunCommand)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFloatingBarTabShadow::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CFloatingBarTabShadow::CFloatingBarTabShadow(CIGDoc* document) : CDialog(kTemplateId, nullptr), m_document(document) {
  SetTemplate(&kTemplate);
  // The address is held outside the page from here on, so the destructor must take it back before
  // m_bar is gone.
  AddMenuImageToolBar(&m_bar);
}

CFloatingBarTabShadow::~CFloatingBarTabShadow() { RemoveMenuImageToolBar(&m_bar); }

void CFloatingBarTabShadow::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kDateId, m_date);
  DDX_Control(dx, kTimeId, m_time);
  DDX_Control(dx, kDayId, m_day);
  DDX_Control(dx, kSecondsId, m_seconds);
  DDX_Control(dx, kLatitudeId, m_latitude);
  DDX_Control(dx, kLongitudeId, m_longitude);
}

BOOL CFloatingBarTabShadow::OnInitDialog() {
  CDialog::OnInitDialog();
  // The images are loaded first because the bar is created with them.
  LoadImageListFromBitmap(m_images, "OstrelaBIMUi", kToolBarId);
  CreateDialogToolBarAt(*this, m_bar, kToolBarId, kBarButtons, &m_images, *this);
  // The masks are set before UpdateFromDocument writes the first coordinates into the edits.
  m_latitude.SetMask(kLatitudeMask);
  m_longitude.SetMask(kLongitudeMask);
  m_latitude.EnableWindow(FALSE);
  m_longitude.EnableWindow(FALSE);
  m_day.SetRange(1, 365);
  // One position for each second of the day, the last being 24 * 3600 - 1 = 86399. A page step is
  // one hour: from 43200, noon, it goes to 46800, 13:00.
  m_seconds.SetRange(0, 86399);
  m_seconds.SetPageSize(3600);
  m_seconds.SetLineSize(0);
  UpdateFromDocument();
  // Set last, so IsReady turns true only when the controls are attached, ranged and filled.
  m_ready = true;
  return TRUE;
}

void CFloatingBarTabShadow::UpdateFromDocument() {
  // The date picker stands for all the controls, as DoDataExchange attaches them in one pass. An
  // earlier call does nothing, and OnInitDialog makes up for it.
  if (!m_document || !m_date.m_hWnd) return;
  const CWorldLocation& site = m_document->GetWorldLocation();
  m_moment.Show(site);
  ShowSiteCoordinates(m_latitude, m_longitude, site.m_latitude, site.m_longitude);
}

void CFloatingBarTabShadow::OnDatePicked(NMHDR*, LRESULT* result) {
  m_moment.DatePicked(m_document);
  *result = 0;
}

void CFloatingBarTabShadow::OnTimePicked(NMHDR*, LRESULT* result) {
  m_moment.TimePicked(m_document);
  *result = 0;
}

void CFloatingBarTabShadow::OnHScroll(UINT, UINT, CScrollBar* scrolled) {
  // The scroll message names its slider as a window.
  if (const CWnd* bar = reinterpret_cast<CWnd*>(scrolled)) m_moment.BarScrolled(bar->m_hWnd, m_document);
}

void CFloatingBarTabShadow::OnSunCommand(UINT id) { RunFloatingBarCommand(id); }

void CFloatingBarTabShadow::OnUpdateSunCommand(CCmdUI* ui) { UpdateFloatingBarCommand(ui, true); }

LRESULT CFloatingBarTabShadow::OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM force) {
  // The shared routine takes a run of bars, so the page's single bar is passed as a span of one.
  return UpdateFloatingBarTabBars(*this, std::span<CMFCDialogToolBar>(&m_bar, 1), disableIfNoHandler, force);
}
