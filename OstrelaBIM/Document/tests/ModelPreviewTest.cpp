// The picture stored with the model, made from a view over an off-screen context. Writes
// bin/screenshots/model-preview.png for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "OstrelaBIM/Document/ModelPreview.h"
#include "OstrelaBIM/Document/tests/SnapTestScene.h"
#include "OstrelaBIM/Render/tests/TestScene.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

constexpr COLORREF kBackground = RGB(40, 60, 90);

bool NearColour(COLORREF a, COLORREF b) {
  // JPEG keeps a flat area within a few levels.
  return std::abs(GetRValue(a) - GetRValue(b)) < 8 && std::abs(GetGValue(a) - GetGValue(b)) < 8 &&
         std::abs(GetBValue(a) - GetBValue(b)) < 8;
}

class ModelPreviewTest : public CSnapScene {};

TEST_F(ModelPreviewTest, TheViewBecomesAJpegCentredOnTheBackground) {
  m_doc.m_background = kBackground;
  // The view's own scene: the preview is whatever the view shows.
  CIGPane& pane = m_doc.m_panes[0];
  LookAtTestScene(pane);
  m_view.m_scene = [](CIGView& view, int) { DrawTestScene(30, view.ViewportWidth(), view.ViewportHeight()); };
  // A view twice as wide as high leaves bands of background above and below its picture.
  m_view.OnSize(0, 200, 100);
  m_view.UpdateProjection();
  const std::vector<BYTE> jpeg = ModelPreviewJpeg(m_view, kBackground);
  ASSERT_FALSE(jpeg.empty());
  EXPECT_EQ(BTCImageObject::GetCodecIdFromContents(jpeg.data(), jpeg.size()), BTCODEC_JPEG);
  BTCImageObject decoded;
  ASSERT_TRUE(decoded.LoadFromMemory(jpeg.data(), jpeg.size()));
  EXPECT_TRUE(decoded.Save(kv::test::ScreenshotPath("model-preview.png").c_str(), BTCODEC_PNG));
  const BTCImageData& picture = *decoded.GetObjectDataPtr();
  EXPECT_EQ(picture.GetWidth(), 256);
  EXPECT_EQ(picture.GetHeight(), 256);
  int drawn = 0;
  for (int y = 0; y < 256; y += 4)
    for (int x = 0; x < 256; x += 4) {
      COLORREF colour = 0;
      picture.GetColorFromPixel(x, y, colour);
      const bool band = y < 60 || y >= 196;
      if (band) EXPECT_TRUE(NearColour(colour, kBackground)) << x << ", " << y;
      else drawn += !NearColour(colour, kBackground);
    }
  EXPECT_GT(drawn, 0) << "the scene is in the picture";
}

}  // namespace
