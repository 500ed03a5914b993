/*
 * Runs the document's projection of selected nodes and block references onto a plane, with a hook
 * answering the message boxes in place of a user. The doubles supply the type code and plane that
 * the projection asks for. Put files each of them in a layer, Select adds it to the document's own
 * selection, and Project starts the operation. The outcome is then read from three places: the
 * entities' points, the events the host received and the texts of the boxes.
 */
#include "DocumentTestSupport.h"
#include "LinkDoubles.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using host_event::kOperationDone;
using host_event::kToolEnded;
using host_event::kToolStarting;

// A surface or wall whose first plane is the one given.
class CPlaneHost : public CMovingDouble {
 public:
  CPlaneHost(DWORD kind, const CPlane& first) : code(kind), plane(first) {}
  DWORD GetEntityType() const override { return code; }
  // Only index 0 has a plane; any other index answers 0 and leaves the caller's plane as it was.
  int GetPlane(CPlane& out, int index) const override {
    if (index != 0) return 0;
    out = plane;
    return 1;
  }
  DWORD code;
  CPlane plane;
};

class CBlockRefDouble : public CMovingDouble {
 public:
  DWORD GetEntityType() const override { return 0x800; }
};

class ProjectNodesTest : public DocumentTest {
 protected:
  // The hook captures this fixture, so every box shown during a test lands in boxes and gets the
  // current value of answer.
  ProjectNodesTest() {
    previous = kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& request) {
      boxes.push_back(request.text);
      return answer;
    });
  }
  // The earlier hook goes back first, since the one installed here would otherwise be called on a
  // destroyed fixture.
  ~ProjectNodesTest() override {
    kv::SetMessageBoxHook(previous);
    doc.m_selection.Clear();
  }
  template <typename Kind>
  Kind* Put(Kind* entity, int handle, std::vector<CVector> points, CLayer* layer) {
    entity->SetHandle(handle);
    entity->points = std::move(points);
    layer->AddEntity(entity);
    entity->SetOwner(layer);
    return entity;
  }
  // The single point is a placeholder: the projection's target comes from GetPlane.
  CPlaneHost* Host(int handle, DWORD kind, const CPlane& plane) {
    return Put(new CPlaneHost(kind, plane), handle, {{0, 0, 0}}, plain);
  }
  // Adds to what is already selected; nothing here clears the selection between two calls in one
  // test.
  void Select(std::initializer_list<CEntity*> entities) {
    for (CEntity* entity : entities) doc.m_selection.AddEntity(entity);
  }
  // Mode 0 asks to project orthogonally and mode 1 vertically, as the questions in the boxes show.
  bool Project(int mode) { return doc.ProjectNodesOnSurface(&mode); }

  kv::MessageBoxAnswerer previous;
  int answer = IDYES;
  std::vector<CString> boxes;
};

TEST_F(ProjectNodesTest, NodesWithTheirBarEndsAndBlockReferencesLandOnTheSurface) {
  // The plane is z = 0, so an orthogonal projection just drops z: (4, 0, 5) lands on (4, 0, 0).
  CPlaneHost* floor = Host(1, 0x100, CPlane(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0)));
  CLinkNode* a = AddLinkNode(doc.m_layers, 10, {0, 0, 5});
  CLinkNode* b = AddLinkNode(doc.m_layers, 11, {4, 0, 5});
  CLinkBar* bar = AddLinkPipe(*calculation, 20, *a, *b);
  CBlockRefDouble* reference = Put(new CBlockRefDouble, 30, {{2, 2, 3}, {2, 3, 3}}, plain);
  // The nodes a and b are not selected themselves: they are reached through the bar, and the
  // report still counts them as two nodes.
  Select({floor, bar, reference});

  EXPECT_TRUE(Project(0));
  EXPECT_EQ(a->points[0], CVector(0, 0, 0));
  EXPECT_EQ(b->points[0], CVector(4, 0, 0));
  EXPECT_EQ(bar->points, (std::vector<CVector>{{0, 0, 0}, {4, 0, 0}}));
  EXPECT_EQ(reference->points, (std::vector<CVector>{{2, 2, 0}, {2, 3, 0}}));
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{kToolStarting, kOperationDone}));
  EXPECT_EQ(host.events[0].values, (std::vector<double>{20, 0}));
  EXPECT_EQ(host.events[1].values, (std::vector<double>{20}));
  // The move tool announced the operation under its label and has its own name back.
  EXPECT_EQ(doc.GetToolName(20), "mover");
  // The question comes before the move and the count of moved elements after it.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "¿Desea proyectar ortogonalmente los nudos seleccionados en la primera superficie seleccionada?");
  EXPECT_EQ(boxes[1], "Elementos desplazados:\n - 2 nudos\n - 1 referencias de bloque");
}

TEST_F(ProjectNodesTest, AVerticalLineNeverMeetsAStandingWall) {
  // The wall's plane is x = 0. A vertical line through (3, 1, 2) keeps x = 3 and so runs parallel
  // to it: the node stays, the report counts zero, and the tool ends without an operation done,
  // yet the call answers true.
  CPlaneHost* wall = Host(1, 0x100000, CPlane(CVector(0, 0, 0), CVector(0, 1, 0), CVector(0, 0, 1)));
  CLinkNode* node = AddLinkNode(doc.m_layers, 10, {3, 1, 2});
  Select({wall, node});
  EXPECT_TRUE(Project(1));
  EXPECT_EQ(node->points[0], CVector(3, 1, 2));
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{kToolStarting, kToolEnded}));
  EXPECT_EQ(boxes.front(), "¿Desea proyectar verticalmente los nudos seleccionados en la primera superficie seleccionada?");
  EXPECT_EQ(boxes.back(), "Elementos desplazados:\n - 0 nudos\n - 0 referencias de bloque");
}

TEST_F(ProjectNodesTest, NothingToProjectOrARefusalChangesNothing) {
  CPlaneHost* floor = Host(1, 0x100, CPlane(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0)));
  CLinkNode* onIt = AddLinkNode(doc.m_layers, 10, {1, 1, 0});
  CLinkNode* readOnly = AddLinkNode(doc.m_layers, 11, {1, 1, 4});
  // At z = 4 this node is off the floor, so the flag is what keeps it from being projected.
  readOnly->AddFlags(0x100);
  CLinkNode* above = AddLinkNode(doc.m_layers, 12, {1, 1, 7});

  // No surface or wall selected: nothing is asked.
  Select({onIt});
  EXPECT_FALSE(Project(0));
  EXPECT_TRUE(boxes.empty());

  // The selection now holds onIt, floor and readOnly. One node already lies on the plane and the
  // other is flagged, so the single box reports that nothing was found and no question is asked.
  Select({floor, readOnly});
  EXPECT_FALSE(Project(0));
  EXPECT_EQ(boxes, (std::vector<CString>{"No se han encontrado elementos para proyectar"}));

  Select({above});
  // With a node that can move, the question is asked and refused; no event has reached the host in
  // the whole test.
  answer = IDNO;
  EXPECT_FALSE(Project(0));
  EXPECT_EQ(above->points[0], CVector(1, 1, 7));
  EXPECT_TRUE(host.events.empty());
}

}  // namespace
