/*
 * Connects the walk pads, bars, pickers, toolbars and map of one page to the document's site and
 * its active view. OnInitDialog attaches the controls, sets the bar ranges and records the pad
 * centres and the map's shape; Refresh then copies the site into the controls while the page is
 * pending. User input goes the other way: horizontal bars and the map set the site, while pads and
 * vertical bars act on the view, and only in first person. Date and time are left to m_moment, and
 * most toolbar commands are passed to the document by id. Input handlers can run with no document
 * set, so they test for it or pass the pointer on.
 */
#include "OstrelaBIM/Ui/GraphicsToolsPageView.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Ui/FloatingBarTabDynamicView.h"
#include "OstrelaBIM/Ui/FloatingBarTabShadow.h"
#include "OstrelaBIM/UiKit/FloatingBarTabView.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

using Page = CGraphicsToolsPageView;
// The page's own map commands, 33007 and 33008, lie just past the site range, so the range
// handlers that forward to the document do not catch them.
constexpr UINT kSiteFirst = 33001, kSiteLast = 33006, kViewFirst = 33201, kViewLast = 33225;
constexpr UINT kNavigationButtons[] = {33209, 33210, 33211, 33212, 33213};
constexpr UINT kSunButtons[] = {33214, 33215, 33216, 33217, 33219, 33220, 33006, 0, Page::kWorldMapCommand,
                                Page::kWmsMapCommand};
const kv::ToolBarTemplate kNavigationTemplate{16, 16, kNavigationButtons};
const kv::ToolBarTemplate kSunTemplate{16, 16, kSunButtons};
// The pitch starts in the middle of its 0 to 180 range; the camera start holds until
// EnableControls reads the pane's field of view.
constexpr int kPitchStart = 90, kCameraStart = 60;
constexpr double kSameDegrees = 1e-8;
// Sizing: stretched controls end this far from the page's right edge; pickers and edits grow no
// wider than kMostEditWidth; the map stands kMapInset from the left.
constexpr int kRightMargin = 10, kMostEditWidth = 100, kMapInset = 5;

constexpr DWORD kHorizontalBar = TBS_HORZ | WS_TABSTOP, kVerticalBar = TBS_VERT | WS_TABSTOP;
// Order counts: a label's & key moves the focus to the control that follows it, so Alt+F leads to
// the date picker. The two place texts mark where the toolbars are created.
constexpr kv::DialogItem kItems[] = {
    kv::LText("", Page::kNavigationPlaceId, 0, 0, 150, 14, 0),
    kv::Control("R", kPadR, WC_BUTTON, BS_OWNERDRAW, 6, 16, 40, 40),
    kv::Control("D", kPadD, WC_BUTTON, BS_OWNERDRAW, 50, 16, 40, 40),
    kv::Control("", Page::kPitchId, TRACKBAR_CLASS, kVerticalBar, 96, 16, 18, 40),
    kv::Control("", Page::kCameraId, TRACKBAR_CLASS, kVerticalBar, 118, 16, 18, 40),
    kv::LText("", Page::kSunPlaceId, 0, 58, 150, 14, 0),
    kv::LText("&Fecha:", IDC_STATIC, 2, 76, 38, 8),
    kv::Control("", Page::kDateId, DATETIMEPICK_CLASS, DTS_SHORTDATEFORMAT | WS_TABSTOP, 42, 74, 70, 12),
    kv::Control("", Page::kDayId, TRACKBAR_CLASS, kHorizontalBar, 2, 87, 140, 16),
    kv::LText("&Hora solar:", IDC_STATIC, 2, 106, 38, 8),
    kv::Control("", Page::kTimeId, DATETIMEPICK_CLASS, DTS_TIMEFORMAT | WS_TABSTOP, 42, 104, 70, 12),
    kv::Control("", Page::kSecondsId, TRACKBAR_CLASS, kHorizontalBar, 2, 117, 140, 16),
    kv::LText("&Norte:", IDC_STATIC, 2, 136, 38, 8),
    kv::EditText(Page::kNorthEditId, 42, 134, 60, 11, ES_READONLY),
    kv::Control("", Page::kNorthId, TRACKBAR_CLASS, kHorizontalBar, 2, 146, 140, 16),
    kv::LText("&Latitud:", IDC_STATIC, 2, 165, 38, 8),
    kv::EditText(Page::kLatitudeEditId, 42, 163, 70, 11, ES_READONLY),
    kv::Control("", Page::kLatitudeId, TRACKBAR_CLASS, kHorizontalBar, 2, 175, 140, 16),
    kv::LText("L&ongitud:", IDC_STATIC, 2, 194, 38, 8),
    kv::EditText(Page::kLongitudeEditId, 42, 192, 70, 11, ES_READONLY),
    kv::Control("", Page::kLongitudeId, TRACKBAR_CLASS, kHorizontalBar, 2, 204, 140, 16),
    kv::Control("", Page::kMapId, WC_BUTTON, BS_OWNERDRAW, 5, 223, 140, 90),
};
constexpr kv::DialogTemplate kTemplate{"Vista", 0, 0, 150, 315, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, kItems};

