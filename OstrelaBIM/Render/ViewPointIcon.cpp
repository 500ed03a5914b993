#include "OstrelaBIM/Render/ViewPointIcon.h"

#include <GL/gl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OstrelaBIM/Render/FrameBufferEntryPoints.h"
#include "OstrelaBIM/Render/FrameBufferObject.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Imaging/ImageData.h"

namespace {

float g_vertices[14][3];

constexpr unsigned char kRoof = 0, kSouth = 1, kEast = 2, kWest = 3, kFloor = 4, kNorth = 5;

// The faces of the house by vertex, each closed by -1, with its pick colour.
struct CIconFace {
  int vertices[9];
  unsigned char colour[3];
};
constexpr CIconFace kFaces[] = {
    {{4, 8, 9, 7, -1, 8, 5, 6, 9}, {16, 0, 0}},  // roof, both slopes
    {{0, 1, 5, 8, 4, -1}, {32, 0, 0}},          // south gable
    {{1, 2, 6, 5, -1}, {64, 0, 0}},             // east wall
    {{3, 0, 4, 7, -1}, {128, 0, 0}},            // west wall
    {{3, 2, 1, 0, -1}, {0, 1, 0}},              // floor
    {{2, 3, 7, 9, 6, -1}, {0, 2, 0}},           // north gable
};
constexpr unsigned char kArrowColours[4][3] = {{0, 16, 0}, {0, 64, 0}, {0, 0, 1}, {0, 0, 4}};

void DrawFace(const CIconFace& face) {
  const int* v = face.vertices;
  const int* end = v + 9;
  while (v < end && *v >= 0) {
    glBegin(GL_POLYGON);
    for (; v < end && *v >= 0; ++v) glVertex3fv(g_vertices[*v]);
    glEnd();
    ++v;  // past the -1 between the roof's slopes
  }
}

// Each face's picture: a texture named after its resource id, laid on the face by two planes over
// the icon's coordinates (for size a = 1; s runs to the right seen from outside, t upwards).
struct CFaceTexture {
  GLuint id;
  GLdouble s[4], t[4];
};
constexpr double kW = 1 / 1.6, kD = 1 / 1.2, kGableUp = 1 / 1.75;
constexpr CFaceTexture kFaceTextures[6] = {
    {90, {kW, 0, 0, 0.5}, {0, kD, 0, 0.5}},         // roof, from above
    {91, {kW, 0, 0, 0.5}, {0, 0, kGableUp, kGableUp}},  // south gable, from -Y
    {92, {0, kD, 0, 0.5}, {0, 0, 1, 1}},             // east wall, from +X
    {93, {0, -kD, 0, 0.5}, {0, 0, 1, 1}},            // west wall, from -X
    {94, {kW, 0, 0, 0.5}, {0, -kD, 0, 0.5}},         // floor, from below
    {95, {-kW, 0, 0, 0.5}, {0, 0, kGableUp, kGableUp}},  // north gable, from +Y
};

// Binds the face's picture, loading it from the resources the first time (flipped: OpenGL's rows
// run bottom-up); false when the picture cannot be had.
bool BindFaceTexture(GLuint id) {
  if (glIsTexture(id)) {
    glBindTexture(GL_TEXTURE_2D, id);
    return true;
  }
  const std::string path = "res/images/" + std::to_string(id) + ".png";
  const auto png = kv::FindEmbedded("OstrelaBIMRender", path);
  BTCImageObject image;
  if (png.empty() || !image.LoadFromMemory(png.data(), png.size())) return false;
  BTCImageData& data = *image.GetObjectDataPtr();
  if (!data.ConvertTo32BPP()) return false;
  const int w = data.GetWidth(), h = data.GetHeight();
  std::vector<BYTE> rows(std::size_t(w) * std::size_t(h) * 4);
  for (int y = 0; y < h; ++y)
    std::copy_n(data.GetBits() + std::size_t(h - 1 - y) * std::size_t(data.GetBytesPerLine()), std::size_t(w) * 4,
                rows.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(w) * 4));
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
  return true;
}

// The face's picture on it, for an icon of size a; false (drawn plain) without the picture.
bool SetFaceTexture(const CFaceTexture& face, float a) {
  if (!BindFaceTexture(face.id)) {
    glDisable(GL_TEXTURE_2D);
    return false;
  }
  GLdouble s[4], t[4];
  for (int k = 0; k < 3; ++k) {
    s[k] = face.s[k] / a;
    t[k] = face.t[k] / a;
  }
  s[3] = face.s[3];
  t[3] = face.t[3];
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGendv(GL_S, GL_OBJECT_PLANE, s);
  glTexGendv(GL_T, GL_OBJECT_PLANE, t);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_TEXTURE_2D);
  return true;
}

