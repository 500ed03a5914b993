// An entity's thumbnail: drawn solid along the view direction, filling the picture whatever the
// entity's shape, on the window colour.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <filesystem>

#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/EntityThumbnail.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/SysColors.h"

namespace {

// Reads back what the thumbnail set up when the entity is asked to draw.
class CProbe : public CEntity {
 public:
  // The box is written straight through the entity's own pointer, so the probe has an extent but
  // no geometry, and Draw only takes measurements.
  explicit CProbe(const CBoundingCube& box) { *GetBoundingCube() = box; }
  void Draw(DWORD viewOptions, const CMat4x4* m) override {
    options = viewOptions;
    if (m) {
      centre = GetBox().GetCenter();
      centre.TransformPoint(*m);
    }
    // The matrix has to be read here, inside Draw, while the thumbnail's set-up is in force.
    // OpenGL stores it by columns, so elements 0, 5 and 10 are the diagonal.
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    error = glGetError();
  }

  DWORD options = 0;
  // Starts far from the origin: if Draw gets no matrix, the length stays near 15.6 and the
  // centring check fails instead of passing by accident.
  CVector centre{9, 9, 9};
  double projection[16] = {};
  // Starts as the value the test reads as "no off-screen GL", so a Draw that is never called leads
  // to a skip.
  GLenum error = GL_INVALID_OPERATION;
};

CBoundingCube Box(const CVector& low, const CVector& high) {
  const CVector corners[] = {low, high};
  return CBoundingCube(corners, nullptr, 2);
}

bool IsInk(const BTCImageData& image, int x, int y) {
  COLORREF c = 0;
  image.GetColorFromPixel(x, y, c);
  return c != GetSysColor(COLOR_WINDOW);
}

// Works on a copy of the picture, because the image object takes ownership of what is attached to
// it and the caller goes on reading its own pixels.
void Save(const BTCImageData& picture, const char* name) {
  BTCImageObject image;
  image.Attach(std::make_unique<BTCImageData>(picture));
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(image.Save((folder / name).c_str(), BTCODEC_PNG));
}

}  // namespace

TEST(EntityThumbnail, FlatAndPointLikeEntitiesGetAVolume) {
  struct Case {
    const char* name;
    CBoundingCube box;
    CVector direction;
  } const cases[] = {
      {"a box", Box({0, 0, 0}, {4, 2, 1}), {0, 0, 1}},
      {"flat, seen from above", Box({1, 1, 3}, {2, 3, 3}), {0, 0, 1}},
      {"a point", Box({5, 5, 5}, {5, 5, 5}), {1, 1, 1}},
  };
  for (const Case& c : cases) {
    CProbe probe(c.box);
    const auto picture = RenderEntityThumbnail(probe, nullptr, 32, 24, c.direction);
    ASSERT_NE(picture, nullptr) << c.name;
    if (probe.error == GL_INVALID_OPERATION) GTEST_SKIP() << "no off-screen GL";
    EXPECT_EQ(picture->GetBitsPerPixel(), 24) << c.name;
    EXPECT_EQ(picture->GetWidth(), 32) << c.name;
    EXPECT_EQ(picture->GetHeight(), 24) << c.name;
    EXPECT_EQ(probe.options, DWORD(0x8)) << c.name << ": drawn solid";
    EXPECT_LT(probe.centre.Length(), 1e-9) << c.name << ": the box's centre is the picture's";
    EXPECT_EQ(probe.error, GLenum(GL_NO_ERROR)) << c.name;
    // The diagonal holds the scales of the three axes. A side of zero length, as in the flat box
    // and the point, would divide by zero and give an infinite scale, while an over-padded one
    // would give a scale near 0.
    for (int diagonal : {0, 5, 10}) {
      EXPECT_TRUE(std::isfinite(probe.projection[diagonal])) << c.name;
      EXPECT_GT(std::fabs(probe.projection[diagonal]), 1e-6) << c.name << ": element " << diagonal;
    }
  }
  // The widest side is 3.9, so half the picture spans 3.9 / 1.95 = 2 units and the x scale is 1 /
  // 2 = 0.5. The picture is square, so its shape does not alter the figure.
  CProbe box(Box({0, 0, 0}, {3.9, 1, 1}));
  RenderEntityThumbnail(box, nullptr, 32, 32, CVector(0, 0, 1));
  EXPECT_NEAR(box.projection[0], 0.5, 1e-9) << "half the picture is the wider side over 1.95: 2";
}

TEST(EntityThumbnail, ImpossibleSizeGivesNoPicture) {
  CProbe probe(Box({0, 0, 0}, {1, 1, 1}));
  EXPECT_EQ(RenderEntityThumbnail(probe, nullptr, 0, 10, CVector(0, 0, 1)), nullptr);
}

TEST(EntityThumbnail, AFaceFillsThePictureAlongItsNormal) {
  // A wall-like face, flat in the direction it is seen from.
  CFace3D wall({0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, 0);
  CVector normal;
  ASSERT_TRUE(wall.GetNormal(0, normal));
  const auto front = RenderEntityThumbnail(wall, nullptr, 64, 64, normal);
  ASSERT_NE(front, nullptr);
  // The face covers the middle whenever drawing works, so a middle pixel in the window colour
  // means that nothing was drawn.
  if (!IsInk(*front, 32, 32)) GTEST_SKIP() << "no off-screen GL";
  Save(*front, "entity_thumbnail_front.png");
  // With the 1.95 rule a side of 1 spans 64 x 1.95 / 2 = 62.4 pixels, which leaves a margin of
  // about 0.8 at the edges. Pixels 2 and 61 are therefore inside the face.
  for (int x : {2, 32, 61})
    for (int y : {2, 32, 61}) EXPECT_TRUE(IsInk(*front, x, y)) << "covered at " << x << ", " << y;

  // A small face on a slope, seen at a slant: it covers less.
  CFace3D slope({0, 0, 0}, {0.1, 0, 0}, {0.1, 0.1, 0.1}, {0, 0.1, 0.1}, 0);
  const auto side = RenderEntityThumbnail(slope, nullptr, 64, 64, CVector(1, -1, 0.3));
  ASSERT_NE(side, nullptr);
  Save(*side, "entity_thumbnail_side.png");
  int ink = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ink += IsInk(*side, x, y);
  // The limits are loose on purpose: more than 200 pixels shows that the face was drawn large
  // despite its size of 0.1, and fewer than 3072 of 4096 that the slant leaves background.
  EXPECT_GT(ink, 200);
  EXPECT_LT(ink, 64 * 64 * 3 / 4);
  EXPECT_FALSE(IsInk(*side, 0, 0)) << "the corner is the window colour";
}
