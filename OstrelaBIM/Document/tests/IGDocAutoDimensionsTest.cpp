// The automatic dimensions of a pane follow its flag 0x80: what they measure with and without a
// selection, emptied when the flag goes off, and drawn in the pane's scene. Writes
// bin/screenshots/pane-dimensions.png for a person to look at.
#include <filesystem>

#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Render/Scene.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr DWORD kDimensions = pane_flags::kDimension;
// Chain 1 measures positions along X.
constexpr int kAlongX = 1;

std::vector<double> PositionsAlongX(const CAcotado& dimensions) {
  const CGLRAcotado& chain = dimensions.GetChain(kAlongX);
  std::vector<double> positions;
  for (int i = 0; i < chain.GetEntryCount(); ++i) positions.push_back(chain.GetEntry(i).m_position);
  return positions;
}

CNode* PutNode(CIGDoc& doc, CLayer* layer, double x) {
  auto* node = new CNode(CVector(x, 0, 0));
  doc.AddEntity(node, false, layer, 0);
  return node;
}

class AutoDimensions : public DocumentTest {
 protected:
  AutoDimensions() {
    hiddenCalculation = doc.m_layers.CreateLayer("Oculta", 7, layer_flags::kCalculation);
    visiblePlain = doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible);
    PutNode(doc, calculation, 1);
    PutNode(doc, calculation, 3);
    PutNode(doc, hiddenCalculation, 5);
    PutNode(doc, visiblePlain, 7);
    // A linear element of three vertices is no dimensioned kind.
    const double xyz[] = {9, 0, 0, 10, 0, 0, 11, 1, 0};
    doc.AddEntity(new CLine(xyz, 3, 0), false, calculation, 0);
  }
  ~AutoDimensions() override { doc.m_selection.Clear(); }

  CLayer* hiddenCalculation = nullptr;
  CLayer* visiblePlain = nullptr;
};

TEST_F(AutoDimensions, TheFlagMeasuresTheVisibleCalculationLayersOrTheSelection) {
  ASSERT_TRUE(doc.SetPaneFlagState(kDimensions, true, 1));
  EXPECT_EQ(PositionsAlongX(doc.GetAutoDimensions(1)), (std::vector<double>{1, 3}));
  EXPECT_EQ(PositionsAlongX(doc.GetAutoDimensions(0)), std::vector<double>{}) << "another pane";

  ASSERT_TRUE(doc.SetPaneFlagState(kDimensions, false, 1));
  EXPECT_EQ(PositionsAlongX(doc.GetAutoDimensions(1)), std::vector<double>{});

  // Selected entities are measured whatever their kind and layer.
  doc.m_selection.AddEntity(PutNode(doc, hiddenCalculation, 20));
  doc.m_selection.AddEntity(PutNode(doc, visiblePlain, 24));
  ASSERT_TRUE(doc.SetPaneFlagState(kDimensions, true, 1));
  EXPECT_EQ(PositionsAlongX(doc.GetAutoDimensions(1)), (std::vector<double>{20, 24}));

  // Setting the flag again changes nothing, nor does a new document keep them.
  doc.m_selection.Clear();
  ASSERT_TRUE(doc.SetPaneFlagState(kDimensions, true, 1));
  EXPECT_EQ(PositionsAlongX(doc.GetAutoDimensions(1)), (std::vector<double>{20, 24}));
  doc.ResetDocument();
  EXPECT_EQ(PositionsAlongX(doc.GetAutoDimensions(1)), std::vector<double>{});
}

// The pane seen from above with its dimensions on: the total dimension's green appears.
class AutoDimensionsPicture : public OffScreenViewTest {
 protected:
  AutoDimensionsPicture() : OffScreenViewTest(640, 480, true) {}
};

int CountPixels(const BTCImageData& picture, COLORREF colour) {
  int count = 0;
  COLORREF c = 0;
  for (int y = 0; y < picture.GetHeight(); ++y)
    for (int x = 0; x < picture.GetWidth(); ++x)
      if (picture.GetColorFromPixel(x, y, c) && c == colour) ++count;
  return count;
}

TEST_F(AutoDimensionsPicture, TheSceneDrawsThePanesDimensions) {
  constexpr COLORREF kTotalGreen = RGB(17, 107, 12);
  CLayer* calculation = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  const std::vector<CVector> nodes = {{0, 0, 0}, {3, 0, 0}, {8, 0, 0}, {8, 5, 0}};
  for (const CVector& at : nodes) doc.AddEntity(new CNode(at), false, calculation, 0);
  doc.SetPredefinedView(UINT(0), short(0), false);
  BTCImageObject before, after;
  ASSERT_TRUE(view.RenderImage(before, 640, RGB(255, 255, 255)));
  EXPECT_EQ(CountPixels(*before.GetObjectDataPtr(), kTotalGreen), 0) << "no dimensions before the flag";
  ASSERT_TRUE(doc.SetPaneFlagState(kDimensions, true, 0));
  ASSERT_TRUE(view.RenderImage(after, 640, RGB(255, 255, 255)));
  EXPECT_GT(CountPixels(*after.GetObjectDataPtr(), kTotalGreen), 100);
  EXPECT_TRUE(SaveScreenshot(*after.GetObjectDataPtr(), "pane-dimensions.png"));
}

}  // namespace
