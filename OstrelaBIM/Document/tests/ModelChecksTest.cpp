/*
 * Plants faults in small sets of bars, runs the document's node-reference and geometric checks
 * over them, and reads the outcome from the events a scripted host recorded. The bar double
 * answers the queries of the checks from plain fields, which the tests set after the bar is in the
 * model. The fixture makes the scripted host the document's event sink and has it supply entity
 * names, so the text of a finding can be compared exactly. Recorded calls pile up, so a test
 * clears them after its setup wherever it compares the events of one check.
 */
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/res/OperationStrings.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Document/tests/ScriptedHost.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Model/ModelChecks.h"

namespace {

// The event that carries one finding. Its texts are the code, the message and the entity names;
// the tests also read the first entity's handle from value 0 and the label's handle from value 2.
constexpr DISPID kFinding = 52;

// The values go straight to a printf-style Format, so their types must match the format: the
// handles passed for %d have to be int.
template <typename... Values>
CString Printed(const char* format, Values... values) {
  CString text;
  text.Format(format, values...);
  return text;
}

// A bar between its two points: it overlaps a bar with the same ends, refers to the nodes it is
// given (the model's checks find a lost one), and fails its own check when faulty.
class CCheckedBar : public CTestKind {
 public:
  CCheckedBar(CVector from, CVector to) {
    code = 0x8;
    bar = true;
    points = {from, to};
  }
  double GetLength() const override { return points.at(0).Distance(points.at(1)); }
  // A zero lostNode means the bar has no node at all: both counts are then 0. Otherwise the bar
  // has one node, and LineQuery15 gives the same handle whatever index is asked for.
  int LineQuery18() const override { return lostNode ? 1 : 0; }
  int LineQuery14() const override { return lostNode ? 1 : 0; }
  int LineQuery15(int) const override { return lostNode; }
  // The points are compared in order, so a bar with the same ends swapped doesn't count as
  // overlapping. The first point is given as the place of the overlap.
  int KindQuery57(const CEntity& other, CVector& point) const override {
    const auto* bar = dynamic_cast<const CCheckedBar*>(&other);
    if (!bar || bar->points != points) return 0;
    point = points[0];
    return 1;
  }
  // False means the check failed, and only then are the point and the message written. The
  // geometric test expects this message to reach the host as code EG01.
  bool CheckSelf(double, CVector& point, UINT& message) const override {
    if (!faulty) return true;
    point = points.at(1);
    message = 13039;
    return false;
  }
  bool IsDegenerate() const override { return degenerate; }
  int lostNode = 0;
  bool faulty = false;
  bool degenerate = false;
};

class ModelChecksTest : public NetworkTest {
 protected:
  ModelChecksTest() {
    doc.SetEventSink(&scripted);
    // The host names entities "E<handle>".
    scripted.answers[host_event::kHostText] = [this](std::span<const CComVariant> args) {
      CString name;
      name.Format("E%d", int(args[0].Long()));
      doc.SetStringBuffer(name);
    };
  }
  // Reads the calculation layer at the time of the call, so a test that resets the layers must
  // assign a new one first. Faults are set on the returned bar, after it has been added.
  CCheckedBar* Checked(CVector from, CVector to) {
    auto* bar = new CCheckedBar(from, to);
    doc.AddEntity(bar, false, calculation, 0);
    return bar;
  }
  std::vector<CString> FindingCodes() const {
    std::vector<CString> codes;
    for (const CScriptedCall& call : scripted.CallsOf(kFinding)) codes.push_back(call.texts.at(0));
    return codes;
  }
  CScriptedHost scripted;
};

TEST_F(ModelChecksTest, ADegenerateBarGoesToRemovalAndTheChecksStillPass) {
  Checked({0, 0, 0}, {1, 0, 0});
  CCheckedBar* degenerate = Checked({2, 0, 0}, {2, 0, 0});
  degenerate->degenerate = true;
  // Taken now because the bar is removed during the check, after which its pointer can't be used.
  const int handle = degenerate->GetHandle();
  // The host removes what it is asked to, from inside the event.
  scripted.answers[host_event::kRemovalRequested] = [this](std::span<const CComVariant> args) {
    // The first argument refers to an array of handles and the second is its length.
    doc.RemoveEntities(CScriptedHost::Ref<const int>(args, 0), int(args[1].Long()), true);
  };
  // A stale text, to show that a passing check empties the last error. The calls made while adding
  // the bars are dropped too, so that only the check's own events are compared.
  doc.m_lastError = "earlier";
  scripted.calls.clear();

  EXPECT_TRUE(doc.CheckNodeReferences());

  // The removal is nested in the request: the host answers the request by removing the bar, which
  // raises the second event.
  EXPECT_EQ(scripted.Ids(), (std::vector<DISPID>{host_event::kRemovalRequested, host_event::kEntitiesRemoved}));
  EXPECT_TRUE(doc.m_lastError.IsEmpty());
  EXPECT_EQ(doc.m_layers.FindEntity(handle), nullptr);
}

// The first failing check stops the sequence: its findings reach the host, its entities become
// the selection and its text the last error.
TEST_F(ModelChecksTest, TheFirstFailingCheckSelectsItsEntitiesAndLeavesItsText) {
  struct Case {
    const char* name;
    bool coincident;
    std::vector<CString> codes;
    UINT message;
  };
  // The first case has both faults but expects only G03, which shows that the coincidence check
  // comes before the one for lost nodes.
  const Case cases[] = {
      {"coincident bars and a lost node", true, {"G03"}, 13027},
      {"a lost node only", false, {"G02"}, 13020},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty model. Reset drops the old calculation layer, so a new one
    // has to be in place before the bars are added.
    doc.m_selection.Clear();
    doc.m_layers.Reset();
    calculation = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    CCheckedBar* lost = Checked({5, 0, 0}, {6, 0, 0});
    // A handle that no entity in this small model has.
    lost->lostNode = 99999;
    CCheckedBar* longer = nullptr;
    if (c.coincident) {
      longer = Checked({0, 0, 0}, {2, 0, 0});
      Checked({0, 0, 0}, {2, 0, 0});
    }
    doc.m_lastError = "earlier";
    scripted.calls.clear();

    EXPECT_FALSE(doc.CheckNodeReferences());

    EXPECT_EQ(FindingCodes(), c.codes);
    EXPECT_EQ(doc.m_lastError, OperationString(c.message));
    const std::vector<int> selected = doc.m_selection.GetSelectionOrder();
    ASSERT_EQ(selected.size(), 1u);
    if (c.coincident) {
      // Bars added one after the other get consecutive handles. With 5 and 6, the finding's first
      // value is 5, its text is "E5 -> E6" and the selection holds 6.
      EXPECT_EQ(selected[0], longer->GetHandle() + 1) << "the check marks the second of equal bars";
      const CScriptedCall finding = scripted.CallsOf(kFinding).at(0);
      EXPECT_EQ(finding.values.at(0), longer->GetHandle());
      EXPECT_EQ(finding.texts.at(2), Printed("E%d -> E%d", longer->GetHandle(), longer->GetHandle() + 1));
    } else {
      EXPECT_EQ(selected[0], lost->GetHandle());
      EXPECT_EQ(scripted.CallsOf(kFinding).at(0).texts.at(2), Printed("E%d", lost->GetHandle()));
    }
  }
}

TEST_F(ModelChecksTest, AFindingWithTheSameHandleTwiceNamesOneEntity) {
  // Equal handles are named once, "E7" and not a pair. With 0 as the first handle the text stays
  // empty, although the second is still 7.
  doc.ReportCheckIssue(13048, 7, 7, 0, CVector(1, 2, 3));
  doc.ReportCheckIssue(13048, 0, 7, 0, CVector(1, 2, 3));
  const std::vector<CScriptedCall> findings = scripted.CallsOf(kFinding);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].texts, (std::vector<CString>{"G05",
                                                     "Dos nudos de un mismo símbolo unidos por un elemento lineal. "
                                                     "Error de conexión.",
                                                     "E7"}));
  EXPECT_EQ(findings[1].texts.at(2), "") << "no first entity, no text";
}

