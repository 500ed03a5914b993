// The block reference: its own instances of a parametric block evaluated with its own values, or
// the block answering for it; flags the instances follow, placement changes, a change of block,
// the reference marker, the collector among the instances, connection points and nodes, its
// record and binding after a load, and the block symbols of points.
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Model/tests/ParamTestSupport.h"

#include "../../Geometry/tests/TestSupport.h"
#include "../../Linear/tests/LinearTestDocument.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Entities/tests/OutputPictures.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Quadric.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/Primitives/tests/GlCapture.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Core/tests/ArchiveBytes.h"

// A unit square prism whose height is the value of its table's parameter "h".
class CSizedBox : public CPrism {
  // Run-time creation through the serial macros needs the default constructor below, and the
  // matching IMPLEMENT_SERIAL after the class.
  DECLARE_SERIAL(CSizedBox)

 public:
  static constexpr int kTableKey = 100;
  CSizedBox() : CPrism(kSquare, 4, 0, 1) {}
  bool IsParametricKind() const override { return true; }
  int ParametricQuery1() const override { return kTableKey; }
  // A null table, or one without "h", leaves the height as it was. This is the step by which a
  // reference's own value reaches the geometry of its instance.
  void ApplyParamTable(const CParamTable* table) override {
    if (const CItemParam* h = table ? table->FindParam("h") : nullptr) SetHeight(h->value);
  }

 private:
  // Static, so that it already exists when the constructor hands it to the base class. The numbers
  // are x, y pairs, four vertices in all.
  static constexpr double kSquare[8] = {0, 0, 1, 0, 1, 1, 0, 1};
};
IMPLEMENT_SERIAL(CSizedBox, CPrism, 0)

namespace {

const double kSquare[8] = {0, 0, 1, 0, 1, 1, 0, 1};

// Each pair is a parameter name and its formula as text. Recalculate turns the formulas into
// values, so it must run before a value is read.
std::unique_ptr<CParamTable> TableOf(std::initializer_list<std::pair<const char*, const char*>> list) {
  auto table = std::make_unique<CParamTable>(ParamTableOf(list));
  table->Recalculate();
  return table;
}

// A pure translation. The offsets go in the fourth row because points are row vectors; in the
// fourth column they would not move anything.
CMat4x4 Moved(double x, double y, double z) {
  CMat4x4 m;
  m.m[3][0] = x;
  m.m[3][1] = y;
  m.m[3][2] = z;
  return m;
}


// A block of parametric boxes (so its references are instanced) with the parameter h = 2.
std::unique_ptr<CBlock> ParametricBlock(const CString& name, const char* h = "2") {
  // The table set is local and gone when the function returns, while the block lives on with a
  // parameter table of its own, reached through GetParamTable.
  CParamTableSet tables;
  auto table = TableOf({{"h", h}});
  tables.AddTableCopy(*table);
  CObArray entities;
  entities.Add(new CSizedBox);
  auto block = std::make_unique<CBlock>(name, "", 0, entities, &tables);
  // The block's origin is a connection point, so every reference to it has one exactly at its
  // insertion. The snap, grip and plan view tests count on this.
  block->AddConnectionPoint(CVector(0, 0, 0));
  block->GetParamTable().Recalculate();
  return block;
}

// A block of one plain unit box.
std::unique_ptr<CBlock> PlainBlock(const CString& name, const CString& description = "") {
  // Without a table set and without a parametric entity the references are not instanced, and the
  // block's own entities answer for them.
  CObArray entities;
  entities.Add(new CPrism(kSquare, 4, 0, 1));
  auto block = std::make_unique<CBlock>(name, description, 0, entities, nullptr);
  block->AddConnectionPoint(CVector(0, 0, 0));
  return block;
}

// Extent of the bounding box along z. For an upright sized box this equals the value of "h" it was
// last built with.
double Height(const CEntity& entity) { return entity.GetBox().m_max.z - entity.GetBox().m_min.z; }

TEST(BlockRef, TwoReferencesOfAParametricBlockKeepTheirOwnSizes) {
  auto block = ParametricBlock("Caja");
  CBlockRef first(*block, Moved(10, 0, 0)), second(*block, Moved(20, 0, 0));
  ASSERT_TRUE(first.IsInstanced());
  ASSERT_EQ(first.GetInstances().size(), 1u);
  EXPECT_NEAR(first.GetBox().m_min.x, 10, 1e-12) << "the instances lie where the reference is";
  EXPECT_NEAR(Height(first), 2, 1e-12);

  // Setting a value is split in two: SetParamValue stores it and marks the reference as changed,
  // and Regenerate rebuilds the instances and clears the mark. Code that reads a box in between
  // still gets the old size.
  EXPECT_TRUE(second.SetParamValue("h", 5));
  EXPECT_FALSE(second.SetParamValue("ancho", 5)) << "no such parameter";
  EXPECT_TRUE(second.AreParamsChanged());
  EXPECT_NEAR(Height(second), 2, 1e-12) << "nothing is rebuilt before the regeneration";
  EXPECT_EQ(second.Regenerate(), 1);
  EXPECT_FALSE(second.AreParamsChanged());
  EXPECT_NEAR(Height(second), 5, 1e-12);
  EXPECT_NEAR(Height(first), 2, 1e-12);
  // The comparison has a tolerance, so a value that differs by 1e-9 counts as the same.
  EXPECT_TRUE(second.HasParamValue("h", 5 + 1e-9));
  double value = 0;
  EXPECT_EQ(second.GetParamValue("h", value), 1);
  EXPECT_EQ(value, 5);
}

TEST(BlockRef, NamesAndTextsOfTheValues) {
  auto block = ParametricBlock("Caja");
  CBlockRef reference(*block, CMat4x4());
  EXPECT_EQ(reference.GetParamsText(4), "#h=2");
  EXPECT_EQ(reference.GetUniqueBlockName(""), "Caja_P20000") << "the block's name when none is given";
  CMat4x4 turn;
  turn.SetRotationZ(kPi / 2);
  reference.Transform(turn);
  // Once the reference is turned, an "_O" part comes between the name and the "_P" part. The test
  // pins the two ends of the text and leaves the digits of the turn open.
  const CString turned = reference.GetUniqueBlockName("Otra");
  EXPECT_EQ(turned.Left(6), "Otra_O") << turned.GetString();
  EXPECT_EQ(turned.Right(7), "_P20000");
  // A reference without a block has no parameters to list and gives an empty text instead of
  // failing.
  EXPECT_TRUE(CBlockRef().GetParamsText(4).IsEmpty());
}

TEST(BlockRef, SnapsToItsInsertionAndConnectionPointsAndInsideToItsParts) {
  kv::gl::COffscreenContext context;
  if (!context.Create(100, 100)) GTEST_SKIP() << "no off-screen GL: " << context.LastError();
  // The cursor at the centre of a 100 x 100 view of x and y from 0 to 100 looks along z through
  // (50, 49.5): the references' insertion points and the boxes' first corners lie on its ray.
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  const CVector onRay(50, 49.5, 0);
  auto plain = PlainBlock("Caja");
  auto parametric = ParametricBlock("Caja");
  const CBlockRef placed(*plain, Moved(50, 49.5, 0)), instanced(*parametric, Moved(50, 49.5, 0));
  ASSERT_FALSE(placed.IsInstanced());
  ASSERT_TRUE(instanced.IsInstanced());
  // Kinds is a bit mask in which kind k occupies bit k - 1; found is the plain kind, not a bit.
  // Mode 4 makes the search go into the parts, for a plain block as well as for instances.
  const struct {
    const CBlockRef* reference;
    WORD kinds;
    int mode;
    WORD found;
  } cases[] = {
      {&placed, 1 << (kRefInsertion - 1), 0, kRefInsertion},
      {&placed, 1 << (kRefConnection - 1), 0, kRefConnection},
      {&placed, 1 << (kRefEnd - 1), 0, kRefNone},  // its parts only when the search looks inside
      {&placed, 1 << (kRefEnd - 1), 4, kRefEnd},
      {&instanced, 1 << (kRefEnd - 1), 4, kRefEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kinds << " " << c.mode << " " << c.reference->IsInstanced());
    CFindRefPoint finder(c.kinds, POINT{50, 50}, 5, CVector(), c.mode, 0);
    finder.m_plane[2] = 1;
    // The answer is 1 even in the row where nothing is found. It says that the reference could be
    // searched; whether there was a hit is told by m_bestKind.
    EXPECT_EQ(c.reference->CollectReferencePoints(&finder), 1);
    EXPECT_EQ(finder.m_bestKind, c.found);
    if (c.found != kRefNone) {
      EXPECT_TRUE(finder.m_bestPoint.IsEqual(onRay, 1e-6)) << "found in place";
    }
  }
  // The mask has its nine low bits set and mode 4 looks inside, so the 0 comes from the lack of a
  // block and not from a narrow search.
  CFindRefPoint unbound(0x1FF, POINT{50, 50}, 5, CVector(), 4, 0);
  EXPECT_EQ(CBlockRef().CollectReferencePoints(&unbound), 0) << "without a block nothing";
  kv::gl::COffscreenContext::ReleaseCurrent();
}

// A plain block whose fixed connection point lies at (3, 0, 0) and whose connector sphere, with
// the key, at its origin.
std::unique_ptr<CBlock> SocketBlock(int key) {
  CObArray entities;
  auto* socket = new CSphere(CVector(0, 0, 0), CVector(0.1, 0, 0));
  socket->SetConnectionCode(key);
  socket->AddFlags(kConnectorFlag);
  entities.Add(socket);
  auto block = std::make_unique<CBlock>("Toma", "", 0, entities, nullptr);
  block->AddConnectionPoint(CVector(3, 0, 0));
  // Runs after the sphere has received its code and its connector flag and has been put in the
  // block; the connector point at the origin comes from that sphere, apart from the fixed one at
  // (3, 0, 0).
  block->RebuildConnectors();
  return block;
}

TEST(BlockRef, ConnectionPointsComeWithTheirIdsAndUnderTheCursorOnlyWhenTheDocumentAcceptsThem) {
  kv::gl::COffscreenContext context;
  if (!context.Create(100, 100)) GTEST_SKIP() << "no off-screen GL: " << context.LastError();
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  const int key = CSphere::PackConnectionCode(1, 2, 5);
  auto block = SocketBlock(key);
  CBlockRef reference(*block, Moved(50, 49.5, 0));
  // The handle gives meaning to the rows below: underCursor 7 is the reference itself, 8 is some
  // other entity and 0 is none.
  reference.SetHandle(7);
  const WORD connection = 1 << (kRefConnection - 1);
  const struct {
    int underCursor;
    WORD found;
    int extra;
  } cases[] = {
      {0, kRefConnection, key},  // the connector's point on the ray, with its id
      {8, kRefConnection, key},  // another entity under the cursor changes nothing
      {7, kRefNone, 0},          // under the cursor, but no document accepts the id
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.underCursor);
    CFindRefPoint finder(connection, POINT{50, 50}, 5, CVector(), 0, 0);
    finder.m_plane[2] = 1;
    finder.m_entityHandle = c.underCursor;
    // A refused point does not change the answer, which stays 1. The refusal shows in m_bestKind
    // and in an m_extra that remains 0.
    EXPECT_EQ(reference.CollectReferencePoints(&finder), 1);
    EXPECT_EQ(finder.m_bestKind, c.found);
    EXPECT_EQ(finder.m_extra, c.extra);
  }
  kv::gl::COffscreenContext::ReleaseCurrent();
}

