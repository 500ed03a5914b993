// The keys of the 3D view that act on the selection without a window of their own: the searches
// of runs of bars, whose bars become the selection, the edges that 3D faces share shown by their
// angle, a part of the selected entity chosen by its number and the boolean operations between the
// solids of two entities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Document/tests/ScriptedHost.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// A host that lets every run of bars go on (event 17).
class ToolShortcutsTest : public NetworkTest {
 protected:
  ToolShortcutsTest() {
    tool.AttachDocument(&doc);
    doc.SetEventSink(&scripted);
    scripted.answers[17] = [](std::span<const CComVariant> args) { *CScriptedHost::Ref<SHORT>(args, 2) = 1; };
  }
  void Press(UINT key) { tool.OnKeyDown(view, key, 1, 0); }
  std::vector<int> Selected() const {
    std::vector<int> handles = doc.m_selection.GetSelectionOrder();
    std::sort(handles.begin(), handles.end());
    return handles;
  }
  CScriptedHost scripted;
  CTool tool{0};
  CIGView view;
};

// L the span, X and F10 the extremes in the planes of the section's two axes.
TEST_F(ToolShortcutsTest, TheRunKeysSelectWhatTheSearchesFindFromTheSelectedBar) {
  const Run beam = Chain({{0, 0, 3}, {1, 0, 3}, {2, 0, 3}, {3, 0, 3}});
  for (CNode* node : beam.nodes) node->SetShape(401);
  for (CNode* node : {beam.nodes[1], beam.nodes[2]}) node->SetShape(410);  // the run goes on there
  std::vector<int> wholeBeam;
  for (const CLine* bar : beam.bars) wholeBeam.push_back(bar->GetHandle());
  const struct {
    UINT key;
    CEntity* selected;
    std::vector<int> found;
  } cases[] = {
      {'L', beam.bars[1], wholeBeam},
      {'X', beam.bars[1], wholeBeam},
      {VK_F1 + 9, beam.bars[1], wholeBeam},
      {'L', beam.nodes[1], {beam.nodes[1]->GetHandle()}},  // not a bar: the selection stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    doc.ClearSelection(0);
    doc.SelectEntity(c.selected);
    Press(c.key);
    EXPECT_EQ(Selected(), c.found);
  }
  doc.ClearSelection(0);
}

// Two unit squares meeting along x = 1, the second folded up by the angle about that edge.
std::pair<CFace3D*, CFace3D*> FoldedPair(double degrees) {
  const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  return {new CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0),
          new CFace3D({1, 0, 0}, {1 + c, 0, s}, {1 + c, 1, s}, {1, 1, 0}, 0)};
}

TEST_F(ToolShortcutsTest, KeyZeroHidesTheSharedEdgesOfFacesMeetingFlatterThanFiveDegrees) {
  // The number of times the shared edge is drawn: a crease once, by one face of the pair.
  const auto sharedEdgeDrawn = [](const CFace3D& first, const CFace3D& second) {
    return first.IsEdgeVisible(1) + second.IsEdgeVisible(3);
  };
  const struct {
    double fold;
    int drawn;
  } cases[] = {{2, 0}, {30, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fold);
    const auto [first, second] = FoldedPair(c.fold);
    for (CFace3D* face : {first, second}) {
      doc.AddEntity(face, false, plain, 0);
      doc.SelectEntity(face);
    }
    Press('0');
    EXPECT_EQ(sharedEdgeDrawn(*first, *second), c.drawn) << "the edge along x = 1";
    EXPECT_EQ(first->IsEdgeVisible(0), 1) << "an edge of its own";
    doc.ClearSelection(0);
  }

  // A selected reference takes the faces of its block through the same pass.
  const auto [first, second] = FoldedPair(2);
  CObArray entities;
  entities.Add(first);
  entities.Add(second);
  auto* block = new CBlock("Pliegue", "", 0, entities, nullptr);
  doc.m_blocks.AddBlock(block);
  auto* reference = new CBlockRef(*block, CMat4x4());
  doc.AddEntity(reference, false, plain, 0);
  doc.SelectEntity(reference);
  Press('0');
  EXPECT_EQ(sharedEdgeDrawn(*first, *second), 0);
  doc.ClearSelection(0);
}

