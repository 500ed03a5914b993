#pragma once
// The display list of a load: its drawing under the view options of the document's active pane,
// recorded into the list, which is made on first use.
#include <GL/gl.h>

#include "OstrelaBIM/Model/ModelDocument.h"

inline DWORD ActivePaneViewOptions(const IModelDocument* document) {
  return document ? document->GetViewOptions(document->GetActivePane()) : 0;
}

template <class Draw>
void CompileDisplayList(UINT& list, Draw&& draw) {
  if (!list) list = glGenLists(1);
  if (!list) return;
  glNewList(list, GL_COMPILE);
  draw();
  glEndList();
}