TEST(BlockRef, ItsConnectionPointsAreDrawnWhereTheReferencePlacesThem) {
  if (!EnsureGlContext()) GTEST_SKIP() << "no off-screen GL";
  auto block = SocketBlock(CSphere::PackConnectionCode(1, 2, 5));
  // The placement takes the fixed point (3, 0, 0) to (4, 2, 0) and the connector at the origin to
  // (1, 2, 0), the two positions in the table.
  const CBlockRef reference(*block, Moved(1, 2, 0));
  EXPECT_EQ(reference.HasMarker(), 1);
  EXPECT_EQ(reference.CanRotateInPlace(), 1);
  const BYTE dot[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  // Each marker is drawn as a bitmap, which OpenGL feedback reports as one token with a single
  // vertex, its raster position. The list therefore holds the marker positions in drawing order.
  const auto bitmapsAt = [&](int mode) {
    std::vector<CVector> at;
    for (const auto& p : CaptureDrawing([&] { reference.DrawMarker(2, 2, 1, 1, dot, mode); }))
      if (p.token == GL_BITMAP_TOKEN) at.emplace_back(p.vertices[0].x, p.vertices[0].y, p.vertices[0].z);
    return at;
  };
  // Mode 0 draws both kinds of point, and 1 and 3 pick one of them. Mode 2 asks for a fixed point
  // the block lacks and must draw nothing rather than fall back to another.
  const struct {
    int mode;
    std::vector<CVector> at;
  } cases[] = {
      {0, {CVector(4, 2, 0), CVector(1, 2, 0)}},  // the fixed point, then the connector's
      {1, {CVector(4, 2, 0)}},
      {2, {}},  // no second fixed point
      {3, {CVector(1, 2, 0)}},
  };
  for (const auto& c : cases) {
    const std::vector<CVector> at = bitmapsAt(c.mode);
    ASSERT_EQ(at.size(), c.at.size()) << "mode " << c.mode;
    // Feedback values are single precision, hence the coarse tolerance.
    for (std::size_t i = 0; i < at.size(); ++i) EXPECT_TRUE(at[i].IsEqual(c.at[i], 1e-4)) << "mode " << c.mode;
  }
  // The smart pointer keeps the quadric alive for the captures below, which borrow it through
  // get().
  const QuadricPtr quadric = NewQuadric();
  EXPECT_GT(CountPolygons(CaptureDrawing([&] { reference.DrawConnectionSpheres(quadric.get()); })), 0);
  EXPECT_TRUE(CaptureDrawing([&] { reference.DrawConnectionSpheres(nullptr); }).empty()) << "no quadric, no spheres";
  EXPECT_TRUE(CaptureDrawing([&] { CBlockRef().DrawConnectionSpheres(quadric.get()); }).empty());
  EXPECT_EQ(CBlockRef().DrawMarker(2, 2, 1, 1, dot, 0), 0) << "without a block nothing";
}

TEST(BlockRef, APlainBlockAnswersForItsReferences) {
  auto block = PlainBlock("Caja");
  CBlockRef reference(*block, Moved(0, 0, 3));
  EXPECT_FALSE(reference.IsInstanced());
  EXPECT_TRUE(reference.GetInstances().empty());
  EXPECT_NEAR(reference.GetBox().m_min.z, 3, 1e-12) << "the block's box under the insertion matrix";
  CVector base;
  reference.GetReferencePoint(base);
  EXPECT_EQ(base, CVector(0, 0, 3));
  // SetMatrix replaces the placement and does not add to it: z becomes 7, not 3 + 7 = 10.
  reference.SetMatrix(Moved(0, 0, 7));
  EXPECT_NEAR(reference.GetBox().m_min.z, 7, 1e-12) << "the box follows a new matrix without instances too";
}

TEST(BlockRef, InstancesFollowTheHighlightAsTheFlagOperationsSay) {
  auto block = ParametricBlock("Caja");
  CBlockRef reference(*block, CMat4x4());
  // Kept as a reference across all the flag calls. That holds as long as changing flags updates
  // the instances in place; a rebuild would leave it dangling.
  const CEntity& instance = *reference.GetInstances().front();
  reference.AddFlags(entity_flags::kHighlighted | entity_flags::kAlwaysSolid);
  EXPECT_TRUE(instance.TestFlags(entity_flags::kHighlighted | entity_flags::kAlwaysSolid));
  // SetAllFlags replaces the reference's own word but can only switch bits on in the instances.
  // Taking the highlight off them needs SetFlags with false, as below.
  reference.SetAllFlags(entity_flags::kLocked);
  EXPECT_TRUE(instance.IsHighlighted()) << "a word without the bit leaves the instances as they are";
  EXPECT_FALSE(instance.IsLocked()) << "only the three followed bits reach the instances";
  reference.SetFlags(entity_flags::kHighlighted, false);
  EXPECT_FALSE(instance.IsHighlighted());
  reference.SetAllFlags(entity_flags::kHighlightEdges);
  EXPECT_TRUE(instance.AreEdgesHighlighted());
}

TEST(BlockRef, MovingAVertexMovesTheWholeReferenceOnlyFromAConnectionPoint) {
  auto block = ParametricBlock("Caja");
  CBlockRef reference(*block, Moved(1, 1, 0));
  // The pick is 0.0011 away from the connection point at (1, 1, 0) and misses, while 0.0009 hits,
  // so the tolerance lies between the two. A miss returns 0 and moves nothing.
  EXPECT_EQ(reference.MovePoint(CVector(1.0011, 1, 0), CVector(5, 5, 0)), 0);
  EXPECT_NEAR(reference.GetBox().m_min.x, 1, 1e-12);
  EXPECT_EQ(reference.MovePoint(CVector(1.0009, 1, 0), CVector(5, 5, 0)), 1);
  CVector base;
  reference.GetReferencePoint(base);
  // The shift is measured from the connection point and not from the pick. Measured from 1.0009
  // the base would end at x = 4.9991 and fail the 1e-12 tolerance.
  EXPECT_TRUE(base.IsEqual(CVector(5, 5, 0), 1e-12)) << "the connection point goes to the target";
  EXPECT_NEAR(reference.GetBox().m_min.x, 5, 1e-12) << "the instances moved with it";
}

TEST(BlockRef, TransformsAndOrientationKeepInstancesInPlace) {
  auto block = ParametricBlock("Caja");
  CBlockRef reference(*block, Moved(2, 0, 0));
  CMat4x4 turn;
  // The quarter turn goes about the world origin, so the insertion moves from (2, 0, 0) to (0, 2,
  // 0) and the box covers y from 2 to 3. Applied before the placement, the turn would leave the
  // insertion at x = 2.
  turn.SetRotationZ(kPi / 2);
  reference.Transform(turn);
  EXPECT_NEAR(reference.GetBox().m_min.y, 2, 1e-12) << "moved by the matrix after its own placement";
  CBlockRef other(*block, CMat4x4());
  // Takes the rotation and leaves the translation. The unit box about its own corner now covers x
  // from -1 to 0.
  EXPECT_TRUE(other.TakeOrientationOf(reference));
  CVector base;
  other.GetReferencePoint(base);
  EXPECT_EQ(base, CVector(0, 0, 0)) << "the position stays";
  EXPECT_NEAR(other.GetBox().m_max.x, 0, 1e-12) << "the turned box";
  EXPECT_NEAR(other.GetBox().m_min.x, -1, 1e-12);
  CVector normal;
  reference.GetNormal(0, normal);
  EXPECT_EQ(normal, CVector(0, 0, 1));
}

TEST(BlockRef, ChangingTheBlock) {
  auto block = ParametricBlock("Caja");
  // Has the same parameter "h" but another plain number, 7. Plain numbers do not count as
  // different formulas, which is why the reference can keep its value 4 when it changes to this
  // block.
  auto sameFormulas = ParametricBlock("Otra", "7");
  auto plain = PlainBlock("Llana");
  CBlockRef reference(*block, CMat4x4());
  reference.SetParamValue("h", 4);
  reference.Regenerate();
  // The block it already has and a null block are both refused with 0 and leave the values
  // untouched.
  EXPECT_EQ(reference.ChangeBlock(block.get()), 0);
  EXPECT_EQ(reference.ChangeBlock(nullptr), 0);
  EXPECT_EQ(reference.ChangeBlock(sameFormulas.get()), 1);
  EXPECT_EQ(reference.GetBlockName(), "Otra");
  EXPECT_EQ(reference.GetParams().FindParam("h")->value, 4) << "plain-number values are kept";
  EXPECT_EQ(reference.ChangeBlock(plain.get()), 1);
  EXPECT_EQ(reference.GetParams().GetCount(), 0) << "other formulas bring the new block's table";
  // The new block is not parametric, so the instances of the former one must go; if they stayed,
  // the reference would keep showing the old geometry.
  EXPECT_TRUE(reference.GetInstances().empty());
}

// Name and description are both compared exactly. Each failing row spoils just one of the two
// texts, by its case or by leaving it empty.
TEST(BlockRef, TheReferenceMarkerNeedsBothTextsInTheirCase) {
  const struct {
    const char* name;
    const char* description;
    bool marker;
  } cases[] = {{"R1", "BRAKMORE_REFERENCIA", true},
               {"r1", "BRAKMORE_REFERENCIA", false},
               {"R1", "brakmore_referencia", false},
               {"R1", "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + CString(" ") + c.description);
    auto block = PlainBlock(c.name, c.description);
    EXPECT_EQ(CBlockRef(*block, CMat4x4()).IsReferenceMarker(), c.marker);
  }
  EXPECT_FALSE(CBlockRef().IsReferenceMarker());
}

// ---- Collector

CPrism* Panel(double side, const char* label = "") {
  // The closed flag matters: a prism without it has no area and cannot become the collector. A
  // panel is 0.1 thick and has an area of side times side.
  const double points[8] = {0, 0, side, 0, side, side, 0, side};
  auto* prism = new CPrism(points, 4, 0, 0.1);
  prism->AddFlags(CPrism::kClosed);
  prism->SetLabel(label);
  return prism;
}

// A label "Captador" decides before any size is compared. Without one the largest area wins, and a
// later panel has to be clearly larger to replace an earlier one.
TEST(BlockRef, TheCollectorIsTheLabelledPrismElseTheClearlyLargest) {
  const struct {
    const char* title;
    std::vector<std::pair<double, const char*>> panels;
    int expected;  // index among the panels, -1 for none
  } cases[] = {{"the label wins over a larger one", {{3, ""}, {1, "Captador"}}, 1},
               {"the largest", {{1, ""}, {2, ""}}, 1},
               {"a tie keeps the first", {{2, ""}, {2, ""}}, 0},
               {"area 0 is never chosen", {{0, ""}}, -1},
               {"no prism", {}, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    CParamTableSet tables;
    tables.AddTableCopy(*TableOf({{"h", "1"}}));
    CObArray entities;
    entities.Add(new CSizedBox);  // makes the block instanced; flat, so of no area
    static_cast<CPrism*>(entities[0])->SetHeight(0);
    for (const auto& [side, label] : c.panels) entities.Add(Panel(side, label));
    CBlock block("Panel", "", 0, entities, &tables);
    CBlockRef reference(block, CMat4x4());
    const CPrism* collector = reference.GetCollector();
    if (c.expected < 0) {
      // The sized box is a prism too, but a box of area 0 is never the panel.
      EXPECT_TRUE(collector == nullptr || collector->GetArea() > 1e-8);
      continue;
    }
    ASSERT_NE(collector, nullptr);
    // In the first row the choice is the labelled panel, area 1 * 1 = 1, although the other has 3
    // * 3 = 9.
    EXPECT_NEAR(collector->GetArea(), c.panels[std::size_t(c.expected)].first * c.panels[std::size_t(c.expected)].first,
                1e-12);
    EXPECT_STREQ(*collector->GetLabel(), c.panels[std::size_t(c.expected)].second);
  }
}

// An instanced block of the prisms after a flat open sized box (a prism of no area).
std::unique_ptr<CBlock> InstancedBlockOf(std::initializer_list<CPrism*> prisms) {
  CParamTableSet tables;
  tables.AddTableCopy(*TableOf({{"h", "0"}}));
  CObArray entities;
  auto* sized = new CSizedBox;
  sized->RemoveFlags(CPrism::kClosed);
  entities.Add(sized);
  // The prisms are handed over as plain pointers through the array, so callers pass new ones and
  // don't delete them afterwards.
  for (CPrism* prism : prisms) entities.Add(prism);
  return std::make_unique<CBlock>("Panel", "", 0, entities, &tables);
}

TEST(BlockRef, AreaAndSunSamplesComeFromTheInstancesAndTheCollector) {
  EXPECT_EQ(CBlockRef().GetBaseArea(), 0);
  auto block = InstancedBlockOf({Panel(2), Panel(1, "Captador")});
  const struct {
    const char* title;
    double mirrorZ;
  } cases[] = {{"an upright panel", 1}, {"a mirrored panel looks up all the same", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    CMat4x4 placement;
    // Turns z over, so the panel's top comes to lie at z = -0.1. The returned normal must still
    // point up, since sun samples look at the sky whichever way the block was placed.
    placement.m[2][2] = c.mirrorZ;
    CBlockRef reference(*block, placement);
    EXPECT_NEAR(reference.GetBaseArea(), 1 + 4 + 1, 1e-12) << "every instance's area, the flat box's too";
    std::vector<CVector*> points;
    CVector normal;
    bool borrowed = true;
    // The labelled panel has side 1, so a spacing of 0.5 gives 2 by 2 samples. Had the larger
    // panel been taken, with side 2, there would be 4 by 4.
    ASSERT_EQ(reference.Discretize(0, 0.5, points, normal, borrowed, 0), 4) << "the labelled panel's top at the spacing";
    ASSERT_EQ(points.size(), 4u);
    for (const CVector* p : points) EXPECT_NEAR(p->z, 0.1 * c.mirrorZ, 1e-12);
    EXPECT_NEAR(normal.z, 1, 1e-12);
    // The sample points are allocated one by one and are the caller's to delete.
    for (CVector* p : points) delete p;
  }
  std::vector<CVector*> none;
  CVector normal;
  bool borrowed = false;
  EXPECT_EQ(CBlockRef().Discretize(0, 0.5, none, normal, borrowed, 0), 0);
  auto bare = InstancedBlockOf({});
  // An instanced block is not enough: its one prism is open and has no area, so there is nothing
  // to sample.
  EXPECT_EQ(CBlockRef(*bare, CMat4x4()).Discretize(0, 0.5, none, normal, borrowed, 0), 0) << "no collector";
}

TEST(BlockRef, ALabelledPartGivesItsVertexAtTheBaseOrTheTop) {
  auto block = InstancedBlockOf({Panel(2, "Tubo"), Panel(1, "Otro"), Panel(3, "Tubo")});
  CBlockRef reference(*block, Moved(10, 0, 0));
  // The which argument counts through the parts of that label in pairs, base then top: 0 and 1
  // belong to the first "Tubo", 2 and 3 to the second. For vertex 1 and which 3 that is (3, 0) of
  // the side 3 panel at its top, moved by 10: (13, 0, 0.1).
  const struct {
    const char* label;
    int vertex, which;
    bool found;
    CVector point;
  } cases[] = {
      {"Tubo", 2, 0, true, CVector(12, 2, 0)},   {"Tubo", 2, 1, true, CVector(12, 2, 0.1)},
      {"Tubo", 1, 2, true, CVector(13, 0, 0)},   {"Tubo", 1, 3, true, CVector(13, 0, 0.1)},
      {"Otro", 0, 1, true, CVector(10, 0, 0.1)}, {"Tubo", 0, 4, false, {}},
      {"tubo", 0, 0, false, {}},                 {"Tubo", 4, 0, false, {}},
      {"Tubo", 0, -1, false, {}},
  };
  for (const auto& c : cases) {
    CVector point(-1, -1, -1);
    // The failing rows are a which of 4, needing a third "Tubo", a negative one, a label in other
    // case, and vertex 4 of a four-sided base. They must return false rather than read past the
    // outline.
    EXPECT_EQ(reference.GetLabelledVertexAtLevel(c.label, c.vertex, c.which, point), c.found)
        << c.label << " " << c.vertex << " " << c.which;
    if (c.found) {
      EXPECT_LT((point - c.point).Length(), 1e-12) << c.label << " " << c.vertex << " " << c.which;
    }
  }
}

TEST(BlockRef, PointsAreShadedByTheCollectorElseByEachInstanceInTurn) {
  // All three points lie below the prisms. The first is under the square from 0 to 1, the second
  // under the one from 2 to 3, and the third is clear of both.
  const std::vector<CVector> points = {CVector(0.5, 0.5, -1), CVector(2.5, 0.5, -1), CVector(5, 5, -1)};
  std::vector<const CVector*> shaded, other;
  EXPECT_EQ(CBlockRef().ClassifyShadedPoints(CMat4x4(), points, &shaded, &other), 0);
  auto bare = InstancedBlockOf({});
  EXPECT_EQ(CBlockRef(*bare, CMat4x4()).ClassifyShadedPoints(CMat4x4(), {}, &shaded, &other), 0);

  // Open prisms have no area, so there is no collector and each instance takes its share.
  const double right[8] = {2, 0, 3, 0, 3, 1, 2, 1};
  CPrism* open[] = {Panel(1), new CPrism(right, 4, 0, 1)};
  // The flag is removed before the block is built, so the instances are open from the start.
  for (CPrism* prism : open) prism->RemoveFlags(CPrism::kClosed);
  auto block = InstancedBlockOf({open[0], open[1]});
  CBlockRef chained(*block, CMat4x4());
  ASSERT_EQ(chained.GetCollector(), nullptr);
  EXPECT_EQ(chained.ClassifyShadedPoints(CMat4x4(), points, &shaded, &other), 1) << "the last instance's answer";
  // The two results hold pointers into the caller's vector, so that vector must outlive them and
  // must not grow while they are in use.
  EXPECT_EQ(shaded, (std::vector<const CVector*>{&points[0], &points[1]})) << "the caller's own points";
  // Once an instance has shaded a point, the next ones no longer judge it; what no instance took
  // ends here. Testing every point against every instance would list points twice or in both
  // results.
  EXPECT_EQ(other, (std::vector<const CVector*>{&points[2]}));

  // Emptied before they are used again, because the next comparison is of the whole lists.
  shaded.clear(), other.clear();
  auto panelBlock = InstancedBlockOf({Panel(1, "Captador")});
  CBlockRef panel(*panelBlock, CMat4x4());
  EXPECT_EQ(panel.ClassifyShadedPoints(CMat4x4(), points, &shaded, &other), 1);
  // With a collector present it alone casts the shadow. The point at x = 2.5 is beyond its side of
  // 1 and stays lit.
  EXPECT_EQ(shaded, (std::vector<const CVector*>{&points[0]}));
}

// ---- Connection points and nodes

TEST(BlockRef, ConnectedNodesAreAppendedUntilCleared) {
  auto block = PlainBlock("Caja");
  // The helper already gave the block a point at its origin, so the reference at x = 5 now has
  // points at 5 and 6. The node stands on the second.
  block->AddConnectionPoint(CVector(1, 0, 0));
  CBlockRef reference(*block, Moved(5, 0, 0));
  ASSERT_EQ(reference.GetPointCount(), 2);
  CNodeLayer nodes("Nudos");
  nodes.AddEntity(new CNode(CVector(6, 0, 0)));
  // The handle is read back through the layer, as it is what the walk over the connected nodes
  // returns.
  const int node = nodes.FindOtherNodeAt(CVector(6, 0, 0), nullptr)->GetHandle();
  EXPECT_EQ(reference.FindConnectedNodes(nodes), 1);
  // A repeated search adds to the list and does not replace it. Callers that search again after a
  // move have to call ClearConnectedNodes first, or stale and double entries remain.
  EXPECT_EQ(reference.FindConnectedNodes(nodes), 1);
  int key = -1;
  // Successive calls walk through the list and answer 0 at its end. The key argument may be null
  // when it isn't wanted.
  EXPECT_EQ(reference.GetNextConnectedNode(&key), node);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(reference.GetNextConnectedNode(nullptr), node) << "found twice, listed twice";
  EXPECT_EQ(reference.GetNextConnectedNode(nullptr), 0);
  reference.ClearConnectedNodes();
  EXPECT_EQ(reference.GetNextConnectedNode(nullptr), 0);
  CPoint3D at(CVector(6, 0, 0.0009), 403);
  EXPECT_TRUE(reference.HasPointAt(at));
  CVector common;
  EXPECT_EQ(reference.FindCommonPoint(at, common), 1);
  // The point differs by 0.0009 in z and still counts as common. What comes back is the
  // reference's own point, with z exactly 0, not that of the other entity.
  EXPECT_EQ(common, CVector(6, 0, 0));
}

TEST(BlockRef, ContainmentCountsInsideAndOutsidePoints) {
  auto block = PlainBlock("Caja");
  // The room covers x from 0 to 2 and the points lie at x and x + 1. From 100 both are outside, 1;
  // from 0.2 they are at 0.2 and 1.2, both inside, 2; from 1.5 they are at 1.5 and 2.5, one on
  // each side, 3.
  const struct {
    double x;
    int expected;
  } cases[] = {{100, 1}, {0.2, 2}, {1.5, 3}};
  const double room[8] = {0, 0, 2, 0, 2, 2, 0, 2};
  CPrism container(room, 4, -1, 3);
  container.AddFlags(CPrism::kClosed);
  container.UpdateBoundingCube();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // The block is shared by all the rows, so its points are cleared first. Otherwise they would
    // pile up, together with the one the helper added.
    block->DeleteConnectionPoints();
    block->AddConnectionPoint(CVector(0, 0, 0));
    block->AddConnectionPoint(CVector(1, 0, 0));
    CBlockRef reference(*block, Moved(c.x, 0.5, 0));
    EXPECT_EQ(reference.IsInsideEntity(container, 0), c.expected);
  }
  // A point encloses no space, so as a container it gives 0, which differs from the 1 for "all
  // outside".
  EXPECT_EQ(CBlockRef(*block, CMat4x4()).IsInsideEntity(CPoint3D(), 0), 0);
}

TEST(BlockRef, ConnectorRecordsNumberTheirOccurrencesAndFollowTheReference) {
  CParamTableSet tables;
  tables.AddTableCopy(*TableOf({{"h", "1"}}));
  CObArray entities;
  auto* connector = new CSizedBox;
  // Of the two identical boxes just this one carries the flag, which is what tells a connector
  // from an ordinary part.
  connector->AddFlags(kConnectorFlag);
  entities.Add(connector);
  entities.Add(new CSizedBox);
  CBlock block("Toma", "", 0, entities, &tables);
  block.AddConnectionPoint(CVector(0, 0, 0));
  CBlockRef reference(block, Moved(1, 0, 0));
  std::vector<ConnectorRecord> records;
  reference.CollectConnectors(records);
  ASSERT_EQ(records.size(), 1u) << "only the connector parts";
  EXPECT_EQ(records[0].occurrence, 0);
  EXPECT_EQ(records[0].collected, CVector(1, 0, 0));
  // Collecting again with the same vector appends. Handle and occurrence together then identify a
  // record, as the handle alone is no longer unique.
  reference.CollectConnectors(records);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].handle, records[0].handle);
  EXPECT_EQ(records[1].occurrence, 1) << "numbered after the records of its handle";
  reference.Transform(Moved(0, 2, 0));
  // An update writes current and leaves collected as it was, so the two give the old and the new
  // position: (1, 0, 0) and (1, 2, 0).
  reference.UpdateConnectors(records);
  EXPECT_EQ(records[0].current, CVector(1, 2, 0));
  EXPECT_EQ(records[0].collected, CVector(1, 0, 0));
  EXPECT_EQ(records[1].current, CVector(1, 0, 0)) << "one instance updates the first record of its handle";
}

// ---- Record and binding

TEST(BlockRef, RecordRoundTripAndBindingAfterLoad) {
  CBlockTable blocks;
  // The table takes over the block from the unique_ptr, so the block stays alive for all the
  // bindings below.
  blocks.AddBlock(ParametricBlock("Caja").release());
  CBlockRef reference(*blocks.FindBlockByName("Caja"), Moved(1, 2, 3));
  reference.SetParamValue("h", 3);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { reference.Serialize(ar); });

  CLayer layer("Capa");
  auto* back = new CBlockRef;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back->Serialize(ar); });
  EXPECT_EQ(back->GetBlockName(), "Caja");
  EXPECT_EQ(back->GetBlock(), nullptr) << "the block is found again after the model is read";
  EXPECT_TRUE(back->GetInsertion().IsEqualTol(reference.GetInsertion(), 0));
  EXPECT_TRUE(back->GetParams().HasSameValues(reference.GetParams()));
  // Storing the loaded reference again, before it is bound to a block, must give the same bytes.
  // This shows that nothing in the record depends on the block being present.
  EXPECT_EQ(bytes, kv::test::StoreBytes([&](CArchive& ar) { back->Serialize(ar); }));

  back->SetHandle(1);
  back->SetOwner(&layer);
  layer.AddEntity(back);
  CBlockTable empty;
  // A table without the block's name gives 0 and does no harm: the same reference is bound by the
  // next call.
  EXPECT_EQ(back->ResolveReferences(&empty, 1), 0);
  EXPECT_EQ(back->ResolveReferences(&blocks, 1), 1);
  EXPECT_EQ(back->GetInstances().size(), 1u) << "a reference on a layer builds its instances";

  CBlockRef inBlock;
  inBlock.SetBlockName("Caja");
  // The owner decides whether instances are built. It has to be set before ResolveReferences, as
  // it is above for the reference on the layer.
  inBlock.SetOwner(blocks.FindBlockByName("Caja"));
  EXPECT_EQ(inBlock.ResolveReferences(&blocks, 1), 1);
  EXPECT_TRUE(inBlock.GetInstances().empty()) << "a reference inside a block definition builds none";
}