// Geometric findings carry a label only with flag 0x1 and a layer that exists.
TEST_F(ModelChecksTest, GeometricFindingsAreLabelledOnlyWhenAskedOnAKnownLayer) {
  // Two separate faults: this bar fails its own check, and the pair below coincides. The findings
  // are expected in that order.
  CCheckedBar* faulty = Checked({0, 0, 0}, {1, 0, 0});
  faulty->faulty = true;
  CCheckedBar* other = Checked({3, 0, 0}, {4, 0, 0});
  Checked({3, 0, 0}, {4, 0, 0});
  const double tolerances[4] = {0.01, 0.01, 0.01, 0.01};
  struct Case {
    const char* name;
    int layer;
    DWORD flags;
    bool labelled;
  };
  const Case cases[] = {
      {"flags 0", plain->GetHandle(), 0, false},
      {"unknown layer", 987654, 1, false},
      {"flag 0x1 on the plain layer", plain->GetHandle(), 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scripted.calls.clear();
    // Counted anew for each case, so the expected difference covers only the labels this run adds.
    const int labelsBefore = plain->GetCount();

    // Unlike CheckNodeReferences, this check returns true even though it reports findings, and it
    // goes on after the first one.
    EXPECT_TRUE(doc.CheckGeometricConsistency(c.layer, c.flags, tolerances));

    const std::vector<CScriptedCall> findings = scripted.CallsOf(kFinding);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].texts, (std::vector<CString>{"EG01", "Vértices coincidentes en un mismo elemento.",
                                                       Printed("E%d", faulty->GetHandle())}));
    EXPECT_EQ(findings[1].texts.at(0), "EG03");
    EXPECT_EQ(findings[1].texts.at(2), Printed("E%d<->E%d", other->GetHandle(), other->GetHandle() + 1));
    // One label for each of the two findings, or none.
    EXPECT_EQ(plain->GetCount() - labelsBefore, c.labelled ? 2 : 0);
    for (const CScriptedCall& finding : findings) {
      // The label's handle, 0 when none was made. Otherwise it must lead to a label on the layer
      // that was asked for.
      const int label = int(finding.values.at(2));
      EXPECT_EQ(label != 0, c.labelled);
      if (c.labelled) {
        EXPECT_NE(dynamic_cast<CQ4Label*>(plain->Find(label)), nullptr);
      }
    }
  }
}

}  // namespace
