// The selection tool's vertex edits: moves that take nodes, their elements and connected block
// references along, a node dropped on another merged with it, vertex deletion and insertion, and
// the host events that frame each edit; the preview of what follows a dragged vertex, drawn off
// screen, and the edge of a face named by its corner.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

using host_event::kOperationDone;
using host_event::kRemovalRequested;
using host_event::kToolEnded;
using host_event::kToolStarting;
using host_event::kVertexMoved;

// A block reference whose connection points all move with the one grabbed.
class CMovableConnector : public CConnectorDouble {
 public:
  using CConnectorDouble::CConnectorDouble;
  // Returns 1 after carrying the points along, or 0 with nothing changed when no point lies within
  // 0.001 of the one asked for.
  int MovePoint(const CVector& point, const CVector& target) override {
    for (const CVector& p : points)
      if (p.IsEqual(point, 0.001)) {
        // The shift is worked out before the inner loop because p refers to an element of points
        // that this loop changes. Returning right after it keeps the outer loop off the moved
        // points.
        const CVector shift = target - p;
        for (CVector& q : points) q = q + shift;
        return 1;
      }
    return 0;
  }
};

class VertexEdits : public NetworkTest {
 protected:
  VertexEdits() {
    // The event's points are two arrays of three doubles, which the recorder cannot size.
    host.onEvent = [this](DISPID id, std::span<const CComVariant> args) {
      // Arguments 2 and 3 are read as point arrays for this event alone. The coordinates are
      // copied here, so a test can read them once the call is over.
      if (id != kVertexMoved) return;
      const auto* from = static_cast<const double*>(args[2].Reference());
      const auto* to = static_cast<const double*>(args[3].Reference());
      movedFrom = CVector(from[0], from[1], from[2]);
      movedTo = CVector(to[0], to[1], to[2]);
    };
  }
  // An empty model with nothing selected, for the next case of a table.
  void FreshModel() {
    // The selection goes first, since it refers to entities that Reset takes out of the model. The
    // layer is made anew last, because calculation would otherwise go on naming the layer from
    // before the reset.
    doc.m_selection.Clear();
    doc.m_layers.Reset();
    calculation = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  }
  void Select(std::initializer_list<CEntity*> entities) {
    for (CEntity* entity : entities) doc.m_selection.AddEntity(entity);
  }
  static CVector At(const CEntity& entity, int vertex) {
    CVector point;
    entity.GetVertex(vertex, point);
    return point;
  }
  CVector movedFrom, movedTo;
};

}  // namespace

TEST_F(VertexEdits, ANodeDroppedOnAnotherTakesItsPlaceAndItsLinks) {
  CNode* a = Node({0, 0, 0});
  CNode* dragged = Node({2, 0, 0});
  CNode* hit = Node({4, 0, 0});
  CLine* first = Bar(a, dragged);
  CLine* second = Bar(hit, Node({4, 2, 0}));
  Select({dragged});
  host.events.clear();
  // The dragged node survives and hit gives way: dragged ends at (4, 0, 0) holding both bars, and
  // hit is left with no links when it is handed to the host.
  ASSERT_TRUE(doc.MoveVertex({2, 0, 0}, {4, 0, 0}));
  EXPECT_EQ(dragged->GetPositionRef(), CVector(4, 0, 0));
  EXPECT_TRUE(dragged->IsConnectedTo(first->GetHandle()));
  EXPECT_TRUE(dragged->IsConnectedTo(second->GetHandle()));
  EXPECT_EQ(hit->GetConnectionsCount(), 0);
  EXPECT_EQ(At(*first, 1), CVector(4, 0, 0));
  EXPECT_EQ(first->GetEndNode(), dragged->GetHandle());
  EXPECT_EQ(second->GetStartNode(), dragged->GetHandle());
  ASSERT_TRUE(host.Last(kRemovalRequested));
  EXPECT_EQ(host.Last(kRemovalRequested)->handles, (std::vector<int>{hit->GetHandle()}));
  const CRecordedEvent* moved = host.Last(kVertexMoved);
  ASSERT_TRUE(moved);
  // The second bar is absent here because its end was at (4, 0, 0) already: it changed node, not
  // place.
  EXPECT_EQ(moved->handles, (std::vector<int>{first->GetHandle(), dragged->GetHandle()}));
  EXPECT_EQ(movedFrom, CVector(2, 0, 0));
  EXPECT_EQ(movedTo, CVector(4, 0, 0));
  EXPECT_EQ(host.Ids().front(), kToolStarting);
  EXPECT_EQ(host.Ids().back(), kOperationDone);
}

