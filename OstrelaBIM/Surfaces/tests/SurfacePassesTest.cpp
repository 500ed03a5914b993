// The plain passes and the shadow pass with the slab's content: a radiant floor is its pipe layout
// in the current colour, a waffle slab adds its cells' edges and faces, a ribbed slab its rib axes
// in the outline pass and its rib solids in the depth and shadow passes.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// The tessellators are created once a GL context exists and deleted after each test, so the tests
// share no drawing state through them.
class SurfacePasses : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    CreateSharedTessellators();
  }
  void TearDown() override { DeleteSharedTessellators(); }
};

// A 6 x 4 slab 0.3 thick with ribs every metre of a 0.1 x 0.2 profile hanging under it.
void MakeRibbed(CSurface& slab) {
  static const double kProfile[] = {-0.05, 0, 0.05, 0, 0.05, -0.2, -0.05, -0.2};
  SurfaceRenderInfo info;
  info.fh[1] = info.fh[2] = -0.3;
  info.fh[3] = 1;
  info.nL1Pts = 4;
  info.pL1Pts = kProfile;
  // Both directions are switched on though only the first family gets a profile, so the checks
  // below use lower bounds.
  slab.SetFlags(CSurface::kTwoWayLines, true);
  slab.SetRenderInfo(info);
  slab.SetSpacings(1, 1);
}

// Runs the drawing under capture and counts the polygons it emitted; each call is a capture of its
// own, so counts of two surfaces do not mix.
int Polygons(const std::function<void()>& draw) { return CountPolygons(CaptureDrawing(draw)); }
int Lines(const std::function<void()>& draw) { return CountLines(CaptureDrawing(draw)); }

TEST_F(SurfacePasses, ARibbedSlabShowsItsRibs) {
  CSurface plain = Horizontal(Rectangle(0, 0, 6, 4));
  plain.SetRenderLevels(0, -0.3, -0.3);
  CSurface ribbed = Horizontal(Rectangle(0, 0, 6, 4));
  MakeRibbed(ribbed);
  // MakeRibbed only stores the settings; the rib lines come from this rebuild, which has to
  // precede the counts.
  ASSERT_TRUE(ribbed.RebuildLines(false));
  ASSERT_FALSE(ribbed.GetLongitudinalLines().empty());
  const int ribs = int(ribbed.GetLongitudinalLines().size());
  // A lower bound: at least one more line for each rib of the first family than the plain slab of
  // the same size draws.
  EXPECT_GE(Lines([&] { ribbed.DrawOutline(kViewSolid, nullptr); }),
            Lines([&] { plain.DrawOutline(kViewSolid, nullptr); }) + ribs)
      << "the rib axes in the outline pass";
  // At least the four long sides of each rib on top of the plain slab's polygons.
  EXPECT_GE(Polygons([&] { ribbed.DrawFacesPlain(kViewSolid); }),
            Polygons([&] { plain.DrawFacesPlain(kViewSolid); }) + 4 * ribs)
      << "the rib solids in the depth pass";
  // The light falls steeply downwards with a slight slant in x and y.
  const CVector light(0.3, 0.2, -1);
  EXPECT_GE(Polygons([&] { ribbed.DrawAsShadowCaster(light, kViewSolid, nullptr); }),
            Polygons([&] { plain.DrawAsShadowCaster(light, kViewSolid, nullptr); }) + ribs)
      << "and their shadow volumes";
  // Without the solid option the counts have to be equal, not merely close: the ribs must add
  // nothing.
  EXPECT_EQ(Polygons([&] { ribbed.DrawAsShadowCaster(light, 0, nullptr); }),
            Polygons([&] { plain.DrawAsShadowCaster(light, 0, nullptr); }))
      << "the flat pass casts the face alone";
}

TEST_F(SurfacePasses, AWaffleSlabAddsItsCells) {
  CSurface slab = Horizontal(Rectangle(0, 0, 6, 4));
  slab.SetFlags(CSurface::kTwoWayLines | CSurface::kWaffleCells, true);
  slab.SetSpacings(0.8, 0.8);
  slab.SetRenderLevels(0, -0.4, -0.4);
  // Flags, spacings and levels are set first because the cells are built from them here. The count
  // is checked so that the comparisons below do not run on a slab without cells.
  ASSERT_TRUE(slab.RebuildLines(false));
  ASSERT_GT(slab.GetCellsCount(), 0);
  CSurface plain = Horizontal(Rectangle(0, 0, 6, 4));
  plain.SetRenderLevels(0, -0.4, -0.4);
  // The cells have to show in the outline of both forms, so each is compared with the plain slab
  // drawn under the same flags.
  for (DWORD flags : {DWORD(0), kViewSolid}) {
    SCOPED_TRACE(flags ? "solid" : "flat");
    EXPECT_GT(Lines([&] { slab.DrawOutline(flags, nullptr); }), Lines([&] { plain.DrawOutline(flags, nullptr); }));
  }
  EXPECT_GT(Lines([&] { slab.DrawEdgesPlain(0); }), Lines([&] { plain.DrawEdgesPlain(0); }));
  EXPECT_GT(Polygons([&] { slab.DrawFacesPlain(kViewSolid); }), Polygons([&] { plain.DrawFacesPlain(kViewSolid); }));
}

TEST_F(SurfacePasses, ARadiantFloorIsItsPipeLayoutInTheCurrentColour) {
  CSurface floor = Horizontal(Rectangle(0, 0, 6, 4));
  SurfaceRadiantParams params;
  params.pt3D = CVector(3, -0.2, 0);
  ASSERT_EQ(1, floor.SetRadiantParams(params));
  ASSERT_NE(floor.GetRadiantLayout(), nullptr);
  // The layout has colours of its own, noted here to show later that drawing in the current colour
  // left them unchanged.
  const unsigned supply = floor.GetRadiantLayout()->GetSupplyColour(), back = floor.GetRadiantLayout()->GetReturnColour();
  const CCapture edges = CaptureColours([&] {
    glColor3ub(10, 200, 30);
    floor.DrawEdgesPlain(0);
  });
  // Fatal, because the colour loop below would pass without checking anything on an empty capture.
  ASSERT_GT(CountLines(edges), 0);
  EXPECT_EQ(CountPolygons(edges), 0) << "the pipes' faces as lines";
  for (const CCapturedPrimitive& p : edges)
    for (const CCapturedVertex& v : p.vertices) {
      // In a colour capture the normal's fields hold the colour: nx is red, 10 / 255 = 0.039, and
      // ny is green, 200 / 255 = 0.784. The layout's own colours would show up here.
      EXPECT_NEAR(v.nx, 10 / 255.0, 0.01);
      EXPECT_NEAR(v.ny, 200 / 255.0, 0.01);
    }
  EXPECT_EQ(floor.GetRadiantLayout()->GetSupplyColour(), supply) << "its colours kept";
  EXPECT_EQ(floor.GetRadiantLayout()->GetReturnColour(), back);
  const CCapture faces = CaptureDrawing([&] { floor.DrawFacesPlain(0); });
  // Lines and polygons are added up, so the check holds whichever of the two the face pass uses
  // for the pipes.
  EXPECT_GT(CountPolygons(faces) + CountLines(faces), 0);
}

}  // namespace
