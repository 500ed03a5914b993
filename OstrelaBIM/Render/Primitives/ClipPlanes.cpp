/*
 * Gives the six clip planes an equation that cuts nothing, then disables them.
 */
#include "OstrelaBIM/Render/Primitives/ClipPlanes.h"

#include <GL/gl.h>

void ResetClipPlanes() {
  const GLdouble none[4] = {0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    glClipPlane(GLenum(GL_CLIP_PLANE0 + i), none);
    glDisable(GLenum(GL_CLIP_PLANE0 + i));
  }
}
