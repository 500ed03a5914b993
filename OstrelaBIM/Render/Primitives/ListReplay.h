#pragma once
// Mesa's software renderer (llvmpipe) ends the process when a display list is called in GL_SELECT
// or GL_FEEDBACK mode, while the same drawing made at once is read back whole. Every select and
// feedback pass of the control runs through RunSelectOrFeedbackPass; while one runs on a software
// renderer, lists are not called: CallListOrReplay draws what the list holds at once.
#include <GL/gl.h>

#include <functional>
#include <utility>

// Whether the pass running on this thread replays lists instead of calling them.
bool ListsReplayed();

// Switches to the mode (GL_SELECT or GL_FEEDBACK, its buffer given by the caller), runs the drawing
// and switches back to GL_RENDER: the hit records or feedback values made, negative on overflow.
GLint RunSelectOrFeedbackPass(GLenum mode, const std::function<void()>& draw);

// The list, or in a pass that replays lists the drawing it was recorded from.
template <class Draw>
void CallListOrReplay(GLuint list, Draw&& draw) {
  if (ListsReplayed())
    std::forward<Draw>(draw)();
  else
    glCallList(list);
}
