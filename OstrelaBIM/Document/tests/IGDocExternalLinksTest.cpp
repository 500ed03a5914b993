// The document's operations on external links: the work buffer they fill, reloads of links that
// are not up to date, and their paths and sites; other entities count as not found.
#include <gtest/gtest.h>

#include <functional>

#include "OstrelaBIM/Document/AssociatedDoc.h"
#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockDialogs.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Adds to NetworkTest a way to place a link on a layer. The document, the host and the layers
// plain and calculation come from the base, and each test starts with its own set.
struct ExternalLinks : NetworkTest {
  CExternalLink* AddLink(int handle, CLayer* layer, const CString& path = "edificio.ifc",
                         int kind = CExternalLink::kModel) {
    // The handle is given before the link joins the layer, because the tests then reach the link
    // by that number through the document. No test deletes the returned pointer; it serves to look
    // at the link afterwards.
    auto* link = new CExternalLink(kind, path);
    link->SetHandle(handle);
    layer->AddEntity(link);
    link->SetOwner(layer);
    return link;
  }
};

TEST_F(ExternalLinks, CollectingFillsTheWorkBuffer) {
  // A plain entity put into the buffer by hand gives the first call something to clear. An empty
  // buffer after a result of 0 shows that collecting replaces the content and doesn't append to
  // it.
  Add(7);
  doc.m_collected.Add(doc.FindEntity(7));
  EXPECT_EQ(doc.CollectExternalLinks(-1), 0) << "no links";
  EXPECT_EQ(doc.m_collected.GetSize(), 0) << "the previous content is gone";
  AddLink(10, plain);
  AddLink(11, calculation);
  // -1 takes the links of all layers: 10 on plain and 11 on calculation make 2. A layer handle
  // narrows the search to that layer, which leaves only link 11.
  EXPECT_EQ(doc.CollectExternalLinks(-1), 2);
  EXPECT_EQ(doc.CollectExternalLinks(calculation->GetHandle()), 1);
  EXPECT_EQ(doc.CollectExternalLinks(9999), 0) << "a layer that does not exist";
  // Without a reader no model holds a storey.
  EXPECT_EQ(doc.CollectExternalLinksContainingStorey("2O2Fr$t4X7Zf8NOew3FLOH", -1), 0);
  // Both links exist but hold no model, so no storey matches and no footprint is made, with or
  // without a drawing name. The result is 0 and the buffer ends empty.
  EXPECT_EQ(doc.CreateFootprintFromExternalLink(-1, "2O2Fr$t4X7Zf8NOew3FLOH", "", 0), 0);
  EXPECT_EQ(doc.CreateFootprintFromExternalLink(-1, "2O2Fr$t4X7Zf8NOew3FLOH", "planta.dwg", 0), 0);
  EXPECT_EQ(doc.m_collected.GetSize(), 0);
}

TEST_F(ExternalLinks, AnUnloadedLinkReloadsAndAnswers1) {
  // The named file can't be found, so the reload has to fail. The 1 therefore says only that the
  // handle belongs to a link that was out of date, not that content is now loaded; 0 stands for
  // another entity or an unknown handle.
  AddLink(10, plain, "no-existe.ifc");
  Add(7);
  EXPECT_EQ(doc.UpdateExternalLink(10), 1) << "even when the reload fails";
  EXPECT_EQ(doc.UpdateExternalLink(7), 0) << "not a link";
  EXPECT_EQ(doc.UpdateExternalLink(12345), 0);
}

TEST_F(ExternalLinks, PathsAndSites) {
  AddLink(10, plain, "..\\modelos\\edificio.ifc");
  Add(7);
  EXPECT_EQ(doc.GetExternalLinkPathName(10), "..\\modelos\\edificio.ifc");
  EXPECT_EQ(doc.GetExternalLinkPathName(7), "");
  // The arrays start at 9, a value no expected axis contains, so a component that was not written
  // would show. A link without a model still answers 1 and gives the default axes, Z as the axis
  // and X as the reference.
  double location[3] = {9, 9, 9}, axis[3] = {9, 9, 9}, reference[3] = {9, 9, 9};
  EXPECT_EQ(doc.GetExternalLinkSitePlacement(10, location, axis, reference), 1);
  EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1}));
  EXPECT_EQ(std::vector<double>(reference, reference + 3), (std::vector<double>{1, 0, 0}));
  double untouched[3] = {9, 9, 9};
  // For an entity that is not a link the result is 0 and the caller's array keeps its 9, so
  // callers must not read the vectors after a 0.
  EXPECT_EQ(doc.GetExternalLinkSitePlacement(7, untouched, untouched, untouched), 0);
  EXPECT_EQ(untouched[0], 9);
  double north[3] = {9, 9, 9};
  // The return value can't be used to tell whether the vector was filled: here it is 0 and north
  // still becomes the Y axis. A null vector is accepted and also gives 0.
  EXPECT_EQ(doc.GetExternalLinkTrueNorth(10, north), 0) << "0 even when it wrote the vector";
  EXPECT_EQ(std::vector<double>(north, north + 3), (std::vector<double>{0, 1, 0}));
  EXPECT_EQ(doc.GetExternalLinkTrueNorth(10, nullptr), 0);
}

}  // namespace

