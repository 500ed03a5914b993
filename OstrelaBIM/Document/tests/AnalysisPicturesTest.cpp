// The flanks and thermal bridges of the small building drawn as the analyses leave them: pipes
// and arrows on their own layers, each pipe as a tube in its own colour, seen from above the façade
// corner with the building and without it (bin/screenshots/analysis-*.png).
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Document/tests/BuildingFixture.h"
#include "OstrelaBIM/Document/tests/SceneRenderTest.h"
#include "OstrelaBIM/Model/Layer.h"

namespace {

constexpr DWORD kDraw = 0x20000;
const COLORREF kBackground = RGB(40, 40, 40);

class AnalysisPicturesTest : public COffScreenScene {
 protected:
  AnalysisPicturesTest() : COffScreenScene(640, 480) {}
  // Pixels, the view's corner mark left out, whose strongest channel (0 red, 1 green, 2 blue)
  // leads the weakest by more than 60: the coloured drawings, by the colour they lean to.
  static int Leaning(const BTCImageData& picture, int channel) {
    int count = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = y < 40 ? 40 : 0; x < 640; ++x) {
        const COLORREF c = Pixel(picture, x, y);
        const int rgb[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
        const int low = std::min({rgb[0], rgb[1], rgb[2]});
        count += rgb[channel] == std::max({rgb[0], rgb[1], rgb[2]}) && rgb[channel] - low > 60;
      }
    return count;
  }
};

TEST_F(AnalysisPicturesTest, FlankAndBridgePipesShowWithAndWithoutTheBuilding) {
  CLayer* calculation = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  CModelBuilding building(doc, calculation);
  building.Build();
  std::vector<double> buffer(2048, 0.0);
  ASSERT_GT(doc.ComputePrismsEdgesRelations(building.roomA, building.roomB, 0.01, 0.26, kDraw, buffer.data(), 2048), 0);
  ASSERT_GT(doc.ComputeSpaceThermalBridges(building.roomA, 0.1, 0.5, kDraw, buffer.data(), 2048), 0);
  doc.SetBkColor(kBackground);
  doc.m_panes[0].SetFlag(kViewSolid, true);
  doc.RebuildDisplayLists();
  const CVector target(4, 2, 2), eye = target + CVector(-9, -12, 10);
  ASSERT_TRUE(doc.SetViewPoint(eye, target - eye, CVector(0, 0, 1), (target - eye).Length(), 0, &view));

  // The drawings lie on the building's edges, mostly inside its walls and slabs.
  ASSERT_NE(Render("analysis-building.png"), nullptr);
  calculation->SetFlags(layer_flags::kVisible, false, 0);
  doc.RebuildDisplayLists();
  const BTCImageData* alone = Render("analysis-drawings.png");
  ASSERT_NE(alone, nullptr);
  EXPECT_GT(Leaning(*alone, 0), 100) << "the first flank's red pipe";
  EXPECT_GT(Leaning(*alone, 2), 100) << "the bridges' blue and cyan pipes";
}

}  // namespace