TEST(BlockRef, CopiesTakeTheInstancesButNotTheNodes) {
  auto block = ParametricBlock("Caja");
  block->AddConnectionPoint(CVector(1, 0, 0));
  CBlockRef reference(*block, Moved(1, 0, 0));
  CNodeLayer nodes("Nudos");
  nodes.AddEntity(new CNode(CVector(2, 0, 0)));
  reference.FindConnectedNodes(nodes);
  std::unique_ptr<CEntity> copy(reference.Clone());
  auto& twin = dynamic_cast<CBlockRef&>(*copy);
  EXPECT_EQ(twin.GetInstances().size(), 1u);
  // The copy has instances of its own. Sharing them would let a change of value in one reference
  // alter the size of the other.
  EXPECT_NE(twin.GetInstances().front().get(), reference.GetInstances().front().get());
  EXPECT_EQ(twin.GetNextConnectedNode(nullptr), 0);
  // The comparison does not look at the connected nodes, which the copy lacks, but it does see a
  // new value even before the copy is regenerated.
  EXPECT_EQ(twin.IsSameAs(reference), 1);
  twin.SetParamValue("h", 9);
  EXPECT_EQ(twin.IsSameAs(reference), 0);
}

TEST(BlockRef, ExplodeGivesTheBlockEntitiesInTheReferenceColour) {
  auto block = PlainBlock("Caja");
  CEntity* only = nullptr;
  // The comma expression stores the entity's address and then returns false. The block holds a
  // single entity, so this is the one whose colour is set next.
  block->VisitEntities([&](CEntity* entity) { return only = entity, false; });
  only->SetColor(kColorByBlock);
  CBlockRef reference(*block, Moved(0, 0, 4));
  reference.SetColor(33);
  CObArray pieces;
  ASSERT_EQ(reference.Explode(pieces), 1);
  ASSERT_EQ(pieces.GetSize(), 1);
  // The pieces belong to the caller. A piece leaves the block for good, so by-block colour would
  // have no meaning for it; it takes the reference's 33 as its own.
  std::unique_ptr<CEntity> piece(static_cast<CEntity*>(pieces[0]));
  EXPECT_EQ(piece->GetColor(), 33);
  EXPECT_NEAR(piece->GetBox().m_min.z, 4, 1e-12);
  EXPECT_EQ(CBlockRef().Explode(pieces), 0);
}

