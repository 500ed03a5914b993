// The surface chosen between two entities: a mesh turned about each straight one and a ruled mesh
// each way offered as pictures, the chosen one added, selected and announced to the host.
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Linear/Line.h"
#include "Platform/Ui/ListCtrl.h"

namespace {

// Out of the plane of the straight lines, so that no candidate is seen edge on.
constexpr double kBent[] = {1, 0, 0, 2, 1, 1, 1.5, -1, 3};

// Answers the choice with the entry it is told, or cancels; keeps what it was shown.
class CChoosingDouble : public IDocumentDialogs {
 public:
  CChoosingDouble() { DocumentDialogs() = this; }
  ~CChoosingDouble() override { DocumentDialogs() = nullptr; }
  bool EditAutoRefPoints(CWnd*, CAutoRefPointsFields&) override { return false; }
  bool EditViewOptions(CWnd*, int, CViewOptionsFields&) override { return false; }
  bool ChooseMeshedSurface(CWnd* parent, CImageList& pictures, int& chosen) override {
    shownOver = parent;
    count = pictures.GetImageCount();
    size = pictures.GetImageSize();
    drawn = 0;
    for (int i = 0; i < count; ++i)
      if (std::any_of(pictures.Image(i).begin(), pictures.Image(i).end(), [](DWORD p) { return p != 0; })) ++drawn;
    if (answer < 0) return false;
    chosen = answer;
    return true;
  }
  int answer = -1;
  CWnd* shownOver = nullptr;
  int count = 0, drawn = 0;
  CSize size;
};

class ChooseSurfaceTest : public OffScreenViewTest {
 protected:
  ChooseSurfaceTest() : OffScreenViewTest(200, 200) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    if (IsSkipped()) return;
    doc.SetEventSink(&host);
  }
  void TearDown() override {
    doc.m_selection.Clear();
    OffScreenViewTest::TearDown();
  }

  CRecordingHost host;
  CChoosingDouble dialogs;
  CLine straight{CVector(0, 0, 0), CVector(0, 0, 4)};
  CLine otherStraight{CVector(2, 0, 0), CVector(3, 2, 4)};
  CLine bent{kBent, 3, 0};
};

}  // namespace

TEST_F(ChooseSurfaceTest, EachStraightEntityAddsTheOtherTurnedAboutItToTheRuledMeshes) {
  struct Case {
    const char* what;
    const CLine& first;
    const CLine& second;
    int candidates;
  };
  const Case cases[] = {
      {"two straight lines", straight, otherStraight, 4},
      {"a straight line and a polyline", straight, bent, 3},
      {"a polyline and a straight line", bent, straight, 3},
  };
  for (const Case& c : cases) {
    dialogs.count = 0;
    EXPECT_FALSE(doc.ChooseSurfaceBetweenEntities(c.first, c.second)) << c.what << ": cancelled";
    EXPECT_EQ(dialogs.count, c.candidates) << c.what;
    EXPECT_EQ(dialogs.drawn, c.candidates) << c.what << ": every candidate drawn";
    EXPECT_EQ(dialogs.size.cx, 140) << c.what;
    EXPECT_EQ(dialogs.size.cy, 140) << c.what;
    EXPECT_EQ(dialogs.shownOver, &view) << c.what;
  }
  CEntsGroup meshes;
  EXPECT_EQ(doc.m_layers.CollectEntitiesOfKind(meshes, 0xFFFFFFFF), 0) << "a cancelled choice adds nothing";
  EXPECT_TRUE(host.events.empty());
}

TEST_F(ChooseSurfaceTest, TheChosenMeshIsAddedSelectedAndAnnounced) {
  dialogs.answer = 2;  // the ruled mesh from the first to the second
  ASSERT_TRUE(doc.ChooseSurfaceBetweenEntities(straight, bent));
  CEntsGroup added;
  ASSERT_EQ(doc.m_layers.CollectEntitiesOfKind(added, 0xFFFFFFFF), 1);
  const auto* mesh = dynamic_cast<const CPolygonMesh*>(added.Entities().front());
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetOwner(), doc.m_layers.GetCurrentLayer());
  EXPECT_EQ(doc.m_selection.GetSelectionOrder(), std::vector<int>{mesh->GetHandle()});
  const std::vector<DISPID> ids = host.Ids();
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids.front(), host_event::kToolStarting);
  EXPECT_EQ(ids.back(), host_event::kOperationDone);
  EXPECT_EQ(host.events.front().values.front(), 7);
}

TEST_F(ChooseSurfaceTest, NoViewNoChoice) {
  doc.shown = nullptr;
  dialogs.answer = 0;
  EXPECT_FALSE(doc.ChooseSurfaceBetweenEntities(straight, otherStraight));
  EXPECT_EQ(dialogs.count, 0);
}