// The line value is the step of an arrow key and page that of a click beside the thumb. The
// seconds bar thus covers a day, 0 to 86399, in steps of a minute (60) or an hour (3600).
struct BarSetting {
  int id, lowest, highest, line, page, start;
};
// Start -1: the refresh places the bar.
constexpr BarSetting kBarSettings[] = {
    {Page::kPitchId, 0, 180, 5, 10, kPitchStart},  {Page::kCameraId, 15, 150, 1, 5, kCameraStart},
    {Page::kDayId, 1, 365, 1, 7, -1},              {Page::kSecondsId, 0, 86399, 60, 3600, -1},
    {Page::kNorthId, -180, 180, 1, 5, -1},         {Page::kLatitudeId, -90, 90, 1, 5, -1},
    {Page::kLongitudeId, -180, 180, 1, 5, -1},
};

// The control keeps its place and height; its right edge moves to `right`, its width at most `most`.
void StretchTo(CWnd& page, CWnd& control, int right, int most = INT_MAX) {
  // OnSize may run before the toolbars are created, so a control without a window is passed over.
  if (!control.m_hWnd) return;
  CRect rect;
  control.GetWindowRect(&rect);
  page.ScreenToClient(&rect);
  // With the left edge at 60, a right edge of 190 allows 130, which a limit of 100 cuts to 100; a
  // right edge of 40 would give -20 and ends as 1.
  const int width = std::max(std::min(right - rect.left, most), 1);
  // SWP_NOMOVE makes the two zeros for the position count for nothing.
  control.SetWindowPos(nullptr, 0, 0, width, rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

BEGIN_MESSAGE_MAP(CGraphicsToolsPageView, CMFCPropertyPage)
  ON_WM_SIZE()
  ON_CONTROL_RANGE(BN_CLICKED, kPadR, kPadR, &CGraphicsToolsPageView::OnPad)
  ON_CONTROL_RANGE(BN_CLICKED, kPadD, kPadD, &CGraphicsToolsPageView::OnPad)
  ON_BN_CLICKED(CGraphicsToolsPageView::kMapId, &CGraphicsToolsPageView::OnMapClicked)
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
  ON_WM_SETCURSOR()
  ON_NOTIFY(DTN_DATETIMECHANGE, CGraphicsToolsPageView::kDateId, &CGraphicsToolsPageView::OnDatePicked)
  ON_NOTIFY(DTN_DATETIMECHANGE, CGraphicsToolsPageView::kTimeId, &CGraphicsToolsPageView::OnTimePicked)
  ON_COMMAND_RANGE(kSiteFirst, kSiteLast, &CGraphicsToolsPageView::OnDocumentCommand)
  ON_COMMAND_RANGE(kViewFirst, kViewLast, &CGraphicsToolsPageView::OnDocumentCommand)
  ON_UPDATE_COMMAND_UI_RANGE(kSiteFirst, kSiteLast, &CGraphicsToolsPageView::OnUpdateDocumentCommand)
  ON_UPDATE_COMMAND_UI_RANGE(kViewFirst, kViewLast, &CGraphicsToolsPageView::OnUpdateDocumentCommand)
  ON_COMMAND_RANGE(CGraphicsToolsPageView::kWorldMapCommand, CGraphicsToolsPageView::kWmsMapCommand,
                   &CGraphicsToolsPageView::OnMapCommand)
  ON_UPDATE_COMMAND_UI_RANGE(CGraphicsToolsPageView::kWorldMapCommand, CGraphicsToolsPageView::kWmsMapCommand,
                             &CGraphicsToolsPageView::OnUpdateMapCommand)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CGraphicsToolsPageView::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CGraphicsToolsPageView::CGraphicsToolsPageView() : CMFCPropertyPage(kTemplateId) { SetTemplate(&kTemplate); }

CGraphicsToolsPageView::~CGraphicsToolsPageView() = default;

// Runs within the base OnInitDialog. The map is attached last, which lets OnSize take its window
// as the sign that the controls before it exist.
void CGraphicsToolsPageView::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, kNavigationPlaceId, m_navigationPlace);
  DDX_Control(dx, kSunPlaceId, m_sunPlace);
  DDX_Control(dx, kPadR, m_pads[0]);
  DDX_Control(dx, kPadD, m_pads[1]);
  DDX_Control(dx, kPitchId, m_pitch);
  DDX_Control(dx, kCameraId, m_camera);
  DDX_Control(dx, kDateId, m_date);
  DDX_Control(dx, kDayId, m_day);
  DDX_Control(dx, kTimeId, m_time);
  DDX_Control(dx, kSecondsId, m_seconds);
  DDX_Control(dx, kNorthEditId, m_northEdit);
  DDX_Control(dx, kNorthId, m_north);
  DDX_Control(dx, kLatitudeEditId, m_latitudeEdit);
  DDX_Control(dx, kLatitudeId, m_latitude);
  DDX_Control(dx, kLongitudeEditId, m_longitudeEdit);
  DDX_Control(dx, kLongitudeId, m_longitude);
  DDX_Control(dx, kMapId, m_map);
}

