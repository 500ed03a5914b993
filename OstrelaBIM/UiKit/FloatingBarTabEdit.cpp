/*
 * Builds a child dialog page with two tool bars whose buttons have no behaviour of their own:
 * clicks and state queries go by command range to helpers shared with the view page, which pass
 * them to the current document. The constructor sets the in-memory template and registers the
 * bars; OnInitDialog then attaches the placeholders and creates the bars. Index i ties together a
 * bar's id, button table, image list and placeholder, so these arrays must keep the same order.
 */
#include "OstrelaBIM/UiKit/FloatingBarTabEdit.h"

#include "OstrelaBIM/UiKit/FloatingBarTabView.h"
#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

// "Unir" (33114) ends the second bar and is routed like its neighbours: the document runs it.
constexpr UINT kEditFirst = 33102, kEditLast = 33114, kClipboardFirst = 57634, kClipboardLast = 57637;

// 57636 lies inside the clipboard range and is routed too, though neither bar has a button for it.
// A button id outside both ranges would reach no handler of this page.
constexpr UINT kClipboardButtons[] = {57635, 57634, 57637, 33102, 33103, 33104, 33105, 33106};
constexpr UINT kEditButtons[] = {33107, 33108, 33109, 33110, 33111, 33112, 33113, 33114};
const kv::ToolBarTemplate kBars[] = {{16, 16, kClipboardButtons}, {16, 16, kEditButtons}};

constexpr kv::DialogItem kItems[] = {
    kv::LText("", CFloatingBarTabEdit::kPlaceholderIds[0], 2, 2, 100, 12),
    kv::LText("", CFloatingBarTabEdit::kPlaceholderIds[1], 2, 18, 100, 12),
};
constexpr kv::DialogTemplate kTemplate{"", 0, 0, 124, 64, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, kItems};

}  // namespace

IMPLEMENT_DYNAMIC(CFloatingBarTabEdit, CDialog)

BEGIN_MESSAGE_MAP(CFloatingBarTabEdit, CDialog)
  ON_COMMAND_RANGE(kEditFirst, kEditLast, &CFloatingBarTabEdit::OnEditCommand)
  ON_COMMAND_RANGE(kClipboardFirst, kClipboardLast, &CFloatingBarTabEdit::OnEditCommand)
  ON_UPDATE_COMMAND_UI_RANGE(kEditFirst, kEditLast, &CFloatingBarTabEdit::OnUpdateEditCommand)
  ON_UPDATE_COMMAND_UI_RANGE(kClipboardFirst, kClipboardLast, &CFloatingBarTabEdit::OnUpdateEditCommand)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFloatingBarTabEdit::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CFloatingBarTabEdit::CFloatingBarTabEdit() : CDialog(kTemplateId, nullptr) {
  SetTemplate(&kTemplate);
  for (const CMFCDialogToolBar& bar : m_bars) AddMenuImageToolBar(&bar);
}

CFloatingBarTabEdit::~CFloatingBarTabEdit() {
  // The registered pointers are to members of this object, so they are withdrawn here, while the
  // bars still exist.
  for (const CMFCDialogToolBar& bar : m_bars) RemoveMenuImageToolBar(&bar);
}

void CFloatingBarTabEdit::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (std::size_t i = 0; i < m_placeholders.size(); ++i) DDX_Control(dx, kPlaceholderIds[i], m_placeholders[i]);
}

BOOL CFloatingBarTabEdit::OnInitDialog() {
  CDialog::OnInitDialog();
  for (std::size_t i = 0; i < m_bars.size(); ++i) {
    LoadImageListFromBitmap(m_images[i], "OstrelaBIMUi", kToolBarIds[i]);
    CreateDialogToolBarAt(*this, m_bars[i], kToolBarIds[i], kBars[i], &m_images[i], m_placeholders[i]);
  }
  return TRUE;
}

void CFloatingBarTabEdit::OnEditCommand(UINT id) { RunFloatingBarCommand(id); }

// False leaves the check state alone: these commands are only enabled or disabled.
void CFloatingBarTabEdit::OnUpdateEditCommand(CCmdUI* ui) { UpdateFloatingBarCommand(ui, false); }

LRESULT CFloatingBarTabEdit::OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM force) {
  return UpdateFloatingBarTabBars(*this, m_bars, disableIfNoHandler, force);
}
