#pragma once
// Answers every modal dialog of a scope: the function sees the dialog (to read what it was given)
// and names the button that ends it.
#include <functional>

#include "Platform/Ui/Dialog.h"

class CModalDialogScript {
 public:
  explicit CModalDialogScript(std::function<int(CWnd&)> answer)
      : m_previous(kv::SetModalDialogHook([this, answer](CWnd& dialog) {
          ++shown;
          static_cast<CDialog&>(dialog).EndDialog(answer(dialog));
        })) {}
  ~CModalDialogScript() { kv::SetModalDialogHook(m_previous); }
  CModalDialogScript(const CModalDialogScript&) = delete;
  CModalDialogScript& operator=(const CModalDialogScript&) = delete;

  int shown = 0;

 private:
  kv::ModalDialogHook m_previous;
};