// ---- Point symbols

TEST(BlockRef, PointsGetAReferenceAsTheirSymbol) {
  CBlockTable blocks;
  blocks.AddBlock(PlainBlock("Soporte").release());
  CLinearTestDocument document;
  // The document borrows the table, which is declared before it and so is destroyed after it.
  document.blocks = &blocks;
  CPoint3D point(CVector(1, 2, 3), 403);
  ASSERT_EQ(point.SetSymbolByNormal(&document, "Soporte", CVector(0, 0, 1), 0), 1);
  // A borrowed pointer: the symbol belongs to the point. It must not be used after the call with
  // the missing block below, which removes it.
  const auto* symbol = dynamic_cast<const CBlockRef*>(point.GetBlockRef());
  ASSERT_NE(symbol, nullptr);
  EXPECT_NEAR(symbol->GetBox().m_min.z, 3, 1e-12);
  // Setting a symbol again by other axes turns the existing reference if the block is the same, so
  // pointers to it stay good.
  ASSERT_EQ(point.SetSymbolByAxes(&document, "Soporte", CVector(0, 0, 1), CVector(0, 1, 0)), 1);
  EXPECT_EQ(point.GetBlockRef(), symbol) << "the same block keeps its one reference";
  point.SetSymbolByNormal(&document, "Falta", CVector(0, 0, 1), 0);
  EXPECT_EQ(point.GetBlockRef(), nullptr) << "a missing block removes the symbol";
}

