#pragma once
// Message boxes with the framework's buttons and icons. A box is answered, in order, by the hook
// a test or an unattended run installs, else by the toolkit runtime (a real modal box), else,
// with nobody to ask, by its default button after the text is written to stderr.
#include <functional>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Ui/Messages.h"

// Buttons.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
// Icons.
constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
// Default button and modality.
constexpr UINT MB_DEFBUTTON1 = 0x000;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr UINT MB_SETFOREGROUND = 0x10000;
constexpr UINT MB_TOPMOST = 0x40000;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONMASK = 0xF0;
constexpr UINT MB_DEFMASK = 0xF00;

// A box owned by a window; the caption defaults to the application's title.
int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
// A box with the application's title as caption.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// The same with a string of the current module's table as text.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = UINT(-1));

namespace kv {

struct MessageBoxRequest {
  HWND owner = nullptr;
  CString text;
  CString caption;
  UINT type = MB_OK;
};

using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;

// The answer a box gives when nobody presses a button: its default button.
int DefaultMessageBoxAnswer(UINT type);
// The button ids a box of this type offers, in order.
std::vector<int> MessageBoxButtons(UINT type);

// Installs the hook that answers every box (tests, unattended runs); returns the previous one.
MessageBoxAnswerer SetMessageBoxHook(MessageBoxAnswerer hook);
// The toolkit runtime's modal box; set while a display is available.
void SetMessageBoxPresenter(MessageBoxAnswerer presenter);
// The caption of boxes that give none: the application's title.
void SetMessageBoxTitle(const CString& title);
const CString& MessageBoxTitle();

// Answers the boxes of a scope from a script and records their texts. A box for which no answer
// is left goes to onUnexpected (a test failure in tests), and is answered with its default button.
class MessageBoxScript {
 public:
  MessageBoxScript();
  ~MessageBoxScript();
  MessageBoxScript(const MessageBoxScript&) = delete;
  MessageBoxScript& operator=(const MessageBoxScript&) = delete;

  MessageBoxScript& Answer(int button);
  const std::vector<MessageBoxRequest>& Boxes() const { return m_boxes; }
  std::vector<CString> Texts() const;
  int PendingAnswers() const { return int(m_answers.size()) - int(m_next); }
  std::function<void(const MessageBoxRequest&)> onUnexpected;

 private:
  int Respond(const MessageBoxRequest& request);
  std::vector<int> m_answers;
  std::size_t m_next = 0;
  std::vector<MessageBoxRequest> m_boxes;
  MessageBoxAnswerer m_previous;
};

}  // namespace kv
