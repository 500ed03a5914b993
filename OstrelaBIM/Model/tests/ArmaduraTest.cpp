/*
 * Checks reinforcement cages, made of bars along point lists and two end plates, through each way
 * they leave the model: rings to a receiver, solids to a recording SKP writer, OpenGL drawing and
 * the archive. Cage builds the shared sample, and RecordingReceiver turns each ring pair into a
 * short text, so that order, index and point count are compared at once. The drawing tests need a
 * current GL context first and the shared tessellators after it. The last test renders a whole
 * cage and saves the picture.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/Armadura.h"
#include "OstrelaBIM/Model/RingReceiver.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "OstrelaBIM/Model/tests/RecordingSKP.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/Primitives/tests/GlCapture.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// Which solids a cage hands out, by kind, index and number of ring points.
struct RecordingReceiver : IRingReceiver {
  void AddRingPair(int index, const CVector*, const CVector*, int count, const CRingStyle& style) override {
    Add('t', index, count, style);
  }
  void AddSectionRingPair(int index, const CVector*, const CVector*, int count, const CRingStyle& style) override {
    Add('s', index, count, style);
  }
  void AddRoundRingPair(int index, const CVector*, const CVector*, int count, const CRingStyle& style) override {
    Add('r', index, count, style);
  }
  // One call becomes kind, index and point count: "t2/6" is a bar's tube with index 2 and six ring
  // points, "s" a plate with a polygon section and "r" a round one. The two style values must be
  // the same for bars and plates.
  void Add(char kind, int index, int count, const CRingStyle& style) {
    calls.push_back(std::string(1, kind) + std::to_string(index) + "/" + std::to_string(count));
    EXPECT_EQ(style.a, 7);
    EXPECT_EQ(style.c, 1);
  }
  std::vector<std::string> calls;
};

const double kThreePoints[] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
// A section of one point whose second coordinate is 0 is read as a radius, here 0.05. The next
// one, with the values swapped, is not a radius and so not round.
const double kRoundSection[] = {0.05, 0};
const double kNotRoundSection[] = {0, 0.05};
const double kSquareSection[] = {-0.1, -0.1, 0.1, -0.1, 0.1, 0.1, -0.1, 0.1};

// Three bars of two, two and three points, a square plate and a round one.
CArmadura Cage() {
  CArmadura cage;
  const double two[] = {0, 0, 0, 0, 0, 2};
  cage.AddRedondo(two, 2, 0.02);
  cage.AddRedondo(two, 2, 0.02);
  cage.AddRedondo(kThreePoints, 3, 0.016);
  cage.GetPlate(0).Set({0, 0, 0}, {0, 0, 0.01}, 0, 0, 0, 4, kSquareSection);
  cage.GetPlate(1).Set({0, 0, 2}, {0, 0, 2.01}, 0, 0, 0, 1, kRoundSection);
  return cage;
}

}  // namespace

TEST(Armadura, BarsAndPlatesGoOutInOrder) {
  const CArmadura cage = Cage();
  RecordingReceiver receiver;
  cage.OutputRings(receiver, nullptr);
  // A bar gives one ring pair per segment under its own index, so the three-point bar appears
  // twice as "t2/6". Plates carry on the numbering after the three bars, as 3 and 4. The round
  // plate's single section point has become a ring of 25.
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"t0/6", "t1/6", "t2/6", "t2/6", "s3/4", "r4/25"}));

  CRecordingSKP skp;
  cage.WriteSKP(skp, 8, nullptr);
  // Two straight bars, two segments of the bent bar and two plates make six solids.
  ASSERT_EQ(skp.solids.size(), 6u);
  for (const auto& solid : skp.solids) {
    EXPECT_EQ(solid.colour, RGB(255, 191, 0));
    // The solid value is the 8 passed to WriteSKP; the next test passes 0 and gets 0 back.
    EXPECT_EQ(solid.solid, 8);
  }
  // Soft edges go with round shapes: bars and the round plate have them, the square plate keeps
  // its edges sharp.
  EXPECT_EQ(skp.solids[0].softEdges, 1);
  EXPECT_EQ(skp.solids[4].count, 4);
  EXPECT_EQ(skp.solids[4].softEdges, 0);
  EXPECT_EQ(skp.solids[5].count, 25);
  EXPECT_EQ(skp.solids[5].softEdges, 1);
}

TEST(Armadura, RingsFollowTheMatrix) {
  CArmadura cage;
  const double bar[] = {0, 0, 0, 0, 0, 1};
  cage.AddRedondo(bar, 2, 0.2);
  CMat4x4 shift;
  // Row 3 holds the translation, so this moves the cage 5 along x.
  shift.m[3][0] = 5;
  CRecordingSKP skp;
  cage.WriteSKP(skp, 0, &shift);
  ASSERT_EQ(skp.solids.size(), 1u);
  for (const CVector& p : skp.solids[0].first) {
    EXPECT_NEAR(p.x, 5, 0.1 + 1e-9);
    EXPECT_NEAR(p.z, 0, 1e-9);
    // A diameter of 0.2 puts each ring point 0.1 from the moved axis at (5, 0, 0).
    EXPECT_NEAR((p - CVector(5, 0, 0)).Length(), 0.1, 1e-9);
  }
  EXPECT_EQ(skp.solids[0].solid, 0);
}

TEST(Armadura, PlatesWithoutASectionShowNothing) {
  CChapa none, single;
  single.Set({0, 0, 0}, {0, 0, 1}, 0, 0, 0, 1, kNotRoundSection);
  EXPECT_FALSE(single.IsRound());
  CRecordingSKP skp;
  none.WriteSKP(skp, 8, nullptr);
  EXPECT_TRUE(skp.solids.empty());
  RecordingReceiver receiver;
  none.OutputRings(0, receiver, nullptr);
  EXPECT_TRUE(receiver.calls.empty());
  // A single point that is no radius still goes out as a one-point section, but draws nothing.
  single.OutputRings(0, receiver, nullptr);
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"s0/1"}));

  ASSERT_TRUE(EnsureGlContext());
  // The context must be current before this call, and the drawing below relies on the
  // tessellators.
  CreateSharedTessellators();
  EXPECT_TRUE(CaptureDrawing([&] { single.Draw(); }).empty());
  EXPECT_TRUE(CaptureDrawing([&] { none.Draw(); }).empty());

  CArmadura cage = Cage();
  EXPECT_TRUE(cage.Clear());
  EXPECT_EQ(cage.GetBarCount(), 0);
  // Clearing empties the plates as well as the bars, or the square plate would still draw here.
  EXPECT_TRUE(CaptureDrawing([&] { cage.Draw(); }).empty());
}

TEST(Armadura, ThreePointBarDrawsTwoTubesAndRoundPlatesTwentyFiveSides) {
  ASSERT_TRUE(EnsureGlContext());
  CreateSharedTessellators();
  const CRedondo bar(0.2, kThreePoints, 3);
  int segments = 0;
  const CCapture tubes = CaptureDrawing([&] { segments = bar.DrawTubes(); });
  // Three points make two segments, and the count returned is of segments, not points.
  EXPECT_EQ(segments, 2);
  // Each tube: at least its six sides and two caps.
  EXPECT_GE(CountPolygons(tubes), 2 * (6 + 2));

  CChapa round;
  round.Set({0, 0, 0}, {0, 0, 0.5}, 0, 0, 0, 1, kRoundSection);
  EXPECT_TRUE(round.IsRound());
  const CCapture plate = CaptureDrawing([&] { round.Draw(); });
  std::size_t ring = 0;
  // Only the ring at z = 0 is counted; the plate's other ring lies at z = 0.5. Shared vertices are
  // reduced to distinct points first, or each side would count its corners again.
  for (const CCapturedVertex& v : DistinctPoints(plate)) ring += std::abs(v.z) < 1e-6;
  EXPECT_EQ(ring, 25u);
  EXPECT_GT(CountLines(plate), 0) << "the side edges";
}

TEST(Armadura, RedondoRecordRoundTrip) {
  const CRedondo bar(0.012, kThreePoints, 3);
  // Serialize both stores and loads and so is not const; storing leaves the bar as it is.
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { const_cast<CRedondo&>(bar).Serialize(ar); });
  CRedondo loaded;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetDiameter(), 0.012);
  ASSERT_EQ(loaded.GetPoints().size(), 3u);
  EXPECT_EQ(loaded.GetPoints()[2], CVector(1, 1, 0));
  // Cut short: the archive's error, the bar as it was.
  CRedondo kept(0.5, kThreePoints, 2);
  // Without its last five bytes the record ends too early and the load throws. The bar must then
  // still hold its old diameter and its two points, so a load may not change it piece by piece.
  EXPECT_ANY_THROW(kv::test::LoadBytes(std::vector<BYTE>(bytes.begin(), bytes.end() - 5),
                                       [&](CArchive& ar) { kept.Serialize(ar); }));
  EXPECT_EQ(kept.GetDiameter(), 0.5);
  EXPECT_EQ(kept.GetPoints().size(), 2u);
}

TEST(Armadura, PictureOfACage) {
  kv::gl::COffscreenContext context;
  constexpr int kSize = 240;
  if (!context.Create(kSize, kSize)) GTEST_SKIP() << "no off-screen GL: " << context.LastError();
  CreateSharedTessellators();
  glViewport(0, 0, kSize, kSize);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-0.6, 0.6, -0.3, 2.3, -5, 5);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The two turns tip the z axis up the picture and show the column from a corner. The
  // projection's height of -0.3 to 2.3 leaves room around the two units of column.
  glRotated(-70, 1, 0, 0);
  glRotated(-30, 0, 0, 1);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  glColor3ub(200, 120, 40);

  // Four corner bars of a column, a stirrup around them and a base plate and a round head.
  CArmadura cage;
  for (double x : {-0.2, 0.2})
    for (double y : {-0.2, 0.2}) {
      const double bar[] = {x, y, 0, x, y, 2};
      cage.AddRedondo(bar, 2, 0.04);
    }
  // The first point is repeated at the end to close the stirrup: five points, four segments.
  const double stirrup[] = {-0.22, -0.22, 1, 0.22, -0.22, 1, 0.22, 0.22, 1, -0.22, 0.22, 1, -0.22, -0.22, 1};
  cage.AddRedondo(stirrup, 5, 0.02);
  const double base[] = {-0.3, -0.3, 0.3, -0.3, 0.3, 0.3, -0.3, 0.3};
  cage.GetPlate(0).Set({0, 0, -0.05}, {0, 0, 0}, 0, 0, 0, 4, base);
  const double head[] = {0.25, 0};
  cage.GetPlate(1).Set({0, 0, 2}, {0, 0, 2.05}, 0, 0, 0, 1, head);
  cage.Draw();
  // Drawing must be complete before the pixels are read back.
  glFinish();

  auto picture = std::make_unique<BTCImageData>();
  ASSERT_TRUE(context.ReadPixels(*picture));
  int ink = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      COLORREF colour = 0;
      picture->GetColorFromPixel(x, y, colour);
      // A pixel counts as ink when its channels add up to less than 600; the white background
      // gives 765.
      ink += GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 3 * 200;
    }
  // At least a fiftieth of the picture, more than 1152 of 57600 pixels, must be ink, which catches
  // an empty picture without fixing its exact look.
  EXPECT_GT(ink, kSize * kSize / 50);
  BTCImageObject image;
  // The image object takes the pixels over; picture is empty from here on.
  image.Attach(std::move(picture));
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(image.Save((folder / "reinforcement-cage.png").c_str(), BTCODEC_PNG));
  kv::gl::COffscreenContext::ReleaseCurrent();
}
