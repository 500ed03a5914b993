// Plans written by an outside writer (ezdxf) brought into the model of a sited control through
// Import (1004) and ImportToLayer (1005) with no path, the file chosen in the import dialog: the
// entities by kind, the layers, the import events, the layer's origin and scale, the model on screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Document/tests/ImportedKinds.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Drawing/Explode.h"
#include "Platform/Drawing/tests/DamagedPlans.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr DISPID kImport = 1004, kImportToLayer = 1005, kImportEvent = 45, kRemovalRequested = 7;
constexpr LONG kDrawingImport = 2, kPhaseStart = 1, kPhaseEnd = 2;
constexpr int kDrawingsFilter = 2;
constexpr LONG kEmptyLayerFirst = 1;
const std::string kScript = std::string(KV_SOURCE_DIR) + "/Platform/Drawing/tests/data/plan.py";

class DrawingImportMethods : public bim::test::SitedControl {
 protected:
  void SetUp() override {
    if (!ezdxf_plans::Available()) GTEST_SKIP() << "python3-ezdxf is not installed";
    SitedControl::SetUp();
    m_folder = fs::temp_directory_path() / ("drawing_import_methods_" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
  }
  void TearDown() override {
    fs::remove_all(m_folder);
    SitedControl::TearDown();
  }

  // The import dialog answered with the plan; how many showed and the filter each opened on.
  struct Dialogs {
    int shown = 0;
    std::vector<DWORD> filters;
  };
  kv::FileDialogHook ChoosePlan(const ezdxf_plans::Plan& plan, Dialogs& dialogs) {
    return kv::SetFileDialogHook([&dialogs, path = CString(plan.path.c_str())](CFileDialog& dialog) {
      ++dialogs.shown;
      dialogs.filters.push_back(dialog.m_ofn.nFilterIndex);
      EXPECT_TRUE(dialog.IsOpenDialog());
      dialog.SetChosenPaths({path});
      return INT_PTR(IDOK);
    });
  }
  // Once the view's zoom has run its course.
  void Screenshot(const char* name) {
    CIGView* view = m_control->Frame()->MainView();
    ASSERT_TRUE(view);
    ASSERT_TRUE(kv::WaitUntil([&] { return view->AnimationTimer() == 0; }));
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(m_host.m_hWnd, kv::test::ScreenshotPath(name)));
  }
  std::vector<LONG> ImportPhases() const {
    std::vector<LONG> phases;
    for (const auto& event : m_events.events)
      if (event.id == kImportEvent && event.args.size() == 3 && event.args[1].Long() == kDrawingImport)
        phases.push_back(event.args[2].Long());
    return phases;
  }

  fs::path m_folder;
};

TEST_F(DrawingImportMethods, ImportWithNoPathBringsThePlanChosenInTheDialogWithItsKindsAndLayers) {
  const ezdxf_plans::Plan plan = ezdxf_plans::Write(kScript, "R2018", m_folder);
  ASSERT_FALSE(plan.shapes.empty());
  Dialogs dialogs;
  kv::FileDialogHook previous = ChoosePlan(plan, dialogs);
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_TRUE(CallBool(kImport, {CComVariant("")}));
  kv::SetFileDialogHook(std::move(previous));

  EXPECT_EQ(dialogs.shown, 1);
  EXPECT_EQ(dialogs.filters, std::vector<DWORD>{kDrawingsFilter});
  EXPECT_EQ(bim::test::KindsIn(Document().m_layers), bim::test::KindsOfPlan(plan));
  const CLayer* walls = Document().m_layers.FindLayerByName("Muros");
  ASSERT_TRUE(walls);
  EXPECT_EQ(walls->GetColor(), 1);
  EXPECT_TRUE(Document().m_layers.FindLayerByName("Mobiliario"));
  // The kinds the model has no entity for are named once.
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_NE(boxes.Texts()[0].Find("XLINE"), -1) << boxes.Texts()[0].GetString();
  EXPECT_EQ(ImportPhases(), (std::vector<LONG>{kPhaseStart, kPhaseEnd}));
  EXPECT_EQ(CallText(1013, {}), CString(plan.path.c_str())) << "GetLastInputOutputFileName";
  Screenshot("methods-import-drawing.png");
}