TEST_F(VertexEdits, ABarWhoseEndsMergeGoesWithTheHitNode) {
  CNode* dragged = Node({0, 0, 0});
  CNode* hit = Node({2, 0, 0});
  CLine* bar = Bar(dragged, hit);
  CLine* other = Bar(hit, Node({2, 2, 0}));
  Select({dragged});
  // Both ends of bar would come to (2, 0, 0), leaving it without length, so it is handed over
  // along with hit. The other bar merely changes its node.
  ASSERT_TRUE(doc.MoveVertex({0, 0, 0}, {2, 0, 0}));
  ASSERT_TRUE(host.Last(kRemovalRequested));
  EXPECT_EQ(host.Last(kRemovalRequested)->handles, (std::vector<int>{hit->GetHandle(), bar->GetHandle()}));
  EXPECT_FALSE(dragged->IsConnectedTo(bar->GetHandle()));
  EXPECT_TRUE(dragged->IsConnectedTo(other->GetHandle()));
}

TEST_F(VertexEdits, AMovedNodeTakesItsElementsOrOnlyItsSelectedOnes) {
  struct Case {
    const char* name;
    bool selectLeft, selectRight;
  };
  const Case cases[] = {
      {"none of its bars selected: all follow", false, false},
      {"one bar selected: the other stays on a new node", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshModel();
    CNode* middle = Node({2, 0, 0});
    CLine* left = Bar(Node({0, 0, 0}), middle);
    CLine* right = Bar(middle, Node({4, 0, 0}));
    Select({middle});
    if (c.selectLeft) Select({left});
    if (c.selectRight) Select({right});
    ASSERT_TRUE(doc.MoveVertex({2, 0, 0}, {2, 1, 0}));
    EXPECT_EQ(middle->GetPositionRef(), CVector(2, 1, 0));
    EXPECT_EQ(At(*left, 1), CVector(2, 1, 0));
    // With neither bar selected both follow the node; with left alone selected, right stays at (2,
    // 0, 0). The left bar follows in both cases.
    const bool rightFollows = c.selectLeft == c.selectRight;
    EXPECT_EQ(At(*right, 0), rightFollows ? CVector(2, 1, 0) : CVector(2, 0, 0));
    EXPECT_EQ(middle->IsConnectedTo(right->GetHandle()), rightFollows);
    if (!rightFollows) {
      // A bar left behind still needs a node at its start, so it gets one of its own at the old
      // place, and middle drops its link to the bar.
      const CEntity* own = doc.m_layers.FindNode(right->GetStartNode());
      ASSERT_TRUE(own);
      EXPECT_NE(own, middle);
      CVector at;
      own->GetPoint(0, at);
      EXPECT_EQ(at, CVector(2, 0, 0));
    }
  }
}

TEST_F(VertexEdits, MovingAConnectionPointMovesTheSelectedNodesAtTheOthers) {
  auto* reference = new CMovableConnector({{0, 0, 0}, {1, 0, 0}});
  doc.AddEntity(reference, false, calculation, 0);
  CNode* plugged = Node({1, 0, 0});
  CLine* bar = Bar(plugged, Node({1, 3, 0}));
  Select({reference, plugged});
  // Grabbing the point at the origin shifts the reference by (0, 1, 0), which takes its other
  // point from (1, 0, 0) to (1, 1, 0). The selected node there follows, and the bar follows the
  // node.
  ASSERT_TRUE(doc.MoveVertex({0, 0, 0}, {0, 1, 0}));
  EXPECT_EQ(reference->points[1], CVector(1, 1, 0));
  EXPECT_EQ(plugged->GetPositionRef(), CVector(1, 1, 0));
  EXPECT_EQ(At(*bar, 0), CVector(1, 1, 0));
  EXPECT_TRUE(reference->IsSelected()) << "selected again after its nodes moved";
}

TEST_F(VertexEdits, EditsThatChangeNothingTellTheHostSo) {
  CLine* bar = Bar(Node({0, 0, 0}), Node({2, 0, 0}));
  Select({bar});
  host.events.clear();
  // A shift of 5e-9 counts as none: the call succeeds without even the start event.
  EXPECT_TRUE(doc.MoveVertex({0, 0, 0}, {0, 0, 5e-9}));
  EXPECT_TRUE(host.events.empty()) << "an empty move";
  EXPECT_FALSE(doc.DeleteVertex({1, 1, 0}));
  // A failed edit is framed as well: its start is followed by kToolEnded, where an edit that went
  // through closes with kOperationDone.
  EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kToolStarting, kToolEnded}));
  EXPECT_FALSE(doc.CanDeleteVertex({0, 0, 0})) << "a bar keeps two vertices";
  EXPECT_FALSE(doc.MoveVertex({7, 7, 7}, {8, 8, 8}));
  EXPECT_EQ(host.Ids().back(), kToolEnded);
}