BOOL CGraphicsToolsPageView::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  // Each image list is loaded before its toolbar is created, since the toolbar is given a pointer
  // to it; the lists are members so that they last as long as the bars.
  LoadImageListFromBitmap(m_navigationImages, "OstrelaBIMUi", kNavigationBarId);
  CreateDialogToolBarAt(*this, m_navigationBar, kNavigationBarId, kNavigationTemplate, &m_navigationImages, m_navigationPlace);
  LoadImageListFromBitmap(m_sunImages, "OstrelaBIMUi", kSunBarId);
  CreateDialogToolBarAt(*this, m_sunBar, kSunBarId, kSunTemplate, &m_sunImages, m_sunPlace);
  for (const BarSetting& setting : kBarSettings) {
    // The cast relies on each id in the table belonging to a trackbar of the template.
    auto* bar = static_cast<CSliderCtrl*>(GetDlgItem(setting.id));
    bar->SetRange(setting.lowest, setting.highest);
    bar->SetLineSize(setting.line);
    bar->SetPageSize(setting.page);
    // Any negative start means "leave it", so this table cannot start a bar at a negative
    // position.
    if (setting.start >= 0) bar->SetPos(setting.start);
  }
  // Recorded once, which is enough because OnSize never moves the pads. PadClicked measures the
  // cursor from these points.
  for (std::size_t i = 0; i < m_pads.size(); ++i) m_centres[i] = m_pads[i].Centre();
  m_latitudeEdit.SetMask(CFloatingBarTabShadow::kLatitudeMask);
  m_longitudeEdit.SetMask(CFloatingBarTabShadow::kLongitudeMask);
  // These three only display values; the bars beside them do the editing, and EnableControls does
  // not turn them on again.
  for (CWnd* shown : {static_cast<CWnd*>(&m_latitudeEdit), static_cast<CWnd*>(&m_longitudeEdit), static_cast<CWnd*>(&m_northEdit)})
    shown->EnableWindow(FALSE);
  CRect map;
  m_map.GetClientRect(&map);
  // Has to be taken before the OnSize call below, which changes the map's size and needs the
  // ratio. A map 280 by 180 gives about 0.643; a width of 0 gives ratio 0, and OnSize then uses a
  // height of 1.
  m_mapRatio = map.Width() > 0 ? double(map.Height()) / map.Width() : 0;
  CRect client;
  GetClientRect(&client);
  OnSize(SIZE_RESTORED, client.Width(), client.Height());
  // From here on Refresh may touch the controls. Without a document the pending mark stays set
  // until one arrives.
  m_ready = true;
  m_pending = true;
  Refresh(m_document);
  return TRUE;
}

