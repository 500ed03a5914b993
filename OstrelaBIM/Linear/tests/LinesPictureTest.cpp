// Linear elements rendered off screen: 200 pipes set as the host sets them (a tube of two radii,
// colour 150, flags 0) and drawn through their display lists (their strips' arrays), a duct with its face band and
// hinges, an open tube and a highlighted polyline. The picture is written for a person to look at
// (bin/screenshots/lines.png), and each element must have drawn where the camera sees it. Picking
// and snapping through the same camera.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Render/NodeSymbols.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// Every test creates its context and sets up its scene with this one size, and the same height
// goes into the projection of model points. Image pixels and projected points therefore share one
// window, which the pixel counts below depend on.
constexpr int kWidth = 800, kHeight = 520;

// Pixels in the window box around a model point that the test colour accepts.
template <class Accept>
int PixelsAround(const BTCImageData& picture, const CVector& at, int half, Accept accept) {
  // The projection takes a point and the image height but no camera, so counts have to be taken
  // while the scene that was drawn is still the one set up.
  const POINT centre = PicturePointOf(at, kHeight);
  int count = 0;
  // Both ends are included, so the box has a side of 2 * half + 1 pixels: half 1 gives 9 pixels, 2
  // gives 25, 3 gives 49 and 8 gives 289. The thresholds in the tests are to be read against these
  // totals.
  for (int y = centre.y - half; y <= centre.y + half; ++y)
    for (int x = centre.x - half; x <= centre.x + half; ++x) {
      // A pixel outside the picture keeps this white and counts as no ink. A count of zero
      // therefore says something only for a point the camera sees.
      COLORREF c = RGB(255, 255, 255);
      if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) picture.GetColorFromPixel(x, y, c);
      if (accept(c)) ++count;
    }
  return count;
}

// Exact comparison: a pixel blended even slightly away from pure white is ink, so the scenes need
// a pure white background.
bool IsInk(COLORREF c) { return c != RGB(255, 255, 255); }

}  // namespace

