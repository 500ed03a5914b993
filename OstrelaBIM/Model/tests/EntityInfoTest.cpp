// The information tree's lines of an entity and of a planar contour.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/tests/TestSupport.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/EntityInfo.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/GroupTable.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"

namespace {

// The texts under an item, in order.
std::vector<std::string> Children(const RecordingTree& tree, InfoTreeItem parent) {
  std::vector<std::string> texts;
  // Takes direct children only; deeper lines are reached by asking again with their own parent.
  for (const RecordingTree::Item& item : tree.items)
    if (item.parent == parent) texts.push_back(item.text);
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Keeps the value attached to each item as well, so that the entity's handle can be checked there.
class CDataTree : public RecordingTree {
 public:
  void SetItemData(InfoTreeItem item, std::intptr_t value) override { data[item] = value; }
  std::map<InfoTreeItem, std::intptr_t> data;
};

TEST(EntityInfo, TheEntitysLinesAndItsState) {
  CEntity entity;
  entity.SetHandle(7);
  entity.SetLabel("A");
  entity.SetTransparencyValue(30);
  CDataTree tree;
  const InfoTreeItem item = entity.GetInfoText(tree, kInfoTreeRoot);
  // The tree numbers its items from 1 in the order they are added, so item n is items[n - 1].
  ASSERT_EQ(item, 1);
  EXPECT_EQ(tree.items[0].text, "Entidad 7");
  EXPECT_EQ(tree.data[item], 7);
  const std::vector<std::string> lines = Children(tree, item);
  EXPECT_TRUE(Has(lines, "Etiqueta = A"));
  // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
  // colour values open. The colour must be the last line.
  EXPECT_EQ(lines.back().rfind("Color: R=", 0), 0u);
  // Turns the position found into an item number, hence the + 1. If the line were missing, the
  // number would lie past the last item, no line would have it as parent, and the checks below
  // would fail.
  const auto state = InfoTreeItem(std::find_if(tree.items.begin(), tree.items.end(),
                                               [](const auto& i) { return i.text == "Estado"; }) - tree.items.begin() + 1);
  EXPECT_TRUE(Has(Children(tree, state), "Transparente = 0%")) << "the percent only with the flag";
  EXPECT_TRUE(Has(Children(tree, state), "Sincronizada = No"));

  entity.AddFlags(entity_flags::kTransparent | entity_flags::kSynchronised);
  // A fresh tree, because the first one still holds the lines written before the flags were set.
  RecordingTree again;
  entity.GetInfoText(again, kInfoTreeRoot);
  std::vector<std::string> texts;
  // The state lines sit one level deeper than the entity's own, so the texts of all levels are
  // gathered.
  for (const auto& i : again.items) texts.push_back(i.text);
  EXPECT_TRUE(Has(texts, "Transparente = 30%"));
  EXPECT_TRUE(Has(texts, "Sincronizada = Si (id=0)")) << "no document";
}

TEST(EntityInfo, ContoursGiveAreaConvexityAndSense) {
  // The first square runs up the y axis first, which is clockwise, and counts as area +1. The
  // second runs the other way and counts as -1. The sign is thus the opposite of the usual
  // shoelace sum, where counter-clockwise is positive.
  struct Case {
    double points[8];
    const char* area;
    const char* sense;
  } const cases[] = {{{0, 0, 0, 1, 1, 1, 1, 0}, "Área = 1", "Sentido a favor de las agujas del reloj"},
                     {{1, 0, 1, 1, 0, 1, 0, 0}, "Área = -1", "Sentido contrario a las agujas del reloj"}};
  for (const Case& c : cases) {
    RecordingTree tree;
    const InfoTreeItem contour = AddPolygonVerticesInfo(4, c.points, true, tree, kInfoTreeRoot);
    const std::vector<std::string> lines = Children(tree, contour);
    EXPECT_EQ(tree.items[0].text, "Contorno 2D (4 puntos)");
    // Four lines come before the area, as many as the contour has points, so the fixed indices 4
    // to 7 hold only for this size.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[4].rfind(c.area, 0), 0u) << lines[4];
    EXPECT_EQ(lines[5], "Convexo");
    EXPECT_EQ(lines[6], c.sense);
    // The contour is passed as closed, so the length includes the edge from the last point back to
    // the first: 4 and not 3.
    EXPECT_EQ(lines[7].rfind("Longitud = 4", 0), 0u) << lines[7];
  }
  RecordingTree open;
  // The 3-4-5 segment has length 5. Counting a way back to the start would make it 10.
  const double segment[] = {0, 0, 3, 4};
  const InfoTreeItem contour = AddPolygonVerticesInfo(2, segment, false, open, kInfoTreeRoot);
  EXPECT_EQ(Children(open, contour).back().rfind("Longitud = 5", 0), 0u) << "no closing edge";

  RecordingTree geometry;
  const double square[] = {0, 0, 0, 1, 1, 1, 1, 0};
  AddPolygonInfo(CVector(0, 0, 1), geometry, kInfoTreeRoot, 2.5, square, 4);
  EXPECT_EQ(geometry.items[0].text, "Geometría");
  std::vector<std::string> texts;
  for (const auto& i : geometry.items) texts.push_back(i.text);
  EXPECT_TRUE(Has(texts, "Contorno 3D (4 puntos)"));
}

// A document that knows an IFC identifier, the groups and the entities' shadow.
class CKnowingDocument : public CRecordingDocument {
 public:
  const CGroupTable* GetGroupTable() const override { return &groups; }
  CString GetIfcIdentifier(int handle) override { return handle == ifcHandle ? "2O2Fr$t4X7Zf8NOew3FLOH" : ""; }
  bool GetShadowPercentage(int handle, double step, double& value) override {
    // The step is recorded and the value written even when the answer is false, so a caller has to
    // go by the return value and not by the percentage.
    steps.push_back(step);
    value = percent;
    return handle == shadedHandle;
  }

  CGroupTable groups;
  // 0 matches none of the handles used here, so the document knows nothing of an entity until a
  // test sets these.
  int ifcHandle = 0, shadedHandle = 0;
  double percent = 37.5;
  std::vector<double> steps;
};
}  // namespace

TEST(EntityInfo, WhatTheDocumentKnowsOfTheEntity) {
  CKnowingDocument document;
  CEntity entity;
  // The id shown for a synchronised entity is the handle less 0x8000000, here 5.
  entity.SetHandle(0x8000000 + 5);
  entity.SetDocument(&document);
  entity.AddFlags(entity_flags::kSynchronised);
  {
    RecordingTree tree;
    const InfoTreeItem item = entity.GetInfoText(tree, kInfoTreeRoot);
    const std::vector<std::string> lines = Children(tree, item);
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.rfind("IfcGUID", 0) == 0; }));
    EXPECT_FALSE(Has(lines, "EC '1000'")) << "in no group";
    std::vector<std::string> texts;
    for (const auto& i : tree.items) texts.push_back(i.text);
    EXPECT_TRUE(Has(texts, "Sincronizada = Si (id=5)"));
  }

  // From here the document knows the identifier and has the entity in a group, so a second tree
  // must show both lines that were absent from the first.
  document.ifcHandle = entity.GetHandle();
  CEntsGroup members;
  members.Add(&entity);
  document.groups.CreateGroup(members);
  RecordingTree tree;
  const InfoTreeItem item = entity.GetInfoText(tree, kInfoTreeRoot);
  const std::vector<std::string> lines = Children(tree, item);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "IfcGUID: \"2O2Fr$t4X7Zf8NOew3FLOH\"") << "right under the entity's line";
  // Item 1 is the line added straight after the entity's own, the identifier's.
  EXPECT_EQ(tree.items[1].image, 87);
  const auto group = std::find(lines.begin(), lines.end(), "EC '1000'");
  // Has to stop the test on failure, since group + 1 below is not valid for the end iterator.
  ASSERT_NE(group, lines.end());
  EXPECT_EQ(lines.back().rfind("Color: R=", 0), 0u);
  EXPECT_EQ(group + 1, lines.end() - 1) << "the group's lines come just before the colour";
}

