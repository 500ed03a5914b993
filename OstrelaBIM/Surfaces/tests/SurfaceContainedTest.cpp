// Entities contained in a surface: records and re-attachment, the owner link on either side's
// deletion, the polygon tests, vertex editing, drop panels with their pillars, and what a drop
// panel does to a waffle slab.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Core/InvalidArgException.h"
#include "Platform/Ui/MessageBox.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

const CVector kUp(0, 0, 1);

// The corners run counter-clockwise seen from above, starting at the lower left. The tests on
// vertex order and on turning the outline depend on this.
std::vector<CVector> Square(double x0, double y0, double side, double z = 0) {
  return {{x0, y0, z}, {x0 + side, y0, z}, {x0 + side, y0 + side, z}, {x0, y0 + side, z}};
}

// Reads the int that lies fromEnd ints before the end, 1 being the last. The bytes must hold at
// least that many ints; memcpy copes with any alignment.
int LastInt(const std::vector<BYTE>& bytes, std::size_t fromEnd) {
  int value = 0;
  std::memcpy(&value, bytes.data() + bytes.size() - 4 * fromEnd, 4);
  return value;
}

// Follows the owner link through a file: attach by pointer, store, load with the pointer empty,
// then find the owner again by its handle.
TEST(SurfaceContained, ModelRoundTripReattaches) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 10), 3);
  slab.SetHandle(1);
  CSurfaceContainedAbacus panel(kUp, 3, Square(1, 1, 2, 3));
  panel.SetAutomatic(1);
  CSurfaceContainedLoad load;
  load.SetContour(Rectangle(4, 4, 5, 5).data(), 4);
  CSurfaceContainedOpening opening;
  opening.SetContour(Rectangle(6, 6, 7, 8).data(), 4);
  CSurfaceContained* contained[] = {&panel, &load, &opening};
  for (int i = 0; i < 3; ++i) {
    // Gives handles 10, 11 and 12, distinct from the slab's 1.
    contained[i]->SetHandle(10 + i);
    ASSERT_EQ(contained[i]->AttachToSurface(&slab), 1);
  }
  EXPECT_EQ(load.AttachToSurface(&load), 0) << "only a surface";

  // Each kind's record ends with its own version 1; the panel's then with its automatic flag.
  const auto bytesOf = [](CSurfaceContained& e) { return kv::test::StoreBytes([&](CArchive& ar) { e.Serialize(ar); }); };
  EXPECT_EQ(LastInt(bytesOf(load), 1), 1);
  EXPECT_EQ(LastInt(bytesOf(opening), 1), 1);
  // Two ints from the end is the version and the last one is the automatic flag. Both are 1 here,
  // the flag because of SetAutomatic(1) above.
  EXPECT_EQ(LastInt(bytesOf(panel), 2), 1);
  EXPECT_EQ(LastInt(bytesOf(panel), 1), 1);

  // WriteObject stores the class along with the data, which lets ReadObject below build the right
  // derived kind from a request for the base class.
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) {
    for (CSurfaceContained* e : contained) ar.WriteObject(e);
  });
  std::vector<std::unique_ptr<CSurfaceContained>> back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) {
    for (int i = 0; i < 3; ++i)
      back.emplace_back(static_cast<CSurfaceContained*>(ar.ReadObject(RUNTIME_CLASS(CSurfaceContained))));
  });
  ASSERT_EQ(back.size(), 3u);
  EXPECT_TRUE(back[0]->IsAbacus());
  EXPECT_EQ(static_cast<CSurfaceContainedAbacus&>(*back[0]).IsAutomatic(), 1);
  EXPECT_NE(dynamic_cast<CSurfaceContainedLoad*>(back[1].get()), nullptr);
  EXPECT_TRUE(back[2]->IsSurfaceOpening());
  EXPECT_EQ(back[2]->GetContour2D(), Rectangle(6, 6, 7, 8));
  EXPECT_DOUBLE_EQ(back[0]->GetElevation(), 3);

  // A different slab object with the same handle 1: the entities must find it by handle, since the
  // first slab's address means nothing to them.
  CSurface loaded = Horizontal(Rectangle(0, 0, 10, 10), 3);
  loaded.SetHandle(1);
  surface_test::CEntityMap finder;
  finder.entities[1] = &loaded;
  for (auto& e : back) {
    EXPECT_EQ(e->GetOwnerSurface(), nullptr) << "unresolved until relinked";
    EXPECT_EQ(e->ResolveOwner(&finder), 1);
    EXPECT_EQ(e->GetOwnerSurface(), &loaded);
  }
  // Nothing here calls AddContained, so it is ResolveOwner that entered each entity in the slab's
  // list.
  EXPECT_EQ(loaded.GetContainedCount(), 3);
  // Never attached, so its owner handle matches nothing in the finder, which knows just handle 1.
  // A null finder also gives 0.
  CSurfaceContainedOpening stray;
  EXPECT_EQ(stray.ResolveOwner(&finder), 0) << "no owner 0";
  EXPECT_EQ(stray.ResolveOwner(nullptr), 0);
}

