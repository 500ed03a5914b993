#pragma once
// The lit scene of the off-screen picture tests: a white background, a perspective of 40 degrees
// from the eye to the target with Z up, depth test and one sun; and where their pictures go.
#include <GL/gl.h>
#include <GL/glu.h>

#include <filesystem>
#include <memory>

#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Imaging/ImageData.h"

// A 2 x 2 texture of red, blue, blue and red texels, nearest-filtered and repeated, left unbound.
inline GLuint MakeCheckerTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  const GLubyte checker[] = {255, 0, 0, 0, 0, 255, 0, 0, 255, 255, 0, 0};
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, checker);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

inline void SetUpLitScene(int width, int height, const CVector& eye, const CVector& target, bool cullFaces) {
  glViewport(0, 0, width, height);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(40, double(width) / height, 0.5, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z, 0, 0, 1);
  glEnable(GL_DEPTH_TEST);
  // As the view draws: faces come in pairs back to back.
  if (cullFaces) glEnable(GL_CULL_FACE);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const float sun[4] = {0.4f, -0.6f, 1.0f, 0.0f};
  glLightfv(GL_LIGHT0, GL_POSITION, sun);
  glEnable(GL_COLOR_MATERIAL);
}

// Where the point lands through the current matrices in a picture of that height (y down).
inline POINT PicturePointOf(const CVector& at, int height) {
  double model[16], projection[16], wx = 0, wy = 0, wz = 0;
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  gluProject(at.x, at.y, at.z, model, projection, viewport, &wx, &wy, &wz);
  return POINT{int(wx), height - 1 - int(wy)};
}

// The picture's pixel where the point lands; white off the picture.
inline COLORREF PicturePixelAt(const BTCImageData& picture, const CVector& at, int height) {
  const POINT p = PicturePointOf(at, height);
  COLORREF c = RGB(255, 255, 255);
  picture.GetColorFromPixel(p.x, p.y, c);
  return c;
}

// The picture as bin/screenshots/<name> for a person to look at; false when it cannot be written.
inline bool SaveScreenshot(const BTCImageData& picture, const char* name) {
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  BTCImageObject image;
  image.Attach(std::make_unique<BTCImageData>(picture));
  return image.Save((folder / name).string().c_str(), BTCODEC_PNG);
}