// What Shift and a digit select: the part of that number less one (the keys with their modifiers
// are driven on a screen, where the key state is read).
TEST_F(ToolShortcutsTest, ThePartOfTheNumberGivenOfTheEntitySelectedAloneBecomesTheSelection) {
  const double up[] = {0, 0, 1}, axis[] = {0, 0, 0, 6, 0, 0};
  auto* wall = dynamic_cast<CWall*>(doc.FindEntity(doc.CreateWall(2, axis, false, up, 3, 0.2, 0, 0, false)));
  ASSERT_TRUE(wall);
  CEntity* doors[] = {Door(*wall, 0, {1.5, 0, 0}), Door(*wall, 0, {4.5, 0, 0})};
  const Run beam = Chain({{0, 0, 3}, {1, 0, 3}, {2, 0, 3}});
  const int bars[] = {beam.bars[0]->GetHandle(), beam.bars[1]->GetHandle()};
  ASSERT_GT(doc.CreateEntitiesGroup(bars, 2), 0);
  const struct {
    const char* what;
    CEntity* selected;
    int index;
    CEntity* chosen;
  } cases[] = {
      {"a wall's second opening", wall, 1, doors[1]},
      {"a wall's first opening", wall, 0, doors[0]},
      {"a wall without a third opening", wall, 2, wall},
      {"the second bar of the member", beam.bars[0], 1, beam.bars[1]},
      {"the first bar of the member from the second", beam.bars[1], 0, beam.bars[0]},
      {"an entity of no parts", beam.nodes[0], 0, beam.nodes[0]},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    doc.ClearSelection(0);
    doc.SelectEntity(c.selected);
    EXPECT_EQ(doc.SelectComponentOfSelection(c.index), c.chosen != c.selected);
    EXPECT_EQ(Selected(), std::vector<int>{c.chosen->GetHandle()});
  }
  // Two entities selected: neither is the one entity whose part is asked for.
  doc.SelectEntity(wall);
  EXPECT_FALSE(doc.SelectComponentOfSelection(0));
  doc.ClearSelection(0);
}

// Answers the solid operation with the one it is told, or cancels; keeps the names it was shown.
class CSolidOperationDouble : public IDocumentDialogs {
 public:
  CSolidOperationDouble() : m_previous(DocumentDialogs()) { DocumentDialogs() = this; }
  ~CSolidOperationDouble() override { DocumentDialogs() = m_previous; }
  bool EditAutoRefPoints(CWnd*, CAutoRefPointsFields&) override { return false; }
  bool EditViewOptions(CWnd*, int, CViewOptionsFields&) override { return false; }
  bool ChooseSolidOperation(CWnd*, const CString& first, const CString& second, SolidOperation& chosen) override {
    shown.push_back(first + " / " + second);
    if (!answer) return false;
    chosen = *answer;
    return true;
  }
  std::optional<SolidOperation> answer;
  std::vector<CString> shown;

 private:
  IDocumentDialogs* m_previous;
};

// The area and the box of the 3D faces selected.
struct FacesMade {
  double area = 0;
  CBoundingCube box;
  int faces = 0;
};
FacesMade SelectedFaces(CIGDoc& doc) {
  FacesMade made;
  std::vector<CVector> corners;
  for (int handle : doc.m_selection.GetSelectionOrder()) {
    const auto* face = dynamic_cast<const CFace3D*>(doc.FindEntity(handle));
    if (!face) continue;
    ++made.faces;
    made.area += face->GetBaseArea();
    for (int i = 0; i < face->GetCornerCount(); ++i) corners.push_back(face->GetCorner(i));
  }
  if (!corners.empty()) made.box.SetFromPoints(corners.data(), nullptr, int(corners.size()));
  return made;
}

