// Plans written by an outside writer (ezdxf) of every version read into the model: entities by
// kind, layers with their colours, coordinates in metres, the events of the drawing import, the
// import into a layer moved by its origin and then scaled, and refused files changing nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/EzdxfPlanTest.h"
#include "OstrelaBIM/Document/tests/ImportedKinds.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"
#include "Platform/Ui/MessageBox.h"

namespace fs = std::filesystem;

namespace {

using bim::test::ImportedKinds;

// The import reports under this id when it starts and when it ends. The second value tells the two
// apart: 1 in the first event, 2 in the last.
constexpr DISPID kImportEvent = 45;
const std::string kScript = std::string(KV_SOURCE_DIR) + "/Platform/Drawing/tests/data/plan.py";

class DrawingImport : public EzdxfPlanTest {
 protected:

  // Without a layer the whole model is counted.
  ImportedKinds KindsIn(const CLayer* only = nullptr) { return bim::test::KindsIn(doc.m_layers, only); }
  static ImportedKinds Expected(const ezdxf_plans::Plan& plan) { return bim::test::KindsOfPlan(plan); }
  // The first line of the layer.
  const CLine* FirstLine(const CLayer& layer) {
    const CLine* first = nullptr;
    layer.VisitEntities([&](const CEntity* e) {
      // The cast gives null for anything but a line, and the visit goes on until it succeeds. A
      // layer without lines therefore leaves the result null.
      first = dynamic_cast<const CLine*>(e);
      return !first;
    });
    return first;
  }

};

TEST_F(DrawingImport, PlansOfEveryVersionComeInWithTheirKindsLayersColoursAndMetres) {
  for (const char* version : {"R12", "R2000", "R2007", "R2018"}) {
    SCOPED_TRACE(version);
    doc.m_layers.Reset();
    // Cleared for each version so that front() below is the start of this import and not of an
    // earlier one.
    host.events.clear();
    const ezdxf_plans::Plan plan = ezdxf_plans::Write(kScript, version, folder);
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    const CString path = plan.path.c_str();
    EXPECT_TRUE(doc.Import(path, 2, nullptr));
    EXPECT_EQ(KindsIn(), Expected(plan));
    // Only the kinds without an entity in the model are named, once.
    ASSERT_EQ(boxes.Texts().size(), std::string(version) == "R12" ? 0u : 1u);
    if (!boxes.Texts().empty()) {
      EXPECT_NE(boxes.Texts()[0].Find("XLINE"), -1);
    }
    const CLayer* walls = doc.m_layers.FindLayerByName("Muros");
    ASSERT_TRUE(walls);
    EXPECT_EQ(walls->GetColor(), 1);
    const CLayer* furniture = doc.m_layers.FindLayerByName("Mobiliario");
    ASSERT_TRUE(furniture);
    EXPECT_EQ(furniture->GetColor(), 5);
    const CLine* line = FirstLine(*walls);
    ASSERT_TRUE(line);
    // The plan is drawn in millimetres and the model holds metres, so a start at 1000 comes in as
    // 1. R12 has no units and its numbers are taken as metres, which leaves 1000.
    const double mm = std::string(version) == "R12" ? 1000 : 1;
    CVector a, b;
    ASSERT_TRUE(line->GetVertex(0, a) && line->GetVertex(1, b));
    EXPECT_NEAR(a.x, 1 * mm, 1e-9);
    EXPECT_NEAR(a.y, 2 * mm, 1e-9);
    EXPECT_NEAR(b.x, 5 * mm, 1e-9);
    // Start and end must be two events; with a single one, front() and Last() would look at the
    // same record.
    ASSERT_EQ(host.events.size() >= 2, true);
    EXPECT_EQ(host.events.front().id, kImportEvent);
    EXPECT_EQ(host.events.front().values, (std::vector<double>{2, 1}));
    EXPECT_EQ(host.Last(kImportEvent)->values, (std::vector<double>{2, 2}));
    EXPECT_EQ(doc.m_lastInputOutputFileName, path);
  }
}

TEST_F(DrawingImport, IntoALayerTheFileIsMovedByTheOriginThenScaled) {
  const ezdxf_plans::Plan plan = ezdxf_plans::Write(kScript, "R2018", folder);
  CLayer* layer = doc.m_layers.CreateLayer("Plano", 7, layer_flags::kVisible);
  const double origin[3] = {10, 0, 0}, scale[3] = {2, 2, 2};
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_TRUE(doc.ImportToLayer(plan.path.c_str(), layer->GetHandle(), origin, scale, 0));
  EXPECT_EQ(KindsIn(layer), Expected(plan));
  EXPECT_EQ(KindsIn(), Expected(plan)) << "every entity in the layer";
  const CLine* line = FirstLine(*layer);
  ASSERT_TRUE(line);
  CVector a;
  ASSERT_TRUE(line->GetVertex(0, a));
  // Moved first and scaled after, x = 1 becomes (1 + 10) * 2 = 22. The other order would give 1 *
  // 2 + 10 = 12.
  EXPECT_NEAR(a.x, (1 + 10) * 2, 1e-9);
  EXPECT_NEAR(a.y, 2 * 2, 1e-9);
}

TEST_F(DrawingImport, DamagedCutShortOrDwgFilesAreSaidAndChangeNothing) {
  const ezdxf_plans::Plan plan = ezdxf_plans::Write(kScript, "R2000", folder);
  std::ifstream in(plan.path, std::ios::binary);
  // The extra brackets round the first iterator keep the line from being read as the declaration
  // of a function.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Half of a valid plan: it starts well and breaks off, so an importer that added entities while
  // reading would leave some behind.
  std::ofstream(folder / "cortado.dxf", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  std::ofstream(folder / "plano.dwg", std::ios::binary) << "AC1032";
  const int layers = doc.m_layers.GetLayerCount();
  for (const char* name : {"cortado.dxf", "plano.dwg"}) {
    SCOPED_TRACE(name);
    kv::MessageBoxScript boxes;
    // One answer for each of the two imports below.
    boxes.Answer(IDOK).Answer(IDOK);
    // The return value says nothing about success here, so failure is judged by the message and by
    // the unchanged counts of entities and layers. ImportToLayer does return FALSE.
    EXPECT_TRUE(doc.Import((folder / name).c_str(), 2, nullptr)) << "the drawing import answers TRUE once started";
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(doc.m_layers.GetEntityCount(), 0);
    EXPECT_EQ(doc.m_layers.GetLayerCount(), layers);
    EXPECT_FALSE(doc.ImportToLayer((folder / name).c_str(), plain->GetHandle(), nullptr, nullptr, 1));
    EXPECT_NE(boxes.Texts()[0].Find("DXF"), -1);
  }
}

}  // namespace
