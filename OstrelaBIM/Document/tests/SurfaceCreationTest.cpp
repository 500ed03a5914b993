// Shafts, surface loads, drop panels, span directions and the surface of the space round an entity,
// each put into the surface its polygon lies in, the selected one first; a waffle slab's drop panels
// round its pillars, and the loads of a surface gathered for copying and removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "OstrelaBIM/Document/AssociatedDoc.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Document/tests/AppearanceDoubles.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/EntityMap.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"

namespace {

class SurfaceCreation : public DocumentTest {
 protected:
  // A level square slab of side 10 from (x0, 0).
  CSurface* Slab(double x0, double z = 0) {
    // Four corners of three coordinates make the 12 values. Slab(0) covers x 0 to 10 and Slab(5)
    // covers 5 to 15, so tests that use both have a strip from 5 to 10 where a polygon lies in
    // either.
    const double corners[] = {x0, 0, z, x0 + 10, 0, z, x0 + 10, 10, z, x0, 10, z};
    auto* slab = new CSurface(std::span<const double>(corners, 12), 4);
    doc.AddEntity(slab, false, calculation, 0);
    return slab;
  }
  // The corners run counter-clockwise from the one with the lowest x and y.
  static std::vector<CVector> Square(double x, double y, double side, double z = 0) {
    return {{x, y, z}, {x + side, y, z}, {x + side, y + side, z}, {x, y + side, z}};
  }
};

}  // namespace

TEST_F(SurfaceCreation, AShaftCutsTheSelectedSurfaceOfThoseItLiesIn) {
  CSurface* first = Slab(0);
  CSurface* second = Slab(5);
  doc.m_selection.AddEntity(second);
  const auto& filed = RecordStep(doc.m_actions);
  // The square spans x 6 to 7, inside both slabs, so only the selection can decide between them.
  EXPECT_EQ(doc.CreateShaft(Square(6, 2, 1), nullptr, true), second);
  EXPECT_EQ(second->GetShaftsCount(), 1);
  EXPECT_EQ(first->GetShaftsCount(), 0);
  EXPECT_EQ(doc.CreateShaft(Square(7, 5, 1), nullptr, true), second);
  // Two cuts in the same recorded step file a single state, as the surface was already saved by
  // the first one.
  EXPECT_EQ(filed.size(), 1u) << "the state before the first cut only";
  EXPECT_EQ(doc.CreateShaft({{1, 1, 0}, {2, 1, 0}}, nullptr, true), nullptr) << "two points";
  EXPECT_EQ(doc.CreateShaft(Square(30, 2, 1), nullptr, true), nullptr) << "on no surface";
}

TEST_F(SurfaceCreation, AShaftOutdatesTheResultsOfACalculationSlabAndRedrawsASelectedOne) {
  struct Case {
    const char* what;
    bool calculationLayer, selected;
  };
  const Case cases[] = {
      {"a selected calculation slab", true, true},
      {"a slab of a drawing layer, not selected", false, false},
  };
  CLayer* drawing = doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible);
  double x0 = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double corners[] = {x0, 0, 0, x0 + 10, 0, 0, x0 + 10, 10, 0, x0, 10, 0};
    auto* slab = new CSurface(std::span<const double>(corners, 12), 4);
    doc.AddEntity(slab, false, c.calculationLayer ? calculation : drawing, 0);
    if (c.selected) doc.m_selection.AddEntity(slab);
    // Cleared after the slab is added and selected, so whatever is set below comes from
    // CreateShaft alone.
    doc.SetDocFlags(kDocResultsOutOfDate, false);
    ViewListsDirty() = 0;
    // The slab is passed in directly here, so the selection affects only the redraw and not which
    // surface is cut.
    ASSERT_EQ(doc.CreateShaft(Square(x0 + 2, 2, 1), slab, false), slab);
    EXPECT_EQ(doc.HasDocFlags(kDocResultsOutOfDate), c.calculationLayer);
    EXPECT_EQ((ViewListsDirty() & redraw::kSelection) != 0, c.selected);
    // The slabs are 10 wide and placed 20 apart, so the second shaft cannot lie in the first slab.
    x0 += 20;
  }
}