namespace {

TEST_F(ExternalLinks, AModelKeptWhileTheAssociatedDocumentsAreParkedGoesBackToItsLink) {
  // This kind has to equal the first argument of the associated document that gets the model back.
  // Below, `same` has 5 and matches, while `other` has 6 and does not.
  doc.m_chapterKind = 5;
  CExternalLink* link = AddLink(10, plain);
  // The raw pointer is taken before ownership moves to the link. It is compared later to prove
  // that the very same model returns, not a freshly loaded one.
  auto owned = std::make_unique<CExternalModel>();
  CExternalModel* model = owned.get();
  link->AdoptModel(std::move(owned));
  doc.ParkAssociatedDocs();
  EXPECT_FALSE(link->IsLoaded()) << "the model is kept by the document";

  CIGAssociatedDoc other(6, 0, "capítulo", &doc), same(5, 0, "capítulo", &doc);
  // These links are on no layer and share handle 10 with the original, so the document they are
  // attached to is what tells them apart. The handle is set before SetDocument, since the kept
  // model is matched by handle as well as by document.
  CExternalLink elsewhere(CExternalLink::kModel, "edificio.ifc"), again(CExternalLink::kModel, "edificio.ifc");
  elsewhere.SetHandle(10);
  again.SetHandle(10);
  elsewhere.SetDocument(&other);
  EXPECT_FALSE(elsewhere.IsLoaded()) << "kept for another document";
  again.SetDocument(&same);
  ASSERT_TRUE(again.IsLoaded());
  EXPECT_EQ(again.GetModel(), model);
  // Same handle and same document as `again`, yet it gets nothing: handing the model back removes
  // it from the document's keeping, so two links never own one model.
  CExternalLink late(CExternalLink::kModel, "edificio.ifc");
  late.SetHandle(10);
  late.SetDocument(&same);
  EXPECT_FALSE(late.IsLoaded()) << "taken once";
}

}  // namespace

