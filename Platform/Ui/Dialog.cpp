/*
 * Builds dialogs from templates and runs them modally or modelessly. CreateFromTemplate does the
 * shared work: it makes the hidden window, then its controls, then sends WM_INITDIALOG, and leaves
 * showing to the caller. DoModal passes m_running by reference to RunModalWindow, and EndDialog
 * ends the loop by clearing it. The hook, loop and font measuring functions come from the shared
 * UI state, and the code copes when they aren't set.
 */
#include "Platform/Ui/Dialog.h"

#include <cstdio>

#include "Platform/Core/Module.h"
#include "Platform/Ui/ControlColors.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ModalOwner.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/UiState.h"

namespace kv {

// Returns the hook it replaces, so a caller can put that one back when done.
ModalDialogHook SetModalDialogHook(ModalDialogHook hook) {
  ModalDialogHook previous = std::move(State().modalHook);
  State().modalHook = std::move(hook);
  return previous;
}

void SetModalLoopRuntime(ModalLoopRuntime runtime) {
  State().runModalLoop = runtime.run;
  State().wakeModalLoop = runtime.wake;
}

CRect MapDialogUnits(const DialogBaseUnits& units, const RECT& r) {
  // MulDiv rounds halves away from zero.
  auto mul = [](int value, int base, int divisor) {
    // Half the divisor is added to the magnitude, in 64 bits against overflow. With a base of 6
    // and a divisor of 4, 7 units give 42, then 44 / 4 = 11 pixels, and -7 gives -11.
    const long long p = static_cast<long long>(value) * base;
    return int(p >= 0 ? (p + divisor / 2) / divisor : -((-p + divisor / 2) / divisor));
  };
  return CRect(mul(r.left, units.x, 4), mul(r.top, units.y, 8), mul(r.right, units.x, 4), mul(r.bottom, units.y, 8));
}

void RunModalWindow(CWnd& window, CWnd* owner, bool& running, const CString& caption) {
  // An owner that was already disabled, perhaps by an outer modal window, must stay so afterwards.
  const bool ownerWasEnabled = owner && owner->IsWindowEnabled();
  if (owner) owner->EnableWindow(FALSE);
  auto& state = State();
  if (running && state.modalHook) {
    // The hook may open further modal windows; each sees the hook again.
    ModalDialogHook hook = state.modalHook;
    hook(window);
  }
  // Tested again because the hook may have ended the window.
  if (running) {
    if (state.runModalLoop) {
      // Each round of the loop kicks the window's idle work (WM_KICKIDLE), such as updating the
      // buttons of a tool bar inside a dialog.
      state.runModalLoop([&running, &window] {
        // The idle message is sent before running is read, so a handler that ends the dialog stops
        // the loop in the same round.
        if (running && IsWindow(window.m_hWnd)) window.SendMessage(WM_KICKIDLE, 0, 0);
        return !running;
      });
    } else {
      // Without a UI loop the posted messages get one chance to end the window. After that it is
      // closed by force, and a CDialog nobody answered returns -1.
      PumpPostedMessages();
      if (running) {
        std::fprintf(stderr, "Modal window \"%s\" left open with nobody to answer it\n", caption.ToUtf8().c_str());
        running = false;
      }
    }
  }
  // The owner may have been destroyed during the loop, hence the IsWindow test.
  if (owner && ownerWasEnabled && IsWindow(owner->m_hWnd)) owner->EnableWindow(TRUE);
}

DialogBaseUnits MeasureDialogBaseUnits(const char* fontFace, int pointSize) {
  DialogBaseUnits units;
  if (auto measure = State().measureBaseUnits) measure(fontFace ? fontFace : "MS Shell Dlg", pointSize, units.x, units.y);
  return units;
}

}  // namespace kv

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, &CDialog::OnInitDialogMessage)
  ON_COMMAND(IDOK, &CDialog::OnOKCommand)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancelCommand)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
  // Derived parts are already gone here, so their overrides no longer see the messages of this
  // destruction.
  if (m_hWnd) DestroyWindow();
}

const kv::DialogTemplate* CDialog::FindTemplate() const {
  // A template given through SetTemplate wins over the module's.
  if (m_pTemplate) return m_pTemplate;
  kv::Module* module = kv::CurrentModule();
  const kv::DialogTemplate* found = module ? module->FindDialog(m_nIDTemplate) : nullptr;
  if (!found) std::fprintf(stderr, "Dialog template %u not found in the current module\n", m_nIDTemplate);
  return found;
}

std::unique_ptr<kv::WindowPeer> CDialog::CreatePeer(kv::WindowPeer* parent) {
  std::unique_ptr<kv::WindowPeer> peer = CWnd::CreatePeer(parent);
  // Works because CreateFromTemplate sets m_pCreatedFrom before it calls CreateEx.
  if (peer && m_pCreatedFrom) peer->SetFont(m_pCreatedFrom->fontFace, m_pCreatedFrom->pointSize);
  return peer;
}

