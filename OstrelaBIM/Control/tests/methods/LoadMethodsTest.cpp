// Loads, labels, revolution meshes, creation flags and removal requests through the dispatch
// table of a sited control.
#include <gtest/gtest.h>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Linear/Load.h"

namespace {

using bim::test::SitedControl;
using Values = std::vector<double>;

class LoadMethods : public SitedControl {
 protected:
  // Goes through method 509 as a host would and answers the new handle. The defaults give a plain
  // load; tests of the flags or the tool data pass their own.
  LONG MakeLoad(LONG flags = 0, LONG toolData = 0) {
    Values p1{0, 0, 0}, p2{4, 0, 0}, force{0, 0, -10}, moment{0, 0, 0};
    return CallLong(509, {CComVariant(p1.data()), CComVariant(p2.data()), CComVariant(1.0), CComVariant(2.0),
                          CComVariant(force.data()), CComVariant(moment.data()), CComVariant(SHORT(0)), CComVariant(flags),
                          CComVariant(toolData), CComVariant(SHORT(0))});
  }
};

}  // namespace

TEST_F(LoadMethods, CreationFlagsReplaceTheMasksAndReachEveryNewEntity) {
  // Both methods answer the mask that was in force before, so the first calls give 0 and the calls
  // after the loop give back 0x400 and 0x2.
  EXPECT_EQ(CallLong(101, {CComVariant(LONG(0x400))}), 0);
  EXPECT_EQ(CallLong(473, {CComVariant(LONG(0x2))}), 0);
  const LONG first = AddLine({0, 0, 0}, {1, 0, 0});
  const LONG load = MakeLoad();
  // The line and the load are created in different ways, and the mask has to reach both.
  for (LONG handle : {first, load}) {
    ASSERT_NE(Document().FindEntity(handle), nullptr);
    EXPECT_TRUE(Document().FindEntity(handle)->TestFlags(0x400)) << handle;
  }
  EXPECT_EQ(CallLong(101, {CComVariant(LONG(0))}), 0x400);
  EXPECT_EQ(CallLong(473, {CComVariant(LONG(0))}), 0x2);
  // With the mask back at 0 a new entity no longer gets the flag.
  EXPECT_FALSE(Document().FindEntity(AddLine({0, 1, 0}, {1, 1, 0}))->TestFlags(0x400));
}

TEST_F(LoadMethods, LoadsKeepOnlyTheVariableFlagAndChangeOnlyLoads) {
  // Two flags go in together: the variable one must survive and 0x1 must be dropped.
  const LONG handle = MakeLoad(LONG(CLoad::kVariable | 0x1), 77);
  auto* load = dynamic_cast<CLoad*>(Document().FindEntity(handle));
  ASSERT_NE(load, nullptr);
  EXPECT_TRUE(load->IsVariable());
  EXPECT_FALSE(load->TestFlags(0x1));
  EXPECT_EQ(load->GetToolData(), 77);

  Values p1{0, 0, 0}, p2{2, 0, 0}, force{0, 0, -5}, moment{1, 0, 0};
  // Only the target differs between the calls, so a refusal can come from nothing but the handle.
  auto change = [&](LONG target) {
    return CallBool(70, {CComVariant(target), CComVariant(p1.data()), CComVariant(p2.data()), CComVariant(0.0),
                         CComVariant(2.0), CComVariant(force.data()), CComVariant(moment.data())});
  };
  EXPECT_TRUE(change(handle));
  // 70 has no argument for flags, and a changed load stops being variable. The pointer taken
  // before the change still serves, as the load is altered in place.
  EXPECT_FALSE(load->IsVariable());
  EXPECT_FALSE(change(AddLine({0, 0, 0}, {1, 0, 0})));
  EXPECT_FALSE(change(999999));
}

