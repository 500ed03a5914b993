/*
 * Keeps bitmaps in one process-wide table under rising ids: Keep stores a bitmap and answers its
 * id, which Find turns back into the handle.
 */
#include "OstrelaBIM/Control/HostBitmaps.h"

namespace bim {

LONG CHostBitmaps::Keep(HBITMAP bitmap) {
  if (!bitmap) return 0;
  const LONG id = m_nextId++;
  m_bitmaps.emplace(id, std::unique_ptr<CBitmap>(CBitmap::FromHandle(bitmap)));
  return id;
}

HBITMAP CHostBitmaps::Find(LONG id) const {
  auto found = m_bitmaps.find(id);
  return found == m_bitmaps.end() ? nullptr : found->second->GetSafeHandle();
}

CHostBitmaps& HostBitmaps() {
  static CHostBitmaps table;
  return table;
}

}  // namespace bim
