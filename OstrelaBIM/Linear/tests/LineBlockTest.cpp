// A block reference standing for a linear element's section, the fill pass, the grips of bars on
// calculation layers, and hinge glyphs that give way to a node's block symbol.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/PointSymbol.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "OstrelaBIM/Linear/tests/LinearTestDocument.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/ViewLists.h"

using line_test::Path;

namespace {

// A block reference that records what it is told and how often it is drawn.
class CBlockDouble : public CEntity, public IPointSymbol {
 public:
  CString GetRefBlockName() const override { return name; }
  void SetMatrix(const CMat4x4& m) override { placement = m; }
  // A map keeps one value per key, so comparing it whole also shows that no other parameter was
  // set.
  bool SetParamValue(const char* key, double value) override {
    params[key] = value;
    return true;
  }
  bool ComputeFromParams(IModelDocument* document) override {
    regeneratedIn = document;
    ++regenerations;
    return true;
  }
  // Only the flags are noted and nothing is sent to GL, so this double adds no polygons to a
  // capture.
  void Draw(DWORD flags, const CMat4x4*) override { drawn.push_back(flags); }

  CString name;
  CMat4x4 placement;
  std::map<std::string, double> params;
  IModelDocument* regeneratedIn = nullptr;
  int regenerations = 0;
  std::vector<DWORD> drawn;
};

// The document's nodes by handle.
class CNodesDocument : public CLinearTestDocument {
 public:
  // An unlisted handle gives null, which the hinge test needs for its handle 3.
  CEntity* FindNode(int handle) const override {
    const auto found = nodes.find(handle);
    return found == nodes.end() ? nullptr : found->second;
  }
  // The pointers are borrowed: the hinge test fills the map with nodes on its own stack, and the
  // tube that looks them up is declared after them, so it goes first.
  std::map<int, CEntity*> nodes;
};

class LineBlocks : public ::testing::Test {
 protected:
  // The GL context comes first, and without one the set-up stops before the shared drawing objects
  // are made.
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    CreateSharedTessellators();
    CreateViewLists();
    CObArray entities;
    entities.Add(new CNode(CVector(0, 0, 0)));
    blocks.AddBlock(new CBlock("Viga", "", 0, entities, nullptr));
    // SetSymbolByNormal is given only the document, so the document has to lead to the same table
    // that SetBlockRenderInfo takes as an argument.
    document.blocks = &blocks;
    // From here on block references are made as doubles. The lambda can reach last without a
    // capture because it is static, and it notes the newest double before handing it to the
    // caller.
    previous = SetPointSymbolMaker([](const CBlock& block, const CMat4x4& m) -> CEntity* {
      last = new CBlockDouble;
      last->name = block.GetName();
      last->placement = m;
      return last;
    });
  }
  // The former maker goes back in so that later tests don't get doubles, and the shared objects
  // are deleted in the reverse order of their creation.
  void TearDown() override {
    SetPointSymbolMaker(previous);
    DeleteViewLists();
    DeleteSharedTessellators();
  }
  // The last block reference made.
  static CBlockDouble* last;
  CBlockTable blocks;
  CNodesDocument document;
  PointSymbolMaker previous = nullptr;
};

CBlockDouble* LineBlocks::last = nullptr;

// The first parameter is the width and the second the height; a zero leaves the block's own value.
BlockRenderInfo Block(const char* name, std::vector<double> parameters) {
  BlockRenderInfo block;
  block.blockName = name;
  block.parameters = std::move(parameters);
  // Trims 0.5 at both ends, an offset that blocks ignore, a quarter turn, colour 12.
  block.placement = RenderPlacement{0.5, 0.5, 0.2, 0.1, kPi / 2, 12};
  block.flags = 0x800;
  return block;
}