TEST(SurfaceContained, TheOwnerLinkGoesWithEitherSide) {
  // Lives outside the inner block so that it outlasts its slab.
  auto panel = std::make_unique<CSurfaceContainedAbacus>(kUp, 0, Square(1, 1, 2));
  panel->SetHandle(5);
  {
    CSurface slab = Horizontal(Rectangle(0, 0, 10, 10));
    slab.SetHandle(1);
    panel->AttachToSurface(&slab);
    slab.AddContained(panel.get());
    // Declared after the slab, so it is destroyed first. The slab then goes with the panel still
    // in its list and has to clear the panel's pointer.
    CSurfaceContainedOpening opening;
    opening.SetHandle(6);
    opening.AttachToSurface(&slab);
    slab.AddContained(&opening);
    ASSERT_EQ(slab.GetContained().size(), 2u);
  }
  EXPECT_EQ(panel->GetOwnerSurface(), nullptr) << "the surface was deleted";
  // The pointer is cleared but the handle stays, the same handle that ResolveOwner looks an owner
  // up by.
  EXPECT_EQ(panel->GetOwnerHandle(), 1);

  CSurface slab = Horizontal(Rectangle(0, 0, 10, 10));
  slab.SetHandle(2);
  {
    // The other direction: the load dies first and must take itself out of the list, or the slab
    // would keep a dangling pointer.
    CSurfaceContainedLoad load;
    load.AttachToSurface(&slab);
    slab.AddContained(&load);
  }
  EXPECT_TRUE(slab.GetContained().empty()) << "the contained entity was deleted";

  CSurfaceContainedLoad target;
  target.SetContour(Rectangle(0, 0, 1, 1).data(), 4);
  // A source of the wrong type is ignored, and the target keeps the outline it had.
  target.Copy(slab);
  EXPECT_EQ(target.GetVertexCount(), 4) << "a surface is no contained entity to copy";
}