void CGraphicsToolsPageView::OnSize(UINT, int cx, int) {
  if (!m_map.m_hWnd) return;
  for (CWnd* stretched : {static_cast<CWnd*>(&m_navigationPlace), static_cast<CWnd*>(&m_sunPlace),
                          static_cast<CWnd*>(&m_day), static_cast<CWnd*>(&m_seconds), static_cast<CWnd*>(&m_north),
                          static_cast<CWnd*>(&m_latitude), static_cast<CWnd*>(&m_longitude)})
    StretchTo(*this, *stretched, cx - kRightMargin);
  // The toolbars run to the page's edge, without the right margin of the other controls.
  StretchTo(*this, m_navigationBar, cx);
  StretchTo(*this, m_sunBar, cx);
  for (CWnd* narrow : {static_cast<CWnd*>(&m_date), static_cast<CWnd*>(&m_time), static_cast<CWnd*>(&m_northEdit),
                       static_cast<CWnd*>(&m_latitudeEdit), static_cast<CWnd*>(&m_longitudeEdit)})
    StretchTo(*this, *narrow, cx - kRightMargin, kMostEditWidth);
  CRect map;
  m_map.GetWindowRect(&map);
  ScreenToClient(&map);
  // The width follows the page and the height follows the width: a page 410 wide gives a map of
  // 400, and a ratio of 0.643 makes it 257 high. Its top stays where it was.
  const int width = std::max(cx - 2 * kMapInset, 1);
  m_map.SetWindowPos(nullptr, kMapInset, map.top, width, std::max(int(std::lround(width * m_mapRatio)), 1),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void CGraphicsToolsPageView::Refresh(CIGDoc* document) {
  // Null is stored too, which detaches the page from its document; handlers that use the pointer
  // directly test it first.
  m_document = document;
  if (!m_pending || !m_ready || !m_document) return;
  const CWorldLocation& site = m_document->GetWorldLocation();
  m_moment.Show(site);
  // The bars hold whole degrees while the edits get the unrounded value: a north angle of 12.6
  // puts the bar at 13.
  m_north.SetPos(int(std::lround(site.m_northAngle)));
  m_northEdit.SetWindowText(nuConvertFltToIntlStr(site.m_northAngle, 3, 2));
  m_latitude.SetPos(int(std::lround(site.m_latitude)));
  m_longitude.SetPos(int(std::lround(site.m_longitude)));
  MoveMapTo(site.m_latitude, site.m_longitude);
  ShowSiteCoordinates(m_latitudeEdit, m_longitudeEdit, site.m_latitude, site.m_longitude);
  UpdateToolBarCmdUI(m_sunBar, this, TRUE);
  // FALSE leaves controls without an update handler as they are. EnableControls comes afterwards,
  // so its states have the last word.
  UpdateDialogControls(this, FALSE);
  EnableControls();
  m_map.Invalidate();
  m_pending = false;
}

// The sun and site controls while the active pane shows shadows, the location sketch or the
// sun-path diagram; the walk pads and the pitch and camera bars in first person.
void CGraphicsToolsPageView::EnableControls() {
  // Uses the document untested, so the caller must have checked it, as Refresh does. With no view
  // the controls keep their present state.
  CIGView* view = m_document->GetView();
  if (!view) return;
  const BOOL sun = view->IsShadowsOn() || view->IsLocationSketchOn() || view->IsSunPathDiagramOn();
  for (CWnd* control : {static_cast<CWnd*>(&m_date), static_cast<CWnd*>(&m_time), static_cast<CWnd*>(&m_day),
                        static_cast<CWnd*>(&m_seconds), static_cast<CWnd*>(&m_north), static_cast<CWnd*>(&m_latitude),
                        static_cast<CWnd*>(&m_longitude), static_cast<CWnd*>(&m_map), static_cast<CWnd*>(&m_sunPlace)})
    control->EnableWindow(sun);
  const BOOL walking = view->IsPerspectiveMode();
  for (CWnd* control : {static_cast<CWnd*>(&m_pads[0]), static_cast<CWnd*>(&m_pads[1]), static_cast<CWnd*>(&m_pitch),
                        static_cast<CWnd*>(&m_camera)})
    control->EnableWindow(walking);
  // The bar takes the pane's field of view even when not walking, so it is already right when
  // first person begins.
  if (view->Pane()) m_camera.SetPos(int(std::lround(view->Pane()->m_fieldOfView)));
}

void CGraphicsToolsPageView::MoveMapTo(double latitude, double longitude) {
  // The comparison has to come before the new position is stored. The mark is only set here, never
  // cleared, so a second call with the same site does not lose it.
  if (std::fabs(latitude - m_map.latitude) > kSameDegrees || std::fabs(longitude - m_map.longitude) > kSameDegrees)
    m_map.positionChanged = 1;
  m_map.latitude = latitude;
  m_map.longitude = longitude;
}

// Pads and vertical bars go through this test, so their input does nothing without a document,
// without a view or outside first person.
CIGView* CGraphicsToolsPageView::WalkingView() const {
  CIGView* view = m_document ? m_document->GetView() : nullptr;
  return view && view->IsPerspectiveMode() ? view : nullptr;
}

void CGraphicsToolsPageView::OnPad(UINT id) { PadClicked(id, CursorInClient(*this)); }

void CGraphicsToolsPageView::PadClicked(UINT id, CPoint cursor) {
  CIGView* view = WalkingView();
  if (!view || (id != kPadR && id != kPadD)) return;
  // The view gets the cursor's offset from the pad's centre: a cursor at (60, 72) over a centre at
  // (46, 72) gives (14, 0).
  MoveViewByPad(*view, id, cursor - m_centres[id == kPadR ? 0 : 1]);
}

void CGraphicsToolsPageView::OnVScroll(UINT code, UINT position, CScrollBar* scrolled) {
  // The scroll message names its slider as a window.
  const CWnd* bar = reinterpret_cast<CWnd*>(scrolled);
  CIGView* view = WalkingView();
  if (!bar || !view) return;
  if (bar->m_hWnd == m_pitch.m_hWnd) {
    // A negative result means there is no position to apply. The pitch is converted from the bar's
    // scale, while the camera bar below passes its position on directly as the field of view.
    if (const int at = ScrolledBarPosition(code, position, m_pitch); at >= 0) view->SetPitch(PitchOfBarPosition(at));
  } else if (bar->m_hWnd == m_camera.m_hWnd) {
    if (const int at = ScrolledBarPosition(code, position, m_camera); at >= 0) view->SetFieldOfView(at);
  }
}

// North, latitude and longitude go to the document and are reported to the host; the map follows
// the site.
void CGraphicsToolsPageView::OnHScroll(UINT, UINT, CScrollBar* scrolled) {
  const CWnd* bar = reinterpret_cast<CWnd*>(scrolled);
  // The day and seconds bars are offered to m_moment first; when it reports the bar as its own,
  // nothing is left to do here.
  if (!bar || !m_document || m_moment.BarScrolled(bar->m_hWnd, m_document)) return;
  const CWorldLocation& site = m_document->GetWorldLocation();
  if (bar->m_hWnd == m_north.m_hWnd) {
    // The bar sets whole degrees, so a site at 12.6 shown at 13 becomes 14 after one step to the
    // right. The map shows no north angle to update, hence the return.
    m_document->SetNorth(m_north.GetPos(), true);
    return;
  }
  if (bar->m_hWnd == m_latitude.m_hWnd)
    m_document->SetLatitude(m_latitude.GetPos(), true);
  else if (bar->m_hWnd == m_longitude.m_hWnd)
    m_document->SetLongitude(m_longitude.GetPos(), true);
  else
    return;
  // Moves the map's mark before the redraw is requested. The edits are not rewritten here; Refresh
  // does that when the page is pending.
  MoveMapTo(site.m_latitude, site.m_longitude);
  m_map.Invalidate();
}

void CGraphicsToolsPageView::OnDatePicked(NMHDR*, LRESULT* result) {
  // m_moment refers to both pickers and both of their bars, so it can keep a picker and its bar
  // together without help from the page.
  m_moment.DatePicked(m_document);
  *result = 0;
}

void CGraphicsToolsPageView::OnTimePicked(NMHDR*, LRESULT* result) {
  m_moment.TimePicked(m_document);
  *result = 0;
}

void CGraphicsToolsPageView::OnMapClicked() {
  if (!m_document) return;
  // Here the map's position is the source and the site follows, the reverse of MoveMapTo. The bars
  // and edits are not moved by this handler.
  m_document->SetLatitude(m_map.latitude, true);
  m_document->SetLongitude(m_map.longitude, true);
}

BOOL CGraphicsToolsPageView::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
  // The attached members are the very objects MFC passes for these windows, so comparing addresses
  // identifies them. Other windows get the default handling.
  if (window == &m_pitch || window == &m_camera || window == &m_map) return ShowNavigationCursor();
  return CMFCPropertyPage::OnSetCursor(window, hitTest, message);
}

void CGraphicsToolsPageView::OnDocumentCommand(UINT id) {
  if (m_document) m_document->ExecuteCommand(id);
}

void CGraphicsToolsPageView::OnUpdateDocumentCommand(CCmdUI* ui) {
  // With no document the button is both disabled and unchecked.
  ui->Enable(m_document && m_document->CanExecuteCommand(ui->m_nID));
  ui->SetCheck(m_document && m_document->IsCommandChecked(ui->m_nID) ? 1 : 0);
}

// Either command turns the map to the other one.
void CGraphicsToolsPageView::OnMapCommand(UINT) {
  // The id is not looked at: picking the kind already shown also switches to the other.
  m_map.requestedKind =
      m_map.requestedKind == CWorldMapButton::kWorldPicture ? CWorldMapButton::kOnlineMap : CWorldMapButton::kWorldPicture;
  m_map.Invalidate();
  Invalidate();
}

void CGraphicsToolsPageView::OnUpdateMapCommand(CCmdUI* ui) {
  const int marked = ui->m_nID == kWorldMapCommand ? CWorldMapButton::kWorldPicture : CWorldMapButton::kOnlineMap;
  // Enabled even without a document, since these commands change only the page's own map. The
  // radio mark follows requestedKind, not the last button pressed.
  ui->Enable(TRUE);
  ui->SetRadio(m_map.requestedKind == marked);
}

LRESULT CGraphicsToolsPageView::OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM force) {
  // A hidden page skips the idle work unless the update is forced.
  if (!IsWindowVisible() && !force) return 0;
  // Refresh updates the sun bar alone, so this idle pass is what keeps the navigation buttons in
  // step with the document's commands.
  for (CMFCDialogToolBar* bar : {&m_navigationBar, &m_sunBar})
    if (bar->m_hWnd) UpdateToolBarCmdUI(*bar, this, BOOL(disableIfNoHandler));
  return 0;
}