TEST_F(LineBlocks, ABlockStandsForTheSectionAlongTheTrimmedAxis) {
  CLine bar(CVector(0, 0, 0), CVector(4, 0, 0));
  // The document must be set first: the reference is regenerated during the call below and gets
  // this document.
  bar.SetDocument(&document);
  const BlockRenderInfo block = Block("Viga", {0.3, 0});
  ASSERT_EQ(bar.SetBlockRenderInfo(block.blockName, block.parameters.data(), 2, block.placement, block.flags, blocks), 1);
  ASSERT_TRUE(bar.GetRenderInfo() && bar.GetRenderInfo()->HasBlock());
  CBlockDouble& made = *last;
  EXPECT_EQ(bar.GetRenderInfo()->GetBlock(), &made);
  EXPECT_EQ(made.name, "Viga");
  EXPECT_TRUE(bar.IsRenderable());
  EXPECT_TRUE(bar.GetRenderInfo()->IsSectionEmpty());
  EXPECT_EQ(made.GetColor(), 12);
  EXPECT_EQ(made.regeneratedIn, &document);
  EXPECT_EQ(made.GetDocument(), &document);
  EXPECT_EQ(made.regenerations, 1);
  // The length is what the trims leave: 4 - 0.5 - 0.5 = 3.
  const std::map<std::string, double> lengthAndWidth{{"tkLong", 3}, {"tkAnch", 0.3}};
  EXPECT_EQ(made.params, lengthAndWidth) << "a zero height leaves the block's own";
  // Placed at the trimmed start, Z along the bar, turned but not offset.
  EXPECT_EQ(CVector(0, 0, 0) * made.placement, CVector(0.5, 0, 0));
  EXPECT_EQ(CVector(0, 0, 1) * made.placement, CVector(1.5, 0, 0));
  // The expected frame has the quarter turn and zero offsets. A point off the axis is compared
  // because points on the axis don't show a turn.
  CMat4x4 turned;
  turned.SetPlaneSystem(CVector(0.5, 0, 0), CVector(3.5, 0, 0), kPi / 2, 0, 0);
  EXPECT_EQ(CVector(1, 0, 0) * made.placement, CVector(1, 0, 0) * turned);

  bar.Draw(kViewSolid, nullptr);
  bar.DrawShaded(kViewSolid);
  bar.DrawFaces(kViewSolid);
  EXPECT_EQ(made.drawn, (std::vector<DWORD>{kViewSolid, kViewSolid})) << "drawn solid, never in the fill pass";

  CLine copy;
  copy.Copy(bar);
  ASSERT_TRUE(copy.GetRenderInfo());
  EXPECT_FALSE(copy.GetRenderInfo()->HasBlock()) << "a copy has none";

  // The width is now the zero one and its key is absent. The reference is read through last
  // because made still names the first one.
  const BlockRenderInfo higher = Block("Viga", {0, 0.25});
  ASSERT_EQ(bar.SetBlockRenderInfo(higher.blockName, higher.parameters.data(), 2, higher.placement, 0, blocks), 1);
  const std::map<std::string, double> lengthAndHeight{{"tkLong", 3}, {"tkAlto", 0.25}};
  EXPECT_EQ(last->params, lengthAndHeight) << "a new reference";
}

TEST_F(LineBlocks, ABlockThatCannotBePlacedChangesNothing) {
  const BlockRenderInfo block = Block("Viga", {});
  const BlockRenderInfo unknown = Block("Columna", {});
  struct Case {
    const char* what;
    std::unique_ptr<CLine> line;
    const BlockRenderInfo& block;
  };
  const Case cases[] = {
      {"a block the table lacks", Path({CVector(0, 0, 0), CVector(4, 0, 0)}), unknown},
      {"a polyline", Path({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 0)}), block},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared so that the last check proves the maker was not called at all.
    last = nullptr;
    EXPECT_EQ(c.line->SetBlockRenderInfo(c.block.blockName, nullptr, 0, c.block.placement, c.block.flags, blocks), 0);
    EXPECT_EQ(c.line->GetRenderInfo(), nullptr);
    EXPECT_EQ(c.line->GetFlags(), 0u);
    EXPECT_EQ(last, nullptr);
  }
}

