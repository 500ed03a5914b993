/*
 * Hosts six tab pages in one floating tool window and ties it to the document of its frame. The
 * installed factory makes a CFrameFloatingBar, whose Create publishes the document and its
 * commands through two process-wide pointers and then opens the dialog, whose tabs read them.
 * DestroyWindow withdraws both pointers before the window goes. The window's placement is restored
 * by Open and written by OnDestroy, so hiding the bar stores nothing.
 */
#include "OstrelaBIM/Ui/FloatingBarDialog.h"

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/FloatingBarPlacement.h"
#include "OstrelaBIM/Render/FrameHost.h"
#include "OstrelaBIM/Ui/FloatingBarDocument.h"
#include "OstrelaBIM/Ui/InterfaceWindows.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/FrameWnd.h"
#include "Platform/Ui/SystemMetrics.h"

namespace {

// In the order of the Tab enumeration, as UpdateCaption indexes it with the current tab.
constexpr const char* kCaptions[CFloatingBarDialog::kTabCount] = {
    "Propiedades de dibujo", "Ver", "Edición", "Vista dinámica", "Sombras", "Iluminación"};
constexpr int kTabItemWidth = 10, kTabItemHeight = 12;
constexpr int kMinTabWidth = 8;

constexpr kv::DialogItem kItems[] = {
    kv::Control("", CFloatingBarDialog::kTabsId, WC_TABCONTROL, TCS_FIXEDWIDTH, 0, 0, 128, 118),
};
constexpr kv::DialogTemplate kTemplate{"", 0, 0, 128, 118, DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                       WS_EX_TOOLWINDOW, "MS Shell Dlg", 8, kItems};

// Each tab from its own template, a child of the bar laid over the tab control: the toolkit's tabs
// keep no windows of their own.
template <class Tab>
bool CreateTab(Tab& tab, CWnd& bar) {
  return tab.Create(Tab::kTemplateId, &bar) != FALSE;
}

}  // namespace

// Returns a reference to the one stored pointer, so the bar publishes and withdraws its document
// by assigning to the call.
CIGDoc*& FloatingBarDocument() {
  static CIGDoc* document = nullptr;
  return document;
}

BEGIN_MESSAGE_MAP(CFloatingBarDialog, CDialog)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_MESSAGE(CXTabCtrl::kMsgTabChanged, &CFloatingBarDialog::OnTabChanged)
  ON_MESSAGE(WM_KICKIDLE, &CFloatingBarDialog::OnKickIdle)
END_MESSAGE_MAP()

CFloatingBarDialog::CFloatingBarDialog(CIGDoc* document)
    : CDialog(kTemplateId, nullptr), m_properties(document), m_shadow(document),
      m_lighting(document, document ? &document->m_light : nullptr) {
  SetTemplate(&kTemplate);
}

bool CFloatingBarDialog::Open(CWnd* frame) {
  if (!Create(kTemplateId, frame)) return false;
  RestorePlacement();
  return true;
}

void CFloatingBarDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kTabsId, m_tabs);
}

BOOL CFloatingBarDialog::OnInitDialog() {
  // The base call runs the data exchange that attaches m_tabs to its control, so the calls on
  // m_tabs below have to follow it.
  CDialog::OnInitDialog();
  LoadImageListFromBitmap(m_tabImages, "OstrelaBIMUi", kTabImagesId);
  m_tabs.SetImageList(&m_tabImages);
  m_tabs.SetItemSize(CSize(kTabItemWidth, kTabItemHeight));
  m_tabs.SetMinTabWidth(kMinTabWidth);
  CreateTab(m_properties, *this);
  CreateTab(m_view, *this);
  CreateTab(m_edit, *this);
  CreateTab(m_dynamicView, *this);
  CreateTab(m_shadow, *this);
  CreateTab(m_lighting, *this);
  // The index here is both the tab's place and its picture, so this array, kCaptions and Tab must
  // keep one order: 2 is kEdit, m_edit and "Edición".
  CWnd* const pages[kTabCount] = {&m_properties, &m_view, &m_edit, &m_dynamicView, &m_shadow, &m_lighting};
  for (int i = 0; i < kTabCount; ++i) m_tabs.AddTab(pages[i], "", i);
  UpdateCaption();
  return TRUE;
}

void CFloatingBarDialog::UpdateCaption() {
  // Before the tab control is attached there is no current tab, and the caption stays as it is.
  const int tab = m_tabs.m_hWnd ? m_tabs.GetCurSel() : -1;
  if (tab >= 0 && tab < kTabCount) SetWindowText(kCaptions[tab]);
}

LRESULT CFloatingBarDialog::OnTabChanged(WPARAM, LPARAM) {
  UpdateCaption();
  return 0;
}

