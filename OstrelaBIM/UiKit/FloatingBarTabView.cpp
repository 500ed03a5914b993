/*
 * Routes floating-bar commands to whichever document is current, and builds the view page on top
 * of that. FloatingBarCurrentDocument holds the one shared pointer; the run and update helpers
 * read it anew at each call, so the pages need no notice when the document changes. A click
 * arrives through the page's command ranges, and the idle message refreshes the buttons through
 * update ranges with the same limits.
 */
#include "OstrelaBIM/UiKit/FloatingBarTabView.h"

#include <algorithm>

#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

// The commands the page hands to the document; 33727 to 33731 (grid, ortho and work plane) lie in
// the last range and go the same way, though no button carries them.
constexpr UINT kZoomsFirst = 33201, kZoomsLast = 33208, kStylesFirst = 33227, kStylesLast = 33232,
               kDisplayFirst = 33721, kDisplayLast = 33733;

constexpr UINT kZoomButtons[] = {33201, 33202, 33203, 33204, 0, 33206, 33205, 0, 33207};
// 33208 belongs to the zoom range although its button sits on this bar; the other ids fall in the
// display range. Only the number matters to the routing, not the bar that carries the button.
constexpr UINT kSelectionButtons[] = {33208, 0, 33732, 33733, 0, 33724, 33725, 33726, 0, 33721, 33722, 33723};
constexpr UINT kStyleButtons[] = {33230, 33231, 33232, 0, 33227, 33228, 33229};
const kv::ToolBarTemplate kBars[] = {{16, 16, kZoomButtons}, {16, 16, kSelectionButtons}, {16, 16, kStyleButtons}};

constexpr kv::DialogItem kItems[] = {
    kv::LText("", CFloatingBarTabView::kPlaceholderIds[0], 2, 2, 120, 12),
    kv::LText("", CFloatingBarTabView::kPlaceholderIds[1], 2, 18, 120, 12),
    kv::LText("", CFloatingBarTabView::kPlaceholderIds[2], 2, 34, 120, 12),
};
constexpr kv::DialogTemplate kTemplate{"", 0, 0, 124, 64, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, kItems};

}  // namespace

// Returns a reference so that the publisher can assign through it. The pointer is not owned: it
// must be reset before the document is destroyed, or the next click or idle update would call a
// dead object.
IFloatingBarCommands*& FloatingBarCurrentDocument() {
  static IFloatingBarCommands* current = nullptr;
  return current;
}

void RunFloatingBarCommand(UINT id) {
  if (IFloatingBarCommands* document = FloatingBarCurrentDocument()) document->ExecuteCommand(id);
}

void UpdateFloatingBarCommand(CCmdUI* ui, bool showsCheck) {
  IFloatingBarCommands* document = FloatingBarCurrentDocument();
  ui->Enable(document && document->CanExecuteCommand(ui->m_nID));
  // Unchecked is set explicitly, so a mark left by the previous document disappears.
  if (showsCheck) ui->SetCheck(document && document->IsCommandChecked(ui->m_nID) ? 1 : 0);
}

LRESULT UpdateFloatingBarTabBars(CDialog& tab, std::span<CMFCDialogToolBar> bars, WPARAM disableIfNoHandler, LPARAM force) {
  if (!tab.IsWindowVisible() && !force) return 0;
  // A bar gets its window only in OnInitDialog; an update that comes earlier skips it.
  for (CMFCDialogToolBar& bar : bars)
    if (bar.m_hWnd) UpdateToolBarCmdUI(bar, &tab, BOOL(disableIfNoHandler));
  return 0;
}

IMPLEMENT_DYNAMIC(CFloatingBarTabView, CDialog)

BEGIN_MESSAGE_MAP(CFloatingBarTabView, CDialog)
  ON_COMMAND_RANGE(kZoomsFirst, kZoomsLast, &CFloatingBarTabView::OnViewCommand)
  ON_COMMAND_RANGE(kStylesFirst, kStylesLast, &CFloatingBarTabView::OnViewCommand)
  ON_COMMAND_RANGE(kDisplayFirst, kDisplayLast, &CFloatingBarTabView::OnViewCommand)
  ON_UPDATE_COMMAND_UI_RANGE(kZoomsFirst, kZoomsLast, &CFloatingBarTabView::OnUpdateViewCommand)
  ON_UPDATE_COMMAND_UI_RANGE(kStylesFirst, kStylesLast, &CFloatingBarTabView::OnUpdateViewCommand)
  ON_UPDATE_COMMAND_UI_RANGE(kDisplayFirst, kDisplayLast, &CFloatingBarTabView::OnUpdateViewCommand)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFloatingBarTabView::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CFloatingBarTabView::CFloatingBarTabView() : CDialog(kTemplateId, nullptr) {
  SetTemplate(&kTemplate);
  for (const CMFCDialogToolBar& bar : m_bars) AddMenuImageToolBar(&bar);
}

// The menus keep no picture source that is gone.
CFloatingBarTabView::~CFloatingBarTabView() {
  for (const CMFCDialogToolBar& bar : m_bars) RemoveMenuImageToolBar(&bar);
}

void CFloatingBarTabView::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (std::size_t i = 0; i < m_placeholders.size(); ++i) DDX_Control(dx, kPlaceholderIds[i], m_placeholders[i]);
}

BOOL CFloatingBarTabView::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the placeholder controls that the loop below
  // passes on.
  CDialog::OnInitDialog();
  for (std::size_t i = 0; i < m_bars.size(); ++i) {
    // Each image list is filled before its address goes to the bar, and is a member so that it
    // outlasts this function.
    LoadImageListFromBitmap(m_images[i], "OstrelaBIMUi", kToolBarIds[i]);
    CreateDialogToolBarAt(*this, m_bars[i], kToolBarIds[i], kBars[i], &m_images[i], m_placeholders[i]);
  }
  return TRUE;
}

void CFloatingBarTabView::OnViewCommand(UINT id) { RunFloatingBarCommand(id); }

void CFloatingBarTabView::OnUpdateViewCommand(CCmdUI* ui) { UpdateFloatingBarCommand(ui, true); }

LRESULT CFloatingBarTabView::OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM force) {
  return UpdateFloatingBarTabBars(*this, m_bars, disableIfNoHandler, force);
}
