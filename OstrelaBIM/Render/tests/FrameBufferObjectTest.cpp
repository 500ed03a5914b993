// The off-screen frame buffer on llvmpipe: storage kept or recreated, pictures read top row first,
// multisampled buffers read through their resolve copy.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <vector>

#include "OstrelaBIM/Render/FrameBufferEntryPoints.h"
#include "OstrelaBIM/Render/FrameBufferObject.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Gl/OffscreenContext.h"

namespace {

class FrameBuffer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_context.Create(16, 16)) << m_context.LastError();
    GlCapabilities() = CGlCapabilities{};
    ASSERT_TRUE(LoadFrameBufferEntryPoints());
  }

  // The upper half red, the lower half blue, and a white triangle across the middle.
  static void DrawScene(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUADS);
    glColor3ub(255, 0, 0);
    glVertex2d(0, 0.5);
    glVertex2d(1, 0.5);
    glVertex2d(1, 1);
    glVertex2d(0, 1);
    glColor3ub(0, 0, 255);
    glVertex2d(0, 0);
    glVertex2d(1, 0);
    glVertex2d(1, 0.5);
    glVertex2d(0, 0.5);
    glEnd();
    glBegin(GL_TRIANGLES);
    glColor3ub(255, 255, 255);
    glVertex2d(0.1, 0.3);
    glVertex2d(0.9, 0.35);
    glVertex2d(0.4, 0.7);
    glEnd();
  }

  std::vector<unsigned char> Render(CFrameBufferObject& buffer, int width, int height, int flags) {
    EXPECT_TRUE(buffer.Prepare(width, height, 1, flags));
    FrameBufferEntryPoints().BindFramebuffer(GL_FRAMEBUFFER, buffer.FrameBuffer());
    DrawScene(width, height);
    CBitmap bitmap;
    EXPECT_NE(buffer.GetBitmap(0, bitmap), nullptr);
    buffer.Unbind();
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 4);
    bitmap.GetBitmapBits(DWORD(pixels.size()), pixels.data());
    return pixels;
  }

  kv::gl::COffscreenContext m_context;
};

TEST_F(FrameBuffer, SameSizeKeepsStorageNewSizeRecreates) {
  CFrameBufferObject buffer;
  ASSERT_TRUE(buffer.Prepare(32, 24, 1, 0));
  const unsigned first = buffer.FrameBuffer();
  ASSERT_NE(first, 0u);
  ASSERT_TRUE(buffer.Prepare(32, 24, 1, 0));
  EXPECT_EQ(buffer.FrameBuffer(), first);
  ASSERT_TRUE(buffer.Prepare(40, 24, 1, 0));
  EXPECT_EQ(buffer.Width(), 40);
  buffer.Release();
  EXPECT_EQ(buffer.FrameBuffer(), 0u);
  EXPECT_EQ(buffer.Width(), 0);
}

TEST_F(FrameBuffer, BitmapHasItsTopRowFirst) {
  CFrameBufferObject buffer;
  const std::vector<unsigned char> pixels = Render(buffer, 32, 32, 0);
  // Blue, green, red, alpha: the top row red, the bottom row blue.
  EXPECT_EQ(pixels[2], 255);
  EXPECT_EQ(pixels[0], 0);
  const std::size_t bottom = std::size_t(31) * 32 * 4;
  EXPECT_EQ(pixels[bottom], 255);
  EXPECT_EQ(pixels[bottom + 2], 0);
  unsigned char rgba[4] = {};
  buffer.ReadPixel(0, 0, 31, rgba);  // GL's rows count from the bottom
  EXPECT_EQ(rgba[0], 255);
  EXPECT_EQ(rgba[2], 0);
}

TEST_F(FrameBuffer, MultisampledMatchesSingleSampleButForSmoothing) {
  if (!GlCapabilities().MultisampleFrameBuffer) GTEST_SKIP() << "the driver has no multisampled textures";
  CFrameBufferObject single, multi;
  const std::vector<unsigned char> a = Render(single, 64, 64, 0);
  const std::vector<unsigned char> b = Render(multi, 64, 64, CFrameBufferObject::kMultisampled);
  EXPECT_TRUE(multi.IsMultisampled());
  int differing = 0, smoothed = 0;
  for (std::size_t i = 0; i < a.size(); i += 4) {
    bool differs = false;
    for (int k = 0; k < 3; ++k) differs |= a[i + std::size_t(k)] != b[i + std::size_t(k)];
    differing += differs;
    // A smoothed pixel lies between the two colours it separates: no channel jumps past both.
    smoothed += differs && b[i + 1] != 0 && b[i + 1] != 255;
  }
  // Only the triangle's edges differ: well under a tenth of the picture, and smoothed there.
  EXPECT_GT(differing, 0);
  EXPECT_LT(differing, 64 * 64 / 10);
  EXPECT_GT(smoothed, differing / 2);
}

TEST_F(FrameBuffer, NothingWithoutEntryPoints) {
  GlCapabilities().FrameBufferAvailable = false;
  CFrameBufferObject buffer;
  EXPECT_FALSE(buffer.Prepare(16, 16, 1, 0));
  EXPECT_EQ(buffer.FrameBuffer(), 0u);
}

TEST_F(FrameBuffer, DepthAndNoiseTextures) {
  CFrameBufferObject buffer;
  ASSERT_TRUE(buffer.Prepare(16, 16, 2, CFrameBufferObject::kDepthTexture | CFrameBufferObject::kNoiseTexture));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
