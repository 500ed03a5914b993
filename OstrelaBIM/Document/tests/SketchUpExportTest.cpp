// The document's part of the SketchUp export: which entities reach the context, and the cancel.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Exchange/SKPContext.h"
#include "OstrelaBIM/Exchange/tests/SketchUpRecorder.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/Scene.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Exports small models through the document and counts the faces and edges that reach the
// recorder. Message boxes are answered from a script in the order they appear: whether to write
// the selection only, asked when there is one, then whether to centre the model at the origin. A
// test that exports more than once makes a new recorder each time, so its counts start from zero.
class SketchUpExport : public DocumentTest {
 protected:
  void AddFace(int handle, CLayer* layer) {
    auto* face = new CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0);
    face->SetHandle(handle);
    layer->AddEntity(face);
    face->SetOwner(layer);
  }
  sketchup_test::Recorder recorder;
};

TEST_F(SketchUpExport, EveryShownEntityOrOnlyTheSelectionWhenTheUserSaysSo) {
  AddFace(801, plain);
  AddFace(802, calculation);
  AddFace(803, calculation);
  // Just one of the three faces is selected, so the answer decides between 1 face and 3.
  doc.m_selection.AddEntity(doc.FindEntity(802));
  const struct {
    int selectionAnswer, faces;
  } cases[] = {{IDNO, 3}, {IDYES, 1}};
  for (const auto& c : cases) {
    sketchup_test::Recorder fresh;
    kv::MessageBoxScript boxes;
    boxes.Answer(c.selectionAnswer).Answer(IDNO);  // then: not centred at the origin
    EXPECT_TRUE(doc.ExportSKPFile("/tmp/modelo.skp", 8));
    EXPECT_EQ(fresh.Count("SUFaceCreate"), c.faces) << c.selectionAnswer;
    EXPECT_EQ(fresh.savedPath, "/tmp/modelo.skp");
  }
}

TEST_F(SketchUpExport, NothingToWriteAnswersFalseAndAConfirmedCancelStopsTheWalk) {
  CSKPContext empty;
  EXPECT_FALSE(doc.WriteEntitiesToSKP(empty));

  for (int handle = 901; handle <= 904; ++handle) AddFace(handle, plain);
  CSKPContext context;
  int steps = 0;
  // Asks to cancel at the first poll only. One face is written, and the confirmed answer must then
  // stop the walk over the other three by itself.
  context.m_cancelRequested = [&] { return ++steps == 1; };
  kv::MessageBoxScript boxes;
  boxes.Answer(IDYES).Answer(IDNO);  // the cancel confirmed; not centred at the origin
  // A cancelled export still succeeds, with what was written so far.
  EXPECT_TRUE(doc.ExportSKPFile("/tmp/modelo.skp", 8, &context));
  EXPECT_EQ(recorder.Count("SUFaceCreate"), 1) << "the rest of the model is left out";
  EXPECT_EQ(context.m_bCancel, 1);
}

TEST_F(SketchUpExport, MembersWriteTheCagesThePaneShows) {
  auto* bar = new CLine(CVector(0, 0, 0), CVector(4, 0, 0));
  doc.AddEntity(bar, false, calculation, 0);
  const int bare = bar->GetHandle();
  const int member = doc.CreateEntitiesGroup(&bare, 1);
  const double path[6] = {0, 0, 0.05, 4, 0, 0.05};
  doc.m_groups.FindGroup(member)->GetMainCage().AddRedondo(path, 2, 0.02);  // no skin cage
  // With nothing selected the export asks only about the origin, which is the one answer scripted
  // below.
  doc.m_selection.Clear();
  // The edges written: a bar's tube is drawn as wire frame in a pane without flag 8.
  const auto edges = [&](DWORD flags) {
    doc.m_panes[0].SetFlags(flags);
    sketchup_test::Recorder fresh;
    kv::MessageBoxScript boxes;
    boxes.Answer(IDNO);  // not centred at the origin
    EXPECT_TRUE(doc.ExportSKPFile("/tmp/modelo.skp", 8));
    return fresh.edges.size();
  };
  // The baseline, with no cage shown; the two pane flags are judged by the edges they add to it.
  const std::size_t withoutCages = edges(0);
  EXPECT_GT(edges(pane_flags::kGroupsFirst), withoutCages) << "the main cage's tube";
  EXPECT_EQ(edges(pane_flags::kGroupsSecond), withoutCages) << "the member has no skin cage";
}

}  // namespace
