/*
 * Turns a request for a message box into a button id. Both AfxMessageBox forms end in MessageBox,
 * which fills one MessageBoxRequest and passes it to an answerer kept in the shared State().
 * MessageBoxScript puts itself in the hook slot for its lifetime and gives the old hook back at
 * the end, so nested scripts must end in reverse order.
 */
#include "Platform/Ui/MessageBox.h"

#include <cstdio>

#include "Platform/Core/Encoding.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/ModalOwner.h"
#include "Platform/Ui/UiState.h"

namespace kv {

std::vector<int> MessageBoxButtons(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    // MB_OK and the type values without a case here offer a single OK button.
    default: return {IDOK};
  }
}

int DefaultMessageBoxAnswer(UINT type) {
  const std::vector<int> buttons = MessageBoxButtons(type);
  // MB_DEFBUTTON2 is 0x100, which shifts to index 1, so MB_YESNO answers IDNO. MB_DEFBUTTON3 gives
  // index 2, past the two buttons, and falls back to IDYES.
  const std::size_t index = (type & MB_DEFMASK) >> 8;
  return buttons[index < buttons.size() ? index : 0];
}

MessageBoxAnswerer SetMessageBoxHook(MessageBoxAnswerer hook) {
  MessageBoxAnswerer previous = std::move(State().messageBoxHook);
  State().messageBoxHook = std::move(hook);
  return previous;
}

// An empty presenter switches this step off, since MessageBox tests it before calling.
void SetMessageBoxPresenter(MessageBoxAnswerer presenter) { State().messageBoxPresenter = std::move(presenter); }

void SetMessageBoxTitle(const CString& title) { State().messageBoxTitle = title; }

const CString& MessageBoxTitle() { return State().messageBoxTitle; }

MessageBoxScript::MessageBoxScript() {
  // The hook holds this object's address, which is why a script can't be copied.
  m_previous = SetMessageBoxHook([this](const MessageBoxRequest& request) { return Respond(request); });
}

MessageBoxScript::~MessageBoxScript() { SetMessageBoxHook(std::move(m_previous)); }

MessageBoxScript& MessageBoxScript::Answer(int button) {
  m_answers.push_back(button);
  return *this;
}

std::vector<CString> MessageBoxScript::Texts() const {
  std::vector<CString> texts;
  for (const MessageBoxRequest& box : m_boxes) texts.push_back(box.text);
  return texts;
}

int MessageBoxScript::Respond(const MessageBoxRequest& request) {
  // Recorded before answering, so unexpected boxes also appear in Boxes() and Texts().
  m_boxes.push_back(request);
  if (m_next < m_answers.size()) return m_answers[m_next++];
  if (onUnexpected) onUnexpected(request);
  return DefaultMessageBoxAnswer(request.type);
}

}  // namespace kv

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type) {
  kv::MessageBoxRequest request;
  request.owner = owner;
  request.text = text ? text : "";
  // The caption defaults to the calling library's application name, as its module state gives it.
  if (caption) request.caption = caption;
  else if (AfxGetApp() && *AfxGetAppName()) request.caption = AfxGetAppName();
  else request.caption = kv::MessageBoxTitle();
  request.type = type;
  // The first answerer that is set decides alone; its result is returned unchecked against the
  // buttons offered.
  auto& state = kv::State();
  if (state.messageBoxHook) return state.messageBoxHook(request);
  if (state.messageBoxPresenter) return state.messageBoxPresenter(request);
  // Nobody to ask: say what the box said and take its default button.
  std::fprintf(stderr, "Message box (%s): %s\n", kv::Cp1252ToShownUtf8(request.caption.GetString()).c_str(),
               kv::Cp1252ToShownUtf8(request.text.GetString()).c_str());
  return kv::DefaultMessageBoxAnswer(type);
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT helpId) {
  (void)helpId;
  CWnd* owner = kv::DefaultModalOwner(nullptr);
  return MessageBox(owner ? owner->m_hWnd : nullptr, text, nullptr, type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId) {
  const char* text = kv::LoadUiString(promptId);
  if (!text) {
    // A missing string must still show something a person can report.
    CString fallback;
    // Prompt 57 without a string shows "(string 57)".
    fallback.Format("(string %u)", promptId);
    return AfxMessageBox(fallback, type, helpId);
  }
  return AfxMessageBox(text, type, helpId);
}