TEST_F(VertexEdits, APolylineLosesAndGainsVertices) {
  auto* polyline = new CLine({0, 0, 0}, {2, 0, 0});
  polyline->AddVertex({2, 2, 0});
  doc.AddEntity(polyline, false, plain, 0);
  Select({polyline});
  EXPECT_TRUE(doc.CanInsertVertex({2, 2, 0}));
  // The point names an existing vertex, here the last of three; deletion finds its vertex in the
  // same way.
  ASSERT_TRUE(doc.InsertVertex({2, 2, 0}));
  EXPECT_EQ(polyline->GetVertexCount(), 4);
  EXPECT_TRUE(doc.CanDeleteVertex({2, 0, 0}));
  host.events.clear();
  ASSERT_TRUE(doc.DeleteVertex({2, 0, 0}));
  EXPECT_EQ(polyline->GetVertexCount(), 3);
  EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kToolStarting, kOperationDone}));
}

TEST_F(VertexEdits, ANodeGoesToAFreePointWithItsElements) {
  CNode* node = Node({0, 0, 0});
  CLine* bar = Bar(node, Node({2, 0, 0}));
  // Unlike MoveVertex, which merges the two nodes, this method refuses an occupied point with 0. A
  // target 0.0005 from the node's own place is refused too.
  EXPECT_EQ(doc.MoveNodeToPoint(*node, {0, 0, 0.0005}), 0) << "its own point";
  EXPECT_EQ(doc.MoveNodeToPoint(*node, {2, 0, 0}), 0) << "another node stands there";
  EXPECT_EQ(doc.MoveNodeToPoint(*node, {0, 1, 0}), 1);
  EXPECT_EQ(node->GetPositionRef(), CVector(0, 1, 0));
  EXPECT_EQ(At(*bar, 0), CVector(0, 1, 0));
}

// Undo and redo give back the models before and after the edit; the replay leaves the entities it
// restores unselected, so the node is selected again before each comparison.
TEST_F(VertexEdits, EditsAreOneUndoStep) {
  struct Case {
    const char* name;
    CVector to;
  };
  const Case cases[] = {{"onto a free point", {3, 1, 0}}, {"onto another node", {4, 0, 0}}};
  // FreshModel leaves doc.m_actions alone, so each case takes an id of its own: 78, then 79.
  int action = 77;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshModel();
    CNode* dragged = Node({2, 0, 0});
    Bar(Node({0, 0, 0}), dragged);
    Bar(Node({4, 0, 0}), Node({4, 2, 0}));
    Select({dragged});
    // The replay puts copies in the entities' place.
    const int handle = dragged->GetHandle();
    const std::vector<BYTE> before = ModelBytes();
    ASSERT_TRUE(bim::CreateAction(doc.m_actions, ++action));
    ASSERT_TRUE(doc.MoveSelectionVertex(doc.m_selection, {2, 0, 0}, c.to));
    // The action is closed before the replay. Undo has to come before redo, which starts from the
    // model that undo leaves.
    ASSERT_TRUE(bim::EndAction(doc.m_actions));
    const std::vector<BYTE> after = ModelBytes();
    CDocumentUndo replay{doc};
    ASSERT_TRUE(bim::UndoAction(doc.m_actions, action, replay, doc.m_layers, doc.m_groups, doc.m_docFlags));
    Select({doc.m_layers.FindEntity(handle)});
    EXPECT_EQ(ModelBytes(), before);
    ASSERT_TRUE(bim::RedoAction(doc.m_actions, action, replay, doc.m_layers, doc.m_groups, doc.m_docFlags));
    Select({doc.m_layers.FindEntity(handle)});
    EXPECT_EQ(ModelBytes(), after);
  }
}