namespace {

// The links manager: it records the rows it was shown and answers with the changed ones.
class CLinksManager : public IDocumentDialogs {
 public:
  // The object registers itself in the global slot for as long as it lives, which is how the
  // document's command reaches it. The destructor sets the slot to null and does not restore an
  // earlier value, so only one instance may exist at a time.
  CLinksManager() { DocumentDialogs() = this; }
  ~CLinksManager() override { DocumentDialogs() = nullptr; }
  bool EditAutoRefPoints(CWnd*, CAutoRefPointsFields&) override { return false; }
  bool EditViewOptions(CWnd*, int, CViewOptionsFields&) override { return false; }
  // The rows are copied before `change` runs, so `shown` holds what the document offered. The
  // edits go into the caller's own vector even when `accept` is false, which lets a test check
  // that a cancelled edit is dropped.
  bool ManageExternalLinks(CWnd*, const CString& projectPath, std::vector<CLinksManagerRow>& rows) override {
    shownProject = projectPath;
    shown = rows;
    if (change) change(rows);
    return accept;
  }
  CString shownProject;
  std::vector<CLinksManagerRow> shown;
  std::function<void(std::vector<CLinksManagerRow>&)> change;
  bool accept = true;
};

TEST_F(ExternalLinks, CoordinationAsksAndMovesTheLinkAsTheMoveToolWould) {
  CExternalLink* moved = AddLink(10, plain, "a.ifc");
  CExternalLink* reference = AddLink(11, plain, "b.ifc");
  // Only the reference link gets a model, with its site at x = 10. The other has none and counts
  // as sited at the origin, so coordinating them must move it by (10, 0, 0).
  auto site = std::make_unique<CExternalModel>();
  site->m_vLocation = CVector(10, 0, 0);
  reference->AdoptModel(std::move(site));
  Add(7);
  const int referenceHandle = 11, notALink = 7;
  // One answer is queued for each question expected, in order: No, then Yes, then Yes for the link
  // with itself. The two calls with something that is not a link must use none of them, and the
  // check for pending answers at the end confirms that all three were used.
  kv::MessageBoxScript boxes;
  boxes.Answer(IDNO).Answer(IDYES).Answer(IDYES);
  EXPECT_EQ(doc.CoordinateExternalLinks(10, &notALink), 0);
  EXPECT_EQ(doc.CoordinateExternalLinks(10, nullptr), 0);
  EXPECT_TRUE(boxes.Boxes().empty()) << "nothing asked when either is not a link";

  // A refusal returns 0, just like a wrong handle. The placement must still be exactly the
  // identity, hence the tolerance of 0, and the host must not hear of a tool that never started.
  EXPECT_EQ(doc.CoordinateExternalLinks(10, &referenceHandle), 0) << "No";
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0],
            "¿Desea desplazar y rotar el vínculo «a.ifc» para coordinarlo con el otro vínculo «b.ifc»?");
  EXPECT_TRUE(moved->GetPlacement().IsEqualTol(CMat4x4(), 0));
  EXPECT_TRUE(host.events.empty());

  // The reference point goes from the origin to (10, 0, 0). The host gets the start and the end of
  // an operation, and the end carries the move tool's id as its first value, so a listener sees an
  // ordinary move.
  EXPECT_EQ(doc.CoordinateExternalLinks(10, &referenceHandle), 1);
  CVector origin;
  moved->GetReferencePoint(origin);
  EXPECT_TRUE(origin.IsEqual(CVector(10, 0, 0), 1e-12));
  EXPECT_EQ(host.Ids(), (std::vector<DISPID>{host_event::kToolStarting, host_event::kOperationDone}));
  EXPECT_EQ(host.Last(host_event::kOperationDone)->values.at(0), tool_ids::kMove);

  // With itself the site matrices cancel out: asked, answered, left where it is.
  EXPECT_EQ(doc.CoordinateExternalLinks(11, &referenceHandle), 1);
  reference->GetReferencePoint(origin);
  EXPECT_TRUE(origin.IsEqual(CVector(0, 0, 0), 1e-12));
  EXPECT_EQ(boxes.PendingAnswers(), 0);
}

TEST_F(ExternalLinks, CoordinationUndoesAndRedoesWhole) {
  AddLink(10, plain, "a.ifc");
  CExternalLink* reference = AddLink(11, plain, "b.ifc");
  // The site gives the command a real displacement; without it the two links would already agree
  // and the round trip would have no change to undo.
  auto site = std::make_unique<CExternalModel>();
  site->m_vLocation = CVector(10, 0, 0);
  reference->AdoptModel(std::move(site));
  const int referenceHandle = 11;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDYES);
  ExpectUndoRoundTrip([&] { EXPECT_EQ(doc.CoordinateExternalLinks(10, &referenceHandle), 1); });
}

TEST_F(ExternalLinks, TheLinksManagerShowsEveryLinkAndAppliesWhatItChanged) {
  CExternalLink* first = AddLink(10, plain, "C:\\obras\\a.ifc");
  CExternalLink* second = AddLink(11, calculation, "C:\\obras\\b.ifc");
  // The second link starts hidden so that both values of the visible column are seen: the row
  // holds the opposite of IsHidden.
  second->AddFlags(entity_flags::kHidden);
  CLinksManager manager;
  manager.accept = false;
  // The same edits run in both calls below, first cancelled and then accepted, so `accept` is the
  // only difference between them. The second row's folder is left alone to check that its path
  // stays as it was.
  manager.change = [](std::vector<CLinksManagerRow>& rows) {
    rows[0].visible = false;
    rows[0].locked = true;
    rows[0].folder = "C:\\planos";
    rows[1].visible = true;
  };
  // Cancelling also returns 1, so the result doesn't tell whether the changes were applied.
  EXPECT_EQ(doc.ManageExternalLinks(nullptr), 1);
  ASSERT_EQ(manager.shown.size(), 2u);
  EXPECT_EQ(manager.shown[0].link, first);
  EXPECT_TRUE(manager.shown[0].visible);
  EXPECT_FALSE(manager.shown[1].visible);
  // The path is split at its last separator: "C:\obras\a.ifc" gives the folder "C:\obras", without
  // a trailing separator, and the name "a.ifc".
  EXPECT_EQ(manager.shown[0].folder, "C:\\obras");
  EXPECT_EQ(manager.shown[0].fileName, "a.ifc");
  EXPECT_EQ(manager.shown[0].state, 1);
  EXPECT_EQ(first->GetPathName(), "C:\\obras\\a.ifc") << "cancelled: nothing changes";
  EXPECT_TRUE(second->IsHidden());

  manager.accept = true;
  EXPECT_EQ(doc.ManageExternalLinks(nullptr), 1);
  EXPECT_TRUE(first->IsHidden());
  EXPECT_TRUE(first->IsLocked());
  // The new folder and the old file name are joined again with a separator, "C:\planos" and
  // "a.ifc" here.
  EXPECT_EQ(first->GetPathName(), "C:\\planos\\a.ifc");
  EXPECT_FALSE(second->IsHidden());
  EXPECT_EQ(second->GetPathName(), "C:\\obras\\b.ifc");
}

}  // namespace