constexpr int kArrowBits[4] = {0x1000, 0x4000, 0x10000, 0x40000};
constexpr int kFaceBits[6] = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200};

// Three triangles: the left half in the first colour, the right half and the flat bottom in the
// second.
void DrawArrow(const unsigned char first[3], const unsigned char second[3], unsigned char alpha) {
  glBegin(GL_TRIANGLES);
  glColor4ub(first[0], first[1], first[2], alpha);
  for (int v : {10, 11, 12}) glVertex3fv(g_vertices[v]);
  glColor4ub(second[0], second[1], second[2], alpha);
  for (int v : {10, 13, 11, 12, 11, 13}) glVertex3fv(g_vertices[v]);
  glEnd();
}

// The view's rotation without its translation, and the icon's own box.
void SetIconMatrices() {
  double modelview[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  modelview[12] = modelview[13] = modelview[14] = 0;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-2.2, 2.2, -2.2, 2.2, -2.2, 4.4);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixd(modelview);
}

// The icon draws with every attribute and both matrices saved and given back. The colour current
// when it began is made current again first: popping the attributes reapplies colour tracking
// with the colour current at that moment, and the scene's next glColor of its old value would
// not reach the material again.
class CIconStateScope {
 public:
  CIconStateScope() {
    glGetFloatv(GL_CURRENT_COLOR, m_colour);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
  }
  ~CIconStateScope() {
    glColor4fv(m_colour);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
  }
  CIconStateScope(const CIconStateScope&) = delete;
  CIconStateScope& operator=(const CIconStateScope&) = delete;

 private:
  float m_colour[4];
};

}  // namespace

int& ViewPointIconHover() {
  static int hover = 0;
  return hover;
}

int ViewPointIconSide(int viewWidth) { return std::max(viewWidth / 9, 96); }

void SetViewPointIconSize(float a) {
  const float corners[4][2] = {{-0.8f * a, -0.6f * a}, {0.8f * a, -0.6f * a}, {0.8f * a, 0.6f * a}, {-0.8f * a, 0.6f * a}};
  for (int k = 0; k < 4; ++k) {
    g_vertices[k][0] = g_vertices[k + 4][0] = corners[k][0];
    g_vertices[k][1] = g_vertices[k + 4][1] = corners[k][1];
    g_vertices[k][2] = -a;
    g_vertices[k + 4][2] = 0;
  }
  const float rest[6][3] = {{0, -0.6f * a, 0.75f * a}, {0, 0.6f * a, 0.75f * a}, {0, 0, 0.25f * a},
                            {0, 2 * a, 0},              {-0.25f * a, 0.25f * a, 0}, {0.25f * a, 0.25f * a, 0}};
  for (int k = 0; k < 6; ++k)
    for (int c = 0; c < 3; ++c) g_vertices[8 + k][c] = rest[k][c];
}