TEST_F(SurfaceCreation, AHostLoadIsAnAreaLoadOnlyFromThreePointsWhenAsked) {
  CSurface* slab = Slab(0);
  struct Case {
    int count;
    DWORD flags;
    bool area;
  };
  // Both conditions are needed: two points with the flag and three points without it each give a
  // load that is not an area load.
  const Case cases[] = {{2, 0x10000000, false}, {3, 0x10000000, true}, {3, 0, false}};
  const double points[] = {1, 1, 0, 4, 1, 0, 4, 4, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // A surface handle of 0 lets the document look for the surface under the points; the checks
    // below expect the slab. With a count of 2 only the first six coordinates belong to the load.
    const int handle = doc.CreateSLoad(0, c.count, points, {0, 0, -3}, c.flags, 9, false);
    const auto* load = dynamic_cast<const CSLoad*>(doc.m_layers.FindEntity(handle));
    ASSERT_TRUE(load);
    EXPECT_EQ(load->IsAreaLoad(), c.area);
    EXPECT_EQ(load->GetSurfaceHandle(), slab->GetHandle());
    // The modulus is the length of the load vector (0, 0, -3), hence positive.
    EXPECT_DOUBLE_EQ(load->GetModulus(2), 3);
    EXPECT_EQ(load->GetToolData(), 9);
    EXPECT_GE(slab->FindSurfaceLoad(handle), 0);
  }
  // A given handle is not replaced by a search: the points do lie in the slab, yet the call
  // creates nothing and returns 0.
  EXPECT_EQ(doc.CreateSLoad(slab->GetHandle() + 100, 3, points, {0, 0, -1}, 0, 0, false), 0) << "another surface";
  const double outside[] = {30, 1, 0};
  EXPECT_EQ(doc.CreateSLoad(0, 1, outside, {0, 0, -1}, 0, 0, false), 0);
}

TEST_F(SurfaceCreation, ASurfacesLoadsInTheModelAreCollectedOnceAndMarked) {
  CSurface* slab = Slab(0);
  const double points[] = {1, 1, 0, 4, 1, 0, 4, 4, 0};
  const int first = doc.CreateSLoad(0, 3, points, {0, 0, -1}, 0, 0, false);
  const int second = doc.CreateSLoad(0, 3, points, {0, 0, -2}, 0, 0, false);
  // The slab's list may hold handles the model no longer knows. Collecting and marking must both
  // pass over them.
  slab->AddSurfaceLoad(first + 500);  // a load no longer in the model
  CEntsGroup group;
  // The second load is in the group beforehand, so a correct result keeps it in front and adds
  // just the first one behind it.
  group.Add(doc.m_layers.FindEntity(second));
  doc.CollectSurfaceLoads(*slab, group);
  std::vector<int> collected;
  for (const CEntity* load : group.Entities()) collected.push_back(load->GetHandle());
  EXPECT_EQ(collected, (std::vector<int>{second, first})) << "the one the group held stays once";
  CEntityMap marked;
  doc.MarkSurfaceLoads(*slab, marked);
  EXPECT_TRUE(marked.Contains(first));
  EXPECT_TRUE(marked.Contains(second));
  EXPECT_FALSE(marked.Contains(first + 500));

  CEntity* load = doc.m_layers.FindEntity(first);
  // Given a load in place of a surface, both calls do nothing: the group keeps its two entries and
  // the map stays empty.
  doc.CollectSurfaceLoads(*load, group);
  CEntityMap none;
  doc.MarkSurfaceLoads(*load, none);
  EXPECT_EQ(group.GetSize(), 2) << "not a surface";
  EXPECT_TRUE(none.empty());
}

TEST_F(SurfaceCreation, ALoadTakesNewValuesOnce) {
  Slab(0);
  const double points[] = {1, 1, 0, 4, 1, 0, 4, 4, 0};
  const int handle = doc.CreateSLoad(0, 3, points, {0, 0, -2}, 0x10000000, 0, false);
  const auto& same = RecordStep(doc.m_actions);
  // The load was made from (0, 0, -2), so direction (0, 0, -1) with moduli of 2 describes what it
  // already has. The call succeeds but files no undo state; the next one changes two moduli and
  // files one.
  EXPECT_TRUE(doc.SetSLoadModules(handle, {0, 0, -1}, 2, 2, 2, 0));
  EXPECT_TRUE(same.empty());
  EXPECT_TRUE(doc.SetSLoadModules(handle, {0, 0, -1}, 2, 3, 4, 0));
  EXPECT_EQ(same.size(), 1u);
  // A layer's handle names no load, so the call answers false.
  EXPECT_FALSE(doc.SetSLoadModules(doc.m_layers.GetCurrentLayer()->GetHandle(), {0, 0, 1}, 1, 1, 1, 0));
}