namespace {

// Differs from CTestKind only in this answer, so an entity missing from the result can only have
// been dropped for being degenerate.
class CDegenerateKind : public CTestKind {
 public:
  bool IsDegenerate() const override { return true; }
};

// Content that extracts a new block, a block the document already has, two entities and a
// degenerate one.
class CExtractingModel : public CExternalModel {
 public:
  // The model keeps no pointer to the blocks and entities it creates. The caller's arrays hold the
  // only references, including those to the duplicate block and the degenerate entity.
  int ExtractEntities(int selector, CObArray& blocks, CObArray& entities, const ExternalModelColours&,
                      const CMat4x4&) override {
    selectors.push_back(selector);
    // "Viga" is the name already in the document's table, see Extraction; "Pilar" is the new one.
    for (const char* name : {"Pilar", "Viga"}) {
      CObArray parts;
      parts.Add(new CTestKind);
      blocks.Add(new CBlock(name, "", 0, parts, nullptr));
    }
    entities.Add(new CTestKind);
    entities.Add(new CDegenerateKind);
    entities.Add(new CTestKind);
    return 1;
  }
  std::vector<int> selectors;
};

// The symbol library as the extraction opens it: accepted or cancelled.
class CLibrary : public IBlockDialogs {
 public:
  CLibrary() { BlockDialogs() = this; }
  ~CLibrary() override { BlockDialogs() = nullptr; }
  bool EditDefinition(CWnd*, CBlockTable*, CBlock&, BlockDefinitionFields&) override { return false; }
  // The comma operator counts the call before answering, so a cancelled library is counted too.
  bool ShowLibrary(CWnd*, BlockLibraryRequest&) override { return ++shown, accept; }
  int shown = 0;
  bool accept = true;
};

// Prepares a document that already has the block "Viga" and a model link, handle 10, whose content
// extracts that name again. The library and the message box script are members, so they are in
// place before the constructor body runs and stay so for the whole test.
struct Extraction : ExternalLinks {
  Extraction() {
    CObArray parts;
    parts.Add(new CTestKind);
    doc.m_blocks.AddBlock(new CBlock("Viga", "", 0, parts, nullptr));
    link = AddLink(10, plain);
    auto owned = std::make_unique<CExtractingModel>();
    // The link owns the model from here on; the raw pointer stays usable as long as the link keeps
    // that content.
    model = owned.get();
    link->AdoptModel(std::move(owned));
  }
  int Extract() {
    const int selector = 4, chapter = 0, handle = 10;
    // The document takes its arguments by address, so they are named locals that live through the
    // call.
    return doc.ExtractEntitiesFromExternalLink(&selector, &chapter, &handle);
  }
  CExternalLink* link = nullptr;
  CExtractingModel* model = nullptr;
  CLibrary library;
  kv::MessageBoxScript boxes;
};

TEST_F(Extraction, TheNewBlocksAndEntitiesJoinTheModelAndAreReported) {
  // The link itself may be on the current layer, so the tests measure how much the layer grows and
  // not its total.
  const int before = doc.m_layers.GetCurrentLayer()->GetCount();
  boxes.Answer(IDOK);
  // Three entities are extracted and one is degenerate, which leaves 2. The same 2 must appear as
  // the layer's growth, the selection and the number in the message; the new block is not counted.
  EXPECT_EQ(Extract(), 2) << "the degenerate entity is left out";
  EXPECT_EQ(model->selectors, std::vector<int>{4});
  EXPECT_EQ(library.shown, 1);
  EXPECT_NE(doc.m_blocks.FindBlockByName("Pilar"), nullptr);
  EXPECT_EQ(doc.m_layers.GetCurrentLayer()->GetCount(), before + 2);
  EXPECT_EQ(doc.m_selection.GetCount(), 2);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Se han creado 2 elementos nuevos:\n - 2 de tipo No catalogado");
  EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONINFORMATION, UINT(MB_ICONINFORMATION));
}

