#pragma once
// The chart and the world map draw flat over the whole view: attributes saved, smooth shading,
// no depth test or lighting, blending, an orthographic box of their own and no clip planes; all
// of it given back when the scope ends.
#include <GL/gl.h>

#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"

class CFlatOverlay {
 public:
  CFlatOverlay(double left, double right, double bottom, double top, double zNear, double zFar) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(left, right, bottom, top, zNear, zFar);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    ResetClipPlanes();
  }
  ~CFlatOverlay() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
  }
  CFlatOverlay(const CFlatOverlay&) = delete;
  CFlatOverlay& operator=(const CFlatOverlay&) = delete;
};
