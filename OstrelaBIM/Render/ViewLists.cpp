#include "OstrelaBIM/Render/ViewLists.h"

#include <GL/gl.h>

namespace {
UINT& Base() {
  static UINT base = 0;
  return base;
}
}  // namespace

DWORD& ViewListsDirty() {
  static DWORD dirty = 0xFFFFFFFF;
  return dirty;
}

UINT ViewListBase() {
  if (!Base() || !glIsList(Base() + kSelectionHighlightList)) {
    Base() = glGenLists(kViewListCount);
    // Every list is empty until recorded; record the cached ones anew.
    for (int i = 0; i < kViewListCount; ++i) {
      glNewList(Base() + UINT(i), GL_COMPILE);
      glEndList();
    }
    ViewListsDirty() = 0xFFFFFFFF;
  }
  return Base();
}

void DeleteViewLists() {
  if (Base()) glDeleteLists(Base(), kViewListCount);
  Base() = 0;
}
