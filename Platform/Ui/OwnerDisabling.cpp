/*
 * Climbs from a window to its topmost parent and disables that; the null answer for an already
 * disabled owner makes EnableOwnerAgain leave it alone.
 */
#include "Platform/Ui/OwnerDisabling.h"

namespace kv {

HWND DisableTopLevelOwner(CWnd* parent) {
  HWND owner = parent ? parent->GetSafeHwnd() : nullptr;
  while (owner && ::GetParent(owner)) owner = ::GetParent(owner);
  if (!owner || !::IsWindowEnabled(owner)) return nullptr;
  ::EnableWindow(owner, FALSE);
  return owner;
}

void EnableOwnerAgain(HWND owner) {
  if (owner && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
}

}  // namespace kv