TEST(LinesPicture, PipesDuctsAndAHighlightedPolyline) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(kWidth, kHeight)) << context.LastError();
  // The lists and tessellators are made only once the context exists, because GL display lists
  // belong to the context that is current when they are created.
  CreateViewLists();
  CreateGizmoDisplayLists();
  CreateSharedTessellators();
  SetUpLitScene(kWidth, kHeight, CVector(3.5, -10, 8), CVector(3.5, 3.5, 0.5), false);
  CColorTable colours;
  CLayer layer("Tuberias");
  // The layer is given a pointer to the table, and the elements below a pointer to the layer.
  // Declared in this order, they are destroyed in reverse, so no element outlives its layer and
  // the layer does not outlive its colours.
  layer.SetColorTable(&colours);

  // Twenty rows of ten pipes on the floor, rigid ones and flexible ones in two colours.
  std::vector<std::unique_ptr<CLine>> pipes;
  for (int row = 0; row < 20; ++row)
    for (int column = 0; column < 10; ++column) {
      // Pipes are 0.8 long on a pitch of 1, rows 0.3 apart. The last one, row 19 and column 9,
      // runs from x 9 to 9.8 at y 5.7, so the probe at (9.4, 5.7) hits its middle.
      const CVector start(column, row * 0.3, 0), end(column + 0.8, row * 0.3, 0);
      auto pipe = std::make_unique<CLine>(start, end);
      pipe->SetOwner(&layer);
      // Each end is cut back by 0.02: the first pipe is drawn from 0.02 to 0.78 and its neighbour
      // starts at 1.02. The probe at 0.91 lies near the middle of that gap.
      pipe->SetRenderOffsets(0.02, 0.02);
      // Even rows take colour 30 and odd rows 150, so the first pipe (row 0) and the last (row 19)
      // check one of each.
      pipe->SetTubeRenderInfo(0.06, 0.05, row % 2 ? 150 : 30, 0);
      pipes.push_back(std::move(pipe));
    }
  // The pipes go through their display lists while the duct, the open tube and the polyline below
  // are drawn directly, so one picture covers both ways of drawing.
  for (auto& pipe : pipes) pipe->CallDisplayList(kViewSolid, nullptr);
  EXPECT_TRUE(pipes.front()->HasDisplayList()) << "solids are drawn through what their lists hold";
  EXPECT_FALSE(pipes.front()->GetRenderInfo()->IsModified()) << "a rebuilt list clears the mark";

  // A duct standing up with a face band and a hinge at each end; an open tube beside it.
  CLine duct(CVector(-1.5, 2, 0), CVector(-1.5, 2, 2.5));
  duct.SetOwner(&layer);
  DuctRenderInfo box;
  box.width = 0.5;
  box.height = 0.3;
  box.thickness = 0.04;
  box.placement.color = 5;
  box.flags = 0x1000000;
  duct.SetDuctRenderInfo(box);
  duct.SetHinges(1, 2);
  duct.Draw(kViewSolid, nullptr);
  CLine open(CVector(-1.5, 5, 0), CVector(-1.5, 5, 2));
  open.SetOwner(&layer);
  // Equal radii leave the wall no thickness. Compare the pipes, with a wall of 0.01, and the solid
  // bars further down, whose second radius is 0.
  open.SetTubeRenderInfo(0.3, 0.3, 3, 0);
  open.Draw(kViewSolid, nullptr);

  // A selected polyline in the highlight pass: colour 1 at its vertices, 2 mid-segment.
  CLine polyline(CVector(0, 7, 0.5), CVector(4, 7, 0.5));
  // The vertices are (0, 7), (4, 7) and (8, 9), which puts the segment middles at (2, 7) and (6,
  // 8). The colour probes use the shared vertex and these two middles.
  polyline.AddPointXYZ(8, 9, 0.5);
  polyline.SetOwner(&layer);
  polyline.SetHighlighted(true);
  polyline.Draw(0x40, nullptr);

  BTCImageData picture;
  // Fatal on failure, because every count below reads this picture.
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "lines.png"));

  // More than 20 of the 25 pixels must be ink here. The last pipe lies farther from the camera and
  // covers less of the same box, so its limit is 10.
  EXPECT_GT(PixelsAround(picture, CVector(0.4, 0, 0), 2, IsInk), 20) << "the first pipe";
  EXPECT_GT(PixelsAround(picture, CVector(9.4, 5.7, 0), 2, IsInk), 10) << "the last pipe";
  // The box is only 3 by 3 here, to stay inside the narrow gap without touching either pipe.
  EXPECT_EQ(PixelsAround(picture, CVector(0.91, 0, 0), 1, IsInk), 0) << "the gap the trims leave";
  EXPECT_GT(PixelsAround(picture, CVector(-1.5, 2, 1.2), 3, IsInk), 40) << "the duct";
  EXPECT_GT(PixelsAround(picture, CVector(-1.5, 5, 1), 3, IsInk), 40) << "the open tube";
  // Blended smoothly: near a vertex the line is close to colour 1, mid-segment close to colour 2.
  const auto near = [](COLORREF target) {
    // The target is captured by value because the returned test outlives the parameter. The three
    // channel differences are added up: 20, 20 and 19 give 59 and pass, while 20 in each gives 60
    // and fails.
    return [target](COLORREF c) {
      return std::abs(GetRValue(c) - GetRValue(target)) + std::abs(GetGValue(c) - GetGValue(target)) +
                 std::abs(GetBValue(c) - GetBValue(target)) < 60;
    };
  };
  EXPECT_GT(PixelsAround(picture, CVector(4, 7, 0.5), 2, near(colours.GetRGB(1))), 0) << "colour 1 at a vertex";
  EXPECT_GT(PixelsAround(picture, CVector(6, 8, 0.5), 2, near(colours.GetRGB(2))), 0)
      << "colour 2 at the middle of a segment";
  EXPECT_EQ(PixelsAround(picture, CVector(2, 7, 0.5), 2, near(colours.GetRGB(1))), 0)
      << "no colour 1 mid-segment";
  DeleteSharedTessellators();
}