// ---- Information tree

TEST(BlockRef, InformationTreeListsTheBlockMatrixNodesAndPanel) {
  CParamTableSet tables;
  tables.AddTableCopy(*TableOf({{"h", "1"}}));
  CObArray entities;
  entities.Add(new CSizedBox);
  // The label makes this panel the collector, without which the tree would have no sun panel to
  // report with its rotation and slope.
  entities.Add(Panel(2, "Captador"));
  CBlock block("Colector", "", 0, entities, &tables);
  block.AddConnectionPoint(CVector(0, 0, 0));
  CBlockRef reference(block, CMat4x4());
  CNodeLayer nodes("Nudos");
  nodes.AddEntity(new CNode(CVector(0, 0, 0)));
  // The nodes have to be searched for before the tree is written, as the reference lists those it
  // has recorded.
  ASSERT_EQ(reference.FindConnectedNodes(nodes), 1);
  RecordingTree tree;
  reference.GetInfoText(tree, 0);
  // Matches the start of an item's text, so rows such as "Rotación: " need not repeat the number
  // that follows. The first match wins, and null means there is none.
  const auto find = [&](const std::string& start) -> const RecordingTree::Item* {
    for (const auto& item : tree.items)
      if (item.text.rfind(start, 0) == 0) return &item;
    return nullptr;
  };
  const struct {
    const char* text;
    // An image of -1 marks a row whose picture is not checked.
    int image;
  } expected[] = {{"Referencia a bloque", 98}, {"Colector", 98}, {"Matriz de transformación", -1},
                  {"Nudos conectados (1)", 78}, {"Nudo 0: ", 93}, {"Captador solar", 116},
                  {"Rotación: ", 20}, {"Inclinación: ", 20}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.text);
    const RecordingTree::Item* item = find(e.text);
    ASSERT_NE(item, nullptr);
    if (e.image >= 0) {
      EXPECT_EQ(item->image, e.image);
    }
  }
}

