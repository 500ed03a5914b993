/*
 * Checks what the document answers about a bar and the node at its end: bracing, bearing on
 * supports, facade nodes, end types, connected bars and restraint. Each test starts from the
 * fixture's column and joint, adds beams or a second column there, and passes the handles of a bar
 * and a node to the query. Answers the model cannot give come from a scripted host, which the
 * fixture installs as event sink first.
 */
#include <gtest/gtest.h>

#include <array>

#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Document/tests/ScriptedHost.h"

namespace {

constexpr DISPID kBracingRole = 31, kNodeSupport = 30;
constexpr double kQuarter = 0.785398163397448, kSixth = 0.523598775598299, kRigid = 1e20;

// A square section of the half width, centred on the bar unless an offset moves it.
void Section(CLine& bar, double half, double offsetX = 0, double offsetY = 0) {
  const double square[8] = {-half, -half, half, -half, half, half, -half, half};
  ASSERT_TRUE(bar.SetSectionRenderInfo(4, square, 0, nullptr, 0, 7));
  // Set on each call, so calling again without offsets brings a moved section back to the centre.
  bar.SetSectionOffsets(offsetX, offsetY);
}

// A column from the floor to a joint at 3 m, and what meets it there.
class BarQueriesTest : public NetworkTest {
 protected:
  BarQueriesTest() {
    doc.SetEventSink(&scripted);
    floor = Node({0, 0, 0});
    joint = Node({0, 0, 3});
    column = Bar(floor, joint);
  }
  CLine* BeamTo(CVector far) { return Bar(joint, Node(far)); }
  bool Braced(int kind) { return doc.HayArriostramiento(column->GetHandle(), joint->GetHandle(), kind, kQuarter, kSixth, kSixth); }

