// Loads on elements and on a slab rendered off screen: the picture is written for a person to look
// at (bin/screenshots/loads.png), and each load must have drawn where the camera sees it.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Linear/Load.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr int kWidth = 640, kHeight = 420;

// Non-white pixels in the window box around a model point.
int InkAround(const BTCImageData& picture, const CVector& at, int half) {
  const POINT centre = PicturePointOf(at, kHeight);
  const int cx = centre.x, cy = centre.y;
  int ink = 0;
  for (int y = cy - half; y <= cy + half; ++y)
    for (int x = cx - half; x <= cx + half; ++x) {
      COLORREF c = RGB(255, 255, 255);
      if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) picture.GetColorFromPixel(x, y, c);
      if (c != RGB(255, 255, 255)) ++ink;
    }
  return ink;
}

TEST(LoadsPicture, LoadsOnElementsAndOnASlab) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(kWidth, kHeight)) << context.LastError();
  CreateViewLists();
  CreateSharedTessellators();
  SetUpLitScene(kWidth, kHeight, CVector(3, -6, 5), CVector(3, 2.5, 0.5), false);
  const DWORD solid = kViewSolid;
  // The loads take their colours from a layer's colour table, as in a model.
  CColorTable colours;
  CLayer layer("Cargas");
  layer.SetColorTable(&colours);
  // A bar from (0, 0, 1) to (4, 0, 1): a concentrated force, a distributed one and a moment.
  const CVector a(0, 0, 1), b(4, 0, 1);
  CLoad concentrated(a, b, CVector(0, 0, -500), CVector(0, 0, 0), 0, 0.5, 0);
  CLoad distributed(a, b, CVector(0, 0, -10), CVector(0, 0, 0), 0, 1.5, 1);
  CLoad moment(a, b, CVector(0, 0, 0), CVector(5000, 0, 0), 0, 3.5, 0);
  CLoad variable(CVector(0, 2, 1), CVector(4, 2, 1), CVector(0, 0, -20), CVector(0, 0, -40), CLoad::kVariable, 0.5, 3);
  for (CLoad* load : {&concentrated, &distributed, &moment, &variable}) {
    load->SetColor(1);
    load->SetOwner(&layer);
    load->Draw(solid, nullptr);
  }
  // On a slab at level 0: an area load growing from M1 to M3, a line load and a point load.
  CSLoad area(CVector(0, 0, 1), {CVector(0, 4, 0), CVector(3, 4, 0), CVector(3, 6, 0), CVector(0, 6, 0)}, true, 0);
  area.SetLoad(CVector(0, 0, -1), 0.2, 0.6, 1.0);
  CSLoad line(CVector(0, 0, 1), {CVector(4, 4, 0), CVector(6, 6, 0)}, false, 0);
  line.SetLoad(CVector(0, 0, -1), 50, 50, 50);
  CSLoad point(CVector(0, 0, 1), {CVector(6, 3, 0)}, false, 0);
  point.SetLoad(CVector(0, 0, -1), 5000, 5000, 5000);
  for (CSLoad* load : {&area, &line, &point}) {
    load->SetColor(5);
    load->SetOwner(&layer);
    load->Draw(solid, nullptr);
  }
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "loads.png"));

  struct Spot {
    const char* name;
    CVector at;
  };
  const Spot spots[] = {
      {"the concentrated force's shaft", CVector(0.5, 0, 1.15)}, {"the distributed force's middle arrow", CVector(2, 0, 1.1)},
      {"the moment's arc", CVector(3.5, 0, 1.25)}, {"the area load's highest corner", CVector(3, 6, 1.5)},
      {"the point load's arrow", CVector(6, 3, 0.7)},
  };
  for (const Spot& s : spots) EXPECT_GT(InkAround(picture, s.at, 6), 0) << s.name;
  EXPECT_EQ(InkAround(picture, CVector(-3, -3, 3), 6), 0) << "the empty corner";
  DeleteSharedTessellators();
}

}  // namespace