// ---- Outputs

class CProjectionRecorder : public IHiddenLineProjector {
 public:
  void AddPolygon(int handle, const CVector* points, int count, const CVector&, short colour, int) override {
    // Records the handle and colour each face is delivered under, which is how a projected part is
    // traced back to its entity. The lowest z starts huge, so the first vertex replaces it.
    handles.push_back(handle);
    colours.push_back(colour);
    for (int i = 0; i < count; ++i) lowest = std::min(lowest, points[i].z);
  }
  std::vector<int> handles;
  std::vector<short> colours;
  double lowest = 1e300;
};

TEST(BlockRef, ProjectedPartsBelongToTheReferenceWhetherInstancedOrNot) {
  for (const bool instanced : {false, true}) {
    SCOPED_TRACE(instanced);
    CParamTableSet tables;
    tables.AddTableCopy(*TableOf({{"h", "1"}}));
    CObArray entities;
    auto* ball = new CSphere(CVector(0, 0, 0), CVector(1, 0, 0));
    ball->SetColor(kColorByBlock);
    entities.Add(ball);
    if (instanced) {
      entities.Add(new CSizedBox);
      // The sized box is there to make the block instanced, but its colour is not by block. Kept
      // out of the projection, it leaves the sphere's faces as the ones recorded, and all of them
      // must come in colour 33.
      static_cast<CEntity*>(entities[1])->AddFlags(entity_flags::kNotInProjectionDetails);
    }
    CBlock block("Bola", "", 0, entities, instanced ? &tables : nullptr);
    CBlockRef reference(block, Moved(0, 0, 10));
    ASSERT_EQ(reference.IsInstanced(), instanced);
    // The parts have handles of their own. Faces must carry the reference's 77 instead, or a
    // projected line could not lead back to the entity the user can select.
    reference.SetHandle(77);
    reference.SetColor(33);
    CProjectionRecorder projector;
    EXPECT_EQ(reference.AddToProjection(projector, nullptr, kViewSolid), 1);
    ASSERT_FALSE(projector.handles.empty());
    for (std::size_t i = 0; i < projector.handles.size(); ++i) {
      EXPECT_EQ(projector.handles[i], 77);
      EXPECT_EQ(projector.colours[i], 33);
    }
    // A sphere of radius 1 about z = 10 reaches down to 9. The tolerance allows for its being made
    // of flat faces.
    EXPECT_NEAR(projector.lowest, 9, 0.05) << "placed by the insertion matrix";
  }
  CProjectionRecorder none;
  EXPECT_EQ(CBlockRef().AddToProjection(none, nullptr, kViewSolid), 0);
}

