#pragma once
// The view of the drawing tests: a square viewport over the current off-screen context, an
// orthographic projection of the given box and an identity model view.
#include <GL/gl.h>

inline void LoadOrthoView(int side, double left, double right, double bottom, double top, double nearZ, double farZ) {
  glViewport(0, 0, side, side);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(left, right, bottom, top, nearZ, farZ);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}
