/*
 * Builds small models in memory and runs the layer table's consistency checks on them. A test
 * fills a Model, whose current layer carries the calculation flag, calls a check, then compares
 * the handles marked in a group, the lines kept by Report or the geometry findings. The test kinds
 * answer the table's queries from public fields, so a fault is provoked by setting a field. Nodes,
 * elements, surfaces and loads name each other by handle alone, and a handle that no entity
 * carries acts as a lost reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Model/ModelChecks.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"

namespace {

// A linear element between its two points, referring to nodes by handle; it overlaps an element
// with the same ends and, unless told otherwise, accepts the nodes that refer to it.
class CCheckElement : public CTestKind, public INodeLinkedElement {
 public:
  CCheckElement() {
    code = 0x8;
    bar = true;
  }
  double GetLength() const override { return points.at(0).Distance(points.at(1)); }
  int LineQuery18() const override { return 1; }
  int LineQuery14() const override { return int(nodes.size()); }
  // An index past the end gives 0, whereas NodeQuery9 of the node kind throws for one.
  int LineQuery15(int index) const override { return index < int(nodes.size()) ? nodes[std::size_t(index)] : 0; }
  // Answers 1 for a tolerance of exactly 0.001, so a caller passing another value gets a refusal.
  int LineQuery20(const CEntity&, double tolerance) const override { return tolerance == 0.001; }
  // Gives the midpoint: ends at x 0 and 1 give 0.5, the x expected in the report lines of the
  // same-symbol test.
  bool LineQuery26(CVector& point) const override {
    point = (points.at(0) + points.at(1)) / 2;
    return true;
  }
  // Start is compared with start and end with end, so the same segment drawn the other way round
  // does not match. Another kind fails the cast and gives 0, and the point is written only on a
  // match.
  int KindQuery57(const CEntity& other, CVector& point) const override {
    const auto* element = dynamic_cast<const CCheckElement*>(&other);
    if (!element || element->points.at(0) != points.at(0) || element->points.at(1) != points.at(1)) return 0;
    point = points[0];
    return 1;
  }
  // True means sound. Only a failure writes the point and the message, so a caller must not read
  // them after a true result.
  bool CheckSelf(double, CVector& point, UINT& message) const override {
    if (!faulty) return true;
    point = points.at(0);
    message = 13039;
    return false;
  }
  // Keeps the handles it was given; a list that is still empty afterwards shows that the table
  // never called this.
  void LinkToNodes(CEntity& start, CEntity& end) override { linked = {start.GetHandle(), end.GetHandle()}; }

  std::vector<int> nodes;
  bool faulty = false;
  std::vector<int> linked;
};

// A node referring to elements by handle, accepting every element that refers to it.
class CCheckNode : public CTestNode {
 public:
  int NodeQuery8() const override { return int(elements.size()); }
  int NodeQuery9(int index) const override { return elements.at(std::size_t(index)); }
  bool NodeQuery13(const CEntity&) const override { return true; }
  std::vector<int> elements;
};

// Differs from a plain test kind in answering IsSLoad, which is what lets a surface's handle count
// as a load.
class CCheckLoad : public CTestKind {
 public:
  bool IsSLoad() const override { return true; }
};

// A surface with loads by handle, taking as its own only those it is told.
class CCheckSurface : public CTestKind, public ISurfaceLoads {
 public:
  CCheckSurface() { code = 0x100; }
  bool IsSurface() const override { return true; }
  int GetLoadCount() const override { return int(loads.size()); }
  int GetLoadHandle(int index) const override { return loads.at(std::size_t(index)); }
  // A null load is refused. With refused left at 0, loads 30 and 31 of the tests are both
  // accepted.
  bool AcceptsLoad(const CEntity* load) const override { return load && load->GetHandle() != refused; }
  int BuildContour() override { return ++contours; }
  std::vector<int> loads;
  int refused = 0;
  int contours = 0;
};

// A prism recording the checks it runs.
class CCheckPrism : public CTestKind, public IPrismChecks {
 public:
  CCheckPrism() { code = 0x200; }
  bool IsPrism() const override { return true; }
  int BuildRenderArrays() override { return ++built; }
  // The tolerances are stored as the finding's point, so a test can read back what the table
  // passed in.
  void CheckAgainstPrism(CEntity& other, const CVector& tolerances, CGeometryFindings& findings) override {
    findings.Add(this, &other, tolerances, "prism");
  }
  // Kind 0 is recorded as a wall and any other value as a surface.
  void CheckAgainstOutline(int kind, CEntity& owner, const CVector& tolerances, CGeometryFindings& findings) override {
    findings.Add(this, &owner, tolerances, kind ? "surface" : "wall");
  }
  int built = 0;
};

// Flattens an issue to "message first second number x". Only x of the point is kept, with the six
// decimals of std::to_string.
struct Report : IModelCheckReport {
  void ReportCheckIssue(UINT message, int first, int second, int number, const CVector& point) override {
    lines.push_back(std::to_string(message) + " " + std::to_string(first) + " " + std::to_string(second) + " " +
                    std::to_string(number) + " " + std::to_string(point.x));
  }
  std::vector<std::string> lines;
};

// A layer table whose current layer is a calculation layer.
struct Model {
  // Reset has to come first, as it makes the current layer that the flag is set on.
  Model() {
    layers.Reset();
    layers.GetCurrentLayer()->SetFlags(layer_flags::kCalculation, true, 0);
  }
  template <typename Kind>
  Kind* Add(int handle, std::vector<CVector> points, CEntitySet* set = nullptr) {
    // Handle and points are filled in before the entity is handed over, so the layer receives it
    // complete. The tests use the returned pointer to adjust and read the entity and never delete
    // it.
    auto* entity = new Kind;
    entity->SetHandle(handle);
    entity->points = std::move(points);
    (set ? set : layers.GetCurrentLayer())->AddEntity(entity);
    return entity;
  }
  CCheckNode* Node(int handle, CVector at, std::vector<int> elements = {}) {
    CCheckNode* node = Add<CCheckNode>(handle, {at}, layers.GetNodeLayer());
    node->elements = std::move(elements);
    return node;
  }
  CCheckElement* Element(int handle, CVector from, CVector to, std::vector<int> nodes = {}) {
    CCheckElement* element = Add<CCheckElement>(handle, {from, to});
    element->nodes = std::move(nodes);
    return element;
  }
  // Keeps order and duplicates, so an entity marked twice shows up twice, as in {31, 40, 40}.
  std::vector<int> Handles(const CEntsGroup& group) const {
    std::vector<int> handles;
    for (const CEntity* entity : group.Entities()) handles.push_back(entity->GetHandle());
    return handles;
  }

  CLayerTable layers;
  Report report;
  CEntsGroup group;
};

}  // namespace

TEST(LayerTableChecks, DegenerateEntitiesOfTheCalculationLayersOnly) {
  Model model;
  // Four corners on the x axis, the last two equal, enclose no area.
  auto* flat = new CFace3D({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, 0);
  flat->SetHandle(5);
  model.layers.GetCurrentLayer()->AddEntity(flat);
  model.Element(6, {0, 0, 0}, {1, 0, 0});
  EXPECT_FALSE(model.layers.FindDegenerateEntities(model.group));
  EXPECT_EQ(model.Handles(model.group), (std::vector<int>{5}));

  // With the flag taken away, the same flat face is no longer looked at and the check passes.
  model.layers.GetCurrentLayer()->SetFlags(layer_flags::kCalculation, false, 0);
  CEntsGroup none;
  EXPECT_TRUE(model.layers.FindDegenerateEntities(none));
}

TEST(LayerTableChecks, OfTwoIdenticalElementsTheSecondIsMarked) {
  Model model;
  model.Element(5, {0, 0, 0}, {2, 0, 0});
  model.Element(6, {0, 0, 0}, {2, 0, 0});
  // Shares the start but ends at x 3, so it overlaps neither of the others.
  model.Element(7, {0, 0, 0}, {3, 0, 0});
  EXPECT_FALSE(model.layers.CheckOverlappingEntities(model.report, model.group));
  EXPECT_EQ(model.Handles(model.group), (std::vector<int>{6}));
  EXPECT_EQ(model.report.lines, (std::vector<std::string>{"13046 5 6 0 0.000000"}));
}

TEST(LayerTableChecks, NodesAndElementsThatLostTheirReferences) {
  Model model;
  // Nodes 1 and 2 and element 5 name each other in both directions, which is the intact core of
  // this model.
  model.Node(1, {0, 0, 0}, {5});
  model.Node(2, {2, 0, 0}, {5, 8});
  model.Node(3, {4, 0, 0})->AddFlags(0x40);  // an extra node: never reported
  model.Node(4, {6, 0, 0});                  // refers to nothing
  model.Node(9, {8, 0, 0}, {77});            // refers to an element the model lost
  model.Element(5, {0, 0, 0}, {2, 0, 0}, {1, 2});
  model.Element(7, {0, 0, 0}, {6, 0, 0}, {1, 99, 0});
  model.Element(8, {2, 0, 0}, {2, 0, 0}, {2, 2});  // intact references, but no length
  EXPECT_FALSE(model.layers.CheckNodeLineReferences(model.report, model.group));
  // Handles are counted rather than compared as a list, so the order of marking does not matter
  // here.
  const std::vector<int> marked = model.Handles(model.group);
  EXPECT_EQ(std::count(marked.begin(), marked.end(), 4), 1);
  EXPECT_EQ(std::count(marked.begin(), marked.end(), 9), 1);
  EXPECT_EQ(std::count(marked.begin(), marked.end(), 8), 1);
  EXPECT_EQ(std::count(marked.begin(), marked.end(), 7), 1) << "once, for both of its lost references";
  EXPECT_EQ(std::count(marked.begin(), marked.end(), 3), 0);
  EXPECT_EQ(std::count(marked.begin(), marked.end(), 5), 0);
  int lostNodes = 0, lostElements = 0;
  // rfind with position 0 tests for a prefix, and the bool adds 0 or 1. The two lost nodes are 4
  // and 9.
  for (const std::string& line : model.report.lines) {
    lostNodes += line.rfind("13044 ", 0) == 0;
    lostElements += line.rfind("13045 ", 0) == 0;
  }
  EXPECT_EQ(lostNodes, 2);
  EXPECT_EQ(lostElements, 3);  // element 8 once, element 7 for each lost reference

  // The intact core on its own must pass without a single line.
  Model sound;
  sound.Node(1, {0, 0, 0}, {5});
  sound.Node(2, {2, 0, 0}, {5});
  sound.Element(5, {0, 0, 0}, {2, 0, 0}, {1, 2});
  EXPECT_TRUE(sound.layers.CheckNodeLineReferences(sound.report, sound.group));
  EXPECT_TRUE(sound.report.lines.empty());
}

TEST(LayerTableChecks, ElementsJoiningTwoPointsOfOneSymbol) {
  Model model;
  model.Element(5, {0, 0, 0}, {1, 0, 0});
  model.Element(6, {5, 0, 0}, {6, 0, 0});
  // Two references have both ends of element 5 (one within the tolerance); element 6's ends lie
  // on two different references.
  model.Add<CTestBlockRef>(20, {{0, 0, 0}, {1, 0, 0.0005}});
  // Holds the ends of element 5 as its third and first points, so they need be neither adjacent
  // nor in the element's order.
  model.Add<CTestBlockRef>(21, {{1, 0, 0}, {3, 3, 3}, {0, 0, 0}});
  model.Add<CTestBlockRef>(22, {{5, 0, 0}});
  model.Add<CTestBlockRef>(23, {{6, 0, 0}});
  EXPECT_FALSE(model.layers.CheckLinesJoiningSameSymbol(model.report, model.group));
  // Element 5 is marked once for each of references 20 and 21, and the lines name it in both
  // handle places.
  EXPECT_EQ(model.Handles(model.group), (std::vector<int>{5, 5}));
  EXPECT_EQ(model.report.lines, (std::vector<std::string>{"13048 5 5 0 0.500000", "13048 5 5 0 0.500000"}));
}

TEST(LayerTableChecks, NodesInsideElements) {
  Model model;
  model.Element(5, {0, 0, 0}, {10, 0, 0});
  model.Node(1, {5, 0, 0});
  model.Node(2, {0.5e-8, 0, 0});              // at the end, within 1e-8
  model.Node(3, {3, 0, 0})->AddFlags(0x40);  // an extra node
  model.Node(4, {5, 1, 0});                   // beside the element
  EXPECT_FALSE(model.layers.CheckNodesInsideLines(model.report, model.group));
  // The group takes the element before the node, while the report line names the node first and
  // gives its x.
  EXPECT_EQ(model.Handles(model.group), (std::vector<int>{5, 1}));
  EXPECT_EQ(model.report.lines, (std::vector<std::string>{"13047 1 5 0 5.000000"}));
}

TEST(LayerTableChecks, SurfaceLoads) {
  Model model;
  EXPECT_TRUE(model.layers.CheckSurfaceLoads(model.group)) << "no surfaces";
  model.Add<CCheckLoad>(30, {});
  model.Add<CCheckLoad>(31, {});
  model.Add<CTestKind>(32, {});  // not a load
  CCheckSurface* surface = model.Add<CCheckSurface>(40, {});
  surface->loads = {30, 31};
  EXPECT_TRUE(model.layers.CheckSurfaceLoads(model.group));
  surface->refused = 31;
  // Load 30 stays good, 31 exists but is refused, 32 is no load and 99 does not exist.
  surface->loads = {30, 31, 32, 99};
  EXPECT_FALSE(model.layers.CheckSurfaceLoads(model.group));
  // A refused load is marked itself; a handle that leads to no load marks the surface, once for 32
  // and once for 99. The passing call before left nothing in this group.
  EXPECT_EQ(model.Handles(model.group), (std::vector<int>{31, 40, 40}));
}

TEST(LayerTableChecks, GeometryFindingsInFourLists) {
  Model model;
  model.Element(5, {0, 0, 0}, {2, 0, 0})->faulty = true;
  model.Element(6, {0, 0, 0}, {2, 0, 0});
  CCheckPrism* first = model.Add<CCheckPrism>(10, {});
  CCheckPrism* second = model.Add<CCheckPrism>(11, {});
  CCheckSurface* surface = model.Add<CCheckSurface>(40, {});
  CGeometryFindings findings;
  // The result is true although there are findings, so callers have to look at the lists.
  EXPECT_TRUE(model.layers.CheckGeometry(CVector(0.01, 0.02, 0.03), findings));
  // Five findings: element 5 alone, 5 with 6, prism 10 with 11, and the two prisms with surface
  // 40.
  ASSERT_EQ(findings.first.size(), 5u);
  ASSERT_EQ(findings.messages.size(), 5u);
  EXPECT_EQ(findings.first[0]->GetHandle(), 5);
  // A finding about one entity has null as its second, which keeps the lists in step by index.
  EXPECT_EQ(findings.second[0], nullptr);
  EXPECT_EQ(findings.messages[0], "EG01\nVértices coincidentes en un mismo elemento.");
  EXPECT_EQ(findings.second[1]->GetHandle(), 6);
  EXPECT_EQ(findings.messages[1], "EG03\nElementos solapados");
  EXPECT_EQ(findings.messages[2], "prism");
  EXPECT_EQ(findings.first[2], first);
  EXPECT_EQ(findings.second[2], second);
  EXPECT_EQ(findings.points[2].z, 0.03);
  EXPECT_EQ(findings.messages[3], "surface");
  EXPECT_EQ(findings.points[3].z, 0.06) << "the z tolerance doubled against outlines";
  // Arrays and contour are built once, though the prism and the surface each take part in more
  // than one comparison.
  EXPECT_EQ(first->built, 1);
  EXPECT_EQ(surface->contours, 1);
}

TEST(LayerTableChecks, ElementsLinkToTheNodesAtTheirEnds) {
  Model model;
  model.Node(1, {0, 0, 0});
  model.Node(2, {1, 0, 0});
  CCheckElement* linked = model.Element(5, {0, 0, 0}, {1, 0, 0}, {1, 2});
  // One lost end is enough to leave the element unlinked at both, and the call still returns true.
  CCheckElement* lost = model.Element(6, {0, 0, 0}, {1, 0, 0}, {1, 99});
  EXPECT_TRUE(model.layers.LinkLinesToNodes());
  EXPECT_EQ(linked->linked, (std::vector<int>{1, 2}));
  EXPECT_TRUE(lost->linked.empty());
}
