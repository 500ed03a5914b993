/*
 * Carries entities through the clipboard, into the same document or a second one, and checks what
 * arrives, what is renamed or reused on the way and what the host is told. A test puts entities
 * into layers under chosen handles, selects and copies them. The paste then has two steps:
 * PasteFromClipboard makes loose entities with handle 0, and InsertClipboardEntities places them
 * and gives them handles. The link handle keeps the handle an entity was copied from, which is how
 * the tests pair copies with originals. The clipboard and the kinds made from pasted text and
 * pictures are shared state, so the main fixture sets both up and puts them back.
 */
#include <algorithm>

#include "ClipboardDoubles.h"
#include "DocumentTestSupport.h"
#include "NetworkDoubles.h"
#include "OstrelaBIM/Document/ClipboardFormat.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/PastedKinds.h"
#include "OstrelaBIM/Document/ViewImage.h"
#include "OstrelaBIM/Entities/RasterImage.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Imaging/PackedDib.h"
#include "Platform/Ui/Clipboard.h"

// Lets an archive create a CClipKind from its stored class name when copied data is read back. It
// belongs in one source file, not in the header that declares the class.
IMPLEMENT_SERIAL(CClipKind, CTestKind, 0)

namespace {

using host_event::kEntitiesPasted;
using host_event::kLayerCreated;

// One flat colour fills the picture, so two pictures of the same side are equal exactly when their
// colours are.
std::unique_ptr<BTCImageData> Picture(int side, COLORREF colour) {
  auto picture = std::make_unique<BTCImageData>();
  picture->Create(side, side, 24);
  picture->Fill(0, 0, side, side, colour);
  return picture;
}

// The clipboard holds only these bytes under the format.
void OfferOnly(UINT format, std::vector<BYTE> bytes) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // The clipboard owns the memory block from here on, so it is not freed in this function.
  SetClipboardData(format, GlobalAllocFrom(std::move(bytes)));
  CloseClipboard();
}

