/*
 * Checks the conversion of selected curves, and of the visible groups that match them, into
 * references of one new or reused block. The tests put entities in the model, select some and run
 * the conversion with message-box answers queued in advance, then read the texts, the centres of
 * the references and the block table. The fixture also plays the host: it removes the entities it
 * is asked to remove and records the tool name while the tool is announced.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Document/tests/ScriptedHost.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Model/Block.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr UINT kConvert = 33807;
constexpr DISPID kToolStarting = 14;

class BlockConversionTest : public DocumentTest {
 protected:
  BlockConversionTest() {
    doc.SetEventSink(&scripted);
    view.SetPane(&doc.m_panes[0], 0);
    // The host removes what it is asked to and notes the move tool's name while it is announced.
    scripted.answers[host_event::kRemovalRequested] = [this](std::span<const CComVariant> args) {
      if (removes) doc.RemoveEntities(CScriptedHost::Ref<const int>(args, 0), int(args[1].Long()), true);
    };
    scripted.answers[kToolStarting] = [this](std::span<const CComVariant>) { announcedName = doc.GetToolName(20); };
  }
  // The selection is emptied while the document and its entities still stand.
  ~BlockConversionTest() override { doc.m_selection.Clear(); }
  CEntity* Put(CEntity* entity, bool selected = false) {
    doc.AddEntity(entity, false, plain, 0);
    if (selected) doc.m_selection.AddEntity(entity);
    return entity;
  }
  CEntity* Circle(double x, double y, double radius = 1, bool selected = false) {
    return Put(new CCircle(CVector(x, y, 0), radius, CVector(0, 0, 1), 0, 24), selected);
  }
  // The centres of the block references of the model, from left to right and bottom to top.
  std::vector<CVector> ReferenceCentres() const {
    std::vector<CVector> centres;
    plain->VisitEntities([&](CEntity* entity) {
      if (entity->IsBlockRef()) centres.push_back(entity->GetBox().GetCenter());
      return true;
    });
    // Values of x within 1e-6 of each other count as equal and y decides, so (0, 0) comes before
    // (0, 7) and both before (5, 0).
    std::sort(centres.begin(), centres.end(),
              [](const CVector& a, const CVector& b) { return a.x < b.x - 1e-6 || (a.x < b.x + 1e-6 && a.y < b.y); });
    return centres;
  }
  bool Run(std::vector<int> answers) {
    kv::MessageBoxScript boxes;
    for (int answer : answers) boxes.Answer(answer);
    const bool ran = doc.ExecuteCommand(kConvert, &view);
    // Copied because the script goes away at the end of this call.
    texts = boxes.Texts();
    return ran;
  }
  // Circles are boxed by their polygons: centres agree to a hundredth.
  static void ExpectCentres(const std::vector<CVector>& got, const std::vector<CVector>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i].IsEqual(expected[i], 0.01)) << i << ": " << got[i].x << ", " << got[i].y << ", " << got[i].z;
  }

  CScriptedHost scripted;
  CIGView view;
  bool removes = true;
  CString announcedName;
  std::vector<CString> texts;
};

TEST_F(BlockConversionTest, OneCircleMakesEveryVisibleCircleOfItsRadiusAReference) {
  const int anchor = Circle(0, 0, 1, true)->GetHandle();
  Circle(5, 0);
  Circle(0, 7);
  const int larger = Circle(9, 9, 2)->GetHandle();

  // Yes answers the question about the 2 matching groups; OK closes the report, which counts the
  // selected circle too and so says 3.
  EXPECT_TRUE(Run({IDYES, IDOK}));

  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Left(32), "Se han encontrado 2 agrupaciones");
  EXPECT_EQ(texts[1].Left(13), "3 entidades (");
  EXPECT_GE(texts[1].Find(" bytes) han sido transformadas en 3 referencias de bloque ("), 0);
  ExpectCentres(ReferenceCentres(), {{0, 0, 0}, {0, 7, 0}, {5, 0, 0}});
  EXPECT_NE(doc.m_layers.FindEntity(larger), nullptr);
  CString name;
  name.Format("BLQ%d", anchor);
  EXPECT_NE(doc.m_blocks.FindBlockByName(name), nullptr);
  EXPECT_EQ(doc.m_selection.GetCount(), 3) << "the references are the selection";
  // The name holds only while the tool is announced; afterwards tool 20 is called "mover".
  EXPECT_EQ(announcedName, "Convertir en bloque");
  EXPECT_EQ(doc.GetToolName(20), "mover");
}

TEST_F(BlockConversionTest, GroupsMatchByDistanceAndUnsignedAngleAndMustBeWhole) {
  Circle(0, 0, 1, true);
  Circle(0, 2, 0.5, true);
  // The pair mirrored in y matches; a large circle without its small partner does not.
  Circle(10, 0);
  // Also 2 away from its large circle but on the other side, so it matches by distance and
  // unsigned angle.
  Circle(10, -2, 0.5);
  Circle(20, 0);
  Circle(30, 0, 0.5);

  EXPECT_TRUE(Run({IDYES, IDOK}));

  EXPECT_EQ(texts[0].Left(32), "Se han encontrado 1 agrupaciones");
  // The selected pair spans y from -1 to 2.5, centre 0.75; its mirror image spans -2.5 to 1.
  ExpectCentres(ReferenceCentres(), {{0, 0.75, 0}, {10, -0.75, 0}});
}

TEST_F(BlockConversionTest, LinesBoundToNodesAtBothEndsStayOutOfGroups) {
  CLine* selected = static_cast<CLine*>(Put(new CLine(CVector(0, 0, 0), CVector(1, 0, 0)), true));
  // The selected line is converted although both its ends have nodes; that keeps out only the
  // candidates found in the model.
  selected->SetEndNode(0, 5), selected->SetEndNode(1, 6);
  auto* bound = static_cast<CLine*>(Put(new CLine(CVector(5, 0, 0), CVector(6, 0, 0))));
  bound->SetEndNode(0, 7), bound->SetEndNode(1, 8);
  auto* half = static_cast<CLine*>(Put(new CLine(CVector(8, 0, 0), CVector(9, 0, 0))));
  half->SetEndNode(0, 9);

  EXPECT_TRUE(Run({IDYES, IDOK}));

  ExpectCentres(ReferenceCentres(), {{0.5, 0, 0}, {8.5, 0, 0}});
  EXPECT_NE(doc.m_layers.FindEntity(bound->GetHandle()), nullptr);
}

TEST_F(BlockConversionTest, TheBlockOfTheAnchorsNameIsReusedOnlyWhenItHoldsTheseShapes) {
  removes = false;  // the selection stays in the model for the second run
  CEntity* anchor = Circle(0, 0, 1, true);
  // With no other circle there is no group to ask about, so one OK for the report is enough.
  EXPECT_TRUE(Run({IDOK}));
  const int blocks = doc.m_blocks.GetCount();
  doc.m_selection.Clear();
  // A run leaves the references selected, so the circle has to be selected again to give the same
  // block name.
  doc.m_selection.AddEntity(anchor);

  EXPECT_TRUE(Run({IDOK}));
  EXPECT_EQ(doc.m_blocks.GetCount(), blocks) << "the same circle: the block is reused";

}

TEST_F(BlockConversionTest, ABlockOfOtherShapesUnderTheNameGivesTheNewOneTheNextFreeName) {
  CEntity* anchor = Circle(0, 0, 1, true);
  CString name;
  name.Format("BLQ%d", anchor->GetHandle());
  CEntitySet others;
  others.AddEntity(new CCircle(CVector(3, 3, 0), 4, CVector(0, 0, 1), 0, 24));
  std::vector<std::unique_ptr<CVector>> none;
  std::unique_ptr<CBlock> taken = doc.CreateBlock(name, name, 0, CVector(), &others, none);
  // The owner lets go only after the table has accepted the block, so a failed assertion still
  // frees it.
  ASSERT_TRUE(doc.m_blocks.AddBlock(taken.get()));
  CBlock* kept = taken.release();

  EXPECT_TRUE(Run({IDOK}));

  EXPECT_EQ(doc.m_blocks.FindBlockByName(name), kept);
  EXPECT_NE(doc.m_blocks.FindBlockByName(name + "_01"), nullptr);
}

TEST_F(BlockConversionTest, ASelectionWithoutCurvesIsRefused) {
  Put(NewKind(0, {CVector(0, 0, 0)}, 0x200), true);
  kv::MessageBoxScript boxes;
  // Refused before any box is shown or the host is called.
  EXPECT_FALSE(doc.ConvertToBlockReferences(doc.m_selection));
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_TRUE(scripted.calls.empty());
}

}  // namespace