TEST_F(Extraction, CancellingTheLibraryLeavesTheModelAsItWas) {
  // The user refuses after the content has been extracted, so neither blocks nor entities may
  // remain. The cancellation is still reported in a box, which is why an answer is queued.
  library.accept = false;
  const int before = doc.m_layers.GetCurrentLayer()->GetCount();
  boxes.Answer(IDOK);
  EXPECT_EQ(Extract(), 0);
  EXPECT_EQ(doc.m_blocks.FindBlockByName("Pilar"), nullptr);
  EXPECT_NE(doc.m_blocks.FindBlockByName("Viga"), nullptr) << "the document's own block stays";
  EXPECT_EQ(doc.m_layers.GetCurrentLayer()->GetCount(), before);
  EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Herramienta cancelada. No se han añadido elementos al modelo."});
}

TEST_F(Extraction, OnlyModelLinksAreExtracted) {
  // The drawing link gets content that would extract well, so the 0 comes from the kind of link
  // and not from a lack of content.
  CExternalLink* drawing = AddLink(11, plain, "planta.dwg", CExternalLink::kDrawing);
  drawing->AdoptModel(std::make_unique<CExtractingModel>());
  const int selector = 0, chapter = 0, drawingHandle = 11, notALink = 7, missing = 999;
  Add(7);
  for (const int handle : {drawingHandle, notALink, missing})
    EXPECT_EQ(doc.ExtractEntitiesFromExternalLink(&selector, &chapter, &handle), 0) << handle;
  // The handles are turned down before the library opens, and without a message: the 0 is the only
  // sign.
  EXPECT_EQ(library.shown, 0);
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace

namespace {

// Content that creates two plain entities and, for a door, an opening.
class CCreatingModel : public CExternalModel {
 public:
  // The request is recorded first, so a test can read it even when the content answers 0. The
  // entity in `others` is there to show that it does not count towards the result.
  int CreateEntities(int lookingFor, int convertTo, const CString& guid, const CMat4x4&, CObArray& entities,
                     CObArray& others) override {
    asked = {lookingFor, convertTo};
    askedGuid = guid;
    if (!answer) return 0;
    entities.Add(new CTestKind);
    // The opening goes between the two plain entities, so dropping it must not lose the one that
    // follows.
    if (convertTo == 0x400000) entities.Add(new CWallOpening);
    entities.Add(new CTestKind);
    others.Add(new CTestKind);
    return 1;
  }
  std::pair<int, int> asked;
  CString askedGuid;
  bool answer = true;
};

TEST_F(ExternalLinks, CreatedEntitiesJoinTheModelWithTheToolDataAndAreSelected) {
  CExternalLink* link = AddLink(10, plain);
  auto owned = std::make_unique<CCreatingModel>();
  CCreatingModel* model = owned.get();
  link->AdoptModel(std::move(owned));
  const int handle = 10, lookingFor = 3, plainKind = 0, door = 0x400000, toolData = 77, notify = 0;
  const int before = doc.m_layers.GetCurrentLayer()->GetCount();
  // The content makes two entities and one more in `others`; the result, the layer's growth and
  // the selection all count just the two.
  EXPECT_EQ(doc.CreateEntitiesFromExternalLink(&handle, "1hOSvn6df7F8_7GcBWlRGQ", &lookingFor, &plainKind, &toolData,
                                               &notify),
            2);
  EXPECT_EQ(model->asked, std::make_pair(3, 0));
  EXPECT_EQ(model->askedGuid, "1hOSvn6df7F8_7GcBWlRGQ");
  EXPECT_EQ(doc.m_layers.GetCurrentLayer()->GetCount(), before + 2);
  ASSERT_EQ(doc.m_selection.GetCount(), 2);
  CPtrArray selected;
  doc.m_selection.GetEntities(selected);
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) EXPECT_EQ(static_cast<CEntity*>(selected[i])->GetToolData(), 77);

  // A door without a wall to fit in is left out.
  EXPECT_EQ(doc.CreateEntitiesFromExternalLink(&handle, "", &lookingFor, &door, &toolData, &notify), 2);
  EXPECT_EQ(doc.m_layers.GetCurrentLayer()->GetCount(), before + 4);

  // Content that creates nothing and a handle that is not a link both give 0, so the caller can't
  // tell them apart by the result.
  model->answer = false;
  EXPECT_EQ(doc.CreateEntitiesFromExternalLink(&handle, "", &lookingFor, &plainKind, &toolData, &notify), 0);
  Add(7);
  const int notALink = 7;
  EXPECT_EQ(doc.CreateEntitiesFromExternalLink(&notALink, "", &lookingFor, &plainKind, &toolData, &notify), 0);
}

}  // namespace
