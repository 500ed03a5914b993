// The surface as a radiant floor: its layout set and compared, regenerated after edits, read back,
// exploded into pipes, in the information tree, exported as tube faces and drawn
// (bin/screenshots/radiant_floor.png).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/Torus.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

constexpr int kWidth = 640, kHeight = 420;
constexpr short kFloorColour = 9;

// The start point lies 0.2 outside the middle of the lower edge of a 6 × 4 room. That is near
// enough for the pipe to enter there, whereas the point (-5, -5) used below gives an empty layout.
SurfaceRadiantParams RoomParams(int flags = 0x0C01) {
  SurfaceRadiantParams p;
  p.pt3D = CVector(3, -0.2, 0);
  p.dOffset = 0.15;
  p.dBorderOffset = 0.15;
  p.nFlags = flags;
  p.nMaxBranchs = 3;
  return p;
}

// The buffer takes three doubles a point, but the size passed is in points, not in doubles. The
// nulls leave out the turning index, the normal and the plane distance.
std::vector<double> RadiantPoints(const CSurface& floor) {
  std::vector<double> points(3 * size_t(floor.GetRadiantPointsCount()));
  floor.GetRadiantPoints(points.data(), floor.GetRadiantPointsCount(), nullptr, nullptr, nullptr);
  return points;
}

TEST(SurfaceRadiant, SettingALayoutGeneratesItAndReadsItBack) {
  CSurface floor = Horizontal(Rectangle(0, 0, 6, 4), 2);
  // A surface without a layout answers all of these calls with false or 0, so a caller need not
  // ask first whether there is one.
  EXPECT_FALSE(floor.IsSameRadiantParams(RoomParams()));
  EXPECT_EQ(0, floor.GetRadiantPointsCount());
  EXPECT_FALSE(floor.GetRadiantPoints(nullptr, 0, nullptr, nullptr, nullptr));
  EXPECT_EQ(0, floor.RegenerateRadiantLayout());
  ASSERT_EQ(1, floor.SetRadiantParams(RoomParams()));
  EXPECT_TRUE(floor.IsSameRadiantParams(RoomParams()));
  // One differing field is enough to make the settings unequal.
  SurfaceRadiantParams wider = RoomParams();
  wider.dOffset = 0.2;
  EXPECT_FALSE(floor.IsSameRadiantParams(wider));
  const CSpiral& layout = *floor.GetRadiantLayout();
  // COLORREF keeps red in the lowest byte, so 255 is pure red for the supply and 0xFF0000 is pure
  // blue for the return.
  EXPECT_EQ(255u, layout.GetSupplyColour()) << "without a layer";
  EXPECT_EQ(0xFF0000u, layout.GetReturnColour());
  // The room's area over the pipe spacing: 6 × 4 / 0.15 = 160.
  EXPECT_NEAR(160, layout.GetOptimalLength(), 1e-9);
  const int count = floor.GetRadiantPointsCount();
  // Stops here on a short layout, since the second point is read from the buffer further down.
  ASSERT_GT(count, 4);
  std::vector<double> points(3 * size_t(count));
  int turning = -1;
  double normal[3] = {}, d = 0;
  ASSERT_TRUE(floor.GetRadiantPoints(points.data(), count, &turning, normal, &d));
  EXPECT_EQ(layout.GetTurningIndex(), turning);
  // The floor's plane comes back as normal and distance: z = 2 is (0, 0, 1) with d = 2.
  EXPECT_EQ(1, normal[2]);
  EXPECT_EQ(2, d);
  // Index 3 is the x of the second point, which is the pipe path's item 1. They are compared
  // exactly because the points are that path, not a new calculation.
  EXPECT_EQ(layout.GetPipePath()[1]->x, points[3]);

  // A start point off every edge: the layout stays, empty, and the host is still answered 1.
  SurfaceRadiantParams outside = RoomParams();
  outside.pt3D = CVector(-5, -5, 2);
  EXPECT_EQ(1, floor.SetRadiantParams(outside));
  EXPECT_EQ(0, floor.GetRadiantPointsCount());
}