TEST_F(SurfaceCreation, TheDirectionGoesToTheSelectedSurfacesOrToAll) {
  CSurface* first = Slab(0);
  CSurface* second = Slab(5);
  const CVector along(0, 1, 0);
  // With nothing selected, every slab under the line gets the direction: x = 6 lies in both, so 2
  // are changed. The line's 6 units of length are scaled away, leaving (0, 1, 0).
  EXPECT_EQ(doc.CreateDirection({6, 2, 0}, {6, 8, 0}), 2);
  EXPECT_EQ(first->GetAxisDirection(), along);
  EXPECT_EQ(second->GetAxisDirection(), along);
  doc.m_selection.AddEntity(first);
  // The line still lies in both slabs, but now only the selected one is turned.
  EXPECT_EQ(doc.CreateDirection({6, 2, 0}, {8, 2, 0}), 1);
  EXPECT_EQ(first->GetAxisDirection(), CVector(1, 0, 0));
  EXPECT_EQ(second->GetAxisDirection(), along);
  const auto& filed = RecordStep(doc.m_actions);
  // The named slab starts at x = 5 and this line runs at x = 1. The refusal must leave both the
  // undo record and the direction as they were.
  EXPECT_EQ(doc.CreateDirectionEx(second->GetHandle(), {1, 2, 0}, {1, 4, 0}), 0) << "not on the second";
  EXPECT_TRUE(filed.empty());
  EXPECT_EQ(second->GetAxisDirection(), along);
  // Success is reported with the surface's handle here, not with a count as in CreateDirection.
  EXPECT_EQ(doc.CreateDirectionEx(second->GetHandle(), {6, 2, 0}, {8, 2, 0}), second->GetHandle());
  EXPECT_EQ(second->GetAxisDirection(), CVector(1, 0, 0));
}

TEST_F(SurfaceCreation, AUserDropPanelIsBoundToItsSurface) {
  CSurface* slab = Slab(0);
  // The panel comes back owned by the caller: it knows its surface but has yet to be added to it.
  // The waffle slab test below shows that second step.
  std::unique_ptr<CSurfaceContainedAbacus> panel = doc.AddSurfaceAbacus(Square(2, 2, 2));
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->GetOwnerHandle(), slab->GetHandle());
  EXPECT_TRUE(panel->TestFlags(0x10000004));
  EXPECT_EQ(panel->GetVertexCount(), 4);
  EXPECT_FALSE(doc.AddSurfaceAbacus(Square(30, 2, 2)));
  EXPECT_EQ(doc.CreateSurfaceContainedAbacus(slab->GetHandle(), 0), 0) << "a slab without cells";
  EXPECT_EQ(doc.CreateSurfaceContainedAbacus(slab->GetHandle() + 100, 0), 0);
}

