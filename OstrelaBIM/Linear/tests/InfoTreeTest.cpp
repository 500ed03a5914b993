// What linear elements, points, nodes, crossing lists and surface loads add to the information tree.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "OstrelaBIM/Geometry/tests/TestSupport.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineSurface.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/SLoad.h"

namespace {

// The recording tree with the item data the node's connections carry.
class DataTree : public RecordingTree {
 public:
  // Keeps the value per item, so that a test can check which handle an item carries.
  void SetItemData(InfoTreeItem item, std::intptr_t value) override { data[item] = value; }
  // The first item whose text starts with the prefix, or 0.
  InfoTreeItem Find(const std::string& prefix) const {
    // Items are numbered from 1, which leaves 0 for not found. rfind from position 0 matches only
    // at the start of the text, and the first match in insertion order wins.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].text.rfind(prefix, 0) == 0) return InfoTreeItem(i + 1);
    return 0;
  }
  // There is no entry for 0, hence the assertions on Find's result before it is used here.
  const Item& At(InfoTreeItem item) const { return items[std::size_t(item - 1)]; }
  std::map<InfoTreeItem, std::intptr_t> data;
};

TEST(InfoTree, ANodeListsItsConnectionsUnderItsItem) {
  CNode node(CVector(1, 2, 3));
  node.SetHandle(12);
  for (int handle : {40, 41}) {
    // The element is gone when the tree is filled, so the node can list it only from what
    // AddConnection kept, such as the handle.
    CEntity element;
    element.SetHandle(handle);
    node.AddConnection(element);
  }
  DataTree tree;
  const InfoTreeItem item = node.GetInfoText(tree, kInfoTreeRoot);
  EXPECT_EQ(tree.At(item).text, "Nudo 12");
  ASSERT_NE(tree.Find("Coordenadas: "), 0);
  EXPECT_EQ(tree.At(tree.Find("Coordenadas: ")).image, 39);
  const InfoTreeItem connections = tree.Find("Conexiones");
  ASSERT_NE(connections, 0);
  EXPECT_EQ(tree.At(connections).parent, item);
  // The list counts from 0: handle 41 was added second and appears as 1.
  const InfoTreeItem second = tree.Find(" 1: 41");
  ASSERT_NE(second, 0);
  EXPECT_EQ(tree.At(second).parent, connections);
  EXPECT_EQ(tree.At(second).image, 20);
  EXPECT_EQ(tree.data[second], 41);
  // A node without connections is expected to get no heading at all.
  DataTree lone;
  CNode().GetInfoText(lone, kInfoTreeRoot);
  EXPECT_EQ(lone.Find("Conexiones"), 0);
}

TEST(InfoTree, ACrossingListAndItsPoints) {
  CLineSurface list(0, 0, 4, 0, 0);
  // The two ends and this point make the three of the heading. Its two flags are combined in one
  // word, and each is expected to bring its own text.
  list.AddPoint(2, 0, CVector(1, 0, 0), -3, CLineSurfacePt::kDropPanelCrossing | CLineSurfacePt::kCofferCrossing);
  DataTree tree;
  const InfoTreeItem item = list.AddInfo(tree, kInfoTreeRoot, 7);
  EXPECT_EQ(tree.At(item).text, "LS07 (3 puntos)");
  EXPECT_EQ(tree.At(item).image, 94);
  ASSERT_NE(tree.Find("Pt02 (x="), 0);
  EXPECT_NE(tree.Find("Referencia: -3"), 0);
  EXPECT_NE(tree.Find("Intersección con ábaco"), 0);
  EXPECT_NE(tree.Find("Intersección con casetón"), 0);
  EXPECT_NE(tree.Find("Coordenadas en SCU (X="), 0);
}

TEST(InfoTree, ASurfaceLoadNamesItsSurfaceAndItsValues) {
  // No surface is set on the load, and the tree is expected to show 0 instead of leaving the item
  // out.
  CSLoad load(CVector(0, 0, 1), {CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0)}, true, 0);
  // The three values differ, so one modulus cannot stand for the load and the third is looked for
  // as well.
  load.SetLoad(CVector(0, 0, -1), 1.5, 2, 3);
  DataTree tree;
  load.GetInfoText(tree, kInfoTreeRoot);
  const InfoTreeItem surface = tree.Find("Superficie asociada = 0");
  ASSERT_NE(surface, 0);
  EXPECT_EQ(tree.At(surface).image, 116);
  const InfoTreeItem m1 = tree.Find("Módulo 1 = ");
  ASSERT_NE(m1, 0);
  EXPECT_EQ(tree.At(m1).image, 27);
  EXPECT_NE(tree.Find("Módulo 3 = "), 0);
  EXPECT_NE(tree.Find("Geometría"), 0);
}