TEST(SurfaceContained, PolygonTests) {
  CSurfaceContainedOpening zone(kUp, 0, Square(0, 0, 2));
  struct Case {
    CVector p;
    // 1 is outside, 2 inside and 3 on the border. The point 0.0005 from the edge y = 0 is inside
    // by position, but the border takes precedence.
    int where;
  };
  const Case cases[] = {{{1, 0.0005, 0}, 3}, {{1, 1, 0}, 2}, {{3, 1, 0}, 1}, {{0, 0, 0}, 3}};
  for (const Case& c : cases) EXPECT_EQ(zone.ClassifyPlanePoint(c.p), c.where) << c.p.x << " " << c.p.y;
  EXPECT_DOUBLE_EQ(zone.GetBaseArea(), 4);
  CSurfaceContainedOpening triangle(kUp, 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_FALSE(triangle.IsRemovableVertex(CVector(0, 0, 0)));
  EXPECT_EQ(triangle.DeleteVertex(CVector(0, 0, 0)), 0) << "an outline keeps three vertices";
  EXPECT_TRUE(zone.IsRemovableVertex(CVector(2, 2, 0)));

  // The edge that leads to (0, 0) is the closing one from (0, 2), so the new vertex is (0, 1). It
  // goes in at index 0 and becomes the outline's first point.
  ASSERT_EQ(zone.InsertVertexBefore(CVector(0, 0, 0)), 1);
  EXPECT_EQ(zone.GetVertexCount(), 5);
  EXPECT_DOUBLE_EQ(zone.GetContour2D()[0], 0);
  EXPECT_DOUBLE_EQ(zone.GetContour2D()[1], 1) << "the midpoint of the closing edge, at index 0";

  CSurfaceContainedOpening square(kUp, 0, Square(0, 0, 2));
  // Changes the stored outline, not just a render copy: the square starts counter-clockwise, with
  // a positive area, and ends with a negative one.
  square.BuildPrismRenderPoints(nullptr);
  EXPECT_LT(SignedArea2D(square.GetContour2D().data(), 4), 0) << "turned clockwise";
}

TEST(SurfaceContained, CoplanarNeighboursMergeIntoOneOutline) {
  CSurfaceContainedOpening zone(kUp, 0, Square(0, 0, 2));
  CSurfaceContainedOpening overlapping(kUp, 0, Square(1, 1, 2)), away(kUp, 0, Square(5, 5, 1));
  CSurfaceContainedOpening above(kUp, 0.5, Square(1, 1, 2));
  CLine element(CVector(0, 0, 0), CVector(1, 1, 0));
  struct Case {
    const char* what;
    const CEntity& other;
    // 1 needs the same plane and outlines that meet. The square at level 0.5 overlaps in plan and
    // still gives 0.
    int coplanar;
  };
  const Case cases[] = {{"overlapping", overlapping, 1},
                        {"apart", away, 0},
                        {"at another level", above, 0},
                        {"not a contained entity", element, 0}};
  for (const Case& c : cases) EXPECT_EQ(c.coplanar, zone.IsCoplanarWith(c.other)) << c.what;

  CSurfaceContainedOpening merged(kUp, 0, Square(0, 0, 2));
  // A failed merge must leave the outline alone, hence the count of four right after it.
  EXPECT_FALSE(merged.MergeWith({&away})) << "two outlines";
  EXPECT_EQ(merged.GetVertexCount(), 4);
  // The line in the list is no contained entity and is passed over without making the merge fail.
  ASSERT_TRUE(merged.MergeWith({&overlapping, &element}));
  // Two squares of 4 share a unit square: 4 + 4 - 1 = 7. The absolute value is taken because the
  // winding of the result is not part of the test.
  EXPECT_NEAR(std::abs(SignedArea2D(merged.GetContour2D().data(), merged.GetVertexCount())), 7, 1e-9);
  // Three corners of each square remain, and the borders cross at (2, 1) and (1, 2): 6 + 2 = 8.
  EXPECT_EQ(merged.GetVertexCount(), 8);
}

TEST(SurfaceContained, VertexPickOnScreen) {
  ASSERT_TRUE(EnsureGlContext());
  // Seen from above: model (x, y) is window pixel (x, 100 - y).
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  CSurfaceContainedOpening zone(kUp, 0, Square(10, 10, 40));
  CVector found(-1, -1, -1);
  // The corner (50, 50) falls on pixel (50, 50), in the middle of this rectangle.
  EXPECT_EQ(1, zone.FindPointInRect(found, RECT{45, 45, 55, 55}));
  EXPECT_NEAR(0, found.Distance(CVector(50, 50, 0)), 1e-9);
  // The corners are at pixels (10, 90), (50, 90), (50, 50) and (10, 50), none of them in this
  // rectangle.
  EXPECT_EQ(0, zone.FindPointInRect(found, RECT{20, 20, 30, 30}));
}

TEST(SurfaceContained, VertexMovesAndTheAutomaticFlag) {
  // The squares' z has to agree with the elevation of 1, as the vertices are looked up by their
  // position in space.
  CSurfaceContainedAbacus panel(kUp, 1, Square(0, 0, 2, 1));
  panel.SetAutomatic(1);
  {
    kv::MessageBoxScript boxes;
    // One answer for each refused move: the first target is 0.5 off the plane, the second 0.0005
    // from the vertex (2, 0), near enough to count as the same.
    boxes.Answer(IDOK).Answer(IDOK);
    EXPECT_EQ(panel.MovePoint(CVector(0, 0, 1), CVector(-1, -1, 1.5)), 0);
    EXPECT_EQ(panel.MovePoint(CVector(0, 0, 1), CVector(2, 0.0005, 1)), 0);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], "El punto no es válido pues no se encuentra en el plano de la superficie.");
    EXPECT_EQ(boxes.Texts()[1], "No es posible mover el vértice a la posición de otro ya existente");
  }
  EXPECT_EQ(panel.IsAutomatic(), 1) << "failed moves keep it automatic";
  CMat4x4 identity;
  // A transform that changes nothing must not turn the panel into a user's own; the successful
  // move below does.
  panel.Transform(identity);
  EXPECT_EQ(panel.IsAutomatic(), 1);
  ASSERT_EQ(panel.MovePoint(CVector(0, 0, 1), CVector(-1, -1, 1)), 1);
  EXPECT_EQ(panel.IsAutomatic(), 0) << "a user panel now";

  CSurfaceContainedOpening zone(kUp, 1, Square(0, 0, 2, 1));
  CMat4x4 mirror;
  // Sends z = 1 to z = -1 and would leave the normal pointing down, so Transform has to turn it
  // back up.
  mirror.m[2][2] = -1;
  ASSERT_EQ(zone.Transform(mirror), 1);
  EXPECT_TRUE(zone.GetNormalVector().IsEqual(kUp, 1e-12)) << "turned back up";
  EXPECT_DOUBLE_EQ(zone.GetElevation(), -1);
}

