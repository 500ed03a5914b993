/*
 * Runs the document command 33904 and checks what becomes of slabs and walls whose vertices lie
 * close to the corners of spaces. Put fills the model, Run executes the command and returns the
 * texts of the message boxes, and the tests then look at vertices, host events and selection. The
 * fixture replaces the global dialogs with a scripted one, so the answers come from its fields,
 * which have to be set before Run. The same dialog records the fields it was offered.
 */
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/ScriptedHost.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr UINT kAdapt = 33904;
// A run that gets as far as adapting fires 14 first, then 22 if a vertex moved or 21 if none did.
// Without spaces none of them is fired.
constexpr DISPID kToolStarting = 14, kNothingChanged = 21, kChanged = 22;

// The options dialog: it keeps what it was offered and answers with the fields it is given.
class CAdaptDialog : public IDocumentDialogs {
 public:
  bool EditAutoRefPoints(CWnd*, CAutoRefPointsFields&) override { return false; }
  bool EditViewOptions(CWnd*, int, CViewOptionsFields&) override { return false; }
  bool AdaptWallsToSpaces(CWnd*, CAdaptWallsFields& fields) override {
    // The copy is taken before the tick is cleared, so offered holds what the command proposed;
    // the changed answer goes back through the reference.
    offered.push_back(fields);
    if (untickSelectedOnly) fields.selectedOnly = false;
    return accept;
  }
  bool accept = true, untickSelectedOnly = false;
  std::vector<CAdaptWallsFields> offered;
};

