// Another block for the selected references, and the longitudinal profile of a scanner cloud
// along a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockDialogs.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using host_event::kOperationDone;
using host_event::kToolStarting;

// The symbol library answers with the block of a name.
class CChoosingDialogs : public IBlockDialogs {
 public:
  // The global slot points at this object for as long as it lives, so the document's commands
  // reach it without being given it.
  CChoosingDialogs() { BlockDialogs() = this; }
  ~CChoosingDialogs() override { BlockDialogs() = nullptr; }
  bool EditDefinition(CWnd*, CBlockTable*, CBlock&, BlockDefinitionFields&) override { return false; }
  bool ShowLibrary(CWnd*, BlockLibraryRequest& request) override {
    shownCategory = request.category;
    request.chosenName = chosen;
    return true;
  }
  CString chosen;
  // -1 is no category used here, so a library that was never opened cannot pass for one that was.
  int shownCategory = -1;
};

class BlockAndProfileCommands : public NetworkTest {
 protected:
  CBlock* AddBlock(const char* name, int category) {
    CObArray entities;
    // Four corners as x, y pairs; what the block looks like does not matter to these tests.
    static constexpr double kSquare[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    entities.Add(new CPrism(kSquare, 4, 0, 1));
    auto* block = new CBlock(name, "", category, entities, nullptr);
    doc.m_blocks.AddBlock(block);
    return block;
  }
  CBlockRef* Reference(CBlock& block, double x) {
    CMat4x4 placement;
    // The fourth row holds the translation, so this moves the block along x.
    placement.m[3][0] = x;
    CBlockRef* reference = doc.CreateBlockRefFromBlock(block, placement).release();
    doc.AddEntity(reference, false, plain, 0);
    // Selected at once because ChangeAssociatedBlock works on the selection, which is also why the
    // tests clear it before building their own.
    doc.SelectEntity(reference);
    return reference;
  }
  CChoosingDialogs dialogs;
  kv::MessageBoxScript boxes;
};

// The chosen block is adopted only when its category is that of the references. The message then
// has a singular or a plural form, and a refusal leaves the block names alone and raises no host
// event.
TEST_F(BlockAndProfileCommands, ReferencesAdoptABlockOfTheirCategoryAndTheMessageCountsThem) {
  CBlock* first = AddBlock("Valvula", 5);
  AddBlock("Valvula grande", 5);
  AddBlock("Filtro", 6);
  struct Case {
    const char* name;
    int references;
    const char* chosen;
    const char* message;
    bool changed;
  };
  const Case cases[] = {
      {"one", 1, "Valvula grande", "1 referencia de bloque ha adoptado la nueva referencia \"Valvula grande\"", true},
      {"three", 3, "Valvula grande", "3 referencias de bloque han adoptado la nueva referencia \"Valvula grande\"",
       true},
      {"another category", 2, "Filtro",
       "Debe seleccionar un bloque perteneciente a la misma categoría que el original", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // References of the earlier cases stay in the model; left selected, they would raise the count
    // in the message.
    doc.ClearSelection(0);
    std::vector<CBlockRef*> references;
    for (int i = 0; i < c.references; ++i) references.push_back(Reference(*first, 3.0 * i));
    dialogs.chosen = c.chosen;
    // Adding and selecting the references may have raised events too, so the record starts afresh
    // for the command.
    host.events.clear();
    boxes.Answer(IDOK);
    EXPECT_EQ(doc.ChangeAssociatedBlock(nullptr), c.changed);
    EXPECT_EQ(dialogs.shownCategory, 5) << "the chooser opens on the references' category";
    ASSERT_FALSE(boxes.Boxes().empty());
    // The script is shared by the cases, so the last box is the one of this case.
    EXPECT_EQ(boxes.Boxes().back().text, c.message);
    for (const CBlockRef* reference : references)
      EXPECT_EQ(reference->GetBlockName(), c.changed ? c.chosen : "Valvula");
    if (c.changed)
      EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kToolStarting, kOperationDone}));
    else
      EXPECT_TRUE(host.events.empty());
  }
}