// A load keeps the section's angle and offsets of the element it acts on, and nothing else of it.
TEST_F(LoadMethods, ALoadKeepsTheSectionsAngleAndOffsets) {
  const LONG handle = MakeLoad();
  const auto* load = dynamic_cast<const CLoad*>(Document().FindEntity(handle));
  ASSERT_NE(load, nullptr);
  // A square of side 0.2 around the origin, as four x, y pairs; hence the count of 4 for eight
  // numbers.
  double outer[8] = {-0.1, -0.1, 0.1, -0.1, 0.1, 0.1, -0.1, 0.1};
  const CComVariant h(handle);
  struct Case {
    DISPID id;
    std::vector<CComVariant> args;
    bool kept;
  };
  const Case cases[] = {
      {2301,
       {h, CComVariant(SHORT(4)), CComVariant(outer), CComVariant(SHORT(0)), CComVariant(outer), CComVariant(0.5),
        CComVariant(SHORT(2))},
       true},
      {2304, {h, CComVariant(0.05), CComVariant(-0.02)}, true},
      {2302, {h, CComVariant(SHORT(4)), CComVariant(outer), CComVariant(SHORT(0)), CComVariant(outer)}, false},
      {2306, {h, CComVariant(SHORT(1)), CComVariant(SHORT(1))}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(CallBool(c.id, c.args), c.kept) << c.id;
  // Read after all four calls, so this also shows that 2304 left the angle of 2301 alone and that
  // the two refused calls changed nothing.
  EXPECT_EQ(load->GetSectionAngle(), 0.5);
  EXPECT_EQ(load->GetSectionOffsetX(), 0.05);
  EXPECT_EQ(load->GetSectionOffsetY(), -0.02);
}

TEST_F(LoadMethods, LabelsAndRevolutionMeshes) {
  Values at{1, 2, 3};
  // The flags choose the marker: 0 gives 0 and 1 gives 1, but 7 gives -1, not 7.
  for (const auto& [flags, marker] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{7, -1}}) {
    const LONG handle = CallLong(511, {CComVariant(at.data()), CComVariant(LONG(2)), CComVariant("Título"),
                                       CComVariant("Texto"), CComVariant(LONG(flags)), CComVariant(LONG(5)),
                                       CComVariant(SHORT(1))});
    auto* label = dynamic_cast<CQ4Label*>(Document().FindEntity(handle));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetMarker(), marker);
    EXPECT_EQ(label->GetToolData(), 5);
  }
  // The axis runs along Z and the profile from (1, 0, 0) to (1, 0, 1), which sweeps out a cylinder
  // wall of radius 1 and height 1.
  Values e1{0, 0, 0}, e2{0, 0, 1}, profile{1, 0, 0, 1, 0, 1};
  auto revolve = [&](LONG divisions) {
    return CallLong(427, {CComVariant(e1.data()), CComVariant(e2.data()), CComVariant(profile.data()),
                          CComVariant(LONG(2)), CComVariant(divisions), CComVariant(LONG(0)), CComVariant(LONG(9)),
                          CComVariant(SHORT(0))});
  };
  auto* mesh = dynamic_cast<CPolygonMesh*>(Document().FindEntity(revolve(8)));
  ASSERT_NE(mesh, nullptr);
  // Rows follow the divisions around the axis and columns the points of the profile, so 8
  // divisions of a two-point profile give 8 by 2.
  EXPECT_EQ(mesh->GetRows(), 8);
  EXPECT_EQ(mesh->GetColumns(), 2);
  EXPECT_EQ(mesh->GetToolData(), 9);
  // Zero divisions create no entity, and the answer is 0 in place of a handle.
  EXPECT_EQ(revolve(0), 0);
}

TEST_F(LoadMethods, RemovalRequestsAskTheHostAndDeleteNothing) {
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  m_events.events.clear();
  // An unknown handle stands beside the real one; it must not keep the host from being asked about
  // the line.
  LONG list[] = {line, 999999};
  Call(99, {CComVariant(list), CComVariant(LONG(2))});
  const auto* asked = m_events.Find(7);
  ASSERT_NE(asked, nullptr);
  EXPECT_NE(std::find(asked->handles.begin(), asked->handles.end(), line), asked->handles.end());
  // Event 7 is only a question, so the entity has to outlive it.
  EXPECT_NE(Document().FindEntity(line), nullptr);

  // 98 takes no handles and works on the selection, so the line must be selected first.
  Document().SelectEntityByHandle(&line);
  m_events.events.clear();
  Call(98, {});
  EXPECT_NE(m_events.Find(7), nullptr);
  EXPECT_NE(Document().FindEntity(line), nullptr);

  m_events.events.clear();
  // Unlike 98 and 99, this one deletes: the line is gone and event 4 is raised. It answers TRUE
  // although the list still holds the unknown handle.
  EXPECT_TRUE(CallBool(108, {CComVariant(list), CComVariant(LONG(2)), CComVariant(SHORT(1))}));
  EXPECT_EQ(Document().FindEntity(line), nullptr);
  EXPECT_NE(m_events.Find(4), nullptr);
}

TEST_F(LoadMethods, ASurfaceLoadWithoutItsSurfaceGoesOnTheFirstThatHoldsIt) {
  // The triangle below fits in both surfaces, so only the order of creation can decide between
  // them.
  const LONG first = AddSurface(0, 0, 4, 4), second = AddSurface(0, 0, 6, 6);
  Values points{1, 1, 0, 2, 1, 0, 2, 2, 0}, load{0, 0, -3};
  auto make = [&](LONG surface) {
    return CallLong(349, {CComVariant(surface), CComVariant(LONG(3)), CComVariant(points.data()),
                          CComVariant(load.data()), CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(SHORT(0))});
  };
  // A 0 means that no surface was given, which starts the search; 486 then tells which surface the
  // load went on.
  const LONG onFirst = make(0);
  ASSERT_NE(Document().FindEntity(onFirst), nullptr);
  EXPECT_EQ(CallLong(486, {CComVariant(onFirst)}), first);
  const LONG onSecond = make(second);
  EXPECT_EQ(CallLong(486, {CComVariant(onSecond)}), second);
  // The search is only for a 0. A handle that is no surface is refused, even though two surfaces
  // would hold the load.
  EXPECT_EQ(make(AddLine({0, 0, 0}, {1, 0, 0})), 0);
}

TEST_F(LoadMethods, MissingOrOtherEntitiesGiveFailureValues) {
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  EXPECT_FALSE(CallBool(373, {CComVariant(line), CComVariant(0.0), CComVariant(1.0)}));
  // A short where the handle is a long.
  EXPECT_FALSE(CallBool(373, {CComVariant(SHORT(3)), CComVariant(0.0), CComVariant(1.0)}));
  const DISPID ids[] = {70, 373, 427, 510};
  bim::test::ExpectFailureValues(*m_control, ids);
}
