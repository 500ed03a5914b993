/*
 * Steers the document's view from navigation pads, a pitch slider and a tool bar. A pad click
 * becomes the cursor's offset from the pad's centre, which NavigationPadMove turns into one camera
 * call made by MoveViewByPad. Slider messages pass through ScrolledBarPosition and
 * PitchOfBarPosition to SetPitch. The pad and slider handlers ask FloatingBarDocument() afresh
 * each time and do nothing without a document or a view.
 */
#include "OstrelaBIM/Ui/FloatingBarTabDynamicView.h"

#include <numbers>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Scene.h"
#include "OstrelaBIM/Ui/FloatingBarDocument.h"
#include "OstrelaBIM/UiKit/FloatingBarTabView.h"
#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr UINT kCommandsFirst = 33201, kCommandsLast = 33225;
// The button ids have to lie within kCommandsFirst to kCommandsLast, the range the message map
// sends to OnViewCommand and OnUpdateViewCommand.
constexpr UINT kButtons[] = {33209, 0, 33210, 33211, 0, 33212, 33213};
const kv::ToolBarTemplate kBarButtons{16, 16, kButtons};
constexpr int kPitchMiddle = 90;

// R and C share the left place, D and P the middle one, Z and the pitch bar the right one.
constexpr kv::DialogItem kItems[] = {
    kv::Control("R", kPadR, WC_BUTTON, BS_OWNERDRAW, 6, 17, 44, 44),
    kv::Control("D", kPadD, WC_BUTTON, BS_OWNERDRAW, 54, 17, 44, 44),
    kv::Control("C", kPadC, WC_BUTTON, BS_OWNERDRAW, 6, 17, 44, 44),
    kv::Control("P", kPadP, WC_BUTTON, BS_OWNERDRAW, 54, 17, 44, 44),
    kv::Control("Z", kPadZ, WC_BUTTON, BS_OWNERDRAW, 102, 17, 18, 44),
    kv::Control("", CFloatingBarTabDynamicView::kPitchId, TRACKBAR_CLASS, TBS_VERT | WS_TABSTOP, 102, 17, 18, 44),
};
constexpr kv::DialogTemplate kTemplate{"", 0, 0, 124, 64, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, kItems};

int PadIndex(UINT id) {
  for (int i = 0; i < 5; ++i)
    if (CFloatingBarTabDynamicView::kPadIds[i] == id) return i;
  return -1;
}

}  // namespace

void MoveViewByPad(CIGView& view, UINT pad, CSize offset) {
  // Which of the three numbers count depends on the call: a zoom reads only third, a sideways move
  // or a rotation first and second.
  const PadMove move = NavigationPadMove(pad, offset.cx, offset.cy);
  switch (move.call) {
    case PadMove::kTurnAndMoveForward:
      view.TurnAndMoveForward(move.first, move.second, move.third);
      break;
    case PadMove::kMoveSideways:
      view.MoveSideways(move.first, move.second);
      break;
    case PadMove::kRotate:
      view.RotateView(move.first, move.second, false);
      break;
    case PadMove::kZoom:
      view.PushZoom(0, 0, move.third);
      break;
    case PadMove::kNone:
      break;
  }
}

// The position in the message is valid for the thumb codes alone; after a line or page step the
// slider itself is asked. Other codes, such as SB_ENDSCROLL, give -1, since 0 is a real position.
int ScrolledBarPosition(UINT code, UINT position, const CSliderCtrl& bar) {
  switch (code) {
    case SB_LINEUP:
    case SB_LINEDOWN:
    case SB_PAGEUP:
    case SB_PAGEDOWN:
      return bar.GetPos();
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      return int(position);
    default:
      return -1;
  }
}

// One step is one degree, counted from the middle: 90 gives 0, 135 gives pi/4, and the ends 0 and
// 180 give -pi/2 and pi/2.
double PitchOfBarPosition(int position) { return (position - kPitchMiddle) * std::numbers::pi / 180; }

BEGIN_MESSAGE_MAP(CFloatingBarTabDynamicView, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, kPadR, kPadP, &CFloatingBarTabDynamicView::OnPad)
  ON_BN_DOUBLECLICKED(kPadP, &CFloatingBarTabDynamicView::OnPadDoubleClicked)
  ON_WM_VSCROLL()
  ON_COMMAND_RANGE(kCommandsFirst, kCommandsLast, &CFloatingBarTabDynamicView::OnViewCommand)
  ON_UPDATE_COMMAND_UI_RANGE(kCommandsFirst, kCommandsLast, &CFloatingBarTabDynamicView::OnUpdateViewCommand)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFloatingBarTabDynamicView::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CFloatingBarTabDynamicView::CFloatingBarTabDynamicView() : CDialog(kTemplateId, nullptr) {
  SetTemplate(&kTemplate);
  AddMenuImageToolBar(&m_bar);
}