TEST(SurfaceContained, PillarPointsAndInnerNodes) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 10));
  struct Pillar {
    CVector bottom, top;
    int handle, startNode, endNode;
  };
  const Pillar pillars[] = {
      {{2, 2, -3}, {2, 2, 0}, 41, 101, 102},
      {{2.0005, 2, -3}, {2.0005, 2, 0}, 42, 103, 104},  // 0.0005 from the first
      {{4, 4, -3}, {4, 4, 0.002}, 43, 105, 106},        // ends above the plane
      {{0, 5, -3}, {0, 5, 0}, 44, 107, 108},            // on the border
      {{5, 5, 0}, {6, 5, 0}, 45, 109, 110},             // horizontal
      {{7, 7, 0}, {7, 7, 3}, 46, 111, 112},             // its first end on the slab
  };
  std::vector<std::unique_ptr<CLine>> lines;
  CSurfacePillarPointsTable table;
  int added = 0;
  for (const Pillar& p : pillars) {
    lines.push_back(std::make_unique<CLine>(p.bottom, p.top));
    lines.back()->SetHandle(p.handle);
    // Each end has a node of its own, so the table shows which end it took as the one on the slab.
    lines.back()->SetEndNode(0, p.startNode);
    lines.back()->SetEndNode(1, p.endNode);
    added += table.AddPillarFromElement(slab, *lines.back());
  }
  // Pillars 41, 42, 44 and 46 are accepted. 43 misses the plane by 0.002 and 45 lies flat in it.
  EXPECT_EQ(added, 4);
  // Four were accepted but there are three points, because 42 is merged into 41's point and adds
  // just its handle.
  ASSERT_EQ(table.GetCount(), 3);
  EXPECT_EQ(table.GetAt(0).nodeId, 102) << "the first one's node";
  EXPECT_EQ(table.GetAt(0).elementHandles, (std::vector<int>{41, 42}));
  EXPECT_EQ(table.GetAt(1).nodeId, 108);
  // This pillar stands on the slab, so the node comes from its start; the other two points take
  // theirs from the top end.
  EXPECT_EQ(table.GetAt(2).nodeId, 111);

  // A panel over (0..2.0005, 2..5): the first pillar on its outline, the border one on its corner.
  CSurfaceContainedAbacus panel(kUp, 0, {{-1, 2, 0}, {2.0005, 2, 0}, {2.0005, 5, 0}, {-1, 5, 0}});
  // Pillars on the outline count as inner ones: (2, 2) is on the edge y = 2 and (0, 5) on the edge
  // y = 5. The one at (7, 7) is outside.
  panel.ComputeInnerPillarNodes(table);
  EXPECT_EQ(panel.GetInnerPillarNodeCount(), 2);
  EXPECT_EQ(panel.GetInnerPillarNode(0), 102);
  // With two nodes the valid indices are 0 and 1; the next one throws instead of returning a
  // value.
  EXPECT_THROW(panel.GetInnerPillarNode(2), CInvalidArgException);
  CSurfaceContainedAbacus away(kUp, 0, Square(2.002, 2.002, 1));
  away.ComputeInnerPillarNodes(table);
  EXPECT_EQ(away.GetInnerPillarNodeCount(), 0) << "0.002 outside";
}

