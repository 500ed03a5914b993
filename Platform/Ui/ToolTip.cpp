/*
 * Writes a window's tip text to its record first and its widget second; reading back uses the
 * record alone, and an unknown window gives an empty text.
 */
#include "Platform/Ui/ToolTip.h"

#include "Platform/Ui/UiState.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"

namespace kv {

void SetToolTip(HWND window, const CString& text) {
  WindowRecord* record = FindRecord(window);
  if (!record) return;
  // Stored before the widget check, so a window without a widget still keeps its text.
  record->look.toolTip = text;
  wxWindow* widget = record->peer ? record->peer->Widget() : nullptr;
  if (!widget) return;
  if (text.IsEmpty()) widget->UnsetToolTip();
  else widget->SetToolTip(ToWx(text));
}

CString GetToolTip(HWND window) {
  const WindowRecord* record = FindRecord(window);
  return record ? record->look.toolTip : CString();
}

}  // namespace kv
