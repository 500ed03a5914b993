#include <gtest/gtest.h>

#include <GL/gl.h>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Render/BlockThumbnail.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// A box of lines drawn in its colour index of the block's table.
class CWireBox : public CEntity {
 public:
  CWireBox(const CVector& low, const CVector& high, short colour) {
    m_box.m_min = low;
    m_box.m_max = high;
    SetColor(colour);
  }
  void Draw(DWORD, const CMat4x4*) override {
    drawnColours.push_back(GetColor());
    GetOwner()->GetColorTable()->ApplyColor(GetColor());
    glDisable(GL_LIGHTING);
    CVector corners[8];
    m_box.GetCorners(corners);
    static constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                          {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    glBegin(GL_LINES);
    for (const auto& edge : kEdges)
      for (int end : edge) glVertex3d(corners[end].x, corners[end].y, corners[end].z);
    glEnd();
  }
  CEntity* Clone() const override { return new CWireBox(m_box.m_min, m_box.m_max, GetColor()); }
  std::vector<short> drawnColours;
};

struct Drawn {
  std::unique_ptr<BTCImageData> image;
  std::vector<short> colours;
};

Drawn DrawBlock(const CVector& high, const char* name, double spin = 0) {
  CColorTable colours;
  colours.SetModified(false);
  const COLORREF seven = colours.GetRGB(7);
  CObArray entities;
  auto* box = new CWireBox(CVector(0, 0, 0), high, kColorByBlock);
  entities.Add(box);
  CBlock block("B", "", 0, entities, nullptr);
  block.SetColorTable(&colours);
  block.SetThumbnailAngles(spin, 0);
  const BYTE white[3] = {255, 255, 255};
  Drawn drawn;
  drawn.image = RenderThumbnail(block, nullptr, 96, 96, white, block_thumbnail::kFramed);
  drawn.colours = box->drawnColours;
  EXPECT_FALSE(colours.IsModified());
  EXPECT_EQ(colours.GetRGB(7), seven) << "colour 7 comes back";
  EXPECT_EQ(box->GetColor(), kColorByBlock);
  BTCImageObject picture;
  picture.Attach(std::make_unique<BTCImageData>(*drawn.image));
  picture.Save(CString(::testing::TempDir().c_str()) + name, BTCODEC_PNG);
  return drawn;
}

// Pixels inside the frame that are not the white background.
int DrawnPixels(const BTCImageData& image) {
  int drawn = 0;
  for (int y = 1; y < image.GetHeight() - 1; ++y)
    for (int x = 1; x < image.GetWidth() - 1; ++x) {
      COLORREF c = 0;
      image.GetColorFromPixel(x, y, c);
      if (c != RGB(255, 255, 255)) ++drawn;
    }
  return drawn;
}

TEST(BlockThumbnailTest, AFlatBlockIsDrawnInPlanInColourSeven) {
  const Drawn flat = DrawBlock(CVector(2, 1, 0), "flat.png");
  ASSERT_NE(flat.image, nullptr);
  EXPECT_EQ(flat.image->GetBitsPerPixel(), 24);
  EXPECT_EQ(flat.image->GetWidth(), 96);
  EXPECT_EQ(flat.colours, std::vector<short>{7});
  EXPECT_GT(DrawnPixels(*flat.image), 100);
  COLORREF corner = 0;
  flat.image->GetColorFromPixel(0, 0, corner);
  EXPECT_EQ(corner, RGB(220, 220, 220));
}

TEST(BlockThumbnailTest, ATallBlockIsDrawnFromTheFirstQuadrantInColourNine) {
  const Drawn tall = DrawBlock(CVector(1, 1, 2), "tall.png");
  ASSERT_NE(tall.image, nullptr);
  EXPECT_EQ(tall.colours, std::vector<short>{9});
  EXPECT_GT(DrawnPixels(*tall.image), 100);
}

TEST(BlockThumbnailTest, TurningChangesTheViewAndDropsTheThumbnail) {
  CObArray entities;
  entities.Add(new CWireBox(CVector(0, 0, 0), CVector(1, 2, 3), 3));
  CBlock block("B", "", 0, entities, nullptr);
  block.SetThumbnail(std::make_unique<BTCImageData>());
  EXPECT_EQ(RotateThumbnail(block, 2), 1);
  EXPECT_EQ(RotateThumbnail(block, 2), 1);
  EXPECT_NEAR(block.GetThumbnailSpin(), 3.14159265358979323846 / 6, 1e-12);
  EXPECT_EQ(block.GetThumbnailBitmap(), nullptr);
  CBlock narrow;
  EXPECT_EQ(RotateThumbnail(narrow, 1), 0);
}

}  // namespace