TEST_F(BlockAndProfileCommands, AProfileFollowsTheCloudUnderTheLine) {
  // Two rows of points every 0.1 along x from 0 to 4, beside the line, their height a tenth of x.
  auto* cloud = new CScannerPointsCloud;
  for (float y : {0.1f, 0.3f})
    for (int i = 0; i <= 40; ++i) cloud->AddPoint(float(0.1 * i), y, float(0.01 * i), 0, 0);
  cloud->UpdateBoundingCube();
  doc.AddEntity(cloud, false, plain, 0);
  // The line runs at z = 5, yet the heights expected below are the cloud's: it gives only the
  // position in plan.
  CLine* line = Bar({0, 0.2, 5}, {3, 0.2, 5});
  // 0.4 long against samples 0.5 apart, so no profile can be made.
  CLine* tooShort = Bar({0, 0.2, 5}, {0.4, 0.2, 5});
  struct Case {
    const char* name;
    CLine* line;
    bool made;
  };
  for (const Case& c : {Case{"three metres", line, true}, Case{"shorter than a step", tooShort, false}}) {
    SCOPED_TRACE(c.name);
    doc.ClearSelection(0);
    doc.SelectEntity(c.line);
    host.events.clear();
    CEntsGroup before;
    doc.m_layers.CollectEntitiesOfKind(before, entity_kinds::kSurface);
    // The command also returns true when it makes no surface; the last event and the surface count
    // tell the two outcomes apart.
    EXPECT_TRUE(doc.CreateLidarProfile());
    EXPECT_EQ(host.events.back().values.front(), double(tool_ids::kMove));
    EXPECT_EQ(host.events.back().id, c.made ? kOperationDone : host_event::kToolEnded);
    CEntsGroup after;
    doc.m_layers.CollectEntitiesOfKind(after, entity_kinds::kSurface);
    ASSERT_EQ(after.GetSize(), before.GetSize() + (c.made ? 1 : 0));
    if (!c.made) continue;
    const CEntity* profile = after.Entities().back();
    EXPECT_EQ(profile->GetColor(), 30);
    // Six samples at 0, 0.5 ... 2.5, and the level edge under the far end (the near one is on
    // it), in whatever order the surface keeps its outline.
    std::vector<double> heights;
    // The count of heights doubles as the next vertex index, and the loop ends at the first index
    // without a vertex.
    for (CVector point; profile->GetVertex(int(heights.size()), point);) heights.push_back(point.z);
    std::sort(heights.begin(), heights.end());
    // Height is a tenth of x, so the sample at 2.5 gives 0.25; the second zero is the corner under
    // the far end.
    const std::vector<double> expected{0, 0, 0.05, 0.1, 0.15, 0.2, 0.25};
    ASSERT_EQ(heights.size(), expected.size());
    for (std::size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(heights[i], expected[i], 1e-6) << i;
  }
}

TEST_F(BlockAndProfileCommands, BothCommandsUndoAndRedoWhole) {
  CBlock* first = AddBlock("Valvula", 5);
  AddBlock("Valvula grande", 5);
  CBlockRef* reference = Reference(*first, 0);
  auto* cloud = new CScannerPointsCloud;
  // A single row exactly under the line is enough here, since only undo and redo are checked.
  for (int i = 0; i <= 40; ++i) cloud->AddPoint(float(0.1 * i), 0.2f, float(0.01 * i), 0, 0);
  cloud->UpdateBoundingCube();
  doc.AddEntity(cloud, false, plain, 0);
  CLine* line = Bar({0, 0.2, 5}, {3, 0.2, 5});
  doc.ClearSelection(0);
  dialogs.chosen = "Valvula grande";
  boxes.Answer(IDOK);
  struct Case {
    const char* name;
    CEntity* selected;
    std::function<bool()> run;
  };
  const Case cases[] = {
      {"another block", reference, [&] { return doc.ChangeAssociatedBlock(nullptr); }},
      {"a profile", line, [&] { return doc.CreateLidarProfile(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The selection is made and cleared inside the step, so it is empty both before and after.
    ExpectUndoRoundTrip([&] {
      doc.SelectEntity(c.selected);
      EXPECT_TRUE(c.run());
      doc.ClearSelection(0);
    });
  }
}

}  // namespace
