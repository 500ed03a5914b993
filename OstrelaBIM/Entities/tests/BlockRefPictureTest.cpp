// Two references of one parametric block drawn off screen from the side: the block's prism takes
// each reference's own height, so the second stands four times as tall as the first, both in the
// references' colour (the prism's is by block). The picture
// is written for a person to look at (bin/screenshots/block_references.png).
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr int kWidth = 480, kHeight = 320;

bool IsWhite(COLORREF c) { return c == RGB(255, 255, 255); }

bool IsReddish(COLORREF c) { return GetRValue(c) > GetGValue(c) + 40 && GetRValue(c) > GetBValue(c) + 40; }

CMat4x4 At(double x) {
  CMat4x4 m;
  m.m[3][0] = x;
  return m;
}

TEST(BlockRefPicture, TwoReferencesWithDifferentValuesDrawTwoSizes) {
  kv::gl::COffscreenContext context;
  if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
  CreateSharedTessellators();
  SetUpLitScene(kWidth, kHeight, CVector(3, -12, 3), CVector(3, 0, 2), false);
  glLoadIdentity();
  gluLookAt(3, -14, 2, 3, 0, 2, 0, 0, 1);

  CParamTableSet tables;
  CParamTable table;
  table.Add(std::make_unique<CItemParam>("Altura", "alto", "1"));
  table.Recalculate();
  tables.AddTableCopy(table);
  const double square[8] = {0, 0, 2, 0, 2, 2, 0, 2};
  CObArray entities;
  auto* prism = new CParamPrism(CPrism(square, 4, 0, 1), 100);
  prism->AddFlags(CPrism::kClosed);
  prism->SetColor(kColorByBlock);
  prism->height = "alto";
  entities.Add(prism);
  CBlock block("Caja", "", 0, entities, &tables);
  CColorTable colours;
  block.SetColorTable(&colours);
  CLayer layer("Referencias");
  layer.SetColorTable(&colours);

  CBlockRef low(block, At(0)), high(block, At(4));
  high.SetParamValue("alto", 4);
  high.Regenerate();
  for (CBlockRef* reference : {&low, &high}) {
    reference->SetOwner(&layer);
    reference->SetColor(1);
    reference->Draw(kViewSolid, nullptr);
  }
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "block_references.png"));
  EXPECT_FALSE(IsWhite(PicturePixelAt(picture, CVector(1, 0, 0.5), kHeight))) << "the low reference";
  EXPECT_TRUE(IsWhite(PicturePixelAt(picture, CVector(1, 0, 2.5), kHeight))) << "nothing above the low one";
  EXPECT_FALSE(IsWhite(PicturePixelAt(picture, CVector(5, 0, 3.5), kHeight))) << "the tall reference";
  EXPECT_TRUE(IsReddish(PicturePixelAt(picture, CVector(1, 0, 0.5), kHeight))) << "a by-block colour draws in the reference's";
  DeleteSharedTessellators();
}

}  // namespace