TEST(LinesPicture, HingeGlyphsSitBesideTheirEnds) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(kWidth, kHeight)) << context.LastError();
  CreateViewLists();
  // A bar along x seen from the front; the glyphs sit 0.08 (the point size times 0.08) inside
  // its ends.
  CLine bar(CVector(-1, 0, 0), CVector(1, 0, 0));
  const CVector start(-0.92, 0, 0), end(0.92, 0, 0), middle(0, 0, 0);
  // Counts of ink pixels in the three 17 by 17 boxes, not positions.
  struct Region {
    int start, end, middle;
  };
  // Sets up the scene again for each drawing, so that the counts of separate calls can be
  // compared. The checks inside are EXPECT and not ASSERT, since a fatal check cannot be used in a
  // function that returns a value.
  const auto drawn = [&](short first, short last, const char* screenshot) {
    SetUpLitScene(kWidth, kHeight, CVector(0, -3, 0), CVector(0, 0, 0), false);
    // The bar has no layer to take a colour from, so it is drawn in the current GL colour.
    glColor3ub(0, 0, 0);
    // Both ends are set on each call because the same bar is reused; a 0 removes the glyph an
    // earlier case left there.
    bar.SetHinges(first, last);
    bar.Draw(0, nullptr);
    BTCImageData picture;
    EXPECT_TRUE(context.ReadPixels(picture));
    if (screenshot) {
      EXPECT_TRUE(SaveScreenshot(picture, screenshot));
    }
    return Region{PixelsAround(picture, start, 8, IsInk), PixelsAround(picture, end, 8, IsInk),
                  PixelsAround(picture, middle, 8, IsInk)};
  };
  // The bar itself leaves ink in all three boxes, so a glyph shows as more ink than this baseline,
  // not as ink where there was none.
  const Region bare = drawn(0, 0, nullptr);
  struct Case {
    short first, last;
    bool atStart, atEnd;
  };
  const Case cases[] = {{1, 0, true, false}, {0, 2, false, true}, {3, 3, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.last);
    // The case with 3 at both ends is the one saved, so the file is written once.
    const Region hinged = drawn(c.first, c.last, c.first == 3 ? "lines_hinges.png" : nullptr);
    // Comparing two booleans checks absence as well as presence. For {1, 0} the start must gain
    // ink and the end must not.
    EXPECT_EQ(hinged.start > bare.start, c.atStart);
    EXPECT_EQ(hinged.end > bare.end, c.atEnd);
    EXPECT_EQ(hinged.middle, bare.middle) << "nothing but the bar between them";
  }
  // The context was declared first and is destroyed last, so it still exists when the lists are
  // deleted.
  DeleteViewLists();
}

TEST(LinesPicture, TrimsThatEatTheElementDrawNothing) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(kWidth, kHeight)) << context.LastError();
  CreateViewLists();
  CreateGizmoDisplayLists();
  CreateSharedTessellators();
  SetUpLitScene(kWidth, kHeight, CVector(0, -5, 3), CVector(0, 0, 0), false);
  CColorTable colours;
  CLayer layer("Barras");
  layer.SetColorTable(&colours);
  CLine bar(CVector(-1, 0, 0), CVector(1, 0, 0));
  bar.SetOwner(&layer);
  bar.SetTubeRenderInfo(0.2, 0, 150, 0);
  bar.SetHinges(1, 1);
  // The bar is 2 long and loses 1 at each end, which leaves a length of exactly 0. Hinges are set
  // as well, to show that they disappear with the solid.
  bar.SetRenderOffsets(1, 1);
  bar.Draw(kViewSolid, nullptr);
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  // An 81 by 81 box, wide enough to catch stray ink well away from the centre.
  EXPECT_EQ(PixelsAround(picture, CVector(0, 0, 0), 40, IsInk), 0) << "no solid, no hinges";
  DeleteSharedTessellators();
}

TEST(LinesPicture, PickingThePathAndTheSolid) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(kWidth, kHeight)) << context.LastError();
  SetUpLitScene(kWidth, kHeight, CVector(0, -5, 0), CVector(0, 0, 0), false);
  const auto window = [](const CVector& at) { return PicturePointOf(at, kHeight); };
  CLine bar(CVector(-1, 0, 0), CVector(1, 0, 0));
  // The second point is 0.15 above the axis: off the wire, but within the 0.2 radius the bar gets
  // below.
  const POINT middle = window({0, 0, 0}), above = window({0, 0, 0.15});
  EXPECT_TRUE(bar.HitTestScreen(kViewSolid, middle));
  EXPECT_FALSE(bar.HitTestScreen(kViewSolid, above)) << "a wire is hit on its path only";
  bar.SetTubeRenderInfo(0.2, 0, 150, 0);
  // Nothing is drawn in this test, so the rings are built by hand before the solid is picked.
  ASSERT_GT(bar.BuildRenderPoints(nullptr), 0);
  EXPECT_TRUE(bar.HitTestScreen(kViewSolid, above)) << "a solid also by its rings";
  EXPECT_FALSE(bar.HitTestScreen(0, above)) << "unless drawn as a wire";

  // Three sides of a square. The fourth, at x -1, exists only while the closed flag is set, and
  // the probe at (-1, 0, 0) is its middle.
  CLine closed(CVector(-1, 0, -1), CVector(1, 0, -1));
  closed.AddPointXYZ(1, 0, 1);
  closed.AddPointXYZ(-1, 0, 1);
  closed.SetFlags(entity_flags::kClosed, true);
  EXPECT_TRUE(closed.HitTestScreen(0, window({-1, 0, 0}))) << "the closing segment";
  closed.SetFlags(entity_flags::kClosed, false);
  EXPECT_FALSE(closed.HitTestScreen(0, window({-1, 0, 0})));

  // Seen from the front, x runs to the right and z upwards, so z 0.5 gives the top of the
  // rectangle and z -0.5 the bottom. Using the centre as the right edge leaves the bar's end at x
  // 1 outside.
  const POINT left = window({-1.2, 0, 0.5}), right = window({1.2, 0, -0.5}), centre = window({0, 0, -0.5});
  EXPECT_TRUE(bar.IsInsideRect(0, RECT{left.x, left.y, right.x, right.y}));
  EXPECT_FALSE(bar.IsInsideRect(0, RECT{left.x, left.y, centre.x, centre.y})) << "one end outside";

  double extents[6];
  // Item 5 is the highest z. The solid reaches its radius, with a tolerance because the ring is
  // made of separate points; the wire stays at exactly 0, although the rings are still built.
  ASSERT_TRUE(bar.GetExtents(kViewSolid, CMat4x4(), extents));
  EXPECT_NEAR(extents[5], 0.2, 0.01) << "the solid's top";
  ASSERT_TRUE(bar.GetExtents(0, CMat4x4(), extents));
  EXPECT_EQ(extents[5], 0) << "the wire's";
}

