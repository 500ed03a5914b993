// The cloud's edits and outputs: moving and deleting vertices, the plan search, explosion, the
// text export of its points and the information tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Face3D.h"

namespace {

// Checks what edits do to a cloud's points, triangles and value range, and what the cloud gives
// out as entities, text and tree items. Make passes flat x, y, z triples to the array constructor,
// which triangulates at once, so a test can count triangles without a further call. Moving or
// deleting a vertex renews the triangles as well, and returns false when no vertex lies at the
// given position.
std::unique_ptr<CPointsCloud> Make(const std::vector<double>& points, int cloudFlags = 0) {
  PointsCloudArrays a;
  a.points = points.data();
  a.count = int(points.size() / 3);
  a.cloudFlags = cloudFlags;
  return std::make_unique<CPointsCloud>(a);
}

// Expected numbers go through the formatter, so the export test holds the order of fields and the
// separators without spelling out how a number is written.
CString NumberText(double v) { return geo::FormatNumber(v, 8, 2); }

const std::vector<double> kSquare = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};

// Stands in for the tree control: the handle returned is the number of items so far, so the item
// at index 0 has handle 1 and a parent can be traced back to its entry.
class RecordingTree : public IInfoTreeSink {
 public:
  InfoTreeItem InsertItem(const CString& text, int, InfoTreeItem parent) override {
    items.push_back({text, parent});
    return InfoTreeItem(items.size());
  }
  std::vector<std::pair<CString, InfoTreeItem>> items;
};

TEST(PointsCloudEditing, MovingOntoAnotherPointKeepsBothAndTheLaterOneCounts) {
  // A square with an apex over its centre gives four triangles. Once the apex drops onto corner 0,
  // only the square's two remain, and they use the moved point, index 4, instead of point 0.
  auto cloud = Make({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.5, 0.5, 1});
  ASSERT_EQ(cloud->GetTriangleCount(), 4);
  EXPECT_TRUE(cloud->MovePoint(CVector(0.5, 0.5, 1), CVector(0, 0, 0)));
  EXPECT_EQ(cloud->GetPointCount(), 5);
  EXPECT_EQ(cloud->GetTriangleCount(), 2);
  for (int i = 0; i < cloud->GetTriangleCount(); ++i)
    for (int v = 0; v < 3; ++v) EXPECT_NE(cloud->GetTriangle(i).GetPoint(v), cloud->GetPointAt(0));
  EXPECT_FALSE(cloud->MovePoint(CVector(7, 7, 7), CVector(0, 0, 0)));
}

TEST(PointsCloudEditing, DeletingAPointKeepsTheValuesAndTheirRange) {
  // The point deleted below has height 2, between the lowest 0 and the highest 3.
  auto cloud = Make({0, 0, 0, 1, 0, 1, 1, 1, 2, 0, 1, 3});
  const double low = cloud->GetValuesMinimum(), high = cloud->GetValuesMaximum();
  EXPECT_TRUE(cloud->DeleteVertex(CVector(1, 1, 2)));
  EXPECT_EQ(cloud->GetPointCount(), 3);
  EXPECT_EQ(cloud->GetTriangleCount(), 1);
  EXPECT_EQ(cloud->GetValuesMinimum(), low);
  EXPECT_EQ(cloud->GetValuesMaximum(), high);
  EXPECT_FALSE(cloud->DeleteVertex(CVector(1, 1, 2)));
}

TEST(PointsCloudEditing, PlanSearchWithinAThousandth) {
  auto cloud = Make(kSquare);
  // The limit applies to x and y separately: both are off by 0.0009, which passes although the
  // straight distance is about 0.0013.
  EXPECT_EQ(cloud->FindPointXY(1.0009, 0.9991), cloud->GetPointAt(2));
  EXPECT_EQ(cloud->FindPointXY(1.0011, 1), nullptr);
}