TEST_F(DrawingImportMethods, ImportToLayerWithNoPathAsksForTheLayersEntitiesAndPlacesThePlanByItsOriginThenScale) {
  const ezdxf_plans::Plan plan = ezdxf_plans::Write(kScript, "R2000", m_folder);
  const LONG layer = CurrentLayer("Plano", layer_flags::kVisible);
  const LONG held = AddLine({0, 0, 0}, {1, 1, 0});
  ASSERT_GT(held, 0);
  Dialogs dialogs;
  kv::FileDialogHook previous = ChoosePlan(plan, dialogs);
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  m_events.events.clear();
  std::vector<double> origin{10, 0, 0}, scale{2, 2, 2};
  EXPECT_TRUE(CallBool(kImportToLayer, {CComVariant(""), CComVariant(layer), CComVariant(origin.data()),
                                        CComVariant(scale.data()), CComVariant(kEmptyLayerFirst)}));
  kv::SetFileDialogHook(std::move(previous));

  EXPECT_EQ(dialogs.shown, 1);
  // The layer's entity is the host's to remove: asked for once, before the plan comes in.
  const auto* asked = m_events.Find(kRemovalRequested);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->handles, std::vector<LONG>{held});
  const CLayer* into = Document().m_layers.FindLayer(layer);
  ASSERT_TRUE(into);
  bim::test::ImportedKinds expected = bim::test::KindsOfPlan(plan);
  ++expected.lines;  // the host kept the line it was asked to remove
  EXPECT_EQ(bim::test::KindsIn(Document().m_layers, into), expected);
  EXPECT_EQ(bim::test::KindsIn(Document().m_layers), expected);
  const CLine* first = nullptr;
  into->VisitEntities([&](const CEntity* e) {
    if (e->GetHandle() != held) first = dynamic_cast<const CLine*>(e);
    return !first;
  });
  ASSERT_TRUE(first);
  CVector a;
  ASSERT_TRUE(first->GetVertex(0, a));
  EXPECT_NEAR(a.x, (1 + 10) * 2, 1e-9);  // 1000 mm, moved by the origin, then scaled
  EXPECT_NEAR(a.y, 2 * 2, 1e-9);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_TRUE(CallBool(1205, {CComVariant(LONG(2)), CComVariant(LONG(3))}));  // MakeZoom: everything, active pane
  Screenshot("methods-import-to-layer.png");
}

// Damaged files through Import (1004) and ImportToLayer (1005) with their paths: refused whole with
// their message and the model as it was, or read with what was left out named; never a crash.
TEST_F(DrawingImportMethods, DamagedFilesAreRefusedOrReadWithWhatWasLeftOutNamed) {
  struct Case {
    std::string what, bytes;
    bool refused;
    int entities;  // what comes in
    std::string message;  // a part of the one message
  };
  std::vector<Case> cases;
  for (const damaged_plans::Claim& claim : damaged_plans::CountClaims())
    cases.push_back({claim.what, damaged_plans::WithEntities(claim.bytes), true, 0, kv::drawing::texts::kDamagedDxf});
  char nested[256];
  std::snprintf(nested, sizeof nested, kv::drawing::texts::kBlocksNestTooDeep, "B0", kv::drawing::kDeepestNesting);
  cases.push_back({"a chain of a million blocks", damaged_plans::ChainOfBlocks(1'000'000), true, 0, nested});
  cases.push_back({"blocks inserting themselves", damaged_plans::kInsertingThemselves, false, 2, "se insertan a s\xED mismos"});
  cases.push_back({"only the end", damaged_plans::kOnlyEnd, false, 0, kv::drawing::texts::kEmptyDrawing});

  const LONG layer = CurrentLayer("Plano", layer_flags::kVisible);
  const fs::path path = m_folder / "damaged.dxf";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(path, std::ios::binary) << c.bytes;
    for (const bool intoLayer : {false, true}) {
      SCOPED_TRACE(intoLayer ? "ImportToLayer" : "Import");
      const int entities = Document().m_layers.GetEntityCount(), layers = Document().m_layers.GetLayerCount();
      kv::MessageBoxScript boxes;
      boxes.Answer(IDOK);
      std::vector<double> origin{0, 0, 0}, scale{1, 1, 1};
      const bool result = intoLayer ? CallBool(kImportToLayer, {CComVariant(path.c_str()), CComVariant(layer),
                                                                CComVariant(origin.data()), CComVariant(scale.data()),
                                                                CComVariant(LONG(0))})
                                    : CallBool(kImport, {CComVariant(path.c_str())});
      // The drawing import answers TRUE once started; the import into a layer, when the file was read.
      EXPECT_EQ(result, !intoLayer || !c.refused);
      ASSERT_EQ(boxes.Texts().size(), 1u);
      EXPECT_NE(boxes.Texts()[0].Find(c.message.c_str()), -1) << boxes.Texts()[0].GetString();
      EXPECT_EQ(Document().m_layers.GetEntityCount() - entities, c.entities);
      if (c.refused) {
        EXPECT_EQ(Document().m_layers.GetLayerCount(), layers);
      }
    }
  }
}

}  // namespace
