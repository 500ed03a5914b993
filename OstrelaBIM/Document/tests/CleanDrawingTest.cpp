/*
 * Runs the drawing clean-up on small hand-built models and checks which entities the dialog lists,
 * which of them are gone after the answer and what the host hears. The fixture puts its dialog in
 * the global slot and a scripted host on the document, and its entities go straight into layers,
 * so two may share a handle. Clean gives the dialog's answer, runs the command once and keeps the
 * three lists: overlapping, defective and invalid handles, in that order.
 */
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/tests/ScriptedHost.h"

namespace {

constexpr UINT kCleanDrawing = 33805;
constexpr DISPID kToolStarting = 14, kRemoved = 4, kChanged = 22;

// A segment that overlaps a segment with the same ends, and is defective when told so.
class CCleanKind : public CTestKind {
 public:
  CCleanKind(int handle, CVector from, CVector to) {
    SetHandle(handle);
    points = {from, to};
    GetBoundingCube()->SetFromPoints(points.data(), nullptr, 2);
  }
  bool IsDegenerate() const override { return defective; }
  // The ends must match exactly and in the same order, so a segment drawn the other way round does
  // not overlap.
  int KindQuery57(const CEntity& other, CVector& point) const override {
    ++asked;
    const auto* segment = dynamic_cast<const CCleanKind*>(&other);
    if (!segment || segment->points != points) return 0;
    point = points[0];
    return 1;
  }
  bool defective = false;
  // Shared by all entities and tests, so a test that counts must set it to zero first.
  static inline int asked = 0;
};

// The analysis dialog: it keeps what it was shown and answers with its button.
class CCleanUpDialog : public IDocumentDialogs {
 public:
  bool EditAutoRefPoints(CWnd*, CAutoRefPointsFields&) override { return false; }
  bool EditViewOptions(CWnd*, int, CViewOptionsFields&) override { return false; }
  bool ConfirmCleanUp(CWnd*, const std::vector<CEntity*>& overlapping, const std::vector<CEntity*>& defective,
                      const std::vector<CEntity*>& invalidIds) override {
    ++shown;
    listed = {overlapping, defective, invalidIds};
    // The handles are copied while the dialog is up, because the listed pointers may outlive their
    // entities once the clean-up goes on.
    handles.clear();
    for (const auto* list : {&overlapping, &defective, &invalidIds}) {
      handles.emplace_back();
      for (const CEntity* entity : *list) handles.back().push_back(entity->GetHandle());
    }
    return accept;
  }
  bool accept = true;
  int shown = 0;
  std::vector<std::vector<CEntity*>> listed;
  std::vector<std::vector<int>> handles;
};

class CleanDrawingTest : public DocumentTest {
 protected:
  CleanDrawingTest() : previous(DocumentDialogs()) {
    DocumentDialogs() = &dialog;
    doc.SetEventSink(&scripted);
    view.SetPane(&doc.m_panes[0], 0);
  }
  ~CleanDrawingTest() override { DocumentDialogs() = previous; }
  CCleanKind* Put(int handle, CVector from, CVector to, CLayer* layer = nullptr) {
    auto* entity = new CCleanKind(handle, from, to);
    layer = layer ? layer : plain;
    layer->AddEntity(entity);
    entity->SetOwner(layer);
    return entity;
  }
  // Runs the command with the analysis dialog answered; what the dialog listed is kept.
  bool Clean(bool accept) {
    dialog.accept = accept;
    const bool removed = doc.CleanDrawing(&view);
    // The count is not reset between calls, so a test can call Clean once.
    EXPECT_EQ(dialog.shown, 1);
    listed = dialog.listed;
    return removed;
  }

  CCleanUpDialog dialog;
  IDocumentDialogs* previous;
  CScriptedHost scripted;
  CIGView view;
  std::vector<std::vector<CEntity*>> listed;
};

TEST_F(CleanDrawingTest, TheLaterOfTwoEntitiesWithOneHandleIsDeletedOnOk) {
  CCleanKind* kept = Put(7001, {0, 0, 0}, {1, 0, 0});
  CCleanKind* later = Put(7001, {5, 0, 0}, {6, 0, 0}, calculation);

  // The two segments lie apart, so the shared handle alone puts the later one in the third list.
  // It is deleted without the host, and the result is false although an entity went. Its pointer
  // is compared below but not followed.
  EXPECT_FALSE(Clean(true)) << "nothing went through the host";

  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[2], (std::vector<CEntity*>{later}));
  EXPECT_EQ(calculation->GetCount(), 0);
  EXPECT_EQ(doc.m_layers.FindEntity(7001), kept);
  EXPECT_TRUE(scripted.calls.empty());
}

TEST_F(CleanDrawingTest, OnlyTheFirstOfAnOverlappingPairAndTheDefectiveGoThroughTheHost) {
  Put(7001, {0, 0, 0}, {1, 0, 0});
  Put(7002, {3, 0, 0}, {4, 0, 0});
  Put(7003, {9, 0, 0}, {9, 1, 0});
  // Same ends as 7002: the pair is listed by its first member, so 7002 goes and 7004 keeps the
  // segment in the drawing.
  Put(7004, {3, 0, 0}, {4, 0, 0});
  CCleanKind* broken = Put(7005, {20, 0, 0}, {21, 0, 0});
  broken->defective = true;

  EXPECT_TRUE(Clean(true));

  EXPECT_EQ(dialog.handles, (std::vector<std::vector<int>>{{7002}, {7005}, {}}));
  EXPECT_EQ(scripted.Ids(), (std::vector<DISPID>{kToolStarting, kRemoved, kChanged}));
  EXPECT_EQ(doc.m_layers.FindEntity(7002), nullptr);
  EXPECT_EQ(doc.m_layers.FindEntity(7005), nullptr);
  EXPECT_NE(doc.m_layers.FindEntity(7004), nullptr);
  EXPECT_EQ(doc.GetToolName(20), "mover");
}

TEST_F(CleanDrawingTest, CancellingTheDialogRemovesNothing) {
  Put(7001, {0, 0, 0}, {1, 0, 0});
  Put(7002, {0, 0, 0}, {1, 0, 0});
  // This one both overlaps the others and repeats a handle, so a removal by either route would
  // lower the count of three.
  Put(7002, {0, 0, 0}, {1, 0, 0}, calculation);

  EXPECT_FALSE(Clean(false));

  EXPECT_EQ(doc.m_layers.GetEntityCount(), 3);
  EXPECT_TRUE(scripted.calls.empty());
}

TEST_F(CleanDrawingTest, AnEmptyModelShowsEmptyLists) {
  EXPECT_FALSE(Clean(true));
  EXPECT_EQ(listed, (std::vector<std::vector<CEntity*>>(3)));
}

// Pairs whose boxes do not meet are not asked; the dispatcher runs the analysis.
TEST_F(CleanDrawingTest, TheCommandAsksOnlyPairsWhoseBoxesMeet) {
  // Box i runs from 10i to 10i + 1, so neighbours are 9 apart and none of the 1225 possible pairs
  // meets.
  for (int i = 0; i < 50; ++i) Put(7000 + i, {10.0 * i, 0, 0}, {10.0 * i + 1, 0, 0});
  CCleanKind::asked = 0;
  dialog.accept = false;

  EXPECT_TRUE(doc.ExecuteCommand(kCleanDrawing, &view));

  EXPECT_EQ(dialog.shown, 1);
  EXPECT_EQ(CCleanKind::asked, 0);
}

}  // namespace
