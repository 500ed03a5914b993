// The visitors of the model's walks: which entities each acts on, and what it does to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OstrelaBIM/Model/EntityVisitors.h"

using namespace entity_flags;

namespace {

// Each overridden drawing call appends one entry to log, with the option word it received where
// the call takes one, so a test sees both which call a visitor chose and what it passed on. The
// log is mutable because two of the drawing calls are const. The kind tests answer from public
// fields that a case sets directly.
class CVisited : public CEntity {
 public:
  explicit CVisited(int handle) { SetHandle(handle); }
  void Draw(DWORD options, const CMat4x4*) override { log.push_back("draw " + std::to_string(options)); }
  void DrawOutline(DWORD options, const CMat4x4*) override { log.push_back("outline " + std::to_string(options)); }
  void DrawEdges(DWORD) const override { log.push_back("edges"); }
  void DrawFaces(DWORD) const override { log.push_back("faces"); }
  bool IsWallOpening() const override { return opening; }
  bool IsCalculationEntity() const override { return calculation; }
  int KindTestA() const override { return editable; }
  mutable std::vector<std::string> log;
  bool opening = false, calculation = false;
  int editable = 0;
};

TEST(EntityVisitors, EachActsOnlyOnTheEntitiesItsConditionTakes) {
  const DWORD options = 0x40;
  // Options start as 0x40, which is 64, so an expected 72 means the visitor added 8 to the
  // caller's word, and 64 means it passed the word through. An empty list means the entity was
  // skipped.
  struct Case {
    const char* name;
    EntityCallback visitor;
    DWORD flags;
    bool opening;
    std::vector<std::string> expected;
  } cases[] = {
      {"solid, visible", &VisitDrawSolid, 0, false, {"draw 72"}},
      {"solid, hidden", &VisitDrawSolid, kHidden, false, {}},
      {"outline", &VisitDrawOutline, 0, false, {"outline 64"}},
      {"picking draws the outline solid", &VisitDrawForPicking, 0, false, {"outline 72"}},
      {"wireframe outline of an opening", &VisitDrawOutlineWireframe, 0, true, {"outline 64"}},
      {"wireframe outline of a solid opening", &VisitDrawOutlineWireframe, kAlwaysSolid, true, {}},
      {"wireframe outline of another kind", &VisitDrawOutlineWireframe, 0, false, {}},
      {"unselected", &VisitDrawUnselected, 0, false, {"outline 72"}},
      {"unselected, but selected", &VisitDrawUnselected, kSelected, false, {}},
      {"draw, hidden too", &VisitDraw, kHidden, false, {"draw 64"}},
      {"edges", &VisitDrawEdges, kHidden, false, {"edges"}},
      {"faces", &VisitDrawFaces, 0, false, {"faces"}},
  };
  for (const Case& c : cases) {
    CVisited entity(1);
    entity.SetAllFlags(c.flags);
    entity.opening = c.opening;
    DWORD data = options;
    // The result is 0 whether the visitor drew or skipped the entity; the log alone tells the two
    // apart.
    EXPECT_EQ(c.visitor(nullptr, &entity, &data, nullptr), 0) << c.name;
    EXPECT_EQ(entity.log, c.expected) << c.name;
  }
}

TEST(EntityVisitors, CollectorsFillTheirContexts) {
  CVisited a(1), b(2), c(3);
  b.SetTexture(104);
  c.SetTexture(0);
  a.SetTexture(101);
  CTextureIdMap textures;
  // Texture 0 counts as no texture, so c leaves no entry; the map holds each id as both key and
  // value.
  for (CVisited* e : {&a, &b, &c}) VisitCollectTextures(&textures, e, nullptr, nullptr);
  EXPECT_EQ(textures, (CTextureIdMap{{101, 101}, {104, 104}}));

  // All three pass the kind test, so the flags alone decide: b is read-only, c is synchronised,
  // and a is what remains.
  a.editable = 1;
  b.editable = 1;
  b.AddFlags(kReadOnly);
  c.editable = 1;
  c.AddFlags(kSynchronised);
  CEntsGroup editable;
  for (CVisited* e : {&a, &b, &c}) VisitCollectEditable(&editable, e, nullptr, nullptr);
  ASSERT_EQ(editable.GetSize(), 1);

  CVisited locked(4);
  locked.AddFlags(kLocked);
  CEntityVector similar;
  // The pattern entity a is collected too, and b joins it although its texture and read-only flag
  // differ from a's.
  for (CVisited* e : {&a, &b, &locked}) VisitCollectSimilar(&similar, e, &a, nullptr);
  EXPECT_EQ(similar, (CEntityVector{&a, &b}));
}

// A block reference: it names its block and binds to it again when asked.
class CReference : public CEntity {
 public:
  CEntitySet* GetBlockDefinition() const override { return block; }
  void SetBlockName(const CString& name) override { blockName = name; }
  int ResolveReferences(const CBlockTable*, int) override {
    ++resolved;
    return 1;
  }
  CEntitySet* block = nullptr;
  CString blockName;
  int resolved = 0;
};

TEST(EntityVisitors, ReplacingABlockRenamesAndRebindsOnlyItsReferences) {
  CEntitySet oldBlock, newBlock, otherBlock;
  newBlock.SetName("Puerta 2");
  CBlockReplacements replacements{{&oldBlock, &newBlock}};
  CReference mapped, unmapped, plain;
  mapped.block = &oldBlock;
  unmapped.block = &otherBlock;
  // The mapping is looked up by the block the reference points to. A hit gives the reference the
  // new block's name and then resolves it once.
  EXPECT_EQ(VisitReplaceBlock(&replacements, &mapped, nullptr, nullptr), 1);
  EXPECT_EQ(mapped.blockName, "Puerta 2");
  EXPECT_EQ(mapped.resolved, 1);
  EXPECT_EQ(VisitReplaceBlock(&replacements, &unmapped, nullptr, nullptr), 0);
  // A reference with a null block is passed over just like one whose block is not in the map.
  EXPECT_EQ(VisitReplaceBlock(&replacements, &plain, nullptr, nullptr), 0);
  EXPECT_EQ(unmapped.resolved + plain.resolved, 0);
  EXPECT_TRUE(unmapped.blockName.IsEmpty());
}

}  // namespace