class AdaptWallsTest : public DocumentTest {
 protected:
  // The old pointer is read in the initialiser list, before the body overwrites the global one.
  AdaptWallsTest() : previous(DocumentDialogs()) {
    DocumentDialogs() = &dialog;
    doc.SetEventSink(&scripted);
    view.SetPane(&doc.m_panes[0], 0);
  }
  // The body runs while scripted and view still exist, whereas doc belongs to the base and
  // outlives them, so the selection is emptied with the event sink still valid. The global pointer
  // must go back too, because dialog dies with the fixture.
  ~AdaptWallsTest() override {
    doc.m_selection.Clear();
    DocumentDialogs() = previous;
  }
  // A 2 x 2 space of height 3 at the origin.
  CEntity* Space() {
    // The prism comes in a smart pointer; release gives it up, and from then on the fixture does
    // not delete the entity.
    return Put(doc.CreatePrism({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true, 3).release());
  }
  CSurface* Slab(std::vector<CVector> points) { return static_cast<CSurface*>(Put(new CSurface(points))); }
  CEntity* Put(CEntity* entity) {
    doc.AddEntity(entity, false, calculation, 0);
    return entity;
  }
  static CVector Vertex(const CEntity& entity, int index) {
    CVector vertex;
    entity.GetPoint(index, vertex);
    return vertex;
  }
  std::vector<CString> Run() {
    // The script has to exist before the command runs, so that a message box is answered with IDOK
    // instead of waiting. An empty result means no box was shown.
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    doc.ExecuteCommand(kAdapt, &view);
    return boxes.Texts();
  }

  IDocumentDialogs* previous;
  CAdaptDialog dialog;
  CScriptedHost scripted;
  CIGView view;
};

TEST_F(AdaptWallsTest, AVertexNearerThanTheDistanceMovesOntoTheCorner) {
  Space();
  // Vertex 2 already lies on a corner and vertex 3 is 0.5 m from (0, 2, 0), out of reach, so
  // vertex 0 is the one vertex the message counts.
  CSurface* slab = Slab({{0.1, 0, 0}, {2.15, 0, 0}, {2, 2, 0}, {0, 2.5, 0}});

  EXPECT_EQ(Run(), (std::vector<CString>{"Se han movido 1 vértice de 1 cerramiento a los vértices más proximos de "
                                         "los espacios colindantes"}));

  EXPECT_TRUE(Vertex(*slab, 0).IsEqual(CVector(0, 0, 0), 1e-9)) << "0.10 m away";
  EXPECT_TRUE(Vertex(*slab, 1).IsEqual(CVector(2.15, 0, 0), 1e-9)) << "0.15 m away, the distance itself";
  EXPECT_EQ(scripted.Ids(), (std::vector<DISPID>{kToolStarting, kChanged}));
  EXPECT_EQ(doc.m_selection.GetSelectionOrder(), (std::vector<int>{slab->GetHandle()}));
  EXPECT_TRUE(doc.HasDocFlags(0x8000));
  // An assertion that stops the test, because the next two lines index the first element.
  ASSERT_EQ(dialog.offered.size(), 1u);
  EXPECT_DOUBLE_EQ(dialog.offered[0].distance, 0.15);
  // Nothing was selected before the run, so there was no selection to restrict the command to.
  EXPECT_FALSE(dialog.offered[0].selectedOnlyOffered);
}

TEST_F(AdaptWallsTest, AWallsBasePointMovesOntoTheCornerAndItsOtherEndStays) {
  Space();
  // The base line has the same two points as the slab's first edge in the test above, so the same
  // distances apply.
  auto* wall = static_cast<CWall*>(Put(new CWall({{0.1, 0, 0}, {2.15, 0, 0}}, 0, CVector(0, 0, 1), 3, 0.2, 0)));

  EXPECT_EQ(Run(), (std::vector<CString>{"Se han movido 1 vértice de 1 cerramiento a los vértices más proximos de "
                                         "los espacios colindantes"}));

  EXPECT_TRUE(Vertex(*wall, 0).IsEqual(CVector(0, 0, 0), 1e-9)) << "0.10 m away";
  EXPECT_TRUE(Vertex(*wall, 1).IsEqual(CVector(2.15, 0, 0), 1e-9)) << "0.15 m away, the distance itself";
  EXPECT_EQ(doc.m_selection.GetSelectionOrder(), (std::vector<int>{wall->GetHandle()}));
}

TEST_F(AdaptWallsTest, AVertexOnACornerStaysEvenWithAnotherCornerNear) {
  // Two spaces side by side: the slab's vertex on (2, 0, 0) has (2, 0.1, 0) of the other within reach.
  Space();
  Put(doc.CreatePrism({{2, 0.1, 0}, {4, 0.1, 0}, {4, 2, 0}, {2, 2, 0}}, true, 3).release());
  // Vertex 1 is 0 m from one corner and 0.1 m from another; the other two vertices are 1 m or more
  // from every corner, so no move can come from them.
  CSurface* slab = Slab({{0, -1, 0}, {2, 0, 0}, {1, 1, 0}});

  EXPECT_EQ(Run(), (std::vector<CString>{"Ningún cerramiento cumple las condiciones para modificar sus vértices"}));

  EXPECT_TRUE(Vertex(*slab, 1).IsEqual(CVector(2, 0, 0), 1e-9));
  EXPECT_EQ(scripted.Ids(), (std::vector<DISPID>{kToolStarting, kNothingChanged}));
}

TEST_F(AdaptWallsTest, WithoutSpacesNothingHappensAtAll) {
  // Vertex 0 would be 0.1 m from a corner if the space at the origin existed.
  Slab({{0.1, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  EXPECT_TRUE(Run().empty());
  EXPECT_TRUE(scripted.calls.empty());
}

TEST_F(AdaptWallsTest, UntickingSelectedOnlyAdaptsTheWholeModel) {
  CEntity* space = Space();
  CSurface* chosen = Slab({{0.1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  // Its first vertex is 0.1 m from the corner (2, 2, 0), near enough to move once the command
  // looks beyond the selection.
  CSurface* other = Slab({{2.1, 2, 0}, {3, 2, 0}, {3, 3, 0}});
  // The order matters: a vertex moved by the unticked run would stay moved, so the run that must
  // leave it alone comes first.
  for (const bool untick : {false, true}) {
    SCOPED_TRACE(untick ? "unticked" : "as offered");
    // The run before left the changed slab alone selected.
    doc.m_selection.Clear();
    doc.m_selection.AddEntity(space);
    doc.m_selection.AddEntity(chosen);
    dialog.untickSelectedOnly = untick;
    Run();
    EXPECT_TRUE(dialog.offered.back().selectedOnlyOffered);
    EXPECT_TRUE(Vertex(*chosen, 0).IsEqual(CVector(0, 0, 0), 1e-9));
    EXPECT_EQ(Vertex(*other, 0).IsEqual(CVector(2, 2, 0), 1e-9), untick);
  }
}

}  // namespace