TEST(SurfaceRadiant, EditsRegenerateTheLayoutFromTheNewContour) {
  CSurface floor = Horizontal(Rectangle(0, 0, 6, 4));
  floor.SetRadiantParams(RoomParams());
  const std::vector<double> before = RadiantPoints(floor);
  CMat4x4 shift;
  shift.m[3][0] = 10;
  shift.m[3][2] = 1;
  ASSERT_EQ(1, floor.Transform(shift));
  std::vector<double> moved = RadiantPoints(floor);
  // Equal sizes must be certain before the loop, which reads both lists by the same index.
  ASSERT_EQ(before.size(), moved.size());
  for (size_t i = 0; i < moved.size(); i += 3) {
    EXPECT_NEAR(before[i] + 10, moved[i], 1e-9) << "the start point went with the floor";
    EXPECT_NEAR(before[i + 1], moved[i + 1], 1e-9);
  }
  // Dragging a corner outwards: the circuit covers the larger floor.
  const double optimal = floor.GetRadiantLayout()->GetOptimalLength();
  // Vertex 2 is the corner first at (6, 4), now at (16, 4, 1). Its new place keeps z = 1, so the
  // contour stays flat, and the area grows from 24 to 29.
  ASSERT_TRUE(floor.MoveVertices({{2, 0}}, {CVector(17, 5, 1)}));
  EXPECT_GT(floor.GetRadiantLayout()->GetOptimalLength(), optimal);

  CSurface turned = Horizontal(Rectangle(0, 0, 6, 4));
  turned.SetRadiantParams(RoomParams());
  ASSERT_TRUE(turned.Invert());
  // Has to stop the test on an empty layout, as front() below needs an item.
  ASSERT_GT(turned.GetRadiantPointsCount(), 4) << "the entry was carried to the new plan frame";
  const CSpiralTreeItem& entry = *turned.GetRadiantLayout()->GetCentrePath().front();
  // The path is kept in the surface's plan coordinates, and Invert changes that frame. Only in
  // world coordinates can the entry be compared with where it was: x = 3 and 0.01 outside the
  // lower edge.
  const CVector world = turned.ToWorld(entry.x, entry.y, turned.GetElevation());
  EXPECT_NEAR(3, world.x, 1e-9);
  EXPECT_NEAR(-0.01, world.y, 1e-9);
}