void DrawViewPointIcon(double northDegrees, int viewWidth, int viewHeight) {
  static constexpr unsigned char kNorthArrow[2][3] = {{205, 162, 162}, {224, 199, 206}};
  static constexpr unsigned char kOtherArrows[2][3] = {{162, 188, 205}, {199, 214, 224}};
  const int side = ViewPointIconSide(viewWidth);
  const int hover = ViewPointIconHover();
  SetViewPointIconSize(0.8f);
  const CIconStateScope state;
  glViewport(viewWidth - side, viewHeight - side, side, side);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glClear(GL_DEPTH_BUFFER_BIT);
  SetIconMatrices();
  ResetClipPlanes();
  glPushMatrix();
  glTranslated(0, 0, -0.96);
  glRotated(northDegrees, 0, 0, 1);
  for (int k = 0; k < 4; ++k) {
    const auto& colours = k == 0 ? kNorthArrow : kOtherArrows;
    DrawArrow(colours[0], colours[1], hover & kArrowBits[k] ? 255 : 192);
    glRotated(90, 0, 0, 1);
  }
  glRotated(-45, 0, 0, 1);
  glScaled(0.75, 0.75, 0.75);
  for (int k = 0; k < 4; ++k) {
    DrawArrow(kOtherArrows[0], kOtherArrows[1], 127);
    glRotated(90, 0, 0, 1);
  }
  glPopMatrix();
  const float a = 0.8f;
  // A face whose picture cannot be had is drawn plain.
  for (unsigned char part : {kRoof, kFloor, kSouth, kNorth, kEast, kWest}) {
    if (hover & kFaceBits[part]) glColor4ub(162, 188, 205, 240);
    else glColor4ub(255, 255, 255, 192);
    SetFaceTexture(kFaceTextures[part], a);
    DrawFace(kFaces[part]);
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  const CVector b[4] = {{0.15 * a, -0.1 * a, 0}, {0.35 * a, -0.1 * a, 0}, {0.35 * a, 0.1 * a, 0}, {0.15 * a, 0.1 * a, 0}};
  const CVector t[4] = {{0.15 * a, -0.1 * a, 0.7 * a}, {0.35 * a, -0.1 * a, 0.7 * a}, {0.35 * a, 0.1 * a, 0.7 * a},
                        {0.15 * a, 0.1 * a, 0.7 * a}};
  glColor4ub(95, 140, 168, 192);
  DrawHexahedronSolid(b[0], b[1], b[2], b[3], t[0], t[1], t[2], t[3], 1, 0, 1);
}

bool PickViewPointIcon(double northDegrees, int viewWidth, int viewHeight, int cursorX, int cursorY) {
  int& hover = ViewPointIconHover();
  const int before = hover;
  const int side = ViewPointIconSide(viewWidth);
  if (cursorX < viewWidth - side || cursorY > side) {
    hover = 0;
    return before != 0;
  }
  SetViewPointIconSize(0.8f);
  CFrameBufferObject buffer;
  const bool offscreen = buffer.Prepare(side, side, 1, 0);
  const CIconStateScope state;
  if (offscreen) {
    FrameBufferEntryPoints().BindFramebuffer(GL_FRAMEBUFFER, buffer.FrameBuffer());
    glViewport(0, 0, side, side);
  } else {
    glViewport(viewWidth - side, viewHeight - side, side, side);
  }
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  SetIconMatrices();
  ResetClipPlanes();
  for (int k = 0; k < 4; ++k) {
    glPushMatrix();
    glTranslated(0, 0, -0.96);
    glRotated(northDegrees + 90.0 * k, 0, 0, 1);
    glColor3ubv(kArrowColours[k]);
    glBegin(GL_TRIANGLE_FAN);
    for (int v : {11, 12, 10, 13, 12}) glVertex3fv(g_vertices[v]);
    glEnd();
    glPopMatrix();
  }
  for (unsigned char part : {kRoof, kFloor, kSouth, kNorth, kEast, kWest}) {
    glColor3ubv(kFaces[part].colour);
    DrawFace(kFaces[part]);
  }
  unsigned char rgba[4] = {255, 255, 255, 255};
  if (offscreen) {
    buffer.ReadPixel(0, cursorX - (viewWidth - side), side - cursorY, rgba);
    buffer.Unbind();
  } else {
    glFlush();
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The window's back buffer; an off-screen view reads the buffer it draws into.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    if (!bound) glReadBuffer(GL_BACK);
    glReadPixels(cursorX, viewHeight - cursorY, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
  }
  const bool background = rgba[0] == 255 || rgba[1] == 255 || rgba[2] == 255;
  hover = background ? 0 : rgba[2] * 65536 + rgba[1] * 256 + rgba[0];
  return hover != before;
}

int PredefinedViewOfHover(int hover, bool shift) {
  struct CRule {
    int bits;
    int view;
  };
  static constexpr CRule kRules[] = {{0x10 | 0x20, 10}, {0x10 | 0x40, 11}, {0x10 | 0x200, 12}, {0x10 | 0x80, 13},
                                     {0x10, 0},         {0x20 | 0x80, 14}, {0x20 | 0x40, 15},  {0x20, 1},
                                     {0x80, 3},         {0x40, 2},         {0x100, 4},         {0x200, 5}};
  for (const CRule& rule : kRules)
    if ((hover & rule.bits) == rule.bits) return rule.view;
  static constexpr int kArrows[4][3] = {{0x1000, 18, 22}, {0x4000, 21, 25}, {0x10000, 20, 24}, {0x40000, 19, 23}};
  for (const auto& arrow : kArrows)
    if (hover & arrow[0]) return shift ? arrow[1] : arrow[2];
  return 0;
}
