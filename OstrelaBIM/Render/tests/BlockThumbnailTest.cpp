/*
 * Renders small blocks off screen and checks both the pixels and the colour each wire box was
 * drawn in. DrawBlock does the shared work and also checks that rendering leaves the colour table
 * and the entity as they were. The pictures are saved in the test's temporary folder for viewing.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Render/BlockThumbnail.h"
#include "OstrelaBIM/Render/tests/WireBox.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// Colours are copied out of the box, so they can be checked after the block is gone.
struct Drawn {
  std::unique_ptr<BTCImageData> image;
  std::vector<short> colours;
};

Drawn DrawBlock(const CVector& high, const char* name, double spin = 0) {
  CColorTable colours;
  // Clears the flag first, so that a set flag after rendering can only come from the rendering.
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
  // The box is drawn in a substitute colour, yet must still be coloured by block afterwards.
  EXPECT_EQ(box->GetColor(), kColorByBlock);
  BTCImageObject picture;
  picture.Attach(std::make_unique<BTCImageData>(*drawn.image));
  picture.Save(CString(::testing::TempDir().c_str()) + name, BTCODEC_PNG);
  return drawn;
}

// Pixels inside the frame that are not the white background.
int DrawnPixels(const BTCImageData& image) {
  // The outermost pixel on each side is skipped because a framed thumbnail has its grey border
  // there; at 96 by 96 this leaves 94 by 94 pixels.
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
  // Exactly one entry: the box is drawn once, with 7 in place of the by-block colour.
  EXPECT_EQ(flat.colours, std::vector<short>{7});
  EXPECT_GT(DrawnPixels(*flat.image), 100);
  COLORREF corner = 0;
  flat.image->GetColorFromPixel(0, 0, corner);
  EXPECT_EQ(corner, RGB(220, 220, 220));
}

// Only the height differs in kind from the flat case: a box 2 high switches the colour from 7 to
// 9.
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
  EXPECT_EQ(block.TurnThumbnail(2), 1);
  EXPECT_EQ(block.TurnThumbnail(2), 1);
  // Two turns add up to a sixth of pi, so each adds 15 degrees.
  EXPECT_NEAR(block.GetThumbnailSpin(), 3.14159265358979323846 / 6, 1e-12);
  EXPECT_EQ(block.GetThumbnailBitmap(), nullptr);
  CBlock narrow;
  // A default-constructed block has nothing to turn and reports 0.
  EXPECT_EQ(narrow.TurnThumbnail(1), 0);
}

TEST(BlockThumbnailTest, MarkersShowTheConnectionPointsOverTheBlock) {
  CObArray entities;
  entities.Add(new CWireBox(CVector(0, 0, 0), CVector(4, 2, 0), 3));
  CBlock block("M", "", 0, entities, nullptr);
  CColorTable colours;
  block.SetColorTable(&colours);
  block.AddConnectionPoint(CVector(1, 1, 0));
  block.AddConnectionPoint(CVector(3, 1, 0));
  const BYTE white[3] = {255, 255, 255};
  const auto plain = RenderThumbnailToDib(block, 128, 128, white, 0);
  const auto marked = RenderThumbnailToDib(block, 128, 128, white, block_thumbnail::kWithMarkers);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(marked, nullptr);
  // The margin of 200 pixels keeps a few stray pixels from passing as markers.
  EXPECT_GT(DrawnPixels(*marked), DrawnPixels(*plain) + 200) << "two 32-pixel markers";
  BTCImageObject picture;
  picture.Attach(std::make_unique<BTCImageData>(*marked));
  picture.Save(CString(::testing::TempDir().c_str()) + "markers.png", BTCODEC_PNG);
}

}  // namespace
