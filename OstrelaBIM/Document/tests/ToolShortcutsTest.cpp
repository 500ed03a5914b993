// The keys of the 3D view that act on the selection without a window: the searches of runs of
// bars, whose bars become the selection, and the edges that 3D faces share shown by their angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Document/tests/ScriptedHost.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/IGView.h"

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

}  // namespace