  CScriptedHost scripted;
  CNode* floor = nullptr;
  CNode* joint = nullptr;
  CLine* column = nullptr;
};

TEST_F(BarQueriesTest, BracingByTheHostAndByPerpendicularBeams) {
  BeamTo({4, 0, 3});
  BeamTo({-4, 0, 3});
  EXPECT_FALSE(Braced(3)) << "two collinear beams alone";
  // The model is unchanged, so the new result can only come from the host's answer.
  scripted.answers[kBracingRole] = CScriptedHost::Short(1, 3);
  EXPECT_TRUE(Braced(3)) << "braced outright by the host";
  // Without the host's answer the decision falls to the geometry again, and the beam along y then
  // supplies it.
  scripted.answers.erase(kBracingRole);
  BeamTo({0, 4, 3});
  EXPECT_TRUE(Braced(3)) << "a beam perpendicular to the first";
  EXPECT_FALSE(doc.HayArriostramiento(-1, joint->GetHandle(), 3, kQuarter, kSixth, kSixth));
}

TEST_F(BarQueriesTest, BearingAndEccentricityOnOneAndTwoSupports) {
  // A beam along x rests on the column below and a thinner one above the joint.
  CLine* beam = BeamTo({4, 0, 3});
  const int b = beam->GetHandle(), n = joint->GetHandle();
  // Starting at -1 shows that the query itself writes the zeros expected below.
  double length = -1, eccentricity = -1;
  EXPECT_TRUE(doc.ComputeSupportGeometry(b, n, 2, 0, kSixth, kSixth, length, eccentricity));
  EXPECT_EQ(length, 0) << "a wire column has no section to bear on";
  EXPECT_EQ(eccentricity, 0);

  Section(*column, 0.15);
  ASSERT_TRUE(doc.ComputeSupportGeometry(b, n, 2, 0, kSixth, kSixth, length, eccentricity));
  EXPECT_NEAR(length, 0.15, 1e-12);
  EXPECT_NEAR(eccentricity, 0, 1e-12) << "one support without offsets";
  // The offset runs against the beam, which leaves the joint towards +x, and counts as positive
  // eccentricity.
  Section(*column, 0.15, -0.04);
  ASSERT_TRUE(doc.ComputeSupportGeometry(b, n, 2, 0, kSixth, kSixth, length, eccentricity));
  EXPECT_NEAR(eccentricity, 0.04, 1e-12) << "one support: its offset along the beam";

  Section(*column, 0.15);
  CLine* above = Bar(joint, Node({0, 0, 6}));
  // This section reaches from -0.2 to 0 along x, so its far face lies 0.2 from the joint, while
  // the wider column below still gives the bearing of 0.15.
  Section(*above, 0.1, -0.1);
  ASSERT_TRUE(doc.ComputeSupportGeometry(b, n, 2, 0, kSixth, kSixth, length, eccentricity));
  EXPECT_NEAR(length, 0.15, 1e-12);
  EXPECT_NEAR(eccentricity, 0.2 - 0.15, 1e-12) << "the farthest face less the widest bearing";
  // The full width of the wider column, 2 * 0.15, not the 0.35 that both sections cover together.
  EXPECT_NEAR(doc.GetAnPilar(b, n, 0, kSixth, kSixth), 0.3, 1e-12);

  // A node's handle in the place of the bar's fails, and the length of 0.15 left by the last call
  // is cleared.
  EXPECT_FALSE(doc.ComputeSupportGeometry(joint->GetHandle(), n, 2, 0, kSixth, kSixth, length, eccentricity));
  EXPECT_EQ(length, 0);
  EXPECT_EQ(doc.GetAnPilar(-1, n, 0, kSixth, kSixth), 0);
}

TEST_F(BarQueriesTest, FacadeNodesAreTopsOfColumns) {
  CLine* beam = BeamTo({4, 0, 3});
  EXPECT_TRUE(doc.IsNudoFachada(beam->GetHandle(), joint->GetHandle(), 0.1)) << "nothing above";
  Bar(joint, Node({0, 0, 6}));
  EXPECT_FALSE(doc.IsNudoFachada(beam->GetHandle(), joint->GetHandle(), 0.1)) << "a column above";
}

TEST_F(BarQueriesTest, BarEndTypes) {
  CLine* beam = BeamTo({4, 0, 3});
  struct Row {
    const char* what;
    const CLine* bar;
    const CNode* node;
    bool support;
    double restraint;
    int expected;
  };
  const Row rows[] = {
      {"a beam at a node that is no support", beam, joint, false, kRigid, -1},
      {"a beam on a rigid support", beam, joint, true, kRigid, 0},
      {"a beam on a spring", beam, joint, true, 5e4, 1},
      {"a column end on a rigid support", column, floor, true, kRigid, 3},
      {"a column end on a spring", column, floor, true, 5e4, 2},
  };
  for (const Row& row : rows) {
    scripted.answers[kNodeSupport] = [&](std::span<const CComVariant> args) {
      double* values = CScriptedHost::Ref<double>(args, 1);
      // Only the last of the six values varies, so it alone separates a rigid support from a
      // spring.
      for (int i = 0; i < 6; ++i) values[i] = i == 5 ? row.restraint : kRigid;
      *CScriptedHost::Ref<SHORT>(args, 2) = row.support ? 1 : 0;
    };
    EXPECT_EQ(doc.GetTipoBarra(row.bar->GetHandle(), row.node->GetHandle(), 0, 0.1), row.expected) << row.what;
  }
  EXPECT_EQ(doc.GetTipoBarra(-1, joint->GetHandle(), 0, 0.1), -1);
}

TEST_F(BarQueriesTest, ConnectedBarsAlongAnAxis) {
  BeamTo({4, 0, 3});
  BeamTo({-4, 0, 3});
  BeamTo({0, 4, 3});
  const CVector axis = column->GetSectionXAxis();
  // The kind follows the section's own axes: the one that lies along the global x is asked for, so
  // the two beams along x count and the one along y does not.
  const int kind = std::abs(axis.x) > 0.5 ? 1 : 2;
  EXPECT_EQ(doc.ComputeConnectedBars(column->GetHandle(), joint->GetHandle(), kind, 0.1), 2) << "both ways along x";
  EXPECT_EQ(doc.ComputeConnectedBars(-1, joint->GetHandle(), kind, 0.1), 0);
  EXPECT_EQ(doc.m_collected.GetSize(), 0);
}

TEST_F(BarQueriesTest, AJointOfSeveralElementsRestrainsTheBar) {
  CLine* beam = BeamTo({4, 0, 3});
  EXPECT_TRUE(doc.IsNudoCoaccionado(beam->GetHandle(), joint->GetHandle(), 1));
  CNode* free = Node({4, 0, 3});
  EXPECT_FALSE(doc.IsNudoCoaccionado(beam->GetHandle(), free->GetHandle(), 1)) << "the host gives no restraints";
}

}  // namespace