TEST(LinesPicture, SnapPointsOfThePathTheSolidAndCrossings) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(kWidth, kHeight)) << context.LastError();
  SetUpLitScene(kWidth, kHeight, CVector(0, -5, 0), CVector(0, 0, 0), false);
  // Has to follow the scene set-up and come before the snapping, so that the state it reads is
  // this test's camera.
  ReadProjectionState();
  const auto window = [](const CVector& at) { return PicturePointOf(at, kHeight); };
  // The best point offered near the cursor at the model point, and its kind.
  const auto snap = [&](const CLine& line, WORD kinds, const CVector& at, const CEntity* other = nullptr) {
    // A new finder for each query, so the best point of one query cannot win in the next.
    CFindRefPoint finder(kinds, window(at), 8, CVector(), 0, kViewSolid);
    other ? line.CollectPairReferencePoints(&finder, *other) : line.CollectReferencePoints(&finder);
    return std::make_pair(finder.m_bestPoint, finder.m_bestKind);
  };
  // A square standing in front of the camera: midpoints of its sides, the closing one when closed.
  CLine square(CVector(-1, 0, -1), CVector(1, 0, -1));
  square.AddPointXYZ(1, 0, 1);
  square.AddPointXYZ(-1, 0, 1);
  square.SetFlags(entity_flags::kClosed, true);
  EXPECT_EQ(snap(square, 0x2, {-1, 0, 0}).first, CVector(-1, 0, 0));
  EXPECT_EQ(snap(square, 0x2, {-1, 0, 0}).second, kRefMid);
  square.SetFlags(entity_flags::kClosed, false);
  EXPECT_NE(snap(square, 0x2, {-1, 0, 0}).first, CVector(-1, 0, 0)) << "an open path has no closing side";
  // The cursor is a little off the corner, and the answer must be the exact vertex, not the
  // cursor's position.
  EXPECT_EQ(snap(square, 0x1, {0.9, 0, 0.9}).first, CVector(1, 0, 1));
  EXPECT_EQ(snap(square, 0x80, {0, 0, 0}).second, kRefNone) << "no kind asked for";

  // A square duct offers the corners of its rings; a tube only its path.
  CLine duct(CVector(-1, 0, 0), CVector(1, 0, 0));
  DuctRenderInfo box;
  box.width = 0.4;
  box.height = 0.4;
  duct.SetDuctRenderInfo(box);
  // Must come before the outline is read. A rectangular section gives 4 points per ring, its
  // corners.
  ASSERT_EQ(duct.BuildRenderPoints(nullptr), 4);
  const CVector corner = duct.GetBaseOutline()[0];
  EXPECT_EQ(snap(duct, 0x1, corner).first, corner);
  CLine tube(CVector(-1, 0, 0), CVector(1, 0, 0));
  tube.SetTubeRenderInfo(0.2, 0, 150, 0);
  tube.BuildRenderPoints(nullptr);
  // The cursor is on a ring point, yet the answer is the path's first vertex.
  EXPECT_EQ(snap(tube, 0x1, tube.GetBaseOutline()[0]).first, CVector(-1, 0, 0));

  CLine across(CVector(0, 0, -1), CVector(0, 0, 1));
  // The two axes cross at the origin. Passing a second element switches the query to the points
  // the pair has in common.
  const auto crossing = snap(tube, 0x20, {0, 0, 0}, &across);
  EXPECT_EQ(crossing.first, CVector(0, 0, 0));
  EXPECT_EQ(crossing.second, kRefIntersection);
}