// A 5 × 5 waffle slab (handle 1) at spacings 1 with the drop panel (handle 2) in it.
void MakeWaffleSlabWithPanel(CSurface& slab, CSurfaceContainedAbacus& panel) {
  slab.SetHandle(1);
  // Sets up the slab without building its lines. Tests that need ribs or cells call RebuildLines
  // afterwards, when the panel is already in the slab.
  slab.SetFlags(CSurface::kTwoWayLines | CSurface::kWaffleCells, true);
  slab.SetSpacings(1, 1);
  panel.SetHandle(2);
  panel.AttachToSurface(&slab);
  slab.AddContained(&panel);
}

TEST(SurfaceContained, DropPanelsOnAWaffleSlab) {
  CSurface slab = Horizontal(Rectangle(0, 0, 5, 5));
  CSurfaceContainedAbacus panel(kUp, 0, Square(1.5, 1.5, 2));
  MakeWaffleSlabWithPanel(slab, panel);
  struct Where {
    double x;
    int in, on, inOrOn;
  };
  // The panel starts at x = 1.5. Being inside is exact, while the border is a band of 0.001 to
  // either side, so 1.5005 is both in and on, and 1.4995 is on but not in. The third answer is the
  // two combined.
  for (const Where w : {Where{2.5, 1, 0, 1}, Where{1.5005, 1, 1, 1}, Where{1.4995, 0, 1, 1}, Where{1.4, 0, 0, 0}}) {
    EXPECT_EQ(w.in, slab.IsPointInAbacus(w.x, 2.5)) << w.x;
    EXPECT_EQ(w.on, slab.IsPointOnAbacusBorder(w.x, 2.5, 0.001)) << w.x;
    EXPECT_EQ(w.inOrOn, slab.IsPointInOrOnAbacus(w.x, 2.5, 0.001)) << w.x;
  }
  EXPECT_FALSE(slab.IsPointInCellZone(2.5, 2.5, 0.5)) << "strictly inside a panel";
  EXPECT_TRUE(slab.IsPointInCellZone(1.5, 2.5, 0.5)) << "on its outline";
  ASSERT_TRUE(slab.RebuildLines(false));
  EXPECT_EQ(slab.GetCellsCount(), 21 - 1) << "the cell under the panel's middle holds none";
  for (int i = 0; i < slab.GetCellsCount(); ++i) {
    const CSurfaceCell& cell = *slab.GetCellsTable().GetCell(i);
    for (int k = 0; k < cell.GetCofferCount(); ++k) {
      double quad[8];
      ASSERT_EQ(cell.GetCoffer2D(k, quad), 1);
      // The quad holds four x, y pairs. Averaging the first and third corners, which are opposite,
      // gives the coffer's centre.
      const double cx = (quad[0] + quad[4]) / 2, cy = (quad[1] + quad[5]) / 2;
      // A centre on the panel's outline is allowed; one strictly inside would mean a coffer left
      // in the solid part.
      EXPECT_FALSE(panel.IsPointInside(cx, cy) && !panel.IsOnContour2D(cx, cy, 0.001)) << cx << " " << cy;
    }
  }
  // It is enough for one rib to carry a flagged point on the panel's left side, x = 1.5.
  bool crossed = false;
  for (const CLineSurface* line : slab.GetLineList(CSurface::kRibLines1))
    for (int i = 0; i < line->GetCount(); ++i)
      crossed |= line->GetPoint(i)->dwFlags & CLineSurfacePt::kDropPanelCrossing && line->GetPoint(i)->dX == 1.5;
  EXPECT_TRUE(crossed);
}

}  // namespace

