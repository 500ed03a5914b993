#pragma once
// The display list of a load: its drawing recorded into the list, which is made on first use.
#include <GL/gl.h>

#include "Platform/Core/Types.h"

template <class Draw>
void CompileDisplayList(UINT& list, Draw&& draw) {
  if (!list) list = glGenLists(1);
  if (!list) return;
  glNewList(list, GL_COMPILE);
  draw();
  glEndList();
}
