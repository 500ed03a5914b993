// The text that names a prism, and the information labels the selection toggles.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Text.h"

namespace {

class EntityLabels : public DocumentTest {
 protected:
  template <class Kind>
  Kind* File(Kind* entity, int handle, CLayer* layer) {
    entity->SetHandle(handle);
    layer->AddEntity(entity);
    entity->SetOwner(layer);
    return entity;
  }
  // A 10 x 10 room from z 0 to 3.
  CPrism* Room(int handle) {
    const double square[] = {0, 0, 10, 0, 10, 10, 0, 10};
    return File(new CPrism(square, 4, 0, 3), handle, plain);
  }
  int Select(int handle) { return doc.SelectEntityByHandle(&handle); }
  CText* Text(int handle, const char* text, CVector at, double height, CLayer* layer = nullptr) {
    return File(new CText(text, at, {0, 0, 1}, height, 1, 0, 0), handle, layer ? layer : plain);
  }
};

TEST_F(EntityLabels, ThePrismsNameIsTheLargestTextInsideItThenTheMostWordLike) {
  Room(1);
  Text(10, "Salón", {2, 2, 1}, 0.5);
  Text(11, "123", {3, 3, 1}, 0.8);
  Text(12, "Cocina", {4, 4, 1}, 0.8);     // as large as 11, and reads as a word
  Text(13, "Pasillo", {12, 5, 1}, 2.0);   // outside the plan
  Text(14, "Planta", {5, 5, 3.5}, 2.0);   // above the top
  Text(15, "Techo", {5, 5, 3}, 0.8);      // on the top, same size, lower score than "Cocina"
  EXPECT_EQ(doc.FindLabelForEntity(1, -1), 12);
}

TEST_F(EntityLabels, OnlyPrismsAreNamedAndALayerLimitsTheTexts) {
  Room(1);
  Text(10, "Salón", {2, 2, 1}, 0.5);
  Text(11, "Despacho", {3, 3, 1}, 1.0, calculation);
  EXPECT_EQ(doc.FindLabelForEntity(1, plain->GetHandle()), 10);
  EXPECT_EQ(doc.FindLabelForEntity(1, calculation->GetHandle()), 11);
  EXPECT_EQ(doc.FindLabelForEntity(1, 987654), 11);  // no such layer: every layer
  EXPECT_EQ(doc.FindLabelForEntity(10, -1), 0);      // a text is no prism
  EXPECT_EQ(doc.FindLabelForEntity(404, -1), 0);
}

TEST_F(EntityLabels, TheCandidatesAreTheTextsWhateverTheirFlagWordsHold) {
  constexpr DWORD kTextKindBit = 0x1000000;
  Room(1);
  struct Case {
    const char* name;
    bool text;
    DWORD flags;
    bool named;
  } cases[] = {
      {"a text, the bit clear", true, 0, true},
      {"a text, the bit set", true, kTextKindBit, true},
      {"another kind, the bit set", false, kTextKindBit, false},
      {"another kind, the bit clear", false, 0, false},
  };
  int handle = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLayer* own = doc.m_layers.CreateLayer(c.name, 1, layer_flags::kVisible);
    CEntity* inside = c.text ? static_cast<CEntity*>(Text(++handle, "Aula", {5, 5, 1}, 1.0, own))
                             : Add(++handle, {{5, 5, 1}}, own);
    inside->SetFlags(c.flags, true);
    EXPECT_EQ(doc.FindLabelForEntity(1, own->GetHandle()), c.named ? handle : 0);
  }
}

TEST_F(EntityLabels, TheSelectionsLabelsToggleAndAMixedSelectionOnlyLosesThem) {
  CTestKind* a = Add(1, {{0, 0, 0}});
  CTestKind* b = Add(2, {{1, 0, 0}});
  CTestKind* c = Add(3, {{2, 0, 0}});
  Select(1);
  Select(2);
  EXPECT_EQ(doc.ToggleSelectionLabels(), 1);
  EXPECT_TRUE(a->HasLabelObject());
  EXPECT_TRUE(b->HasLabelObject());
  EXPECT_EQ(doc.m_labelledEntities.size(), 2u);

  // b keeps its label, c gets none: some of the selection had labels, so labels only go.
  doc.UnselectEntity(2);
  Select(3);
  doc.ToggleSelectionLabels();
  EXPECT_FALSE(a->HasLabelObject());
  EXPECT_TRUE(b->HasLabelObject());
  EXPECT_FALSE(c->HasLabelObject());
  EXPECT_EQ(doc.m_labelledEntities.size(), 1u);

  // With nothing selected every label given goes.
  doc.ClearSelection(false);
  doc.ToggleSelectionLabels();
  EXPECT_FALSE(b->HasLabelObject());
  EXPECT_TRUE(doc.m_labelledEntities.empty());
}

}  // namespace
