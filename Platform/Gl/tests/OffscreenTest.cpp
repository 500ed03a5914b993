// Off-screen OpenGL: a perspective scene read back, frame buffers, pixel formats, entry points.
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Gl/PixelFormat.h"
#include "Platform/Imaging/ImageData.h"

namespace {

using kv::gl::COffscreenContext;

// A triangle 2 units across, `distance` in front of a 45 degree camera.
void DrawTriangle(double distance) {
  // 0.1 of 255 is 25.5, which the tests expect to be stored as 26: their RGB(26, 26, 26)
  // background checks depend on this colour.
  glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The aspect ratio of 1 suits square pictures only; in any other the triangle would be stretched
  // and the width checks would not hold.
  gluPerspective(45.0, 1.0, 0.1, 100.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(0, 0, -distance);
  glEnable(GL_DEPTH_TEST);
  glBegin(GL_TRIANGLES);
  glColor3ub(255, 0, 0);
  glVertex3d(-1, -1, 0);
  glColor3ub(0, 255, 0);
  glVertex3d(1, -1, 0);
  glColor3ub(0, 0, 255);
  glVertex3d(0, 1, 0);
  glEnd();
}

COLORREF ColorAt(const BTCImageData& data, int x, int y) {
  COLORREF c = 0;
  data.GetColorFromPixel(x, y, c);
  return c;
}

// Half the width, in pixels, of the triangle's base row as the picture shows it.
int BaseHalfWidth(const BTCImageData& picture, int row) {
  // A pixel that differs from the clear colour counts as triangle. Halving drops a fraction, so
  // 103 covered pixels give 51, well within the callers' tolerance.
  int inside = 0;
  for (int x = 0; x < picture.GetWidth(); ++x) inside += ColorAt(picture, x, row) != RGB(26, 26, 26);
  return inside / 2;
}

TEST(Offscreen, PerspectiveTriangleIsReadBack) {
  COffscreenContext context;
  // Create has to leave the context current, since the drawing below follows with no
  // wglMakeCurrent.
  ASSERT_TRUE(context.Create(128, 128)) << context.LastError();
  DrawTriangle(3.0);
  BTCImageData near;
  ASSERT_TRUE(context.ReadPixels(near));
  EXPECT_EQ(near.GetWidth(), 128);
  EXPECT_EQ(ColorAt(near, 2, 2), RGB(26, 26, 26));  // the clear colour in a corner
  // Inside the triangle the three vertex weights add up to one, so red, green and blue add up to
  // about 255 wherever the pixel lies. The background adds up to 78, and a limit of 200 tells the
  // two apart.
  const COLORREF centre = ColorAt(near, 64, 70);
  EXPECT_GT(GetRValue(centre) + GetGValue(centre) + GetBValue(centre), 200);
  // Row 0 is the top: the blue tip is above the red and green base corners.
  EXPECT_GT(GetBValue(ColorAt(near, 64, 40)), 150);

  std::filesystem::create_directories("gl");
  BTCImageObject image;
  // Attach takes ownership, so it is given a copy: near is measured again further down.
  image.Attach(std::make_unique<BTCImageData>(near));
  EXPECT_TRUE(image.Save("gl/triangle.png", BTCODEC_PNG));

  // Twice as far, the perspective projection shows it half as wide.
  DrawTriangle(6.0);
  BTCImageData far;
  ASSERT_TRUE(context.ReadPixels(far));
  // The camera sees 45 degrees, 22.5 on each side, with a tangent of about 0.414. At distance 3
  // one unit therefore covers 1 / (3 * 0.414) = 0.805 of the 64 pixel half picture, or 51.5
  // pixels; at distance 6 it covers 25.75.
  const double tanHalf = std::tan(22.5 * 3.141592653589793 / 180);
  // The base edge lies one unit below the middle, at row 115 near and 89 far. Two rows less, 113
  // and 87, is surely inside the triangle, where it is only about a pixel narrower on each side.
  const int nearRow = int(64 + 64 * (1 / (3 * tanHalf))) - 2, farRow = int(64 + 64 * (1 / (6 * tanHalf))) - 2;
  EXPECT_NEAR(BaseHalfWidth(near, nearRow), 64 / (3 * tanHalf), 4);
  EXPECT_NEAR(BaseHalfWidth(far, farRow), 64 / (6 * tanHalf), 4);
}

TEST(Offscreen, ResizeKeepsDrawing) {
  COffscreenContext context;
  ASSERT_TRUE(context.Create(16, 16));
  ASSERT_TRUE(context.Resize(40, 30));
  glClearColor(1, 0, 0, 1);
  // A clear ignores the viewport, so it fills the whole resized buffer although no glViewport call
  // follows the resize.
  glClear(GL_COLOR_BUFFER_BIT);
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_EQ(picture.GetWidth(), 40);
  EXPECT_EQ(picture.GetHeight(), 30);
  // The last pixel lies outside the first 16 x 16 buffer, so red here shows that the storage
  // itself has grown.
  EXPECT_EQ(ColorAt(picture, 39, 29), RGB(255, 0, 0));
  EXPECT_FALSE(context.Resize(0, 10));
}

TEST(Offscreen, AContextGoingLeavesTheCurrentOneCurrent) {
  COffscreenContext kept;
  ASSERT_TRUE(kept.Create(8, 8));
  {
    COffscreenContext gone;
    ASSERT_TRUE(gone.Create(4, 4));
    // The switch comes while gone still lives, so its destructor runs when another context is
    // current. A destructor that released whatever is current would fail the checks below.
    ASSERT_TRUE(wglMakeCurrent(nullptr, kept.Handle()));
  }
  EXPECT_EQ(wglGetCurrentContext(), kept.Handle());
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  BTCImageData picture;
  // Drawing and reading back show that the context still works, beyond its handle being reported
  // as current.
  ASSERT_TRUE(kept.ReadPixels(picture));
  EXPECT_EQ(ColorAt(picture, 4, 4), RGB(0, 255, 0));
}

TEST(Offscreen, AHandleKeptPastItsContextIsRefused) {
  COffscreenContext kept;
  ASSERT_TRUE(kept.Create(8, 8));
  HGLRC stale = nullptr;
  {
    COffscreenContext gone;
    ASSERT_TRUE(gone.Create(4, 4));
    // The handle is copied out before the destructor runs; afterwards it is just a value to be
    // refused.
    stale = gone.Handle();
  }
  // A valid context is made current first, so that the refused call has something it could wrongly
  // replace.
  ASSERT_TRUE(wglMakeCurrent(nullptr, kept.Handle()));
  EXPECT_FALSE(wglMakeCurrent(nullptr, stale));
  EXPECT_STREQ(kv::gl::LastMakeCurrentError(), "The rendering context no longer exists.");
  EXPECT_EQ(wglGetCurrentContext(), kept.Handle());
}

TEST(Offscreen, FrameBufferObjectWithTextureAndMultisampleResolve) {
  COffscreenContext context;
  ASSERT_TRUE(context.Create(64, 64));
  // These functions are fetched by name at run time and cast to the pointer types that glext.h
  // declares; a wrong type here would compile and fail only when called.
  auto genFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(wglGetProcAddress("glGenFramebuffers"));
  auto bindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(wglGetProcAddress("glBindFramebuffer"));
  auto framebufferTexture2D = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(wglGetProcAddress("glFramebufferTexture2D"));
  auto checkStatus = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(wglGetProcAddress("glCheckFramebufferStatus"));
  auto genRenderbuffers = reinterpret_cast<PFNGLGENRENDERBUFFERSPROC>(wglGetProcAddress("glGenRenderbuffers"));
  auto bindRenderbuffer = reinterpret_cast<PFNGLBINDRENDERBUFFERPROC>(wglGetProcAddress("glBindRenderbuffer"));
  auto storageMultisample = reinterpret_cast<PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC>(
      wglGetProcAddress("glRenderbufferStorageMultisample"));
  auto framebufferRenderbuffer =
      reinterpret_cast<PFNGLFRAMEBUFFERRENDERBUFFERPROC>(wglGetProcAddress("glFramebufferRenderbuffer"));
  auto blit = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(wglGetProcAddress("glBlitFramebuffer"));
  // Checked together before the first use, because calling through a null pointer would end the
  // whole test program.
  ASSERT_TRUE(genFramebuffers && bindFramebuffer && framebufferTexture2D && checkStatus && genRenderbuffers &&
              bindRenderbuffer && storageMultisample && framebufferRenderbuffer && blit);

  // A texture as colour attachment, drawn into, then shown on a quad of the context's own buffer.
  GLuint texture = 0, textureBuffer = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Null pixels reserve storage without filling it; the clear further down gives the texture its
  // contents.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 32, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter needs mipmaps. With level 0 alone the texture would be incomplete
  // and the quad would not show it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  genFramebuffers(1, &textureBuffer);
  bindFramebuffer(GL_FRAMEBUFFER, textureBuffer);
  framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  ASSERT_EQ(checkStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
  glViewport(0, 0, 32, 32);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  // The context's own buffer is bound by the name FrameBuffer() gives, not assumed to be 0.
  bindFramebuffer(GL_FRAMEBUFFER, context.FrameBuffer());
  // The viewport belongs to the context, not to the bound buffer: left at 32 x 32, it would
  // squeeze the quad into a corner.
  glViewport(0, 0, 64, 64);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // With both matrices at identity, vertices are clip coordinates: -1 to 0 on both axes is the
  // lower left quarter, columns 0 to 31 and picture rows 32 to 63.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Texels are multiplied by the current colour, still the initial white here; a glColor call
  // before this would tint the green.
  glEnable(GL_TEXTURE_2D);
  glBegin(GL_QUADS);
  glTexCoord2d(0, 0);
  glVertex2d(-1, -1);
  glTexCoord2d(1, 0);
  glVertex2d(0, -1);
  glTexCoord2d(1, 1);
  glVertex2d(0, 0);
  glTexCoord2d(0, 1);
  glVertex2d(-1, 0);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_EQ(ColorAt(picture, 10, 50), RGB(0, 255, 0));  // lower left quarter shows the texture
  EXPECT_EQ(ColorAt(picture, 50, 10), RGB(0, 0, 0));

  // A multisampled buffer resolved into the context's buffer by a blit.
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // The storage below asks for 4 samples, and asking for more than the maximum is a GL error.
  ASSERT_GE(maxSamples, 4);
  GLuint multisampled = 0, colour = 0;
  genRenderbuffers(1, &colour);
  bindRenderbuffer(GL_RENDERBUFFER, colour);
  storageMultisample(GL_RENDERBUFFER, 4, GL_RGBA8, 64, 64);
  genFramebuffers(1, &multisampled);
  bindFramebuffer(GL_FRAMEBUFFER, multisampled);
  framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  ASSERT_EQ(checkStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Reading and drawing are bound separately. The multisampled buffer stays bound for reading when
  // ReadPixels is called, so the picture must not depend on the caller's read binding.
  bindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
  bindFramebuffer(GL_DRAW_FRAMEBUFFER, context.FrameBuffer());
  // A multisample resolve needs source and target rectangles of equal size; the blit cannot scale
  // at the same time.
  blit(0, 0, 64, 64, 0, 0, 64, 64, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  ASSERT_TRUE(context.ReadPixels(picture));
  // This pixel was black before the blit, so blue can only have come from the multisampled buffer.
  EXPECT_EQ(ColorAt(picture, 50, 10), RGB(0, 0, 255));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(PixelFormats, ListIsNotEmptyAndDescribesItself) {
  const auto& formats = kv::gl::PixelFormats();
  ASSERT_FALSE(formats.empty());
  PIXELFORMATDESCRIPTOR pfd{};
  // Formats are numbered from 1 and the answer is the highest number, hence the list's size; one
  // past it must answer 0.
  EXPECT_EQ(DescribePixelFormat(nullptr, 1, sizeof pfd, &pfd), int(formats.size()));
  EXPECT_EQ(DescribePixelFormat(nullptr, int(formats.size()) + 1, sizeof pfd, &pfd), 0);
  EXPECT_TRUE(pfd.dwFlags & PFD_SUPPORT_OPENGL);
  // llvmpipe renders in software: its formats are the generic ones.
  EXPECT_NE(std::string(kv::gl::RendererName()), "");
  if (std::string(kv::gl::RendererName()).find("llvmpipe") != std::string::npos) {
    EXPECT_TRUE(pfd.dwFlags & PFD_GENERIC_FORMAT);
  }

  // The basic request of the 3D view: 24-bit colour, 32-bit depth asked, 8-bit stencil.
  PIXELFORMATDESCRIPTOR basic{};
  basic.nSize = sizeof basic;
  basic.nVersion = 1;
  basic.dwFlags = PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  basic.iPixelType = PFD_TYPE_RGBA;
  // Alpha is not counted in cColorBits, so a request for 32 is met by a format that reports 24.
  basic.cColorBits = 32;
  basic.cDepthBits = 32;
  basic.cStencilBits = 8;
  const int chosen = ChoosePixelFormat(nullptr, &basic);
  ASSERT_GT(chosen, 0);
  DescribePixelFormat(nullptr, chosen, sizeof pfd, &pfd);
  EXPECT_EQ(pfd.cColorBits, 24);
  EXPECT_GE(pfd.cDepthBits, 24);
  EXPECT_EQ(pfd.cStencilBits, 8);
  // A request that does not mention multisampling must not be given a multisampled format.
  EXPECT_EQ(kv::gl::PixelFormatSamples(chosen), 0);
}

TEST(PixelFormats, WglQueriesAnswerThroughEntryPoints) {
  using Choose = decltype(&wglChoosePixelFormatARB);
  using Attributes = decltype(&wglGetPixelFormatAttribivARB);
  auto choose = reinterpret_cast<Choose>(wglGetProcAddress("wglChoosePixelFormatARB"));
  auto attributes = reinterpret_cast<Attributes>(wglGetProcAddress("wglGetPixelFormatAttribivARB"));
  ASSERT_NE(choose, nullptr);
  ASSERT_NE(attributes, nullptr);
  EXPECT_EQ(wglGetProcAddress("wglNoSuchFunction"), nullptr);
  EXPECT_NE(std::string(wglGetExtensionsStringARB(nullptr)).find("WGL_ARB_pixel_format"), std::string::npos);

  // Attribute lists are name and value pairs ended by a zero. Depth and stencil sizes are
  // minimums, which is why the values are checked with GE below.
  const int software[] = {WGL_SUPPORT_OPENGL_ARB, 1, WGL_DEPTH_BITS_ARB, 16, WGL_STENCIL_BITS_ARB, 8, 0, 0};
  int found[100];
  UINT count = 0;
  ASSERT_TRUE(choose(nullptr, software, nullptr, 100, found, &count));
  ASSERT_GT(count, 0u);
  const int asked[] = {WGL_DEPTH_BITS_ARB, WGL_STENCIL_BITS_ARB, WGL_PIXEL_TYPE_ARB, WGL_SAMPLES_ARB};
  int values[4] = {};
  // The values come back in the order of the names in asked.
  ASSERT_TRUE(attributes(nullptr, found[0], 0, 4, asked, values));
  EXPECT_GE(values[0], 16);
  EXPECT_GE(values[1], 8);
  EXPECT_EQ(values[2], WGL_TYPE_RGBA_ARB);
  EXPECT_FALSE(attributes(nullptr, found[0], 1, 4, asked, values));  // no overlay planes

  // Multisampled formats exist; a software driver has none that is fully accelerated.
  const int multisample[] = {WGL_SAMPLE_BUFFERS_ARB, 1, WGL_SAMPLES_ARB, 4, 0, 0};
  ASSERT_TRUE(choose(nullptr, multisample, nullptr, 100, found, &count));
  EXPECT_GT(count, 0u);
  const int accelerated[] = {WGL_ACCELERATION_ARB, WGL_FULL_ACCELERATION_ARB, 0, 0};
  // Finding nothing is still a successful call, so the count has to be looked at, not the result.
  ASSERT_TRUE(choose(nullptr, accelerated, nullptr, 100, found, &count));
  if (std::string(kv::gl::RendererName()).find("llvmpipe") != std::string::npos) {
    EXPECT_EQ(count, 0u);
  }
}

}  // namespace
