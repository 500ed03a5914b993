/*
 * Checks how blocks are defined automatically from drawings in the model: a frame labelled
 * BLOCKDEF marks the extent, and the entities inside it give the shapes, the connection points
 * and, as labelled texts, the name and other fields. Each definition passes through a dialog,
 * which the fixture replaces with one that records it and then accepts or cancels. The tests
 * compare what that dialog saw, the closing message and the blocks left in the document.
 */
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockDialogs.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr UINT kAutoCreate = 33810;

// The block-definition dialog: it keeps what it was shown and accepts (or cancels) it.
class CDefinitionDialog : public IBlockDialogs {
 public:
  bool EditDefinition(CWnd*, CBlockTable*, CBlock& block, BlockDefinitionFields& fields) override {
    shown.push_back(fields);
    std::vector<CVector> points;
    // Copied by value, since the block keeps its points through pointers of its own.
    for (const auto& point : block.GetConnectionPointArray()) points.push_back(*point);
    connectionPoints.push_back(points);
    return accept;
  }
  bool ShowLibrary(CWnd*, BlockLibraryRequest&) override { return false; }
  bool accept = true;
  std::vector<BlockDefinitionFields> shown;
  std::vector<std::vector<CVector>> connectionPoints;
};

class BlockDefinitionsTest : public DocumentTest {
 protected:
  // The slot is read before the body overwrites it, so the destructor can put the former dialogs
  // back.
  BlockDefinitionsTest() : previous(BlockDialogs()) {
    BlockDialogs() = &dialog;
    view.SetPane(&doc.m_panes[0], 0);
  }
  ~BlockDefinitionsTest() override {
    doc.m_selection.Clear();
    BlockDialogs() = previous;
  }
  CEntity* Put(CEntity* entity, const char* label = nullptr) {
    if (label) entity->SetLabel(label);
    doc.AddEntity(entity, false, plain, 0);
    return entity;
  }
  // A closed square frame from (x, 0) to (x + 10, 10).
  CEntity* Frame(double x, const char* label = "BLOCKDEF") {
    CVectorPtrArray corners;
    for (const CVector& corner : {CVector(x, 0, 0), CVector(x + 10, 0, 0), CVector(x + 10, 10, 0), CVector(x, 10, 0)})
      corners.Add(new CVector(corner));
    return Put(new CLine(corners, 1), label);  // the line takes the corners over
  }
  CEntity* Text(double x, double y, const char* label, const char* text) {
    return Put(new CText(text, CVector(x, y, 0), CVector(0, 0, 1), 0.2, 1, 0, 0), label);
  }
  CEntity* Point(double x, double y, const char* label) { return Put(new CPoint3D(CVector(x, y, 0), 0), label); }
  // A symbol in the frame at x: a circle, a point and the texts.
  void Symbol(double x, const char* reference) {
    Frame(x);
    Put(new CCircle(CVector(x + 5, 5, 0), 1, CVector(0, 0, 1), 0, 24));
    Point(x + 2, 2, "1");
    Text(x + 1, 8, "reference", reference);
    Text(x + 1, 7, "DESCRIPTION", "Un símbolo");
  }
  std::vector<CString> Run() {
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_TRUE(doc.ExecuteCommand(kAutoCreate, &view));
    return boxes.Texts();
  }

  IBlockDialogs* previous;
  CDefinitionDialog dialog;
  CIGView view;
};