// Empty both when the clipboard cannot be opened and when it holds nothing in the format. The
// bytes are copied while the block is locked, since the pointer does not hold after that. The
// clipboard must be closed when this is called, because it opens it itself.
std::vector<BYTE> ClipboardBytes(UINT format) {
  std::vector<BYTE> bytes;
  if (!OpenClipboard(nullptr)) return bytes;
  if (HGLOBAL block = GetClipboardData(format)) {
    const auto* data = static_cast<const BYTE*>(GlobalLock(block));
    bytes.assign(data, data + GlobalSize(block));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return bytes;
}

void EmptyTheClipboard() {
  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
}

// A parameter table of one parameter "a" in the document; its key.
int AddTable(CIGDoc& doc, const char* name, const char* value) {
  CParamTable table;
  table.SetName(name);
  table.Add(std::make_unique<CItemParam>("", "a", value));
  return doc.m_paramTables.AddTableCopy(table);
}

// A block of that many entities in the document.
void AddBlock(CIGDoc& doc, const char* name, int entities) {
  // Tests tell two blocks of one name apart by their number of entities, which stand at x = 0, 1,
  // 2 and so on.
  CObArray contents;
  for (int i = 0; i < entities; ++i) contents.Add(new CClipKind(0x40, {{double(i), 0, 0}}));
  doc.m_blocks.AddBlock(new CBlock(name, "", 1000, contents, nullptr));
}

// A document of its own with the host recording its events, as a second control would have.
struct COtherDocument {
  COtherDocument() {
    // The layers are reset before the host listens, so its record starts without the events of the
    // set-up.
    doc.m_layers.Reset();
    doc.SetEventSink(&host);
  }
  CIGDoc doc;
  CRecordingHost host;
};

class ClipboardTest : public DocumentTest {
 protected:
  ClipboardTest() {
    EmptyTheClipboard();
    previousKinds = SetPastedKinds({[](const CString& text, const CVector& at) {
                                      auto* entity = new CClipKind(CClipKind::kText, {at});
                                      entity->text = text;
                                      entity->UpdateBoundingCube();
                                      return static_cast<CEntity*>(entity);
                                    },
                                    [](std::span<const BYTE> bitmap) {
                                      auto* entity = new CClipKind(0x400000, {CVector()});
                                      entity->text.Format("%zu bytes", bitmap.size());
                                      return static_cast<CEntity*>(entity);
                                    }});
  }
  ~ClipboardTest() override {
    // The selection lets go of the entities while the document still has them; the base fixture is
    // torn down after this body.
    doc.m_selection.Clear();
    SetPastedKinds(std::move(previousKinds));
    EmptyTheClipboard();
  }
  // Bypasses the document's own way of adding, so the handle is the one asked for. The handle is
  // set before the entity joins the layer, because the layer files it under that handle.
  CClipKind* Put(int handle, DWORD kind, std::vector<CVector> points, CLayer* layer = nullptr) {
    auto* entity = new CClipKind(kind, std::move(points));
    entity->SetHandle(handle);
    layer = layer ? layer : plain;
    layer->AddEntity(entity);
    entity->SetOwner(layer);
    return entity;
  }
  void Select(std::initializer_list<CEntity*> entities) {
    for (CEntity* entity : entities) doc.m_selection.AddEntity(entity);
  }
  // The pasted entities placed where they were copied, in a document.
  static std::vector<CEntity*> PasteInto(CIGDoc& target) {
    std::vector<CEntity*> pasted;
    EXPECT_TRUE(target.PasteFromClipboard(pasted));
    // The insertion empties the list it is given, so the entities are remembered in a second one
    // for the caller.
    std::vector<CEntity*> inserted = pasted;
    target.InsertClipboardEntities(pasted, CMat4x4());
    return inserted;
  }
  static CClipKind* AsClip(CEntity* entity) { return dynamic_cast<CClipKind*>(entity); }

  PastedKinds previousKinds;
};

TEST_F(ClipboardTest, NodesAndLoadsAloneAreNotCopied) {
  CClipKind* node = Put(1, CClipKind::kNode, {{0, 0, 0}});
  CClipKind* pointLoad = Put(2, 0x40, {{1, 0, 0}});
  // The kind code does not make a load here: the double answers IsLoad and IsSurfaceLoad from
  // these flags.
  pointLoad->pointLoad = true;
  CClipKind* surfaceLoad = Put(3, 0x4000, {{2, 0, 0}});
  surfaceLoad->surfaceLoad = true;
  for (CEntity* alone : std::initializer_list<CEntity*>{node, pointLoad, surfaceLoad}) {
    // Selecting adds to what is already selected, so without this the second and third rounds
    // would not test an entity alone.
    doc.m_selection.Clear();
    Select({alone});
    EXPECT_FALSE(doc.EditCopy());
    EXPECT_FALSE(IsClipboardFormatAvailable(ModelClipboardFormat()));
  }
  // Nothing reached the clipboard, so a cut removes nothing.
  EXPECT_FALSE(doc.EditCut());
  EXPECT_TRUE(host.events.empty());
}

TEST_F(ClipboardTest, AHolderGoesAfterWhatItHoldsAndHeldItemsNeverAlone) {
  CClipKind* wall = Put(10, CClipKind::kWall, {{0, 0, 0}, {5, 0, 0}});
  CClipKind* opening = Put(11, CClipKind::kOpening, {{1, 0, 0}});
  CClipKind* window = Put(12, CClipKind::kOpening, {{3, 0, 0}});
  wall->contained = {11, 12};
  // The link runs both ways: the wall lists its openings and each opening names the wall. The
  // holder is what marks an opening as held.
  opening->holder = window->holder = 10;
  Select({opening});
  CEntsGroup group;
  EXPECT_FALSE(doc.CollectCopyableSelection(doc.m_selection, group));

  // The opening is still selected beside the wall. It is reached twice, by itself and through the
  // wall, yet the group has three entries, not four; the window comes in through the wall although
  // it was not selected.
  Select({wall});
  EXPECT_TRUE(doc.CollectCopyableSelection(doc.m_selection, group));
  ASSERT_EQ(group.GetSize(), 3);
  EXPECT_EQ(group.GetAt(0), opening);
  EXPECT_EQ(group.GetAt(1), window);
  EXPECT_EQ(group.GetAt(2), wall);
}

TEST_F(ClipboardTest, PastingIntoTheSameDocumentReusesItsTablesAndGivesNewHandles) {
  const int stone = doc.m_textures.AddFromPicture(Picture(4, RGB(9, 9, 9)), "Piedra", 0);
  const int key = AddTable(doc, "Medidas", "2");
  AddBlock(doc, "Puerta", 1);
  // Counted before the copy, so that a texture or block added by the paste shows as a difference.
  const int blocksBefore = doc.m_blocks.GetCount(), texturesBefore = doc.m_textures.GetCount();

  CClipKind* textured = Put(20, 0x40, {{1, 2, 3}});
  textured->SetTexture(stone);
  textured->SetColor(5);
  textured->SetLabel("etiqueta");
  CClipKind* parametric = Put(21, 0x1000, {{4, 5, 6}});
  parametric->tableKey = key;
  CClipKind* reference = Put(22, 0x800, {{7, 8, 9}}, calculation);
  reference->blockName = "Puerta";
  Select({textured, parametric, reference});
  ASSERT_TRUE(doc.EditCopy());
  // Drops whatever the preparation and the copy reported, leaving the paste's events alone to be
  // counted below.
  host.events.clear();

  const std::vector<CEntity*> pasted = PasteInto(doc);
  ASSERT_EQ(pasted.size(), 3u);
  EXPECT_EQ(doc.m_textures.GetCount(), texturesBefore);
  EXPECT_EQ(doc.m_paramTables.GetCount(), 1);
  EXPECT_EQ(doc.m_blocks.GetCount(), blocksBefore);
  std::map<int, CClipKind*> byOrigin;
  for (CEntity* entity : pasted) {
    EXPECT_GE(entity->GetHandle(), doc.kFirstHandle);
    EXPECT_EQ(doc.m_layers.FindEntity(entity->GetHandle()), entity);
    EXPECT_TRUE(entity->IsSelected());
    // The originals stay in the document, so copies are looked up by the handle they came from:
    // 20, 21 and 22.
    byOrigin[entity->GetLinkHandle()] = AsClip(entity);
  }
  ASSERT_EQ(byOrigin.size(), 3u);
  EXPECT_EQ(byOrigin[20]->GetTexture(), stone);
  EXPECT_EQ(byOrigin[20]->GetColor(), 5);
  EXPECT_EQ(*byOrigin[20]->GetLabel(), "etiqueta");
  EXPECT_EQ(byOrigin[20]->points, textured->points);
  EXPECT_EQ(byOrigin[21]->tableKey, key);
  // The key alone would not show that the table was looked up; the name is recorded when the
  // entity is handed the table itself.
  EXPECT_EQ(byOrigin[21]->appliedTable, "Medidas");
  EXPECT_EQ(byOrigin[22]->blockName, "Puerta");
  // The reference holds the document's own block, so the block pointer was resolved after the
  // paste and did not come out of the data.
  EXPECT_EQ(byOrigin[22]->block, doc.m_blocks.FindBlockByName("Puerta"));
  EXPECT_EQ(byOrigin[22]->GetOwner(), calculation);
  EXPECT_TRUE(doc.IsModified());

  // One report per origin, each with the new handle of the entity pasted from it.
  std::map<int, std::vector<int>> reported;
  for (const CRecordedEvent& event : host.events)
    if (event.id == kEntitiesPasted) reported[int(event.values.back())] = event.handles;
  ASSERT_EQ(reported.size(), 3u);
  // The event's last value is the origin. A missing report would give an empty list here and fail
  // the comparison.
  for (const auto& [origin, entity] : byOrigin) EXPECT_EQ(reported[origin], (std::vector<int>{entity->GetHandle()}));
}

TEST_F(ClipboardTest, PastingIntoANewDocumentBringsTheTablesAndLayers) {
  const int brick = doc.m_textures.AddFromPicture(Picture(4, RGB(200, 0, 0)), "Ladrillo", 0);
  CClipKind* plainOne = Put(30, 0x40, {{0, 0, 0}});
  plainOne->SetTexture(brick);
  CClipKind* calculated = Put(31, 0x8, {{0, 0, 0}, {1, 0, 0}}, calculation);
  // One entity brings a texture and the other a layer, neither of which the new document has.
  Select({plainOne, calculated});
  ASSERT_TRUE(doc.EditCopy());

  COtherDocument other;
  const std::vector<CEntity*> pasted = PasteInto(other.doc);
  ASSERT_EQ(pasted.size(), 2u);
  const CTexture* adopted = other.doc.m_textures.FindByName("Ladrillo");
  ASSERT_NE(adopted, nullptr);
  const CLayer* calculationCopy = other.doc.m_layers.FindLayerByName("Calculo");
  ASSERT_NE(calculationCopy, nullptr);
  // The layer that arrives has the flags and colour checked here, not merely the name, and the
  // host is told that it was created.
  EXPECT_EQ(calculationCopy->GetFlags(0), 0x10001u);
  EXPECT_EQ(calculationCopy->GetColor(), 7);
  EXPECT_NE(other.host.Last(kLayerCreated), nullptr);
  for (CEntity* entity : pasted) {
    if (entity->GetLinkHandle() == 30) {
      // The id is compared with the adopted texture's, not with brick, because ids are given out
      // by each document separately.
      EXPECT_EQ(entity->GetTexture(), adopted->GetId());
    } else {
      EXPECT_EQ(entity->GetOwner(), calculationCopy);
    }
  }
}

TEST_F(ClipboardTest, APastedCalculationLayerLeavesAnExistingLayerAsItIs) {
  Select({Put(40, 0x8, {{0, 0, 0}, {1, 0, 0}}, calculation)});
  ASSERT_TRUE(doc.EditCopy());
  COtherDocument other;
  // Same name as the copied layer, but other flags. The paste must use it without changing them
  // and without reporting a new layer.
  CLayer* existing = other.doc.m_layers.CreateLayer("Calculo", 3, layer_flags::kVisible | layer_flags::kLocked);
  PasteInto(other.doc);
  EXPECT_EQ(existing->GetFlags(0), layer_flags::kVisible | layer_flags::kLocked);
  EXPECT_EQ(other.host.Last(kLayerCreated), nullptr);
}

TEST_F(ClipboardTest, NamesTheTargetUsesDifferentlyAreRenamed) {
  // Four names meet a namesake in the target. Madera differs in its picture, Hoja in its value (1
  // against 9) and Ventana in its number of entities (1 against 2), so each comes in under a new
  // name. Marmol has the same picture on both sides and is not brought in again.
  doc.m_textures.AddFromPicture(Picture(4, RGB(1, 1, 1)), "Madera", 0);
  doc.m_textures.AddFromPicture(Picture(4, RGB(5, 5, 5)), "Marmol", 0);
  const int key = AddTable(doc, "Hoja", "1");
  AddBlock(doc, "Ventana", 1);
  CClipKind* wood = Put(50, 0x40, {{0, 0, 0}});
  wood->SetTexture(doc.m_textures.GetIdByName("Madera"));
  CClipKind* marble = Put(51, 0x40, {{0, 0, 0}});
  marble->SetTexture(doc.m_textures.GetIdByName("Marmol"));
  CClipKind* sheet = Put(52, 0x1000, {{0, 0, 0}});
  sheet->tableKey = key;
  CClipKind* reference = Put(53, 0x800, {{0, 0, 0}});
  reference->blockName = "Ventana";
  Select({wood, marble, sheet, reference});
  ASSERT_TRUE(doc.EditCopy());

  COtherDocument other;
  other.doc.m_textures.AddFromPicture(Picture(4, RGB(2, 2, 2)), "Madera", 0);
  const int sameMarble = other.doc.m_textures.AddFromPicture(Picture(4, RGB(5, 5, 5)), "Marmol", 0);
  AddTable(other.doc, "Hoja", "9");
  AddBlock(other.doc, "Ventana", 2);

  std::map<int, CClipKind*> byOrigin;
  for (CEntity* entity : PasteInto(other.doc)) byOrigin[entity->GetLinkHandle()] = AsClip(entity);
  // Textures and tables take a prefix, while a block takes a numbered suffix. In each case the
  // pasted entity must follow the new name or key, or it would show the target's different
  // content.
  const CTexture* renamed = other.doc.m_textures.FindByName("copia de Madera");
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(byOrigin[50]->GetTexture(), renamed->GetId());
  // The same picture under the same name is the target's texture.
  EXPECT_EQ(byOrigin[51]->GetTexture(), sameMarble);
  EXPECT_EQ(other.doc.m_textures.FindByName("copia de Marmol"), nullptr);
  const CParamTable* copiedTable = other.doc.m_paramTables.FindTableByName("copia de Hoja");
  ASSERT_NE(copiedTable, nullptr);
  EXPECT_EQ(byOrigin[52]->tableKey, copiedTable->GetKey());
  ASSERT_NE(other.doc.m_blocks.FindBlockByName("Ventana_01"), nullptr);
  EXPECT_EQ(byOrigin[53]->blockName, "Ventana_01");
  EXPECT_EQ(byOrigin[53]->block, other.doc.m_blocks.FindBlockByName("Ventana_01"));
  // The target's own block still has its two entities, so the pasted one did not overwrite it.
  EXPECT_EQ(other.doc.m_blocks.FindBlockByName("Ventana")->GetCount(), 2);
}

TEST_F(ClipboardTest, PastedHoldersAndHeldItemsPointAtEachOthersNewHandles) {
  CClipKind* wall = Put(60, CClipKind::kWall, {{0, 0, 0}, {5, 0, 0}});
  CClipKind* opening = Put(61, CClipKind::kOpening, {{1, 0, 0}});
  // 61 is copied along with the wall, while 999 belongs to nothing that is, which covers both
  // outcomes of the remapping.
  wall->contained = {61, 999};
  opening->holder = 60;
  Select({wall});
  ASSERT_TRUE(doc.EditCopy());

  std::map<int, CClipKind*> byOrigin;
  // Pasting into the same document makes this strict: wall 60 still exists there, so a holder left
  // at 60 would name a real wall, just the wrong one.
  for (CEntity* entity : PasteInto(doc)) byOrigin[entity->GetLinkHandle()] = AsClip(entity);
  ASSERT_EQ(byOrigin.size(), 2u);
  // A handle of an entity that was not pasted keeps its value.
  EXPECT_EQ(byOrigin[60]->contained, (std::vector<int>{byOrigin[61]->GetHandle(), 999}));
  EXPECT_EQ(byOrigin[61]->holder, byOrigin[60]->GetHandle());
  // Already when it linked itself into the model: it never joined the wall it was copied from.
  EXPECT_EQ(byOrigin[61]->holderWhenRegistered, byOrigin[60]->GetHandle());
}

TEST_F(ClipboardTest, TheInsertionPlacesTheEntitiesByItsMatrix) {
  Select({Put(70, 0x40, {{1, 0, 0}})});
  ASSERT_TRUE(doc.EditCopy());
  std::vector<CEntity*> pasted;
  ASSERT_TRUE(doc.PasteFromClipboard(pasted));
  ASSERT_EQ(pasted.size(), 1u);
  // Between the two steps the entity has no handle yet, but already knows where it came from.
  EXPECT_EQ(pasted[0]->GetHandle(), 0);
  EXPECT_EQ(pasted[0]->GetLinkHandle(), 70);
  // Taken now, because the insertion empties the list.
  CClipKind* entity = AsClip(pasted[0]);
  CMat4x4 m;
  // The translation is in the fourth row of the matrix, so this moves the entity by 4 along y,
  // from (1, 0, 0) to (1, 4, 0).
  m.m[3][1] = 4;
  EXPECT_TRUE(doc.InsertClipboardEntities(pasted, m));
  EXPECT_TRUE(pasted.empty());
  EXPECT_EQ(entity->points[0].y, 4.0);
  // The pasted entity replaces the selection: 70, selected for the copy, is no longer in it.
  EXPECT_EQ(doc.m_selection.GetSelectionOrder(), (std::vector<int>{entity->GetHandle()}));
}

TEST_F(ClipboardTest, ACutRemovesOnlyWhatReachedTheClipboard) {
  Select({Put(80, 0x40, {{0, 0, 0}})});
  EXPECT_TRUE(doc.EditCut());
  EXPECT_TRUE(IsClipboardFormatAvailable(ModelClipboardFormat()));
  // The removal asks the host (event 7).
  ASSERT_NE(host.Last(host_event::kRemovalRequested), nullptr);
  EXPECT_EQ(host.Last(host_event::kRemovalRequested)->handles, (std::vector<int>{80}));
}

TEST_F(ClipboardTest, TwoLinesOfTabbedTextBecomeThreeTextsInTheWorkPlane) {
  const char text[] = "A\tB\nC";
  // The size counts the closing zero, which text on the clipboard needs.
  OfferOnly(CF_TEXT, std::vector<BYTE>(text, text + sizeof text));
  std::vector<CEntity*> pasted;
  ASSERT_TRUE(doc.PasteFromClipboard(pasted));
  ASSERT_EQ(pasted.size(), 3u);
  const auto at = [&](int i) { return AsClip(pasted[std::size_t(i)])->points[0]; };
  EXPECT_EQ(AsClip(pasted[0])->text, "A");
  EXPECT_EQ(AsClip(pasted[1])->text, "B");
  EXPECT_EQ(AsClip(pasted[2])->text, "C");
  EXPECT_TRUE(at(0).IsEqual(CVector(0, 0, 0), 1e-12));
  // The tab puts B 0.6 to the right on the same line. The line break puts C 0.3 lower and back at
  // x = 0.
  EXPECT_TRUE(at(1).IsEqual(CVector(0.6, 0, 0), 1e-12));
  EXPECT_TRUE(at(2).IsEqual(CVector(0, -0.3, 0), 1e-12));
  for (CEntity* entity : pasted) {
    EXPECT_EQ(entity->GetHandle(), 0);
    EXPECT_EQ(entity->GetOwner(), doc.m_layers.GetCurrentLayer());
    // These were not inserted, so no layer holds them and the test must delete them.
    delete entity;
  }

  // A work plane standing up turns them into it, through the world origin.
  doc.m_panes[0].m_workPlane.SetPlane(1, 0, 0, -7);
  pasted.clear();
  ASSERT_TRUE(doc.PasteFromClipboard(pasted));
  ASSERT_EQ(pasted.size(), 3u);
  for (CEntity* entity : pasted) {
    EXPECT_NEAR(AsClip(entity)->points[0].x, 0.0, 1e-12);
    delete entity;
  }
}

TEST_F(ClipboardTest, APictureBecomesARasterImageOnTheCurrentLayer) {
  std::vector<BYTE> dib = MakeViewImageBlock(8, 4, std::vector<BYTE>(8 * 4 * 3, 0x80));
  OfferOnly(CF_DIB, dib);
  std::vector<CEntity*> pasted;
  ASSERT_TRUE(doc.PasteFromClipboard(pasted));
  ASSERT_EQ(pasted.size(), 1u);
  // A header of 40 bytes and 4 rows of 8 pixels at 3 bytes make 40 + 96 = 136. A row of 24 bytes
  // is a multiple of four and needs no padding.
  EXPECT_EQ(AsClip(pasted[0])->text, "136 bytes");
  EXPECT_EQ(pasted[0]->GetColor(), 255);
  EXPECT_EQ(pasted[0]->GetOwner(), doc.m_layers.GetCurrentLayer());
  delete pasted[0];

  // Bytes that are no bitmap make no image, yet the paste of a picture answers true.
  OfferOnly(CF_DIB, std::vector<BYTE>(12, 0xFF));
  // The list still has the pointer deleted above, and the check below needs it empty.
  pasted.clear();
  EXPECT_TRUE(doc.PasteFromClipboard(pasted));
  EXPECT_TRUE(pasted.empty());
}

// Without kinds of a test's own, text pastes as the model's texts and a picture as its raster
// image with the picture's pixels.
using DefaultPastedKinds = DocumentTest;

// The plain fixture leaves the paste's kinds as they are and does not touch the clipboard, which
// is why the test empties it itself at the end.
TEST_F(DefaultPastedKinds, TextBecomesTextsAndAPictureARasterImage) {
  const char text[] = "A\tB";
  OfferOnly(CF_TEXT, std::vector<BYTE>(text, text + sizeof text));
  std::vector<CEntity*> pasted;
  ASSERT_TRUE(doc.PasteFromClipboard(pasted));
  ASSERT_EQ(pasted.size(), 2u);
  for (const char* expected : {"A", "B"}) {
    const auto* pastedText = dynamic_cast<const CText*>(pasted.front());
    ASSERT_NE(pastedText, nullptr);
    EXPECT_EQ(pastedText->GetText(), expected);
    EXPECT_DOUBLE_EQ(pastedText->GetHeight(), 0.2);
    EXPECT_DOUBLE_EQ(pastedText->GetWidthFactor(), 0.75);
    delete pasted.front();
    // Taking each text off the front checks them in order and leaves the list empty for the
    // picture's paste.
    pasted.erase(pasted.begin());
  }

  std::vector<BYTE> rows(8 * 4 * 3, 0);
  for (std::size_t i = 0; i < rows.size(); i += 3) rows[i + 2] = 0xFF;  // red, blue first
  OfferOnly(CF_DIB, MakeViewImageBlock(8, 4, rows));
  ASSERT_TRUE(doc.PasteFromClipboard(pasted));
  ASSERT_EQ(pasted.size(), 1u);
  const auto* image = dynamic_cast<const CRasterImage*>(pasted[0]);
  ASSERT_TRUE(image && image->HasPixels());
  EXPECT_EQ(image->GetImageData()->GetWidth(), 8);
  COLORREF colour = 0;
  ASSERT_TRUE(image->GetImageData()->GetColorFromPixel(3, 2, colour));
  EXPECT_EQ(colour, RGB(255, 0, 0));
  delete pasted[0];
  EmptyTheClipboard();
}

TEST_F(ClipboardTest, DamagedOrForeignDataPastesNothingAndChangesNothing) {
  doc.m_textures.AddFromPicture(Picture(4, RGB(3, 3, 3)), "Tejado", 0);
  // A texture and a second layer are in the data, so a paste that gave up halfway would have
  // something to leave behind in the target.
  CClipKind* roof = Put(90, 0x40, {{0, 0, 0}}, calculation);
  roof->SetTexture(doc.m_textures.GetIdByName("Tejado"));
  Select({roof});
  ASSERT_TRUE(doc.EditCopy());
  const std::vector<BYTE> whole = ClipboardBytes(ModelClipboardFormat());
  ASSERT_FALSE(whole.empty());

  std::vector<std::vector<BYTE>> damaged;
  // Cuts the data after 1 byte, after 12, in the middle and one byte before the end, so reading
  // breaks off at quite different depths.
  for (std::size_t length : {std::size_t(1), std::size_t(12), whole.size() / 2, whole.size() - 1})
    damaged.emplace_back(whole.begin(), whole.begin() + std::ptrdiff_t(length));
  damaged.push_back(std::vector<BYTE>(64, 0xFF));                          // foreign bytes
  damaged.push_back(std::vector<BYTE>{'O', 's', 't', 'r', 'e', 'l', 'a'});  // someone else's text
  for (const std::vector<BYTE>& bytes : damaged) {
    // A new document for each case, so that leftovers of one cannot hide in the next.
    COtherDocument other;
    // Taken from the document itself, since a new one already has layers of its own.
    const int layers = int(other.doc.m_layers.GetLayersInOrder().size());
    OfferOnly(ModelClipboardFormat(), bytes);
    std::vector<CEntity*> pasted;
    EXPECT_FALSE(other.doc.PasteFromClipboard(pasted)) << bytes.size() << " bytes";
    EXPECT_TRUE(pasted.empty());
    EXPECT_EQ(other.doc.m_textures.GetCount(), 0);
    EXPECT_EQ(int(other.doc.m_layers.GetLayersInOrder().size()), layers);
    EXPECT_TRUE(other.host.events.empty());
  }
}

// The fuzzer's finding: an entity filed in its layer under another handle than its own.
TEST_F(ClipboardTest, AnEntityFiledUnderAnotherHandleStillPastesWhole) {
  // Four different bytes, none of them zero, so the search below is unlikely to stop at something
  // else.
  constexpr int kHandle = 0x7A6B5C4D;
  Select({Put(kHandle, 0x40, {{1, 2, 3}})});
  ASSERT_TRUE(doc.EditCopy());
  std::vector<BYTE> bytes = ClipboardBytes(ModelClipboardFormat());
  // The first time the handle's bytes appear is the layer's key of the entity.
  const BYTE handleBytes[] = {0x4D, 0x5C, 0x6B, 0x7A};
  // The value is stored lowest byte first. Changing that byte from 4D to 4E files the entity under
  // 0x7A6B5C4E, while its own record still says 0x7A6B5C4D.
  const auto key = std::search(bytes.begin(), bytes.end(), std::begin(handleBytes), std::end(handleBytes));
  ASSERT_NE(key, bytes.end());
  *key = 0x4E;
  OfferOnly(ModelClipboardFormat(), bytes);

  COtherDocument other;
  const std::vector<CEntity*> pasted = PasteInto(other.doc);
  ASSERT_EQ(pasted.size(), 1u);
  // The origin is the entity's own handle, not the altered key of the layer.
  EXPECT_EQ(pasted[0]->GetLinkHandle(), kHandle);
  EXPECT_EQ(AsClip(pasted[0])->points, (std::vector<CVector>{{1, 2, 3}}));
  // The new handle finds the entity, so the mismatch was not carried into the target.
  EXPECT_EQ(other.doc.m_layers.FindEntity(pasted[0]->GetHandle()), pasted[0]);
}

TEST_F(ClipboardTest, TheCopyableSelectionBringsTheNodesAtItsEnds) {
  CTestNode* start = new CTestNode;
  start->SetHandle(100);
  doc.m_layers.GetNodeLayer()->AddEntity(start);
  auto* pipe = new CLineDouble({{0, 0, 0}, {1, 0, 0}});
  pipe->SetHandle(101);
  // 100 is the node above; 555 names no entity and must be passed over.
  pipe->nodes = {100, 555};
  calculation->AddEntity(pipe);
  pipe->SetOwner(calculation);
  Select({pipe, start});
  // The node is both selected and named by the pipe, but is counted once, and it follows the pipe
  // that refers to it.
  EXPECT_EQ(doc.ComputeSelEntsAndReferences(), 2);
  EXPECT_EQ(doc.m_collected.GetAt(0), pipe);
  EXPECT_EQ(doc.m_collected.GetAt(1), start);
}

// The clipboard fuzzer's seeds: the model's data of two textured faces on two layers, a tabbed
// text and a picture, each after the byte that chooses its reader.
TEST_F(ClipboardTest, DISABLED_WriteFuzzSeeds) {
  const int texture = doc.m_textures.AddFromPicture(Picture(4, RGB(10, 20, 30)), "Piedra", 0);
  for (CLayer* layer : {plain, calculation}) {
    const CVector corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    CFace3D* face = doc.CreateFace3D(corners);
    face->SetTexture(texture);
    doc.AddEntity(face, false, layer, 0);
    // Selecting adds up over the loop, so both faces are in the one copy made after it.
    Select({face});
  }
  ASSERT_TRUE(doc.EditCopy());
  const char text[] = "A\tB\n\nC\t\tD\r\n";
  const std::pair<const char*, std::vector<BYTE>> seeds[] = {
      {"model", ClipboardBytes(ModelClipboardFormat())},
      {"text", std::vector<BYTE>(text, text + sizeof text)},
      {"picture", MakeViewImageBlock(4, 2, std::vector<BYTE>(4 * 2 * 3, 0x40))},
  };
  // The byte put first counts up with the list: 0 for the model, 1 for the text, 2 for the
  // picture. Reordering the seeds would send each to another reader.
  BYTE reader = 0;
  for (const auto& [name, bytes] : seeds) {
    std::vector<BYTE> seed;
    seed.reserve(bytes.size() + 1);
    seed.push_back(reader++);
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    const std::string path = std::string(KV_CLIPBOARD_SEEDS_DIR) + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(seed.data(), 1, seed.size(), file);
    std::fclose(file);
  }
}

// The active view drawn off screen, 1001 pixels wide without a client edge of its own.
class ViewImageCopyTest : public OffScreenViewTest {
 protected:
  ViewImageCopyTest() : OffScreenViewTest(1001, 600) { EmptyTheClipboard(); }
  ~ViewImageCopyTest() override { EmptyTheClipboard(); }
};

TEST_F(ViewImageCopyTest, TheBitmapIsTheOffScreenPictureInsideTheEdge) {
  doc.m_background = RGB(10, 120, 230);
  // The test opens and closes the clipboard around the call. It must be closed again before
  // ClipboardBytes, which opens it for itself.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_TRUE(doc.CopyViewImageToClipboard());
  CloseClipboard();
  const std::vector<BYTE> block = ClipboardBytes(CF_DIB);
  ASSERT_GE(block.size(), 40u);
  BITMAPINFOHEADER header{};
  std::memcpy(&header, block.data(), sizeof header);
  // An edge of 2 is left off on each side: 1001 - 4 = 997, then down to 996, and 600 - 4 = 596. At
  // 996 pixels a row has 2988 bytes, a multiple of four, so the rows follow one another without
  // padding.
  EXPECT_EQ(header.biWidth, 996);
  EXPECT_EQ(header.biHeight, 596);
  ASSERT_EQ(block.size(), 40u + 996u * 596u * 3u);

  BTCImageObject render;
  // The same view is drawn again at the same width and background, so the copy can be compared
  // with it byte for byte.
  ASSERT_TRUE(view.RenderImage(render, 1001, doc.m_background));
  const BTCImageData& picture = *render.GetObjectDataPtr();
  // Row r of the bitmap, bottom first, is row 597 - r of the picture from its third column.
  for (int r : {0, 300, 595}) {
    const BYTE* row = block.data() + 40 + std::size_t(r) * 996 * 3;
    const BYTE* rendered = picture.GetBits() + std::size_t(597 - r) * std::size_t(picture.GetBytesPerLine()) + 2 * 3;
    EXPECT_EQ(std::memcmp(row, rendered, 996 * 3), 0) << "row " << r;
  }
  // The first pixel after the header shows the background, RGB(10, 120, 230), with its bytes in
  // reverse.
  EXPECT_EQ(block[40], 230);  // blue first
  EXPECT_EQ(block[41], 120);
  EXPECT_EQ(block[42], 10);
}

// With a client edge nothing is cut off and just the width is rounded, 1001 to 1000. Without one,
// a view of 3 by 3 has no room for two edges of 2, and the area becomes empty instead of having
// its right side left of its left.
TEST(ViewImageTest, TheCopiedAreaKeepsWithinTheEdgeAndToWholeWordsOfPixels) {
  struct Case {
    int width, height;
    bool clientEdge;
    RECT area;
  };
  const Case cases[] = {
      {1001, 600, false, {2, 2, 998, 598}},  // 997 wide, rounded down to 996
      {1001, 600, true, {0, 0, 1000, 600}},
      {3, 3, false, {2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    const RECT area = ViewImageArea(c.width, c.height, c.clientEdge);
    EXPECT_EQ(area.left, c.area.left);
    EXPECT_EQ(area.top, c.area.top);
    EXPECT_EQ(area.right, c.area.right) << c.width;
    EXPECT_EQ(area.bottom, c.area.bottom) << c.height;
  }
  // The smallest case with more than one row at the width used above. The block must be exactly
  // header and pixels, and the size in the header must agree with the bytes that follow it.
  const std::vector<BYTE> block = MakeViewImageBlock(996, 2, std::vector<BYTE>(996 * 2 * 3, 7));
  ASSERT_EQ(block.size(), 40u + 996 * 2 * 3);
  BITMAPINFOHEADER header{};
  std::memcpy(&header, block.data(), sizeof header);
  EXPECT_EQ(header.biSize, 40u);
  EXPECT_EQ(header.biWidth, 996);
  EXPECT_EQ(header.biHeight, 2);
  EXPECT_EQ(header.biPlanes, 1);
  EXPECT_EQ(header.biBitCount, 24);
  EXPECT_EQ(header.biCompression, 0u);
  EXPECT_EQ(header.biSizeImage, 996u * 2 * 3);
  EXPECT_TRUE(kv::IsValidPackedDib(block.data(), block.size()));
}

}  // namespace
