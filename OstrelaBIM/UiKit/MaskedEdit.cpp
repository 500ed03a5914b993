/*
 * Walks mask and text side by side, to lay a compact text into the mask's places or to pick those
 * places out again; the edit stores only the shown form.
 */
#include "OstrelaBIM/UiKit/MaskedEdit.h"

#include <cctype>

namespace {
bool IsPlace(char c) { return c == '#' || c == '>'; }
}  // namespace

CString ApplyEditMask(const CString& mask, const CString& compact) {
  CString shown;
  int next = 0;
  for (int i = 0; i < mask.GetLength(); ++i) {
    const char m = mask[i];
    if (!IsPlace(m)) {
      shown += m;
      continue;
    }
    const char c = next < compact.GetLength() ? compact[next++] : ' ';
    shown += m == '>' ? char(std::toupper(static_cast<unsigned char>(c))) : c;
  }
  return shown;
}

CString StripEditMask(const CString& mask, const CString& shown) {
  CString compact;
  // Blanks that filled missing characters come back too: "7" under the mask "##-#" shows as "7 - "
  // and strips to "7" and two spaces.
  for (int i = 0; i < mask.GetLength() && i < shown.GetLength(); ++i)
    if (IsPlace(mask[i])) compact += shown[i];
  return compact;
}

CString CMaskedEdit::GetCompactText() const {
  CString shown;
  GetWindowText(shown);
  return shown.IsEmpty() ? CString() : StripEditMask(m_mask, shown);
}