namespace {

TEST(SurfaceDropPanels, SupportLinesCrossPanelsOnTheBorderAwayFromTheRibs) {
  // A beam along the slab's lower edge, under a corner panel that reaches past a rib.
  surface_test::CModelOf model;
  CLine beam(CVector(-1, 0, 0), CVector(6, 0, 0));
  beam.SetHandle(11);
  model.entities = {&beam};
  CSurface slab = Horizontal(Rectangle(0, 0, 5, 5));
  // The slab is not given the beam directly; it reaches it through the document, so this has to
  // come before the lines are rebuilt.
  slab.SetDocument(&model);
  CSurfaceContainedAbacus panel(kUp, 0, Square(0, 0, 2.5));
  MakeWaffleSlabWithPanel(slab, panel);
  ASSERT_TRUE(slab.RebuildLines(false));
  // The panel's side at x = 2.5 meets the beam on the border between two ribs; its corner at the
  // origin is a point of the ribs.
  ASSERT_EQ(1, slab.ComputeAbacusLinesIntersections());
  // Room for two points filled with a marker value, while the call below allows one, so a write
  // past the maximum would show at index 3.
  double xyz[6] = {-7, -7, -7, -7, -7, -7};
  ASSERT_EQ(1, slab.GetAbacusLinesIntersections(xyz, 1));
  EXPECT_NEAR(2.5, xyz[0], 1e-12);
  EXPECT_NEAR(0, xyz[1], 1e-12);
  EXPECT_NEAR(0, xyz[2], 1e-12);
  EXPECT_EQ(-7, xyz[3]) << "nothing past the maximum";
  // The crossing is kept in its own list and does not become a point of the slab's lines.
  EXPECT_EQ(nullptr, slab.FindLinePointAt(2.5, 0, 0.001));
}

TEST(SurfaceDropPanels, EdgesSnapToTheGridOrRunToTheSlabEdge) {
  // Ribs 1 apart, 0.4 wide, three coffers a cell: coffer lines every 0.2.
  struct Case {
    const char* what;
    double d, dist, m, a, snapped;
  };
  const Case cases[] = {
      {"forward onto a coffer line", 3, 7, 1, 1.05, 1.2},
      {"within half a spacing of the edge", 9, 0.8, 1, 0.12, 0.8},
      {"backward onto a coffer line", 3, -3, 1.1, -0.45, -1.2},
  };
  // A coffer is (1 - 0.4) / 3 = 0.2 wide, and 1.2 and -1.2 are both multiples of that. The result
  // takes the sign of dist, and in the second case it is the whole of dist, 0.8.
  for (const Case& c : cases)
    EXPECT_NEAR(CSurface::SnapAbacusEdge(c.d, c.dist, c.m, c.a, 1, 3, 0.4), c.snapped, 1e-9) << c.what;
}

TEST(SurfaceDropPanels, PillarsCloseTogetherShareOnePanel) {
  surface_test::CModelOf model;
  std::vector<std::unique_ptr<CLine>> columns;
  const CVector feet[] = {{3, 3, 0}, {5, 3, 0}, {3, 8, 0}};
  for (int i = 0; i < 3; ++i) {
    // Each column comes up from 3 below and ends on the slab's plane. The nodes are 100 and 101,
    // then 102 and 103, then 104 and 105.
    columns.push_back(std::make_unique<CLine>(feet[i] - CVector(0, 0, 3), feet[i]));
    columns.back()->SetHandle(20 + i);
    columns.back()->SetEndNode(0, 100 + 2 * i);
    columns.back()->SetEndNode(1, 101 + 2 * i);
    // The model gets plain pointers; the columns vector owns the lines and is declared before the
    // slab, so it outlasts it.
    model.entities.push_back(columns.back().get());
  }
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 10));
  slab.SetHandle(1);
  slab.SetFlags(CSurface::kTwoWayLines | CSurface::kWaffleCells, true);
  slab.SetSpacings(1, 1);
  slab.SetRenderLevels(0, -0.3, -0.3);
  slab.SetDocument(&model);
  CEntsGroup removed, created;
  CSurface plain = Horizontal(Rectangle(0, 0, 10, 10));
  EXPECT_EQ(plain.GenerateAutomaticAbaci(removed, created), 0) << "not a waffle slab";
  ASSERT_EQ(slab.GenerateAutomaticAbaci(removed, created), 1);
  ASSERT_EQ(created.GetSize(), 2) << "the pillars 2.0 apart share one";
  std::vector<std::unique_ptr<CSurfaceContainedAbacus>> panels;
  // The group hands over plain pointers, and the panels are the caller's to delete.
  for (CEntity* e : created.Entities()) panels.emplace_back(static_cast<CSurfaceContainedAbacus*>(e));
  const auto holding = [&](double x, double y) -> CSurfaceContainedAbacus* {
    for (auto& p : panels)
      if (p->IsPointInside(x, y)) return p.get();
    return nullptr;
  };
  // Checked before the comparison that follows, since two null results would also be equal.
  ASSERT_NE(holding(3, 3), nullptr);
  EXPECT_EQ(holding(3, 3), holding(5, 3));
  EXPECT_EQ(holding(3, 3)->GetPillarPointCount(), 2);
  ASSERT_NE(holding(3, 8), nullptr);
  EXPECT_NE(holding(3, 8), holding(3, 3));
  for (auto& p : panels) {
    EXPECT_EQ(p->IsAutomatic(), 1);
    for (int i = 0; i < p->GetVertexCount(); ++i) {
      const double x = p->GetContour2D()[std::size_t(2 * i)], y = p->GetContour2D()[std::size_t(2 * i + 1)];
      // The margin of 1e-9 admits vertices that lie on the slab's edge up to rounding.
      EXPECT_TRUE(x >= -1e-9 && x <= 10 + 1e-9 && y >= -1e-9 && y <= 10 + 1e-9) << "inside the slab: " << x << " " << y;
    }
  }
  EXPECT_EQ(removed.GetSize(), 0) << "no automatic panels before";

  // A hole beside the lone pillar cuts its panel: what is left keeps out of the hole.
  slab.AddShaftFromLocalPoints(Rectangle(2.5, 8.5, 3.5, 9.5).data(), 4);
  CEntsGroup again;
  ASSERT_EQ(slab.GenerateAutomaticAbaci(removed, again), 1);
  for (CEntity* e : again.Entities()) {
    // Takes ownership at once, so each panel is deleted at the end of its turn.
    std::unique_ptr<CSurfaceContainedAbacus> panel(static_cast<CSurfaceContainedAbacus*>(e));
    EXPECT_FALSE(panel->IsPointInside(3, 9) && !panel->IsOnContour2D(3, 9, 0.001)) << "the hole's middle";
  }
}

