// A process drawing on screen through GLX and off screen through EGL at once: both kinds of
// context answer their own gl* calls, because both go through GLVND's one dispatcher.
#include <gtest/gtest.h>

#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

// Last: X's headers define macros (None, Bool, Status) that clash with the test framework's names.
#include <GL/gl.h>
#include <GL/glx.h>

namespace {

TEST(MixedLoaders, GlxAndEglContextsDrawSideBySide) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no X display";
  int attributes[] = {GLX_RGBA, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, None};
  XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
  ASSERT_NE(visual, nullptr);
  Pixmap pixmap = XCreatePixmap(display, RootWindow(display, visual->screen), 32, 32, unsigned(visual->depth));
  GLXPixmap glxPixmap = glXCreateGLXPixmap(display, visual, pixmap);
  GLXContext screen = glXCreateContext(display, visual, nullptr, True);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(glXMakeCurrent(display, glxPixmap, screen));
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();

  kv::gl::COffscreenContext offscreen;
  ASSERT_TRUE(offscreen.Create(16, 16)) << offscreen.LastError();
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  BTCImageData picture;
  ASSERT_TRUE(offscreen.ReadPixels(picture));
  COLORREF colour = 0;
  picture.GetColorFromPixel(8, 8, colour);
  EXPECT_EQ(colour, RGB(0, 0, 255));

  kv::gl::COffscreenContext::ReleaseCurrent();
  EXPECT_EQ(glXGetCurrentContext(), screen);  // put back as it was
  unsigned char pixel[4] = {};
  glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(pixel[0], 255);  // the screen context kept its own red
  EXPECT_EQ(pixel[2], 0);

  glXMakeCurrent(display, None, nullptr);
  glXDestroyContext(display, screen);
  glXDestroyGLXPixmap(display, glxPixmap);
  XFreePixmap(display, pixmap);
  XFree(visual);
  XCloseDisplay(display);
}

}  // namespace