TEST(EntityInfo, ShadowLineOnlyWhenTheDocumentComputesIt) {
  CEntity entity;
  entity.SetHandle(9);
  RecordingTree none;
  EXPECT_EQ(entity.AddShadowInfo(none, kInfoTreeRoot), 0) << "no document";

  CKnowingDocument document;
  entity.SetDocument(&document);
  // The document is there but its shaded handle is still 0, so it answers false, and no line may
  // be added although a percentage was written.
  EXPECT_EQ(entity.AddShadowInfo(none, kInfoTreeRoot), 0) << "no sun object, or its option off";
  EXPECT_TRUE(none.items.empty());

  document.shadedHandle = 9;
  RecordingTree tree;
  const InfoTreeItem item = entity.AddShadowInfo(tree, kInfoTreeRoot);
  ASSERT_NE(item, 0);
  ASSERT_EQ(tree.items.size(), 1u);
  EXPECT_EQ(tree.items[0].text,
            std::string("Porcentaje de sombra: ") + geo::FormatNumber(37.5, 2, 2).GetString() + " %");
  EXPECT_EQ(tree.items[0].image, 54);
  // The last recorded step belongs to the call that produced the line, and shows the 0.1 the
  // entity asks for.
  EXPECT_EQ(document.steps.back(), 0.1);
}