TEST_F(SurfaceCreation, TheSurfaceOfTheSpaceRoundAnEntity) {
  auto associated = std::make_unique<CIGAssociatedDoc>(7, 0, "Espacios", &doc);
  // The 7 is the number by which the calls below name this document; asking for 8 finds none and
  // returns 0.
  associated->m_layers.Reset();
  CLayer* spaces =
      associated->m_layers.CreateLayer("Espacios", 7, layer_flags::kVisible | layer_flags::kCalculation);
  const double base[] = {0, 0, 6, 0, 6, 4, 0, 4};
  // The room fills x 0 to 6, y 0 to 4 and z 3 to 5.5. The bar at height 4 is therefore inside it.
  auto* room = new CPrism(base, 4, 3, 2.5);
  associated->AddEntity(room, false, spaces, 0);
  // The document is moved, not copied, so the room pointer stays valid for the checks below.
  doc.m_associatedDocs.push_back(std::move(associated));
  // A bar inside the room, and one out in the open from 20 to 22 at height 1 to 2.
  const int inside = doc.AddEntity(new CLine(CVector(1, 1, 4), CVector(2, 1, 4)), false, plain, 0);
  const int outside = doc.AddEntity(new CLine(CVector(20, 10, 1), CVector(22, 12, 2)), false, plain, 0);

  int prism = -1;
  const int floor = doc.CreateSurfaceFromPrismContainingEntity(7, inside, 5, false, &prism);
  const auto* surface = dynamic_cast<const CSurface*>(doc.m_layers.FindEntity(floor));
  ASSERT_TRUE(surface);
  EXPECT_EQ(prism, room->GetHandle());
  // The floor is made at the room's base level 3, not at the bar's height 4, and takes the whole 6
  // by 4 base.
  EXPECT_DOUBLE_EQ(surface->GetPlaneD(), 3);
  EXPECT_DOUBLE_EQ(surface->GetArea(), 24);
  EXPECT_EQ(surface->GetToolData(), 5);

  // Reset to -1 so that the 0 reported for an entity in no room can be told from an argument that
  // was never written.
  prism = -1;
  const int open = doc.CreateSurfaceFromPrismContainingEntity(7, outside, 0, false, &prism);
  const auto* doubled = dynamic_cast<const CSurface*>(doc.m_layers.FindEntity(open));
  ASSERT_TRUE(doubled);
  EXPECT_EQ(prism, 0);
  EXPECT_DOUBLE_EQ(doubled->GetArea(), 16) << "the 2 by 2 box doubled to 4 by 4";
  CVector corner;
  ASSERT_TRUE(doubled->GetVertex(0, corner));
  // The bar's box is centred on (21, 11); doubled to 4 by 4 it starts at (19, 9). With no room to
  // give a level, the lower end of the bar at height 1 is used.
  EXPECT_EQ(corner, CVector(19, 9, 1));
  EXPECT_EQ(doc.CreateSurfaceFromPrismContainingEntity(8, inside, 0, false, &prism), 0) << "no such document";

  // The room's floor is there already: the doubled box of the entity, at the room's lowest level.
  const int diagonal = doc.AddEntity(new CLine(CVector(1, 1, 4), CVector(2, 2, 4)), false, plain, 0);
  prism = -1;
  const int again = doc.CreateSurfaceFromPrismContainingEntity(7, diagonal, 0, false, &prism);
  const auto* underneath = dynamic_cast<const CSurface*>(doc.m_layers.FindEntity(again));
  ASSERT_TRUE(underneath);
  EXPECT_NE(again, floor);
  EXPECT_EQ(prism, room->GetHandle());
  EXPECT_DOUBLE_EQ(underneath->GetArea(), 4);
  ASSERT_TRUE(underneath->GetVertex(0, corner));
  // The box from 1 to 2 is centred on 1.5, so doubling it gives 0.5 to 2.5 and an area of 4. The
  // level is the room's 3, although the bar runs at 4.
  EXPECT_EQ(corner, CVector(0.5, 0.5, 3));
}