// A block of one closed unit box in the block's colour, with a sized box when instanced, placed at z 10.
struct ColouredReference {
  explicit ColouredReference(bool instanced) {
    CParamTableSet tables;
    tables.AddTableCopy(*TableOf({{"h", "1"}}));
    // The by-block box goes in first, so it is instance 0 and the first solid written, which the
    // tests below rely on.
    CObArray entities;
    auto* box = new CPrism(kSquare, 4, 0, 1);
    box->SetColor(kColorByBlock);
    box->AddFlags(CPrism::kClosed);
    entities.Add(box);
    if (instanced) entities.Add(new CSizedBox);
    block = std::make_unique<CBlock>("Caja", "", 0, entities, instanced ? &tables : nullptr);
    reference = std::make_unique<CBlockRef>(*block, Moved(0, 0, 10));
    reference->SetColor(33);
  }
  // Declared before the reference so that it is destroyed after it: members go in reverse order,
  // and the reference points to this block.
  std::unique_ptr<CBlock> block;
  std::unique_ptr<CBlockRef> reference;
};

class CSolidsRecorder : public CSKP {
 public:
  void WriteFace(const CVector*, DWORD, int, int) override {}
  // Takes the height from the first vertex alone, which is enough for the upright boxes used here,
  // whose base is level.
  void WritePolygonSolid(const CVector* first, const CVector*, int, COLORREF colour, int, int) override {
    colours.push_back(colour);
    lowest = std::min(lowest, first[0].z);
  }
  // Answers true so that the writer goes on as if the group had been made. LeaveGroup is counted
  // apart, to show that the group was left again.
  bool CreateGroup(DWORD rgba) override { return groups.push_back(rgba), true; }
  void LeaveGroup() override { ++left; }
  std::vector<DWORD> colours, groups;
  double lowest = 1e9;
  int left = 0;
};

TEST(BlockRef, SketchUpGetsAGroupOfThePlacedPartsInTheReferenceColour) {
  for (const bool instanced : {false, true}) {
    SCOPED_TRACE(instanced);
    ColouredReference placed(instanced);
    ASSERT_EQ(placed.reference->IsInstanced(), instanced);
    CSolidsRecorder skp;
    EXPECT_EQ(placed.reference->WriteSKP(skp, nullptr), 1);
    const DWORD own = placed.reference->GetRGBA(33);
    EXPECT_EQ(skp.groups, std::vector<DWORD>{own});
    EXPECT_EQ(skp.left, 1);
    // Instanced, there is a second solid from the sized box. It has its own colour, so the
    // reference's colour is checked on the first one.
    ASSERT_EQ(skp.colours.size(), instanced ? 2u : 1u);
    EXPECT_EQ(skp.colours[0], own) << "the box of the block's colour";
    EXPECT_NEAR(skp.lowest, 10, 1e-12) << "placed by the insertion matrix";
  }
  CSolidsRecorder none;
  EXPECT_EQ(CBlockRef().WriteSKP(none, nullptr), 0);
  EXPECT_TRUE(none.groups.empty());
}

TEST(BlockRef, AGripDragPreviewsTheWholeReferenceMoved) {
  ASSERT_TRUE(EnsureGlContext());
  CreateSharedTessellators();
  for (const bool instanced : {false, true}) {
    SCOPED_TRACE(instanced);
    auto block = instanced ? ParametricBlock("Caja") : PlainBlock("Caja");
    const CBlockRef reference(*block, Moved(1, 0, 0));
    const CCapture preview =
        CaptureDrawing([&] { reference.DrawWithPointMoved(CVector(1, 0, 0), CVector(3, 1, 0), 0, int(kViewSolid)); }, 20);
    // The limits start inverted, so if nothing were drawn they would keep these values and both
    // checks would fail.
    double low = 1e9, high = -1e9;
    for (const CCapturedPrimitive& p : preview)
      for (const CCapturedVertex& v : p.vertices) {
        low = std::min(low, v.x);
        high = std::max(high, v.x);
      }
    EXPECT_NEAR(low, 3, 1e-5) << "the unit box from x = 1 moved by 2";
    EXPECT_NEAR(high, 4, 1e-5);
    // The drag is a preview. It must not leave the shift in the reference, which may still be
    // dropped elsewhere or cancelled.
    EXPECT_NEAR(reference.GetBox().m_min.x, 1, 1e-9) << "the reference stays";
  }
  DeleteSharedTessellators();
}

