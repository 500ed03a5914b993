/*
 * Checks that simplifying the selected prisms drops redundant vertices and reports the result. The
 * Prism helper adds a prism to the document and selects it; a message box script answers the
 * closing count, and the scripted host records the events. What was changed decides both the final
 * event and the selection left behind.
 */
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/ScriptedHost.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr UINT kSimplify = 33121;
constexpr DISPID kToolStarting = 14, kNothingChanged = 21, kChanged = 22;

class SimplifyTest : public DocumentTest {
 protected:
  SimplifyTest() {
    doc.SetEventSink(&scripted);
    view.SetPane(&doc.m_panes[0], 0);
  }
  ~SimplifyTest() override { doc.m_selection.Clear(); }
  CEntity* Selected(CEntity* entity) {
    doc.AddEntity(entity, false, plain, 0);
    doc.m_selection.AddEntity(entity);
    return entity;
  }
  // release() gives up the smart pointer's ownership, and Selected hands the raw pointer to
  // doc.AddEntity.
  CPrism* Prism(std::vector<CVector> points) { return static_cast<CPrism*>(Selected(doc.CreatePrism(points, true, 3).release())); }

  CScriptedHost scripted;
  CIGView view;
};

// A square with a vertex in the middle of one side and one without.
const std::vector<CVector> kSquareWithMidpoint = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
const std::vector<CVector> kSquare = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};

TEST_F(SimplifyTest, TheChangedPrismsBecomeTheSelectionAndAreCounted) {
  CPrism* redundant = Prism(kSquareWithMidpoint);
  Prism(kSquare);
  // The script has to be in place before the command runs, because the count is shown in a box
  // that needs an answer.
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);

  EXPECT_TRUE(doc.ExecuteCommand(kSimplify, &view));

  EXPECT_EQ(scripted.Ids(), (std::vector<DISPID>{kToolStarting, kChanged}));
  EXPECT_EQ(scripted.calls[0].values, (std::vector<double>{20}));
  EXPECT_EQ(scripted.calls[0].starts, (std::vector<SHORT>{0}));
  // The vertex (1, 0, 0) lies on the side from (0, 0, 0) to (2, 0, 0), so five vertices become
  // four.
  EXPECT_EQ(redundant->GetVertexCount(), 4);
  // The plain square had nothing to drop and leaves the selection; when no prism changes at all,
  // as in the next test, the selection stays as it was.
  EXPECT_EQ(doc.m_selection.GetSelectionOrder(), (std::vector<int>{redundant->GetHandle()}));
  EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"1 entidades simplificadas"}));
  EXPECT_EQ(doc.GetToolName(20), "mover") << "the move tool keeps its name";
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(SimplifyTest, PrismsWithNothingToDropStaySelectedAndReportZero) {
  CPrism* square = Prism(kSquare);
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);

  EXPECT_TRUE(doc.SimplifyPrisms(doc.m_selection));

  EXPECT_EQ(scripted.Ids(), (std::vector<DISPID>{kToolStarting, kNothingChanged}));
  EXPECT_EQ(doc.m_selection.GetSelectionOrder(), (std::vector<int>{square->GetHandle()}));
  EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"0 entidades simplificadas"}));
}

TEST_F(SimplifyTest, ParametricPrismsAloneAreLeftAlone) {
  Selected(doc.CreateParamPrism(kSquareWithMidpoint, true, 3).release());
  kv::MessageBoxScript boxes;

  // The outline has the same redundant vertex, but a parametric prism is not a candidate, so the
  // call answers false with no event and no box.
  EXPECT_FALSE(doc.SimplifyPrisms(doc.m_selection));

  EXPECT_TRUE(scripted.calls.empty());
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