namespace {

// The preview drawn off screen on black, 10 pixels a unit with the origin in the middle, and
// written as bin/screenshots/<name> for a person to look at.
class CPreviewPicture {
 public:
  // A side of 100 pixels over the ten units from -5 to 5 gives the 10 pixels a unit that DrawnAt
  // reckons with; if the side or the projection changes, that sum has to follow.
  static constexpr int kSide = 100;
  // The callback runs inside the off-screen context with the projection already set. When no
  // picture can be made, m_picture stays null and no file is written.
  CPreviewPicture(const char* name, const std::function<void()>& draw) {
    m_picture = kv::gl::RenderOffscreenPicture(kSide, kSide, [&] {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(-5, 5, -5, 5, -10, 10);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      draw();
    });
    if (!m_picture) return;
    const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    BTCImageObject image;
    // The image gets a copy, because DrawnAt still needs m_picture.
    image.Attach(std::make_unique<BTCImageData>(*m_picture));
    image.Save((folder / name).c_str(), BTCODEC_PNG);
  }
  // Has to be true before DrawnAt is called, since that method reads through m_picture.
  bool Made() const { return m_picture != nullptr; }
  // Whether anything was drawn within a pixel of the model point (z = 0).
  bool DrawnAt(double x, double y) const {
    // Pixel rows run downwards from the top, hence 5 - y: the point (0.5, -1.5) is at pixel (55,
    // 65). The eight pixels around it are tried too, as a thin line may be rounded to a neighbour.
    const int px = int((x + 5) * 10), py = int((5 - y) * 10);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        COLORREF colour = 0;
        if (m_picture->GetColorFromPixel(px + dx, py + dy, colour) && colour != RGB(0, 0, 0)) return true;
      }
    return false;
  }

 private:
  std::unique_ptr<BTCImageData> m_picture;
};

struct CPlanPoint {
  double x, y;
};