TEST_F(SurfaceCreation, AWaffleSlabGetsDropPanelsRoundItsPillarsThatReplaceTheAutomaticOnes) {
  CSurface* slab = Slab(0);
  // The cells are required: the plain slabs at the end of this test and in the one above get no
  // panels at all.
  slab->SetFlags(CSurface::kTwoWayLines | CSurface::kWaffleCells, true);
  slab->SetSpacings(1, 1);
  slab->SetRenderLevels(0, -0.3, -0.3);
  // Columns standing under the slab: two 2.0 apart, which share a panel, and one on its own.
  int nodeHandle = 5000;
  const CVector feet[] = {{3, 3, 0}, {5, 3, 0}, {3, 8, 0}};
  for (const CVector& foot : feet) {
    // Each column runs from level -3 up to 0, so its top end meets the plane of the slab.
    auto* column = new CLine(foot - CVector(0, 0, 3), foot);
    doc.AddEntity(column, false, calculation, 0);
    column->SetEndNode(0, nodeHandle++);
    column->SetEndNode(1, nodeHandle++);
  }
  // Gathers the panels afresh at each call, because every run replaces the automatic ones and
  // pointers kept from an earlier run would no longer be valid.
  const auto panelsOf = [](const CSurface& surface) {
    std::vector<CSurfaceContainedAbacus*> panels;
    for (CEntity* entity : surface.GetContained())
      if (auto* panel = dynamic_cast<CSurfaceContainedAbacus*>(entity)) panels.push_back(panel);
    return panels;
  };
  // Returns null when no panel covers the point, so the tests check for that before reading the
  // pillar count.
  const auto holding = [&](double x, double y) -> CSurfaceContainedAbacus* {
    for (CSurfaceContainedAbacus* panel : panelsOf(*slab))
      if (panel->IsPointInside(x, y)) return panel;
    return nullptr;
  };
  // Takes its list by value, so sorting for a comparison leaves the caller's order alone.
  const auto sorted = [](std::vector<int> handles) {
    std::sort(handles.begin(), handles.end());
    return handles;
  };

  struct Run {
    const char* what;
    bool userPanelRoundTheLonePillar;
    int made;
  };
  const Run runs[] = {
      {"one per pillar group", false, 2},
      {"the user's panel takes the lone pillar", true, 1},
  };
  // The host removes what the document asks it to, as a real one does.
  std::vector<int> removalAsked;
  // The document only asks for the removal. Without this handler the old panels would stay, and
  // the checks on the second run would fail.
  host.onEvent = [&](DISPID id, std::span<const CComVariant> args) {
    if (id != host_event::kRemovalRequested) return;
    const auto* handles = static_cast<const int*>(args[0].Reference());
    // The handles are copied before the removal, so the record does not depend on the array after
    // the entities are gone.
    removalAsked.insert(removalAsked.end(), handles, handles + args[1].Long());
    doc.RemoveEntities(handles, args[1].Long(), false);
  };
  // Empty in the first run, which therefore also checks that no removal is asked for when there
  // are no automatic panels yet.
  std::vector<int> earlier;
  CSurfaceContainedAbacus* userPanel = nullptr;
  for (const Run& run : runs) {
    SCOPED_TRACE(run.what);
    if (run.userPanelRoundTheLonePillar) {
      // The square from (2, 7) to (4, 9) surrounds the lone pillar at (3, 8). Ownership is
      // released here and the panel is then handed to the document, which adds it to its slab.
      userPanel = doc.AddSurfaceAbacus(Square(2, 7, 2)).release();
      ASSERT_TRUE(userPanel);
      ASSERT_EQ(doc.AddContainedEntities({userPanel}), 1);
    }
    // Gives 79 in the first run and 78 in the second, so a panel left over from the first run
    // would show by its tool data.
    const int toolData = 77 + run.made;
    removalAsked.clear();
    ASSERT_EQ(doc.CreateSurfaceContainedAbacus(slab->GetHandle(), toolData), run.made);
    std::vector<int> made;
    for (const CSurfaceContainedAbacus* panel : panelsOf(*slab)) {
      // The user's panel is among the slab's panels too, but has other flags and is not counted in
      // the number made. In the first run the pointer is null and skips nothing.
      if (panel == userPanel) continue;
      made.push_back(panel->GetHandle());
      EXPECT_EQ(doc.m_layers.FindEntity(panel->GetHandle()), panel) << "in the model";
      EXPECT_EQ(panel->GetOwnerHandle(), slab->GetHandle());
      EXPECT_EQ(panel->GetToolData(), toolData);
      EXPECT_TRUE(panel->TestFlags(0x10000000));
      EXPECT_EQ(panel->IsAutomatic(), 1);
    }
    ASSERT_EQ(int(made.size()), run.made) << "the automatic panels of the run before are gone from the slab";
    EXPECT_EQ(sorted(SelectionOrder()), sorted(made)) << "only the new panels are selected";
    EXPECT_EQ(sorted(removalAsked), earlier) << "the automatic panels of the run before";
    for (const int handle : earlier) EXPECT_EQ(doc.m_layers.FindEntity(handle), nullptr) << "replaced: " << handle;
    // Updated only after the checks above have compared the previous run's handles with what was
    // removed.
    earlier = sorted(made);
    ASSERT_NE(holding(3, 3), nullptr);
    EXPECT_EQ(holding(3, 3), holding(5, 3));
    // The pillars at x = 3 and x = 5 share one panel, which therefore records two points.
    EXPECT_EQ(holding(3, 3)->GetPillarPointCount(), 2);
    ASSERT_NE(holding(3, 8), nullptr);
    EXPECT_NE(holding(3, 8), holding(3, 3));
    // In the second run this is the user's own panel, so the call also records the pillar in a
    // panel it did not make.
    EXPECT_EQ(holding(3, 8)->GetPillarPointCount(), 1);
  }
  EXPECT_EQ(holding(3, 8), userPanel);
  EXPECT_EQ(doc.m_layers.FindEntity(userPanel->GetHandle()), userPanel) << "the user's panel stays";
  EXPECT_TRUE(userPanel->TestFlags(0x10000004));
  EXPECT_EQ(doc.CreateSurfaceContainedAbacus(Slab(20)->GetHandle(), 77), 0) << "a slab without cells";
}