TEST_F(BlockDefinitionsTest, TheFramesContentsBecomeABlockWithPointOneAtTheOrigin) {
  Frame(0);
  CEntity* circle = Put(new CCircle(CVector(5, 5, 0), 1, CVector(0, 0, 1), 0, 24));
  // This label is matched by case: the circle is taken into the block, the one labelled AUX below
  // is not.
  Put(new CCircle(CVector(8, 8, 0), 0.5, CVector(0, 0, 1), 0, 24), "aux");
  Put(new CCircle(CVector(2, 8, 0), 0.5, CVector(0, 0, 1), 0, 24), "AUX");
  // Added as 3, 1, 2 to show that the number in the label sets the order and not the order of
  // creation.
  Point(3, 3, "3");
  Point(1, 1, "1");
  Point(2, 2, "2");
  // The first three labels are written in lower, mixed and upper case, and each is still
  // recognised.
  Text(1, 9, "reference", "SIMB");
  Text(1, 8, "Description", "Un símbolo");
  Text(1, 7, "VERSION", "V-2.1");
  Text(1, 6, "CATEGORY", "Ninguna");

  EXPECT_EQ(Run(), (std::vector<CString>{"Se han creado 1 nuevos bloques:\n- SIMB"}));

  ASSERT_EQ(dialog.shown.size(), 1u);
  EXPECT_EQ(dialog.shown[0].name, "SIMB");
  EXPECT_EQ(dialog.shown[0].description, "Un símbolo");
  // The digits of V-2.1 run together.
  EXPECT_EQ(dialog.shown[0].version, 21);
  const std::vector<CVector> points = dialog.connectionPoints[0];
  ASSERT_EQ(points.size(), 3u);
  // Point 1 at (1, 1) becomes the origin, so point 3 at (3, 3) ends up at (2, 2).
  EXPECT_TRUE(points[0].IsEqual(CVector(0, 0, 0), 1e-12));
  EXPECT_TRUE(points[1].IsEqual(CVector(1, 1, 0), 1e-12));
  EXPECT_TRUE(points[2].IsEqual(CVector(2, 2, 0), 1e-12));
  const CBlock* block = doc.m_blocks.FindBlockByName("SIMB");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->GetCount(), 2) << "the circle and the one labelled aux; AUX stays out";
  EXPECT_NE(doc.m_layers.FindEntity(circle->GetHandle()), nullptr) << "the model keeps its entities";
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(BlockDefinitionsTest, SelectedFramesAloneFindTheirContents) {
  Symbol(0, "A");
  Symbol(20, "B");
  // Only the two frames are selected; the circles, points and texts are found in the model by
  // lying inside them.
  doc.m_selection.Clear();
  plain->VisitEntities([&](CEntity* entity) {
    // The circles have no label, so the pointer is tested before it is read.
    if (entity->GetLabel() && *entity->GetLabel() == "BLOCKDEF") doc.m_selection.AddEntity(entity);
    return true;
  });

  EXPECT_EQ(Run(), (std::vector<CString>{"Se han creado 2 nuevos bloques:\n- A\n- B"}));
}

TEST_F(BlockDefinitionsTest, ASecondFrameOfTheSameReferenceIsReportedAsPresent) {
  Symbol(0, "A");
  Symbol(20, "A");
  // The two literals join into one string: both lists arrive in a single message box.
  EXPECT_EQ(Run(), (std::vector<CString>{"Se han creado 1 nuevos bloques:\n- A"
                                         "No se han creado 1 nuevos bloques porque ya existen en la librería:\n- A"}));
}

TEST_F(BlockDefinitionsTest, NothingMadeIsSaidAndMissingElementsAreListed) {
  Symbol(0, "A");
  // Cancelling the dialog keeps the block out of the table, and the command still returns true.
  dialog.accept = false;
  EXPECT_EQ(Run(), (std::vector<CString>{"No se ha creado ningún bloque nuevo."}));
  EXPECT_EQ(doc.m_blocks.FindBlockByName("A"), nullptr);

  plain->DeleteAll();
  Frame(0);
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  // Called directly because Run expects success, while a frame with nothing inside is refused.
  EXPECT_FALSE(doc.AutoCreateBlockDefinitions(&view));
  ASSERT_EQ(boxes.Texts().size(), 1u);
  // A position of 0 means the text starts with this sentence, whatever list follows.
  EXPECT_EQ(boxes.Texts()[0].Find("No se han encontrado elementos suficientes para la creación automática de bloques."),
            0);
}

TEST_F(BlockDefinitionsTest, APointLabelPastTheLargestNumberIsNoNumber) {
  CIGDoc::CBlockDefElements found;
  // The first is the largest 32-bit signed value and the second is one more, which would overflow.
  std::vector<CEntity*> entities = {Point(0, 0, "2147483647"), Point(0, 0, "2147483648"), Point(0, 0, "x1")};
  doc.ClassifyBlockDefElements(entities, found);
  EXPECT_EQ(found.points, (std::vector<CEntity*>{entities[0]}));
  EXPECT_EQ(found.others, (std::vector<CEntity*>{entities[1], entities[2]}));
}

}  // namespace