CPlanPoint Mid(const CVector& a, const CVector& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace

TEST_F(VertexEdits, WhileANodeIsDraggedItsElementsOrItsSelectedOnesShowWhereTheyWillBe) {
  // A node at the origin with a bar along x and one along y; a block reference whose other
  // connection point is at the node.
  CNode* node = Node({0, 0, 0});
  CLine* alongX = Bar(node, Node({4, 0, 0}));
  CLine* alongY = Bar(node, Node({0, 4, 0}));
  CConnectorDouble* reference = Reference({{-4, 4, 0}, {0, 0, 0}});
  for (CLine* bar : {alongX, alongY}) bar->SetColor(1);
  const CVector xEnd(4, 0, 0), yEnd(0, 4, 0);

  enum Preview { kLinked, kConnected };
  struct Case {
    const char* name;
    std::vector<CEntity*> selected;
    Preview preview;
    CVector from, to;
    std::vector<CPlanPoint> drawn, blank;
  };
  // Dragging the node to (-3, -3), or the reference's free point by (3, -3).
  const CVector dragged(-3, -3, 0), shifted(3, -3, 0);
  // Midpoints are probed because a line seen there runs between the two expected ends. Dragging
  // (-4, 4, 0) to (-1, 1, 0) is a shift of (3, -3, 0), which takes the reference's other point
  // from the origin to shifted. The last case has the same shift but starts at (-4, 3, 0), where
  // the reference has no point, so the bars are not drawn.
  const Case cases[] = {
      {"a selected node: all its elements", {node}, kLinked, {0, 0, 0}, dragged,
       {Mid(dragged, xEnd), Mid(dragged, yEnd)}, {Mid({0, 0, 0}, xEnd), Mid({0, 0, 0}, yEnd)}},
      {"a node and one of its elements: that one", {node, alongX}, kLinked, {0, 0, 0}, dragged,
       {Mid(dragged, xEnd)}, {Mid(dragged, yEnd)}},
      {"no node selected", {alongX, alongY}, kLinked, {0, 0, 0}, dragged, {}, {Mid(dragged, xEnd), Mid(dragged, yEnd)}},
      {"a reference dragged by a point: the node at its other point", {reference, node}, kConnected, {-4, 4, 0},
       {-1, 1, 0}, {Mid(shifted, xEnd), Mid(shifted, yEnd)}, {Mid({0, 0, 0}, xEnd), Mid(dragged, xEnd)}},
      {"the node at the other point not selected", {reference}, kConnected, {-4, 4, 0}, {-1, 1, 0}, {},
       {Mid(shifted, xEnd), Mid(shifted, yEnd)}},
      {"a reference not dragged by its point", {reference, node}, kConnected, {-4, 3, 0}, {-1, 0, 0}, {},
       {Mid(shifted, xEnd), Mid(shifted, yEnd)}},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.m_selection.Clear();
    for (CEntity* entity : c.selected) doc.m_selection.AddEntity(entity);
    const std::string name = "vertex-preview-" + std::to_string(++index) + ".png";
    const CPreviewPicture picture(name.c_str(), [&] {
      if (c.preview == kLinked) doc.PreviewLinkedElements(c.from, c.to, 0, 0);
      else doc.PreviewConnectedElements(c.from, c.to, 0, 0);
    });
    // The skip leaves the whole test, so the checks after the loop are not reached either.
    if (!picture.Made()) GTEST_SKIP() << "no off-screen GL";
    for (const CPlanPoint& p : c.drawn) EXPECT_TRUE(picture.DrawnAt(p.x, p.y)) << p.x << ", " << p.y;
    // Some of these points lie on the bars' present places: the preview draws where the bars will
    // be, not where they are.
    for (const CPlanPoint& p : c.blank) EXPECT_FALSE(picture.DrawnAt(p.x, p.y)) << p.x << ", " << p.y;
  }
  EXPECT_EQ(node->GetPositionRef(), CVector(0, 0, 0)) << "a preview moves nothing";
  EXPECT_EQ(At(*alongX, 0), CVector(0, 0, 0));
}

TEST_F(VertexEdits, ACornerOfAFaceNamesTheEdgeThatStartsThereAndItsVisibilityFollows) {
  auto* square = new CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0);
  auto* beside = new CFace3D({1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, 0);
  CEntsGroup faces, others;
  for (CFace3D* face : {square, beside}) {
    doc.AddEntity(face, false, calculation, 0);
    faces.Add(face);
  }
  // This node stands at the corner both faces share, so the last case is refused for want of a
  // face, not for a wrong point.
  others.Add(Node({1, 0, 0}));
  const auto visibleEdges = [](const CFace3D& face) {
    std::vector<int> visible;
    for (int edge = 0; edge < 4; ++edge) visible.push_back(face.IsEdgeVisible(edge));
    return visible;
  };
  struct Case {
    const char* name;
    const CEntsGroup& group;
    CVector point;
    bool accepted;
    std::vector<int> squareEdges, besideEdges;  // after hiding the edge there
  };
  // An edge goes by the number of the corner it starts at. (1, 0, 0) is corner 1 of square and
  // corner 0 of beside, so a different edge is hidden on each. The side they share, at x 1, is
  // edge 3 of beside and stays visible there.
  const Case cases[] = {
      {"a corner both share", faces, {1, 0, 0}, true, {1, 0, 1, 1}, {0, 1, 1, 1}},
      {"half a millimetre off a corner", faces, {0.0005, 1, 0}, true, {1, 1, 1, 0}, {1, 1, 1, 1}},
      {"the middle of a face", faces, {0.5, 0.5, 0}, false, {1, 1, 1, 1}, {1, 1, 1, 1}},
      {"no face in the group", others, {1, 0, 0}, false, {1, 1, 1, 1}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(doc.AnyFaceAccepts(c.group, c.point), c.accepted);
    // The result is 1 even where no face has a corner at the point, so AnyFaceAccepts is what
    // tells whether an edge is found.
    EXPECT_EQ(doc.ApplyToFaces(c.group, c.point, 0), 1);
    EXPECT_EQ(visibleEdges(*square), c.squareEdges);
    EXPECT_EQ(visibleEdges(*beside), c.besideEdges);
    // Showing the edge again also puts both faces back to four visible edges for the next case.
    EXPECT_EQ(doc.ApplyToFaces(c.group, c.point, 1), 1);
    EXPECT_EQ(visibleEdges(*square), (std::vector<int>{1, 1, 1, 1})) << "shown again";
    EXPECT_EQ(visibleEdges(*beside), (std::vector<int>{1, 1, 1, 1}));
  }
}