TEST(SurfaceDropPanels, ThickSlabsCoverThePillarSections) {
  surface_test::CModelOf model;
  CLine column(CVector(3, 3, -3), CVector(3, 3, 0));
  column.SetHandle(20);
  column.SetEndNode(0, 100);
  column.SetEndNode(1, 101);
  const double section[8] = {-0.8, -0.8, 0.8, -0.8, 0.8, 0.8, -0.8, 0.8};  // 1.6 x 1.6
  ASSERT_TRUE(column.SetSectionRenderInfo(4, section, 0, nullptr, 0, 7));
  model.entities = {&column};
  // The pillar holds just a position, a node and the handle 20; the column's section has to be
  // looked up through the slab's document.
  CSurfacePillarPoint pillar(3, 3, 101);
  pillar.elementHandles = {20};
  struct Case {
    const char* what;
    double thickness;
    bool bySection;
    double half;
  };
  // Half the section and twice the thickness less the 0.025 cover.
  const Case cases[] = {
      {"under 0.2", 0.15, true, 1.0},
      {"without the flag", 0.3, false, 1.0},
      {"0.3 thick", 0.3, true, 0.8 + 2 * (0.3 - 0.025)},
  };
  // Each case gets a new slab and starts again from 1.0, so an enlargement can't carry over to the
  // next.
  for (const Case& c : cases) {
    CSurface slab = Horizontal(Rectangle(0, 0, 10, 10));
    slab.SetFlags(CSurface::kTwoWayLines | CSurface::kWaffleCells, true);
    slab.SetDocument(&model);
    double m1 = 1.0, m2 = 1.0;
    // Both sizes are changed in place. At 0.15 thick the formula would give 0.8 + 2 * 0.125 =
    // 1.05, more than 1.0, so the unchanged result shows that thin slabs skip it. At 0.3 it gives
    // 1.35 in both directions, as the section is square.
    slab.EnlargeAbacusForPillar(pillar, CVector(1, 0, 0), CVector(0, 1, 0), 0.025, c.thickness, c.bySection, m1, m2);
    EXPECT_NEAR(m1, c.half, 1e-9) << c.what;
    EXPECT_NEAR(m2, c.half, 1e-9) << c.what;
  }
}

}  // namespace
