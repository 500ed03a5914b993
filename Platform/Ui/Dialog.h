#pragma once
// Dialogs built from templates: modal (DoModal) or modeless (Create), with data exchange.
#include <functional>

#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Window.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog();
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Modeless: creates the dialog from the current module's template, or from the template given.
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL CreateIndirect(const kv::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
  // Runs the dialog modally; the answer EndDialog gave, or -1 when it could not run.
  virtual INT_PTR DoModal();
  void EndDialog(int result);
  // Uses this template instead of the module's (dialogs whose template is built at run time).
  void SetTemplate(const kv::DialogTemplate* dialogTemplate) { m_pTemplate = dialogTemplate; }

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  void GotoDlgCtrl(CWnd* control);
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void SetDefID(UINT id);
  DWORD GetDefID() const;
  // Dialog units to pixels with this dialog's font.
  void MapDialogRect(LPRECT rect) const;
  const kv::DialogBaseUnits& BaseUnits() const { return m_baseUnits; }
  bool IsModal() const { return m_running; }

  UINT m_nIDTemplate = 0;
  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  // Builds the window and its controls; the template's WS_VISIBLE is honoured by the caller.
  BOOL CreateFromTemplate(const kv::DialogTemplate& dialogTemplate, CWnd* parent, bool child);
  std::unique_ptr<kv::WindowPeer> CreatePeer(kv::WindowPeer* parent) override;
  LRESULT OnInitDialogMessage(WPARAM, LPARAM);
  void OnOKCommand() { OnOK(); }
  void OnCancelCommand() { OnCancel(); }
  void OnClose();
  const kv::DialogTemplate* FindTemplate() const;

  DECLARE_MESSAGE_MAP()

  const kv::DialogTemplate* m_pTemplate = nullptr;
  const kv::DialogTemplate* m_pCreatedFrom = nullptr;
  kv::DialogBaseUnits m_baseUnits;
  int m_nModalResult = -1;
  bool m_running = false;
  UINT m_defaultId = IDOK;
};

// The dialog role with the look extras of the newer framework; nothing more is needed here.
class CDialogEx : public CDialog {
 public:
  CDialogEx() = default;
  explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  void SetBackgroundColor(COLORREF color, BOOL repaint = TRUE) {
    m_backgroundColor = color;
    if (repaint && m_hWnd) Invalidate();
  }

 protected:
  COLORREF m_backgroundColor = 0xFFFFFFFF;
};

namespace kv {

// Called when a modal dialog or property sheet has been initialised and before the UI loop runs
// it. Tests use it to drive a dialog (type into controls, press buttons) without a person; when
// the dialog is still open afterwards, the UI loop runs it (or, without a display, it ends with -1).
using ModalDialogHook = std::function<void(CWnd& dialog)>;
ModalDialogHook SetModalDialogHook(ModalDialogHook hook);

// Runs a shown modal window until running turns false: the hook first, then the UI loop. The
// owner is disabled meanwhile.
void RunModalWindow(CWnd& window, CWnd* owner, bool& running, const CString& caption);

// Ends the innermost modal loop (set by the toolkit runtime).
struct ModalLoopRuntime {
  void (*run)(const std::function<bool()>& done) = nullptr;  // runs the UI loop until done()
  void (*wake)() = nullptr;
};
void SetModalLoopRuntime(ModalLoopRuntime runtime);

}  // namespace kv
