// The document's part of the SketchUp import: layers, colours and entities made from the model,
// the block left to the insertion tool, and the product's answer without a SketchUp library.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Exchange/SKPContext.h"
#include "OstrelaBIM/Exchange/SKPImport.h"
#include "OstrelaBIM/Exchange/SKPOptionImportDialog.h"
#include "OstrelaBIM/Exchange/tests/SketchUpRecorder.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/ViewAnimation.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Imports models that the recorder serves in place of a file, and checks what the document makes
// of them. Mode 2 puts the entities straight on layers, while mode 0 files them as a block that
// waits to be inserted. Each test fills the served model before it calls the import.
class SketchUpImport : public DocumentTest {
 protected:
  // The import with the options accepted in the mode given.
  BOOL Import(int mode) {
    // The remembered options are what the options dialog starts from, so setting them and
    // accepting the dialog unchanged runs the import in the wanted mode.
    RememberedSKPImportOptions() = {mode, 0};
    CSKPContext context;
    context.m_chooseOptions = [](CSKPOptionImportDialog&) { return true; };
    return doc.ImportSKPFile("/datos/Naves.skp", &context);
  }
  sketchup_test::Recorder recorder;
};

// The served model is in inches and the document in metres: a point at 2 m is served as 2 /
// 0.0254, about 78.74.
sketchup::Point3D Inches(double x, double y, double z) { return {x / 0.0254, y / 0.0254, z / 0.0254}; }

}  // namespace

TEST_F(SketchUpImport, EdgesBecomeLinearElementsOnTheirLayer) {
  recorder.served.root.edges = {{Inches(0, 0, 0), Inches(2, 0, 0)}, {Inches(2, 0, 0), Inches(2, 3, 0)}};
  ASSERT_EQ(Import(2), TRUE);
  CLayer* edges = doc.m_layers.FindLayerByName("SKP - Aristas");
  ASSERT_NE(edges, nullptr);
  EXPECT_EQ(edges->GetColor(), 7);
  int lines = 0;
  edges->VisitEntities([&](CEntity* entity) {
    if (dynamic_cast<CLine*>(entity)) {
      ++lines;
      EXPECT_EQ(entity->GetColor(), 256) << "by layer";
    }
    // Returning true carries the visit on to the next entity; the count of two depends on it.
    return true;
  });
  EXPECT_EQ(lines, 2);
}

TEST_F(SketchUpImport, AsABlockTheModelWaitsForTheInsertionTool) {
  sketchup_test::ServedFace face;
  face.outer = {Inches(0, 0, 0), Inches(1, 0, 0), Inches(1, 1, 0), Inches(0, 1, 0)};
  recorder.served.root.faces = {face};
  ASSERT_EQ(Import(0), TRUE);
  CBlock* block = doc.m_blocks.FindBlockByName("SKP_00");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->GetCount(), 1);
  // The description is the file's name without folder and extension, while the block's own name is
  // a running number.
  EXPECT_EQ(block->GetDescription(), CString("Naves"));
  // The first block stays in the table, so the same import again has to take another name and must
  // not replace it.
  ASSERT_EQ(Import(0), TRUE);
  EXPECT_NE(doc.m_blocks.FindBlockByName("SKP_01"), nullptr) << "the next free number";
}

// The import shown by an off-screen view of the document.
class SketchUpImportInView : public OffScreenViewTest {
 protected:
  SketchUpImportInView() : OffScreenViewTest(200, 100, true) {}
  sketchup_test::Recorder recorder;
};

// The view zooms to the whole model only when entities are put into an empty document. Beside an
// existing model, or as a block not yet inserted, it must stay where the user left it.
TEST_F(SketchUpImportInView, TheViewsShowTheImportedModelWholeWhenTheDocumentWasEmpty) {
  const struct {
    const char* what;
    int mode;
    bool modelBefore;
    bool zooms;
  } cases[] = {{"into an empty document", 2, false, true},
               {"beside a model", 2, true, false},
               {"as a block", 0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from an empty, unmodified document, since the model imported by the case
    // before would count as one already there.
    doc.ResetDocument();
    doc.SetModifiedFlag(FALSE);
    view.SetPane(&doc.m_panes[0], 0);
    if (c.modelBefore) {
      auto* face = new CFace3D({-1, -1, 0}, {-0.5, -1, 0}, {-0.5, -0.5, 0}, {-1, -0.5, 0}, 0);
      doc.AddEntity(face, false, nullptr, 0);
    }
    recorder.served.root.edges = {{Inches(0, 0, 0), Inches(20, 0, 0)}, {Inches(20, 0, 0), Inches(20, 30, 0)}};
    // A copy and not a reference, because the import may change the pane's current zoom.
    const CZoom before = *doc.m_panes[0].CurrentZoom();
    RememberedSKPImportOptions() = {c.mode, 0};
    CSKPContext context;
    context.m_chooseOptions = [](CSKPOptionImportDialog&) { return true; };
    ASSERT_EQ(doc.ImportSKPFile("/datos/Naves.skp", &context), TRUE);
    EXPECT_TRUE(doc.IsModified());
    // The running timer is the sign that a zoom has begun; its height changes only as the ticks
    // below are played.
    ASSERT_EQ(view.AnimationTimer() == kZoomTimer, c.zooms);
    // The zoom moves a step at each tick of its timer, to the end.
    while (view.AnimationTimer() == kZoomTimer) view.OnTimer(kZoomTimer);
    if (!c.zooms) {
      EXPECT_DOUBLE_EQ(doc.m_panes[0].CurrentZoom()->m_height, before.m_height) << "the view stays";
      continue;
    }
    EXPECT_NE(doc.m_panes[0].CurrentZoom()->m_height, before.m_height);
    // Asking for the whole model again must start no animation, which proves that the first one
    // ended at the right zoom and not merely at a different one.
    view.DoZoom(2);
    EXPECT_EQ(view.AnimationTimer(), 0u) << "the view already shows the whole model";
  }
}

// No recorder exists here, so no library answers. The user must be told in exactly one message
// box, and the import must return FALSE.
TEST(SketchUpImportProduct, WithoutASketchUpLibraryTheImportSaysSoAndFails) {
  CIGDoc doc;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_EQ(doc.ImportSKPFile("/datos/Naves.skp"), FALSE);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_NE(boxes.Boxes()[0].text.Find("biblioteca de SketchUp"), -1);
}
