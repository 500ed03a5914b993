/*
 * Three one-line helpers; the two that take a window do nothing for null, and SendUserMessage
 * returns only after the message is handled.
 */
#include "OstrelaBIM/UiKit/GridRoutines.h"

#include "Platform/Com/Variant.h"
#include "Platform/Ui/Window.h"

void RedrawGrid(CWnd* window) {
  if (window) window->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void SendUserMessage(CWnd* window) {
  if (window) window->SendMessage(WM_USER);
}

void ClearVariant(CComVariant& value) { value = CComVariant(); }
