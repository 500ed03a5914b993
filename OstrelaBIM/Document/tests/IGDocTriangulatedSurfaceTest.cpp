// Command "Superficie por triangulación": the cloud of the selected entities' distinct vertices or
// of random points, the question asked first, the tool's announcements and its colour.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geometry/Random15.h"
#include "OstrelaBIM/Linear/Line.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The tool whose name the command borrows and whose number its events carry.
constexpr int kTool = 82;

class TriangulatedSurface : public DocumentTest {
 protected:
  // Message boxes are answered here instead of being shown: the text is kept and `answer`
  // returned. The hook captures this object, so the destructor has to put the previous one back
  // before the fixture goes.
  TriangulatedSurface() {
    previous = kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& request) {
      questions.push_back(request.text);
      return answer;
    });
    // Named beforehand, so a test can see that the command restores the name after using its own.
    doc.GetTool(kTool)->SetName("nube");
  }
  ~TriangulatedSurface() override {
    kv::SetMessageBoxHook(previous);
    doc.m_selection.Clear();
  }
  // Takes x, y, z triples, adds them as one line and selects it.
  void SelectLine(std::vector<double> xyz) {
    auto* line = new CLine(xyz.data(), int(xyz.size() / 3), 0);
    doc.AddEntity(line, false, nullptr, 0);
    doc.m_selection.AddEntity(line);
  }
  std::vector<CVector> PointsOf(const CPointsCloud& cloud) {
    std::vector<CVector> points;
    CVector p;
    // GetPoint returns false past the last index, which ends the loop without asking for a count.
    for (int i = 0; cloud.GetPoint(i, p); ++i) points.push_back(p);
    return points;
  }

  kv::MessageBoxAnswerer previous;
  // Read when a question comes up, so a test may change it at any time before the command.
  int answer = IDYES;
  std::vector<CString> questions;
};

TEST_F(TriangulatedSurface, TheSelectedVerticesEachCountOnce) {
  // Five vertices in all. The second line's first one is 1e-9 away from the first line's last one
  // and counts as the same point, which leaves four, in the order they are first met.
  SelectLine({0, 0, 0, 4, 0, 0, 4, 3, 1});
  SelectLine({4, 3, 1 + 1e-9, 0, 3, 0});
  // Set to a known value because the cloud gets a colour of its own; the document's colour for new
  // entities must come out unchanged.
  doc.m_newEntityColour = 5;
  const int modelBefore = doc.m_layers.GetEntityCount();

  CPointsCloud* cloud = doc.CreateTriangulatedSurface();
  ASSERT_TRUE(cloud);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_NE(questions[0].Find("de las entidades seleccionadas"), -1);
  EXPECT_EQ(PointsOf(*cloud), (std::vector<CVector>{{0, 0, 0}, {4, 0, 0}, {4, 3, 1}, {0, 3, 0}}));
  EXPECT_EQ(doc.m_layers.FindEntity(cloud->GetHandle()), cloud);
  // The cloud is the only addition, and the lines it was made from stay in the model.
  EXPECT_EQ(doc.m_layers.GetEntityCount(), modelBefore + 1);
  // Colour 10 k + 1, k from 1 to 23, for the cloud alone.
  EXPECT_EQ(cloud->GetColor() % 10, 1);
  EXPECT_GE(cloud->GetColor(), 11);
  EXPECT_LE(cloud->GetColor(), 231);
  EXPECT_EQ(doc.m_newEntityColour, 5);
  // The tool announces the work under the command's name and gets its own name back.
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{host_event::kToolStarting, host_event::kOperationDone}));
  EXPECT_EQ(host.events[0].values, (std::vector<double>{kTool, 0}));
  EXPECT_EQ(host.events[1].values, std::vector<double>{kTool});
  EXPECT_EQ(doc.GetToolName(kTool), "nube");
}

TEST_F(TriangulatedSurface, WithoutASelectionTheSeedGivesTheSameRandomSurface) {
  std::vector<std::vector<CVector>> runs;
  for (int run = 0; run < 2; ++run) {
    // Seeded before each run: without this the second run would go on in the number sequence and
    // give other points.
    SeedRandom15(7);
    CPointsCloud* cloud = doc.CreateTriangulatedSurface();
    ASSERT_TRUE(cloud);
    runs.push_back(PointsOf(*cloud));
  }
  EXPECT_NE(questions[0].Find("puntos aleatorios"), -1);
  ASSERT_EQ(runs[0].size(), 600u);
  EXPECT_EQ(runs[0], runs[1]);
  for (const CVector& p : runs[0]) {
    // Half-open ranges: the lower bound can occur, the upper one can't.
    EXPECT_TRUE(p.x >= -50 && p.x < 50 && p.y >= -50 && p.y < 50) << p.x << ", " << p.y;
    EXPECT_TRUE(p.z >= 0 && p.z < 0.75) << p.z;
  }
}

TEST_F(TriangulatedSurface, ANoMakesNothing) {
  answer = IDNO;
  EXPECT_FALSE(doc.CreateTriangulatedSurface());
  // Asked a second time with a selection, so refusing is tried for both sources of points. Each
  // refusal returns null, fires no event and adds nothing to the model.
  SelectLine({0, 0, 0, 1, 0, 0});
  const int modelBefore = doc.m_layers.GetEntityCount();
  EXPECT_FALSE(doc.CreateTriangulatedSurface());
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(doc.m_layers.GetEntityCount(), modelBefore);
}

}  // namespace
