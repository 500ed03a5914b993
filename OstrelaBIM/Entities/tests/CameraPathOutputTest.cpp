// The camera path against a window rectangle and on a 2D device context, through the current GL
// matrices of a view from above (model (x, y) is pixel (x, 100 - y)).
#include <gtest/gtest.h>

#include "OstrelaBIM/Entities/CameraPath.h"
#include "OstrelaBIM/Entities/tests/OutputPictures.h"

namespace {

// SetUp's assertion stops a test before its body when there is no GL context. The view is loaded
// first because both tests place the path through the matrices current at the call.
class CameraPathOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  }
};

}  // namespace

TEST_F(CameraPathOutputs, InsideTheWindowRectangleWithItsTargets) {
  CCameraPath path({CVector(10, 10, 0), CVector(40, 10, 0)}, false);
  EXPECT_TRUE(path.IsInsideRect(0, RECT{0, 0, 100, 100}));
  // The positions fall on pixels (10, 90) and (40, 90), within 0 to 50 across and 80 to 100 down.
  EXPECT_TRUE(path.IsInsideRect(0, RECT{0, 80, 50, 100})) << "positions and targets all low and left";
  // Pixel (80, 50). No segment of an open path starts at this last point, yet its target still
  // counts.
  path.SetPointTarget(1, CVector(80, 50, 0));
  EXPECT_FALSE(path.IsInsideRect(0, RECT{0, 80, 50, 100})) << "a target outside";
  EXPECT_TRUE(CCameraPath().IsInsideRect(0, RECT{0, 0, 1, 1})) << "an empty path";
}

TEST_F(CameraPathOutputs, DeviceContextPicture) {
  struct Case {
    const char* name;
    bool closed;
    bool closingEdge;
  };
  const Case cases[] = {{"open", false, false}, {"closed: round to its first point", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCameraPath path({CVector(10, 10, 0), CVector(90, 10, 0), CVector(90, 90, 0)}, c.closed);
    path.SetPointTarget(0, CVector(50, 60, 0));
    CTopViewDC dc;
    path.DrawToDC(dc.Dc(), 0, nullptr);
    EXPECT_TRUE(dc.Inked(30, 10)) << "the first segment";
    EXPECT_TRUE(dc.Inked(90, 30)) << "the second segment";
    // This line runs up x = 50 from (50, 10) to (50, 60). The closing edge crosses it at (50, 50),
    // so it cannot supply this ink.
    EXPECT_TRUE(dc.Inked(50, 40)) << "from the first segment's middle to its target";
    EXPECT_EQ(dc.Inked(20, 20), c.closingEdge);
  }
}