// Undoes the constructor's registration while m_bar still exists, so no pointer to a destroyed bar
// is left behind.
CFloatingBarTabDynamicView::~CFloatingBarTabDynamicView() { RemoveMenuImageToolBar(&m_bar); }

// The id must be one of kPadIds: PadIndex gives -1 for others, which is no index into m_pads.
CNavigationPad& CFloatingBarTabDynamicView::Pad(UINT id) { return m_pads[PadIndex(id)]; }

void CFloatingBarTabDynamicView::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int i = 0; i < 5; ++i) DDX_Control(dx, int(kPadIds[i]), m_pads[i]);
  DDX_Control(dx, kPitchId, m_pitch);
}

BOOL CFloatingBarTabDynamicView::OnInitDialog() {
  CDialog::OnInitDialog();
  LoadImageListFromBitmap(m_images, "OstrelaBIMUi", kToolBarId);
  CreateDialogToolBarAt(*this, m_bar, kToolBarId, kBarButtons, &m_images, *this);
  // The range is in degrees, as PitchOfBarPosition expects. A line step from the middle goes to 95
  // or 85, that is 5 degrees either way.
  m_pitch.SetRange(0, 180);
  m_pitch.SetLineSize(5);
  m_pitch.SetPageSize(10);
  m_pitch.SetPos(kPitchMiddle);
  // Taken once, after the exchange has attached the pads; PadClicked measures each click from
  // these points.
  for (int i = 0; i < 5; ++i) m_centres[i] = m_pads[i].Centre();
  UpdatePads();
  return TRUE;
}

// The two sets of controls share the same places, so exactly one is shown: D, R and the pitch
// slider when the active pane is in perspective, otherwise C, P and Z. Having no document counts
// as not in perspective. Before the window exists the call does nothing.
void CFloatingBarTabDynamicView::UpdatePads() {
  if (!m_hWnd) return;
  CIGDoc* document = FloatingBarDocument();
  const bool walking = document && document->TestPaneFlags(pane_flags::kPerspective, CIGDoc::kActivePane);
  for (UINT id : {kPadD, kPadR}) Pad(id).ShowWindow(walking ? SW_SHOW : SW_HIDE);
  m_pitch.ShowWindow(walking ? SW_SHOW : SW_HIDE);
  for (UINT id : {kPadC, kPadP, kPadZ}) Pad(id).ShowWindow(walking ? SW_HIDE : SW_SHOW);
}

// Each click, and each repeat while held, moves the camera by the cursor's offset from the centre.
void CFloatingBarTabDynamicView::OnPad(UINT id) { PadClicked(id, CursorInClient(*this)); }

// The cursor is in the tab's client coordinates. With a centre at (50, 60) and the cursor at (62,
// 51) the offset is (12, -9), right and up, as y grows downwards. The index is tested before it is
// used on m_centres.
void CFloatingBarTabDynamicView::PadClicked(UINT id, CPoint cursor) {
  const int index = PadIndex(id);
  CIGDoc* document = FloatingBarDocument();
  CIGView* view = document ? document->GetView() : nullptr;
  if (index < 0 || !view) return;
  MoveViewByPad(*view, id, cursor - m_centres[index]);
}

void CFloatingBarTabDynamicView::OnPadDoubleClicked() {
  CIGDoc* document = FloatingBarDocument();
  if (CIGView* view = document ? document->GetView() : nullptr) view->ZoomExtents();
}

void CFloatingBarTabDynamicView::OnVScroll(UINT code, UINT position, CScrollBar* scrolled) {
  // The scroll message names its slider as a window.
  const CWnd* bar = reinterpret_cast<CWnd*>(scrolled);
  // Compared by window handle, so scroll messages from other controls, or with no control at all,
  // leave the pitch alone.
  if (!bar || bar->m_hWnd != m_pitch.m_hWnd) return;
  const int at = ScrolledBarPosition(code, position, m_pitch);
  CIGDoc* document = FloatingBarDocument();
  CIGView* view = document ? document->GetView() : nullptr;
  if (at >= 0 && view) view->SetPitch(PitchOfBarPosition(at));
}

void CFloatingBarTabDynamicView::OnViewCommand(UINT id) { RunFloatingBarCommand(id); }

void CFloatingBarTabDynamicView::OnUpdateViewCommand(CCmdUI* ui) { UpdateFloatingBarCommand(ui, true); }

LRESULT CFloatingBarTabDynamicView::OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM force) {
  // The helper takes a run of tool bars; this tab has one, passed as a span of length 1 over
  // m_bar.
  return UpdateFloatingBarTabBars(*this, std::span<CMFCDialogToolBar>(&m_bar, 1), disableIfNoHandler, force);
}
