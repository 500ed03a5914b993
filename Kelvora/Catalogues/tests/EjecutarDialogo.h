#pragma once
// Runs a dialog modally under test, driving it from inside: `conduce` drives the dialog, `otro`
// (when set) any dialog it opens. A dialog still open after its driver returns is ended, so a
// failed step never leaves a test waiting. Answers what DoModal gave.
#include <functional>

#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/tests/UiTestSupport.h"

inline INT_PTR EjecutarDialogo(CDialog& dialogo, const std::function<void(CDialog&)>& conduce,
                               const std::function<void(CDialog&)>& otro) {
  kv::test::ModalHookScope gancho([&](CWnd& abierto) {
    auto* actual = dynamic_cast<CDialog*>(&abierto);
    if (!actual) return;
    if (actual == &dialogo) conduce(dialogo);
    else if (otro) otro(*actual);
    if (actual->IsModal()) actual->EndDialog(IDABORT);
  });
  return dialogo.DoModal();
}
