// The drawing export's progress dialog in real widgets: up while the model is walked, its bar at
// the layer definitions, then over the entities from half way to the end; none for a host that
// keeps its projection options. A screenshot for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "Platform/Ui/ProgressDlg.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// The bar's position at each layer definition and face, the dialog seen once on screen.
class CProgressWatcher : public bim::COpenDWG {
 public:
  explicit CProgressWatcher(kv::CProgressDlg& dialog) : m_dialog(dialog) {}
  void AddLayer(const CString&, short, bool) override { layerPositions.push_back(Position()); }
  void AddFace(const CVector*, int, short, const CString&) override {
    facePositions.push_back(Position());
    if (facePositions.size() == 2 && m_dialog.GetSafeHwnd()) {
      kv::WaitForIdle();
      captured = kv::CaptureWindow(m_dialog.m_hWnd, kv::test::ScreenshotPath("bim-drawing-export-progress.png"));
    }
  }
  std::vector<int> layerPositions, facePositions;
  bool captured = false;

 private:
  int Position() const { return m_dialog.GetSafeHwnd() && m_dialog.IsWindowVisible() ? m_dialog.GetPos() : -1; }
  kv::CProgressDlg& m_dialog;
};

class GuiDrawingExportProgress : public ::testing::Test {
 protected:
  GuiDrawingExportProgress() {
    m_doc.m_layers.Reset();
    m_doc.m_blocks.Reset();
    CLayer* layer = m_doc.m_layers.CreateLayer("Tuberías", 3, layer_flags::kVisible);
    for (int i = 0; i < 4; ++i) {
      auto* face = new CFace3D({i * 2.0, 0, 0}, {i * 2.0 + 1, 0, 0}, {i * 2.0 + 1, 1, 0}, {i * 2.0, 1, 0}, 0);
      face->SetHandle(3000 + i);
      layer->AddEntity(face);
      face->SetOwner(layer);
    }
  }
  CIGDoc m_doc;
};

TEST_F(GuiDrawingExportProgress, TheBarFollowsTheLayersThenTheEntitiesToTheEnd) {
  kv::CProgressDlg dialog;
  CProgressWatcher writer(dialog);
  CIGDoc::DrawingExportRequest request;
  request.progress = &dialog;
  ASSERT_TRUE(m_doc.ExportToDrawing(writer, request));
  ASSERT_GE(writer.layerPositions.size(), 2u);
  EXPECT_EQ(writer.layerPositions.front(), 0);
  EXPECT_TRUE(std::is_sorted(writer.layerPositions.begin(), writer.layerPositions.end()));
  EXPECT_LT(writer.layerPositions.back(), 10) << "the layer definitions take the bar to 10 %";
  EXPECT_EQ(writer.facePositions, (std::vector<int>{50, 62, 75, 87})) << "each face written before its step";
  EXPECT_EQ(dialog.GetPos(), 100);
  EXPECT_TRUE(writer.captured);
}

TEST_F(GuiDrawingExportProgress, AHostKeepingItsProjectionOptionsGetsNoDialog) {
  m_doc.SetDocFlags(kDocProjectionKeepOptions, true);
  kv::CProgressDlg dialog;
  CProgressWatcher writer(dialog);
  CIGDoc::DrawingExportRequest request;
  request.progress = &dialog;
  ASSERT_TRUE(m_doc.ExportToDrawing(writer, request));
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
  EXPECT_EQ(writer.facePositions, (std::vector<int>(4, -1)));
}

}  // namespace