TEST(BlockRef, OnlyAnInstancedReferenceGoesIntoADrawing) {
  ASSERT_TRUE(EnsureGlContext());
  CreateSharedTessellators();
  for (const bool instanced : {false, true}) {
    SCOPED_TRACE(instanced);
    ColouredReference placed(instanced);
    int answer = 0;
    const CCapture capture =
        CaptureInside(GL_TRIANGLES, [&] { answer = placed.reference->ExportGeometry(nullptr, int(kViewSolid), 0); }, 20);
    EXPECT_EQ(answer, 1);
    // Both kinds answer 1, so the captured triangles are what tells them apart: an instanced
    // reference draws its parts, one with a plain block draws nothing.
    EXPECT_EQ(CountPolygons(capture) > 0, instanced);
    if (instanced) {
      // While the parts are written the by-block colour is replaced by the reference's. It has to
      // be put back, or a later change of the reference's colour would no longer reach the box.
      EXPECT_EQ(placed.reference->GetInstances()[0]->GetColor(), kColorByBlock) << "the box's own colour back";
    }
  }
  DeleteSharedTessellators();
  EXPECT_EQ(CBlockRef().ExportGeometry(nullptr, int(kViewSolid), 0), 0);
}

TEST(BlockRef, APlanViewFindsItsConnectionPointAndShowsItsParts) {
  ASSERT_TRUE(EnsureGlContext());
  CTopViewDC view;
  auto block = PlainBlock("Caja");
  CBlockRef reference(*block, Moved(50, 50, 0));
  CVector found;
  // The rectangle is in window pixels, where y runs down. The connection point at (50, 50) falls
  // on pixel (50, 50), outside the first rectangle and in the middle of the second.
  EXPECT_EQ(reference.FindPointInRect(found, RECT{10, 10, 20, 20}), 0);
  ASSERT_EQ(reference.FindPointInRect(found, RECT{47, 47, 53, 53}), 1);
  EXPECT_NEAR(found.Distance(CVector(50, 50, 0)), 0, 1e-9);
  EXPECT_EQ(CBlockRef().FindPointInRect(found, RECT{47, 47, 53, 53}), 0);

  reference.DrawToDC(view.Dc(), 0, nullptr);
  EXPECT_TRUE(view.Inked(50, 50)) << "the box where the reference put it";
  EXPECT_FALSE(view.Inked(20, 20));

  // Window pixels (x, 100 - y) of the model's (x, y).
  const RECT aroundBox{45, 45, 55, 55}, leftOfIt{0, 45, 50, 55};
  EXPECT_TRUE(reference.IsInsideRect(0, aroundBox)) << "its box";
  EXPECT_FALSE(reference.IsInsideRect(0, leftOfIt));
  auto parametric = ParametricBlock("Caja");
  CBlockRef instanced(*parametric, Moved(50, 50, 0));
  ASSERT_FALSE(instanced.GetInstances().empty());
  EXPECT_TRUE(instanced.IsInsideRect(0, aroundBox)) << "every instance";
  EXPECT_FALSE(instanced.IsInsideRect(0, leftOfIt));
}

TEST(BlockRef, ShadowsAndSunChartObstaclesComeFromItsParts) {
  ASSERT_TRUE(EnsureGlContext());
  auto block = PlainBlock("Caja");
  for (const bool alwaysSolid : {false, true}) {
    SCOPED_TRACE(alwaysSolid);
    CBlockRef reference(*block, Moved(0, 0, 0));
    reference.SetFlags(entity_flags::kAlwaysSolid, alwaysSolid);
    int answer = 0;
    // The view options are 0, a wireframe view, so a volume can come from the always-solid flag
    // alone. The answer is 1 either way and does not tell whether anything was drawn.
    const CCapture volume =
        CaptureInside(GL_QUADS, [&] { answer = reference.DrawAsShadowCaster(CVector(0.3, 0.2, 1), 0, nullptr); }, 200);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(CountPolygons(volume) > 0, alwaysSolid) << "a wireframe view casts no volume";
  }
  CBlockRef reference(*block, Moved(0, 0, 0));
  int faces = 0;
  // The view adds to the counter it was given, so the counter has to outlive it.
  const ObstacleView view = CountingObstacleView(faces);
  const ObstacleView* views[] = {&view};
  EXPECT_EQ(reference.ProjectObstacles(views, 1), 1);
  EXPECT_EQ(faces, 6) << "the box's faces";
  // Drawing uses the same views as the projection, but its result is judged by the triangles
  // captured and not by the count of faces.
  EXPECT_GT(CountPolygons(CaptureInside(GL_TRIANGLES, [&] { reference.DrawObstacles(views, 1); }, 200)), 0);
  EXPECT_EQ(CBlockRef().ProjectObstacles(views, 1), 0);
}

TEST(BlockRef, ALinearElementPlacesItsBlockAlongItsAxis) {
  // A box as high as the block is long.
  CParamTableSet tables;
  // The formula of "h" refers to tkLong, so the height of the box shows in its geometry which
  // length the line passed to the block.
  tables.AddTableCopy(*TableOf({{"tkLong", "1"}, {"tkAnch", "0.1"}, {"tkAlto", "0.1"}, {"h", "tkLong"}}));
  CObArray entities;
  entities.Add(new CSizedBox);
  auto* block = new CBlock("Perfil", "", 0, entities, &tables);
  block->GetParamTable().Recalculate();
  CBlockTable blocks;
  blocks.AddBlock(block);
  CLine bar(CVector(0, 0, 0), CVector(0, 0, 4));
  // The first value goes to tkAnch. The second is 0, which leaves the block's own tkAlto of 0.1 in
  // force instead of flattening the section.
  const double values[2] = {0.3, 0};
  // The leading 1 trims the start of the axis, so the bar from z = 0 to 4 gives a length of 3. The
  // closing 5 is the colour the reference must have.
  ASSERT_EQ(bar.SetBlockRenderInfo("Perfil", values, 2, RenderPlacement{1, 0, 0, 0, 0, 5}, 0, blocks), 1);
  // The reference belongs to the bar's render info and is borrowed here, so it is good only while
  // the bar keeps that info.
  const auto* reference = dynamic_cast<const CBlockRef*>(bar.GetRenderInfo()->GetBlock());
  ASSERT_NE(reference, nullptr);
  double value = 0;
  ASSERT_EQ(reference->GetParamValue("tkLong", value), 1);
  EXPECT_NEAR(value, 3, 1e-9) << "the axis after its trim";
  ASSERT_EQ(reference->GetParamValue("tkAnch", value), 1);
  EXPECT_NEAR(value, 0.3, 1e-9);
  ASSERT_EQ(reference->GetParamValue("tkAlto", value), 1);
  EXPECT_NEAR(value, 0.1, 1e-9) << "the block's own";
  EXPECT_FALSE(reference->AreParamsChanged()) << "regenerated";
  EXPECT_EQ(reference->GetColor(), 5);
  // The box, 3 high, stands along the bar from its trimmed start.
  EXPECT_NEAR(reference->GetBox().m_min.z, 1, 1e-9);
  // Start and height add up to the untrimmed end of the bar, 1 + 3 = 4. A trim that shortened the
  // block without moving it would end at 3.
  EXPECT_NEAR(reference->GetBox().m_max.z, 4, 1e-9);
}

}  // namespace