// Two cubes of 2 m, the second 1 m further along x: each difference and the common part are a
// box of 1 x 2 x 2 m (16 m² of faces) in its own place.
TEST_F(ToolShortcutsTest, KeyKMakesTheChosenBooleanOfTheTwoSelectedSolidsAsFaces) {
  const auto cube = [&](double x) {
    std::unique_ptr<CPrism> prism = doc.CreatePrism({{x, 0, 0}, {x + 2, 0, 0}, {x + 2, 2, 0}, {x, 2, 0}}, true, 2);
    CPrism* added = prism.release();
    doc.AddEntity(added, false, plain, 0);
    return added;
  };
  CPrism* first = cube(0);
  CPrism* second = cube(1);
  CSolidOperationDouble dialogs;
  const struct {
    SolidOperation operation;
    double fromX, toX;
  } cases[] = {
      {SolidOperation::kFirstLessSecond, 0, 1},
      {SolidOperation::kSecondLessFirst, 2, 3},
      {SolidOperation::kCommonPart, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.operation));
    doc.ClearSelection(0);
    doc.SelectEntity(first);
    doc.SelectEntity(second);
    dialogs.answer = c.operation;
    Press('K');
    const FacesMade made = SelectedFaces(doc);
    ASSERT_GT(made.faces, 0);
    EXPECT_EQ(made.faces, int(doc.m_selection.GetSelectionOrder().size())) << "only the result is selected";
    EXPECT_NEAR(made.area, 16, 1e-6);
    EXPECT_NEAR(made.box.m_min.x, c.fromX, 1e-6);
    EXPECT_NEAR(made.box.m_max.x, c.toX, 1e-6);
    EXPECT_NEAR(made.box.m_max.z - made.box.m_min.z, 2, 1e-6);
  }
  EXPECT_TRUE(doc.FindEntity(first->GetHandle()) && doc.FindEntity(second->GetHandle())) << "both solids stay";
  doc.ClearSelection(0);
  ExpectUndoRoundTrip([&] {
    doc.SelectEntity(first);
    doc.SelectEntity(second);
    Press('K');
    doc.ClearSelection(0);
  });
  ASSERT_EQ(dialogs.shown.size(), 4u);
  CString firstName;
  firstName.Format("(%d) /", first->GetHandle());
  EXPECT_NE(dialogs.shown[0].Find(firstName), -1) << "the first is named first";

  // Cancelled, one entity, or an entity without a solid: nothing is made.
  const auto count = [&] {
    CEntsGroup all;
    return doc.m_layers.CollectEntitiesOfKind(all, 0xFFFFFFFF);
  };
  const int entities = count();
  dialogs.answer.reset();
  doc.ClearSelection(0);
  doc.SelectEntity(first);
  Press('K');
  doc.SelectEntity(second);
  Press('K');
  EXPECT_EQ(dialogs.shown.size(), 5u) << "asked for two entities only";
  doc.ClearSelection(0);
  doc.SelectEntity(first);
  doc.SelectEntity(Node({5, 5, 0}));
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  Press('K');
  EXPECT_EQ(boxes.Boxes().size(), 1u) << "a node has no solid";
  EXPECT_EQ(dialogs.shown.size(), 5u);
  EXPECT_EQ(count(), entities + 1) << "the node only";
  doc.ClearSelection(0);
}

// A wall's solid takes part as a prism's does: the common part of a wall 6 m long and 3 m high
// with a 2 m cube standing across it at x 1 to 3 is that stretch of the wall, 2 m high.
TEST_F(ToolShortcutsTest, KeyKTakesTheSolidOfAWall) {
  const double up[] = {0, 0, 1}, axis[] = {0, 0, 0, 6, 0, 0};
  CEntity* wall = doc.FindEntity(doc.CreateWall(2, axis, false, up, 3, 0.2, 0, 0, false));
  ASSERT_TRUE(wall);
  CPrism* cube = doc.CreatePrism({{1, -1, 0}, {3, -1, 0}, {3, 1, 0}, {1, 1, 0}}, true, 2).release();
  doc.AddEntity(cube, false, plain, 0);
  CSolidOperationDouble dialogs;
  dialogs.answer = SolidOperation::kCommonPart;
  doc.SelectEntity(wall);
  doc.SelectEntity(cube);
  Press('K');
  const FacesMade made = SelectedFaces(doc);
  ASSERT_GT(made.faces, 0);
  EXPECT_NEAR(made.box.m_min.x, 1, 1e-6);
  EXPECT_NEAR(made.box.m_max.x, 3, 1e-6);
  EXPECT_NEAR(made.box.m_max.z - made.box.m_min.z, 2, 1e-6);
  EXPECT_NEAR(made.box.m_max.y - made.box.m_min.y, 0.2, 1e-6) << "the wall's thickness";
  EXPECT_NEAR(made.area, 2 * (2 * 2 + 2 * 0.2 + 2 * 0.2), 1e-6);
  doc.ClearSelection(0);
}

}  // namespace