TEST(SurfaceRadiant, ExplodesIntoItsPipesAndReportsItsLengths) {
  struct Case {
    int flags;
    bool bends;
  };
  // The same room with and without kNoCurves. Straight pieces come out in both cases, bends in the
  // second alone.
  for (const Case c : {Case{0x0C01 | CSpiral::kNoCurves, false}, Case{0x0C01, true}}) {
    CSurface floor = Horizontal(Rectangle(0, 0, 6, 4), 1);
    floor.SetRadiantParams(RoomParams(c.flags));
    CObArray pieces;
    ASSERT_EQ(1, floor.ExplodeToFaces(pieces));
    int cylinders = 0, tori = 0;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
      // The array holds bare pointers and the exploded pieces belong to the caller, so each is
      // taken over here and deleted at the end of its turn.
      std::unique_ptr<CObject> piece(pieces[i]);
      if (auto* circle = dynamic_cast<CCircle*>(piece.get())) {
        ++cylinders;
        EXPECT_NEAR(0.01, circle->GetRadius(), 1e-12);
      }
      if (auto* torus = dynamic_cast<CTorus*>(piece.get())) {
        ++tori;
        // The same 40 steps a turn and 20 faces round that FacesOf counts with below.
        EXPECT_EQ(40, torus->GetRingCount());
        EXPECT_EQ(20, torus->GetRingDivisions());
      }
    }
    EXPECT_GT(cylinders, 10) << c.flags;
    EXPECT_EQ(c.bends, tori > 0) << c.flags;
    // Each piece was counted as one kind or the other, so a piece of another class would leave the
    // sum short.
    EXPECT_EQ(pieces.GetSize(), cylinders + tori) << "no floor face beside the pipes";
  }

  struct CTree : IInfoTreeSink {
    InfoTreeItem InsertItem(const CString& text, int image, InfoTreeItem parent) override {
      texts.push_back(text);
      images.push_back(image);
      parents.push_back(parent);
      // The handle is the item's index plus one. The children of the item at index node therefore
      // carry node + 1 as their parent.
      return InfoTreeItem(texts.size());
    }
    std::vector<CString> texts;
    std::vector<int> images;
    std::vector<InfoTreeItem> parents;
  } tree;
  CSurface floor = Horizontal(Rectangle(0, 0, 6, 4));
  floor.SetRadiantParams(RoomParams());
  floor.GetInfoText(tree, kInfoTreeRoot);
  size_t node = 0;
  while (node < tree.texts.size() && tree.texts[node] != "Superficie radiante") ++node;
  // Fails both when the heading was not found, as node then equals the size, and when fewer than
  // four items follow it.
  ASSERT_LT(node + 4, tree.texts.size());
  EXPECT_EQ(73, tree.images[node]);
  CString optimal;
  optimal.Format("Longitud óptima: %s m.", static_cast<const char*>(geo::FormatNumber(160, 3, 3)));
  EXPECT_EQ(optimal, tree.texts[node + 1]) << "in the locale's numbers";
  EXPECT_EQ(62, tree.images[node + 2]);
  CString points;
  points.Format("Trazado de la tubería: %d puntos", floor.GetRadiantPointsCount());
  EXPECT_EQ(points, tree.texts[node + 4]);
  for (size_t i = node + 1; i <= node + 4; ++i) EXPECT_EQ(InfoTreeItem(node + 1), tree.parents[i]);
}

struct CFaceCount {
  int supply = 0, back = 0;
  // Stays true as long as no supply face arrives after a return face.
  bool backAfterSupply = true;
};

void CountFace(void* context, CEntity*, const CVector*, short colour) {
  auto& count = *static_cast<CFaceCount*>(context);
  // Goes by the colours handed to ExportFaces below, 1 for the supply and 2 for the return.
  if (colour == 1) {
    ++count.supply;
    count.backAfterSupply &= count.back == 0;
  } else {
    ++count.back;
  }
}

// Faces of one tube piece: 20 round a straight piece, 20 at each of 40 steps a turn of a bend.
int FacesOf(const CSpiralTreeItem& from) {
  if (IsNearZero(from.value)) return 20;
  // The value is the tangent of a quarter of the bend's angle. A right-angle bend has tan(π/8),
  // which gives 4 × π/8 = π/2, a quarter turn, so 40 / 4 = 10 steps and 200 faces.
  const double included = 4 * std::atan(std::abs(from.value));
  // The 1e-8 keeps a rounded 9.9999999 from being floored to 9, and a bend under one step still
  // gets one.
  return 20 * std::max(1, int(std::floor(40 * included / (2 * kPi) + 1e-8)));
}

