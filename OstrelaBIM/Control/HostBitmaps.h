#pragma once
// Bitmaps the control hands to its host: a pointer does not fit the interface's 32-bit longs, so
// the host gets a table id and gives that id back; an id the table never gave names nothing.
#include <map>
#include <memory>

#include "Platform/Gdi/GdiObject.h"

namespace bim {

class CHostBitmaps {
 public:
  // Takes the bitmap over and answers its id, from 1; 0 for no bitmap.
  LONG Keep(HBITMAP bitmap);
  // The bitmap of the id, or null for an id the table never gave.
  HBITMAP Find(LONG id) const;

 private:
  std::map<LONG, std::unique_ptr<CBitmap>> m_bitmaps;
  LONG m_nextId = 1;
};

// One table for the process: the ids stay valid whichever control made them.
CHostBitmaps& HostBitmaps();

}  // namespace bim