TEST_F(LineBlocks, TheFillPassDrawsTheSolidWhateverTheViewFlags) {
  auto duct = Path({CVector(-2, 0, 0), CVector(2, 0, 0)});
  DuctRenderInfo box;
  box.width = 1;
  box.height = 1;
  duct->SetDuctRenderInfo(box);
  // Both the view flags 0 and this entity flag speak against a solid, and DrawFaces still draws
  // one.
  duct->SetFlags(entity_flags::kAlwaysWireframe, true);
  EXPECT_GT(CountPolygons(CaptureDrawing([&] { duct->DrawFaces(0); })), 0);
  EXPECT_EQ(CountPolygons(CaptureDrawing([&] { duct->DrawShaded(0); })), 0) << "the shaded pass asks the flags";
  auto path = Path({CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0)});
  const CCapture nothing = CaptureDrawing([&] { path->DrawFaces(kViewSolid); });
  EXPECT_EQ(CountPolygons(nothing) + CountLines(nothing), 0);
}

TEST_F(LineBlocks, BarsShowGripsOnlyOnCalculationLayers) {
  CLayer plain("Dibujo"), calculation("Cálculo");
  calculation.SetFlags(layer_flags::kCalculation, true, 0);
  auto bar = Path({CVector(0, 0, 0), CVector(1, 0, 0)});
  auto path = Path({CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0)});
  EXPECT_FALSE(bar->HasGrips()) << "on no layer";
  EXPECT_TRUE(path->HasGrips());
  bar->SetOwner(&plain);
  EXPECT_FALSE(bar->HasGrips());
  bar->SetOwner(&calculation);
  EXPECT_TRUE(bar->HasGrips());
}

TEST_F(LineBlocks, AHingeGivesWayToTheBlockSymbolOfItsNodeOnASolid) {
  CNode plain(CVector(-2, 0, 0)), symbolled(CVector(2, 0, 0));
  ASSERT_EQ(symbolled.SetSymbolByNormal(&document, "Viga", CVector(0, 0, 1), 0), 1);
  ASSERT_TRUE(symbolled.HasAttachedSymbol());
  document.nodes = {{1, &plain}, {2, &symbolled}};
  CLine tube(CVector(-2, 0, 0), CVector(2, 0, 0));
  tube.SetDocument(&document);
  tube.SetNode(0, 1);
  tube.SetNode(1, 2);
  tube.SetTubeRenderInfo(0.2, 0, 150, 0);
  // The argument is a node handle, not an end index: 1 is the plain node at the start and 2 the
  // symbolled one at the end.
  EXPECT_FALSE(tube.NodeHasSymbol(1));
  EXPECT_TRUE(tube.NodeHasSymbol(2));
  EXPECT_FALSE(tube.NodeHasSymbol(3)) << "no such node";
  CLine away(CVector(0, 0, 0), CVector(1, 0, 0));
  EXPECT_FALSE(away.NodeHasSymbol(2)) << "no document";

  // Draws the tube afresh with the given hinges and counts its polygons, so two calls can be
  // compared by their difference.
  const auto polygons = [&](short start, short end) {
    tube.SetHinges(start, end);
    return CountPolygons(CaptureDrawing([&] { tube.Draw(kViewSolid, nullptr); }));
  };
  // The tube without hinges is the baseline; one glyph is what the start hinge adds to it.
  const int bare = polygons(0, 0), startGlyph = polygons(2, 0) - bare;
  ASSERT_GT(startGlyph, 0);
  EXPECT_EQ(polygons(0, 2), bare + startGlyph) << "before the list is compiled solid both are drawn";
  // This call changes what later drawing does: from here the end hinge yields to the symbol of its
  // node.
  tube.CallDisplayList(kViewSolid, nullptr);
  // Two glyphs would give bare + 2 * startGlyph.
  EXPECT_EQ(polygons(2, 2), bare + startGlyph) << "only the glyph at the plain node";
}

}  // namespace