TEST(InfoTree, ALineListsItsNodesPointsAndLength) {
  // The sides 3 and 4 give the whole length 5 expected below.
  CLine bar(CVector(0, 0, 0), CVector(3, 4, 0));
  bar.SetHandle(30);
  bar.SetEndNode(0, 5);
  DataTree startOnly;
  bar.GetInfoText(startOnly, kInfoTreeRoot);
  EXPECT_EQ(startOnly.Find("Nudos"), 0) << "only a start node: no nodes item";

  bar.SetEndNode(1, 6);
  DataTree tree;
  const InfoTreeItem item = bar.GetInfoText(tree, kInfoTreeRoot);
  EXPECT_EQ(tree.At(item).text, "Línea 30");
  // Each item by the start of its text, with its image and the item it hangs from.
  struct Expected {
    const char* text;
    int image;
    const char* parent;
  };
  const Expected expected[] = {
      {"Nudos", 78, "Línea 30"},     {"Nudo final: 6", 93, "Nudos"}, {"Geometría", 45, "Línea 30"},
      {"Puntos (2)", 39, "Geometría"}, {"2", 39, "Puntos (2)"},     {"Longitud = 5", 26, "Geometría"},
  };
  for (const Expected& e : expected) {
    // Find takes a prefix, so the short text 2 stands for the first item beginning with that
    // digit; an earlier item starting with 2 would be found in its place.
    const InfoTreeItem found = tree.Find(e.text);
    ASSERT_NE(found, 0) << e.text;
    EXPECT_EQ(tree.At(found).image, e.image) << e.text;
    EXPECT_EQ(tree.At(found).parent, tree.Find(e.parent)) << e.text;
  }
  // The item carries the end node's handle as data, besides showing it in the text.
  EXPECT_EQ(tree.data[tree.Find("Nudo final: 6")], 6);
}

TEST(InfoTree, ARenderedLineListsItsSolid) {
  CLine bar(CVector(0, 0, 0), CVector(4, 0, 0));
  bar.SetHandle(31);
  DuctRenderInfo duct;
  duct.width = 0.4;
  duct.height = 0.2;
  // The wall thickness gives the section a hole, so a second contour of four points is expected,
  // running clockwise against the outer one.
  duct.thickness = 0.02;
  // The first two values shorten the solid at its ends: 4 - 0.5 - 0.5 is the effective length 3
  // expected below. The 9 comes back as the colour.
  duct.placement = {0.5, 0.5, 0, 0, 0, 9};
  duct.options = 0x40;
  // The text shows it a thousand times larger: 0.25 is expected as 250.
  duct.marksLength = 0.25;
  bar.SetDuctRenderInfo(duct);
  DataTree tree;
  bar.GetInfoText(tree, kInfoTreeRoot);
  struct Expected {
    const char* text;
    int image;
    const char* parent;
  };
  const Expected expected[] = {
      {"Representación sólida", 5, "Geometría"},
      {"Color: 9", 18, "Representación sólida"},
      {"Sección", 5, "Representación sólida"},
      {"Contorno exterior: 4 puntos", 19, "Sección"},
      {"1: ( -0", 38, "Contorno exterior: 4 puntos"},
      {"Sentido contrario a las agujas del reloj", 31, "Contorno exterior: 4 puntos"},
      {"Hueco 1: 4 puntos", 19, "Sección"},
      {"Sentido a favor de las agujas del reloj", 32, "Hueco 1: 4 puntos"},
      {"Ángulo de rotación de la sección: 0", 31, "Sección"},
      {"Recortes: (0", 101, "Representación sólida"},
      {"Marcas Inicial: No; Final: No; Flexible: Si; Distancia: 250", 83, "Representación sólida"},
      {"Longitud efectiva = 3", 26, "Geometría"},
      {"Directriz", 94, "Geometría"},
      {"P2", 39, "Directriz"},
  };
  for (const Expected& e : expected) {
    const InfoTreeItem found = tree.Find(e.text);
    ASSERT_NE(found, 0) << e.text;
    EXPECT_EQ(tree.At(found).image, e.image) << e.text;
    EXPECT_EQ(tree.At(found).parent, tree.Find(e.parent)) << e.text;
  }
  // A round section: one point, no area, sense or perimeter.
  CLine tube(CVector(0, 0, 0), CVector(1, 0, 0));
  tube.SetTubeRenderInfo(0.1, 0, 150, 0);
  DataTree round;
  tube.GetInfoText(round, kInfoTreeRoot);
  ASSERT_NE(round.Find("Contorno exterior: 1 puntos"), 0);
  EXPECT_EQ(round.Find("Área"), 0);
  EXPECT_EQ(round.Find("Longitud = 0"), 0) << "no perimeter of a single point";
}

}  // namespace