LRESULT CFloatingBarDialog::OnKickIdle(WPARAM, LPARAM) {
  // The TRUE sent as wParam asks for buttons without an update handler to be disabled.
  SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
  return 0;
}

// Replaces the base behaviour of ending the dialog, so Escape keeps the window and its tabs alive
// for the next showing.
void CFloatingBarDialog::OnCancel() { ShowWindow(SW_HIDE); }

void CFloatingBarDialog::OnClose() { ShowWindow(SW_HIDE); }

void CFloatingBarDialog::RestorePlacement() {
  const kv::Profile profile{"Ostrela", "OstrelaBIM"};
  WINDOWPLACEMENT stored{};
  if (!ReadFloatingBarPlacement(profile, stored)) {
    ShowWindow(SW_HIDE);
    return;
  }
  CRect present;
  GetWindowRect(&present);
  // The fitting works on a copy, so the show state applied at the end is the one that was read. If
  // the fitting refuses the placement, the window stays where it was created but is still shown as
  // stored.
  WINDOWPLACEMENT placement = stored;
  if (FitFloatingBarPlacement(placement, present.Size(),
                              CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN))))
    ::SetWindowPlacement(m_hWnd, &placement);
  ShowWindow(int(stored.showCmd));
}

void CFloatingBarDialog::OnDestroy() {
  // The layer's windows are never maximised, so the restore-to-maximised flag is never added.
  WINDOWPLACEMENT placement{};
  // Windows needs the length set before it fills the structure.
  placement.length = sizeof(placement);
  if (::GetWindowPlacement(m_hWnd, &placement)) {
    WriteFloatingBarPlacement(kv::Profile{"Ostrela", "OstrelaBIM"}, placement);
  }
  CDialog::OnDestroy();
}

namespace {

// The frame's document as the tabs' commands reach it.
class CDocumentCommands : public IFloatingBarCommands {
 public:
  // Keeps a reference, so the document has to outlive the commands' use.
  explicit CDocumentCommands(CIGDoc& document) : m_document(document) {}
  void ExecuteCommand(UINT id) override { m_document.ExecuteCommand(id); }
  bool CanExecuteCommand(UINT id) override { return m_document.CanExecuteCommand(id) != FALSE; }
  bool IsCommandChecked(UINT id) override { return m_document.IsCommandChecked(id) != FALSE; }

 private:
  CIGDoc& m_document;
};

// The frame's bar, one of the windows its document reports to.
class CFrameFloatingBar : public CFloatingBar {
 public:
  bool Create(CFrameWnd* frame, CViewDocument* viewDocument) override {
    // A document of another class gives null: the bar then opens with no document and publishes
    // two null pointers.
    m_document = dynamic_cast<CIGDoc*>(viewDocument);
    if (m_document) m_commands = std::make_unique<CDocumentCommands>(*m_document);
    // Published before the dialog opens, because the dynamic-view tab reads the document while it
    // is being initialised to choose its pads.
    FloatingBarDocument() = m_document;
    FloatingBarCurrentDocument() = m_commands.get();
    m_dialog = std::make_unique<CFloatingBarDialog>(m_document);
    if (!m_dialog->Open(frame)) {
      // The published pointers must not outlive a failed opening, as the caller gets no bar to
      // close.
      Forget();
      return false;
    }
    if (m_document) CInterfaceWindows::SetBar(*m_document, m_dialog.get());
    return true;
  }
  void DestroyWindow() override {
    // The document and the tabs' pointers are let go first, so nothing that runs while the window
    // is destroyed finds this document through them.
    if (m_document) CInterfaceWindows::SetBar(*m_document, nullptr);
    Forget();
    if (m_dialog && m_dialog->m_hWnd) m_dialog->DestroyWindow();
  }
  CWnd* Window() const override { return m_dialog.get(); }

 private:
  // The tabs keep no pointer to this bar's document.
  void Forget() {
    // Clears just what this bar published: if a second bar has since put its own document here,
    // closing the first leaves that one in place.
    if (FloatingBarDocument() == m_document) FloatingBarDocument() = nullptr;
    if (FloatingBarCurrentDocument() == m_commands.get()) FloatingBarCurrentDocument() = nullptr;
  }

  CIGDoc* m_document = nullptr;
  // Declared before m_dialog, so the dialog and its tabs are destroyed before the commands.
  std::unique_ptr<CDocumentCommands> m_commands;
  std::unique_ptr<CFloatingBarDialog> m_dialog;
};

}  // namespace

void InstallFloatingBar() {
  // Each call makes an empty bar, which gets its frame and document later through Create.
  SetFloatingBarFactory([]() -> std::unique_ptr<CFloatingBar> { return std::make_unique<CFrameFloatingBar>(); });
}
