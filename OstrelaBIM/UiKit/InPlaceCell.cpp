/*
 * Handles Esc and Return by focusing the parent; Esc is flagged first, since OnDestroy reads it.
 */
#include "OstrelaBIM/UiKit/InPlaceCell.h"

namespace bimui {

bool InPlaceCell::EndsWithChar(UINT key, CWnd& editor) {
  if (key != VK_ESCAPE && key != VK_RETURN) return false;
  if (key == VK_ESCAPE) m_bEscape = 1;
  if (CWnd* list = editor.GetParent()) list->SetFocus();
  return true;
}

}  // namespace bimui