TEST(PointsCloudEditing, ExplodesIntoFacesAndLevelLines) {
  // A bowl: its levels are closed rings of more than two vertices.
  std::vector<double> points;
  // A 7 x 7 grid centred on the origin, with heights from 0 in the middle to 18 at the corners.
  for (int i = 0; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) points.insert(points.end(), {i - 3.0, j - 3.0, (i - 3.0) * (i - 3.0) + (j - 3.0) * (j - 3.0)});
  const struct {
    int flags;
    bool faces, lines;
  } cases[] = {{0, true, false}, {cloud_flags::kLevelsVisible, true, true},
               {cloud_flags::kLevelsVisible | cloud_flags::kHideTriangulation, false, true}};
  for (const auto& c : cases) {
    auto cloud = Make(points, c.flags);
    cloud->SetColor(5);
    CObArray out;
    EXPECT_TRUE(cloud->Explode(out));
    int faces = 0, lines = 0;
    for (CObject* piece : out) {
      auto* entity = static_cast<CEntity*>(piece);
      EXPECT_EQ(entity->GetColor(), 5);
      faces += entity->IsFace3D();
      lines += dynamic_cast<CLine*>(entity) != nullptr;
      // Explode hands its pieces over to the caller, so each is deleted here once it has been
      // counted.
      delete entity;
    }
    EXPECT_EQ(faces > 0, c.faces) << c.flags;
    EXPECT_EQ(lines > 0, c.lines) << c.flags;
  }
  CObArray none;
  // Three points in a line form no triangle, so there are neither faces nor levels to give and the
  // result is false.
  EXPECT_FALSE(Make({0, 0, 0, 1, 0, 0, 2, 0, 0}, cloud_flags::kLevelsVisible)->Explode(none));
}

TEST(PointsCloudEditing, PointsTextExport) {
  auto cloud = Make({1.5, -2, 0.25, 3, 4, 5});
  cloud->GetPointAt(0)->SetLabel("7");
  cloud->GetPointAt(1)->SetLabel("a;b\r\nc");
  std::vector<CPointsCloudPoint*> points;
  cloud->AppendPointsTo(points);
  const std::string path = testing::TempDir() + "points.txt";
  ASSERT_TRUE(CPointsCloud::ExportPointsText(points, path.c_str()));
  // Binary mode keeps the "\r\n" line ends as written; text mode could turn them into "\n" and
  // upset the offsets below.
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const CString first = "7;" + NumberText(1.5) + ";" + NumberText(-2) + ";" + NumberText(0.25) + "\r\n";
  ASSERT_GE(text.size(), std::size_t(first.GetLength()));
  EXPECT_EQ(text.substr(0, std::size_t(first.GetLength())), first.GetString());
  // The semicolon, the carriage return and the line feed each become one space, hence the two
  // spaces before c. A label therefore can't break a field or a line.
  EXPECT_EQ(text.find("a b  c;"), std::size_t(first.GetLength()));
  // An empty list still succeeds and replaces the earlier content with an empty file.
  ASSERT_TRUE(CPointsCloud::ExportPointsText({}, path.c_str()));
  std::ifstream empty(path, std::ios::binary);
  EXPECT_EQ(empty.peek(), EOF);
  std::remove(path.c_str());
}

TEST(PointsCloudEditing, InformationTree) {
  CPointsCloud empty;
  RecordingTree tree;
  const InfoTreeItem item = empty.GetInfoText(tree, kInfoTreeRoot);
  RecordingTree entityPart;
  // The base class part is recorded on its own, so the test looks only at what the cloud adds
  // after it, however many items that part has.
  empty.CEntity::GetInfoText(entityPart, kInfoTreeRoot);
  const std::size_t base = entityPart.items.size();
  ASSERT_EQ(tree.items.size(), base + 2);
  EXPECT_EQ(tree.items[base].first, "Geometría");
  EXPECT_EQ(tree.items[base].second, item);
  EXPECT_EQ(tree.items[base + 1].first.Left(13), "Vector normal");

  auto cloud = Make(kSquare);
  RecordingTree full;
  cloud->GetInfoText(full, kInfoTreeRoot);
  std::vector<CString> texts;
  for (const auto& [text, parent] : full.items) texts.push_back(text);
  // The square's two triangles share a diagonal: four sides and the diagonal make five segments.
  for (const char* expected : {"Valores", "Puntos (4)", "Segmentos (5)", "Triángulos (2)"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString(expected)), texts.end()) << expected;
}

}  // namespace