BOOL CDialog::CreateFromTemplate(const kv::DialogTemplate& t, CWnd* parent, bool child) {
  // Only the address is kept, so the template must outlive its use by this dialog.
  m_pCreatedFrom = &t;
  m_baseUnits = kv::MeasureDialogBaseUnits(t.fontFace, t.pointSize);
  const CRect client = kv::MapDialogUnits(m_baseUnits, CRect(t.x, t.y, t.x + t.cx, t.y + t.cy));
  // The window is shown only once its controls exist and it has been initialised.
  DWORD style = t.style & ~WS_VISIBLE;
  if (child) style = (style & ~WS_POPUP) | WS_CHILD;
  if (!CreateEx(t.exStyle, "#32770", t.caption, style, client, parent, 0)) return FALSE;
  for (const kv::DialogItem& item : t.items) {
    CWnd* control = kv::NewControlObject(item.className);
    const CRect rect = kv::MapDialogUnits(m_baseUnits, CRect(item.x, item.y, item.x + item.cx, item.y + item.cy));
    if (!control->CreateEx(item.exStyle, item.className, item.text, item.style | WS_CHILD, rect, this,
                           UINT(item.id))) {
      // One control that fails is dropped and reported, and the rest of the dialog is still built.
      delete control;
      std::fprintf(stderr, "Dialog control %d of class %s could not be created\n", item.id, item.className);
      continue;
    }
    // The window record now owns the control object; nobody else may delete it.
    kv::FindRecord(control->m_hWnd)->ownedObject.reset(control);
    // The class is checked too, since the same bits mean other things elsewhere: an edit control
    // with ES_CENTER also has 1 there. With several default buttons the last one wins.
    if ((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && CString(item.className).CompareNoCase(WC_BUTTON) == 0)
      m_defaultId = UINT(item.id);
  }
  CWnd* firstTab = GetNextDlgTabItem(nullptr);
  // The initialisation may destroy the window, so the handle is kept aside to test afterwards.
  const HWND hwnd = m_hWnd;
  const LRESULT focus = SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTab ? firstTab->m_hWnd : nullptr));
  if (!IsWindow(hwnd)) return FALSE;
  kv::ApplyControlColors(hwnd);
  // OnInitDialog returns FALSE when it has set the focus itself, and the focus is then left alone.
  if (focus && firstTab && IsWindow(firstTab->m_hWnd)) firstTab->SetFocus();
  return TRUE;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDTemplate = templateId;
  const kv::DialogTemplate* t = FindTemplate();
  return t ? CreateIndirect(*t, parent) : FALSE;
}

BOOL CDialog::CreateIndirect(const kv::DialogTemplate& t, CWnd* parent) {
  // Without a parent argument the one from the constructor stays in use.
  if (parent) m_pParentWnd = parent;
  if (!CreateFromTemplate(t, m_pParentWnd, (t.style & WS_CHILD) != 0)) return FALSE;
  if (t.style & WS_VISIBLE) ShowWindow(SW_SHOW);
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  const kv::DialogTemplate* t = FindTemplate();
  if (!t) return -1;
  CWnd* owner = m_pParentWnd ? m_pParentWnd : kv::DefaultModalOwner(this);
  m_nModalResult = -1;
  // Set before creation so that EndDialog called from OnInitDialog counts: it stores its answer
  // and clears the flag, and the dialog is then never shown or looped.
  m_running = true;
  if (!CreateFromTemplate(*t, owner, false)) {
    m_running = false;
    return -1;
  }
  if (m_running) {
    // Centred unless its initialisation placed it, as the original framework does.
    const CPoint made = kv::MapDialogUnits(m_baseUnits, CRect(t->x, t->y, t->x + t->cx, t->y + t->cy)).TopLeft();
    CRect placed;
    GetWindowRect(&placed);
    // An unchanged top left corner is taken to mean that the initialisation didn't move the
    // dialog.
    if (placed.TopLeft() == made) CenterWindow();
    ShowWindow(SW_SHOW);
  }
  kv::RunModalWindow(*this, owner, m_running, t->caption);
  // The window may already be gone, but the answer is in a member and survives it.
  if (m_hWnd) {
    ShowWindow(SW_HIDE);
    DestroyWindow();
  }
  return m_nModalResult;
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  if (m_running) {
    m_running = false;
    // The loop sees the cleared flag only when it next checks, so it is woken. DoModal then
    // destroys the window; a modeless dialog is just hidden and its owner must destroy it.
    if (auto wake = kv::State().wakeModalLoop) wake();
  } else if (m_hWnd) {
    ShowWindow(SW_HIDE);
  }
}

LRESULT CDialog::OnInitDialogMessage(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog() {
  // Moves the members into the controls, so an override must set its members before calling this
  // one.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A refused value keeps the dialog open. OnCancel skips this exchange, so the members keep what
  // they held.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Closing takes the IDCANCEL command's path, so an overridden OnCancel also governs the close
// button.
void CDialog::OnClose() { SendMessage(WM_COMMAND, IDCANCEL); }

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (!control) return;
  control->SetFocus();
  // Only controls that report a selectable text get EM_SETSEL; 0 to -1 selects all of it.
  if (control->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) control->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::NextDlgCtrl() const {
  if (CWnd* next = GetNextDlgTabItem(GetFocus(), FALSE)) next->SetFocus();
}

void CDialog::PrevDlgCtrl() const {
  if (CWnd* previous = GetNextDlgTabItem(GetFocus(), TRUE)) previous->SetFocus();
}

void CDialog::SetDefID(UINT id) { m_defaultId = id; }

// The id fills the low word, so IDOK (1) gives 0x534B0001, and an id above 65535 would lose its
// upper bits.
DWORD CDialog::GetDefID() const { return MAKELONG(WORD(m_defaultId), 0x534B); }

void CDialog::MapDialogRect(LPRECT rect) const {
  // Converts in place with the units measured at creation; before that, m_baseUnits still holds
  // its defaults.
  if (rect) *rect = kv::MapDialogUnits(m_baseUnits, *rect);
}