TEST(SurfaceRadiant, TubeFacesGoOutPieceByPieceInTheirColours) {
  CSurface floor = Horizontal(Rectangle(0, 0, 6, 4));
  floor.SetRadiantParams(RoomParams());
  const CSpiral& layout = *floor.GetRadiantLayout();
  const SpiralItems& path = layout.GetPipePath();
  int supplyFaces = 0, returnFaces = 0, quarterBends = 0;
  bool supply = true;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    // A straight piece between two equal points has no length and gets no faces. A bend is told
    // apart by its value, not by the distance between its ends.
    if (IsNearZero(path[i]->value) && path[i]->Point().Distance(path[i + 1]->Point()) < 1e-8) continue;
    (supply ? supplyFaces : returnFaces) += FacesOf(*path[i]);
    if (std::abs(std::abs(path[i]->value) - std::tan(kPi / 8)) < 1e-9) {
      ++quarterBends;
      EXPECT_EQ(200, FacesOf(*path[i])) << "ten steps of twenty";
    }
    // Looked at after counting, so the piece that starts at the turning index still belongs to the
    // supply.
    if (int(i) == layout.GetTurningIndex()) supply = false;
  }
  EXPECT_GT(quarterBends, 0);
  CFaceCount count;
  ASSERT_EQ(1, layout.ExportFaces(CountFace, &count, &floor, 1, 2, CVector(0, 0, 1), 0, nullptr));
  EXPECT_EQ(supplyFaces, count.supply);
  EXPECT_EQ(returnFaces, count.back);
  EXPECT_TRUE(count.backAfterSupply);

  CSpiral empty;
  // A layout never generated exports nothing and says so with 0, for faces and entities alike.
  EXPECT_EQ(0, empty.ExportFaces(CountFace, &count, &floor, 1, 2, CVector(0, 0, 1), 0, nullptr));
  std::vector<std::unique_ptr<CEntity>> none;
  EXPECT_EQ(0, empty.ExportEntities(none, 1, 2, CVector(0, 0, 1), 0, nullptr));
}

TEST(SurfaceRadiant, PictureOfARadiantFloor) {
  // Real pixels are needed here, so the test is skipped where no offscreen context can be made.
  // The tessellators and fonts are created once it is current and deleted at the end, before it
  // goes out of scope.
  kv::gl::COffscreenContext context;
  if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
  CreateSharedTessellators();
  CreateViewFonts();
  SetUpLitScene(kWidth, kHeight, CVector(3, -3.5, 6.5), CVector(3, 2, 0), false);
  CColorTable colours;
  CEntitySet layer("Suelo");
  layer.SetColorTable(&colours);
  CSurface floor = Horizontal(Rectangle(0, 0, 6, 4));
  // The layer, with its table, comes before the colour and the layout. Without a layer the first
  // test got plain red and blue; here the pipe colours must be found in the table.
  floor.SetOwner(&layer);
  floor.SetColor(kFloorColour);
  SurfaceRadiantParams params = RoomParams(0x0C01 | CSpiral::kDrawAxis | CSpiral::kDrawLabels);
  params.dFctAmp = 2;
  floor.SetRadiantParams(params);
  short supply = 0, back = 0;
  floor.GetRadiantColourIndexes(supply, back);
  EXPECT_EQ(params.nC1, supply) << "the layer's colours found again in its table";
  EXPECT_EQ(params.nC2, back);
  floor.Draw(kViewSolid, nullptr);
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "radiant_floor.png"));
  // One strong channel and two weak ones: this lets lit and shaded parts of a pipe count, but not
  // the grey or white of labels and background.
  const auto isRed = [](COLORREF c) { return GetRValue(c) > 120 && GetGValue(c) < 90 && GetBValue(c) < 90; };
  const auto isBlue = [](COLORREF c) { return GetBValue(c) > 120 && GetRValue(c) < 90 && GetGValue(c) < 90; };
  int red = 0, blue = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      COLORREF c = 0;
      picture.GetColorFromPixel(x, y, c);
      red += isRed(c);
      blue += isBlue(c);
    }
  EXPECT_GT(red, 500) << "the supply pipe";
  EXPECT_GT(blue, 500) << "the return pipe";
  // The point is 0.05 in from the left edge, nearer to it than the border offset of 0.15, so no
  // pipe covers it. The tolerance of 16 leaves room for the lighting.
  const COLORREF own = colours.GetRGB(kFloorColour), seen = PicturePixelAt(picture, CVector(0.05, 2, 0), kHeight);
  EXPECT_NEAR(GetRValue(own), GetRValue(seen), 16) << "the floor outside the circuit, in its own colour, lit";
  EXPECT_NEAR(GetGValue(own), GetGValue(seen), 16);
  EXPECT_NEAR(GetBValue(own), GetBValue(seen), 16);
  DeleteViewFonts();
  DeleteSharedTessellators();
}

}  // namespace