TEST(LinesPicture, TheWireframePassShowsATubeByItsAxis) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(kWidth, kHeight)) << context.LastError();
  SetUpLitScene(kWidth, kHeight, CVector(0, -5, 0), CVector(0, 0, 0), false);
  glDisable(GL_LIGHTING);
  glColor3ub(0, 0, 0);
  // The tube's top is at 0.5 + 0.3 = 0.8 and the duct's at -0.5 + 0.3 = -0.2, which are the
  // heights probed below. Between z -0.2 and 0.2 there is nothing, so neither disturbs the other's
  // probes.
  CLine tube(CVector(-1, 0, 0.5), CVector(1, 0, 0.5));
  tube.SetTubeRenderInfo(0.3, 0, 150, 0);
  tube.DrawWireframe(kViewSolid);
  CLine duct(CVector(-1, 0, -0.5), CVector(1, 0, -0.5));
  DuctRenderInfo box;
  box.width = 0.6;
  box.height = 0.6;
  duct.SetDuctRenderInfo(box);
  duct.DrawWireframe(kViewSolid);
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_GT(PixelsAround(picture, CVector(0, 0, 0.5), 2, IsInk), 0) << "the tube's axis";
  EXPECT_EQ(PixelsAround(picture, CVector(0, 0, 0.8), 2, IsInk), 0) << "and not its surface";
  EXPECT_EQ(PixelsAround(picture, CVector(0, 0, -0.5), 2, IsInk), 0) << "a duct has no axis line";
  EXPECT_GT(PixelsAround(picture, CVector(0, 0, -0.2), 2, IsInk), 0) << "but the outline of its section";
}

TEST(LinesPicture, GripsAtTheVerticesTheModeAsksFor) {
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(kWidth, kHeight)) << context.LastError();
  SetUpLitScene(kWidth, kHeight, CVector(0, -5, 0), CVector(0, 0, 0), false);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_TEXTURE_2D);
  // The marker has one byte per row. With GL's default alignment of 4, each row would start four
  // bytes after the last, and the eighth would be read from byte 28 of an 8-byte array.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glColor3ub(0, 0, 0);
  const BYTE square[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  struct Case {
    int mode;
    bool start, middle, end;
  };
  // Mode 0 marks every vertex, 1 the first, 2 the last, 3 those in between and 4 none.
  const Case cases[] = {{0, true, true, true}, {1, true, false, false}, {2, false, false, true},
                        {3, false, true, false}, {4, false, false, false}};
  for (const Case& c : cases) {
    // The scene is set up once for all modes, so without this the grips of one mode would still be
    // there when the next is counted.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    CLine path(CVector(-1, 0, 0), CVector(0, 0, 0.5));
    path.AddPointXYZ(1, 0, 0);
    path.DrawMarker(8, 8, 4, 4, square, c.mode);
    BTCImageData picture;
    ASSERT_TRUE(context.ReadPixels(picture));
    EXPECT_EQ(PixelsAround(picture, CVector(-1, 0, 0), 2, IsInk) > 0, c.start) << c.mode;
    EXPECT_EQ(PixelsAround(picture, CVector(0, 0, 0.5), 2, IsInk) > 0, c.middle) << c.mode;
    EXPECT_EQ(PixelsAround(picture, CVector(1, 0, 0), 2, IsInk) > 0, c.end) << c.mode;
  }
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  CLine bar(CVector(-1, 0, 0), CVector(1, 0, 0));
  bar.DrawMarker(8, 8, 4, 4, square, 3);
  BTCImageData empty;
  ASSERT_TRUE(context.ReadPixels(empty));
  EXPECT_EQ(PixelsAround(empty, CVector(1, 0, 0), 6, IsInk), 0) << "mode 3 on a two-vertex element draws nothing";

  ReadProjectionState();
  const POINT end = PicturePointOf({1, 0, 0}, kHeight);
  CVector found;
  // Fatal unless exactly one vertex is reported, so the found point is compared only after a hit.
  // The small rectangle in the window's corner holds no vertex and gives 0.
  ASSERT_EQ(bar.FindPointInRect(found, RECT{end.x - 3, end.y - 3, end.x + 3, end.y + 3}), 1);
  EXPECT_EQ(found, CVector(1, 0, 0));
  EXPECT_EQ(bar.FindPointInRect(found, RECT{0, 0, 3, 3}), 0);
}
