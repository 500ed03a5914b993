// Associated documents read from the host's file: one per identifier, their textures above the
// main document's, parked while the settings are saved and back without reading, and a damaged
// record that leaves everything as it was; their place in the statistics tree; their drawn lists go
// when the main document releases its lists, and their textures with the context.
#include <gtest/gtest.h>
#include <unistd.h>

#include <GL/gl.h>

#include <filesystem>
#include <memory>

#include "OstrelaBIM/Document/AssociatedDoc.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/InfoTreeRecorder.h"
#include "OstrelaBIM/Document/tests/RecordFiles.h"

namespace {

class AssociatedDocsTest : public DocumentTest {
 protected:
  // The record of a model with one test entity of the handle (painted with a texture when asked).
  std::vector<BYTE> ModelRecord(int handle, bool textured = false) {
    CIGDoc source;
    // The source document is set up without a view, so its layers are reset before the current one
    // is used below.
    source.m_layers.Reset();
    CTestKind* entity = NewKind(handle, {{1, 2, 3}});
    if (textured) {
      const std::filesystem::path picture = std::filesystem::temp_directory_path() / "kvassociated.png";
      CImageDC dc(4, 4);
      dc.FillSolidRect(0, 0, 4, 4, RGB(10, 200, 10));
      EXPECT_TRUE(dc.SaveAsPng(CString(picture.c_str())));
      entity->SetTexture(source.m_textures.AddFromFile(CString(picture.c_str()), "hierba", 0));
      // The picture is gone before the record is stored, so what the record holds of the texture
      // comes from memory.
      std::filesystem::remove(picture);
    }
    source.m_layers.GetCurrentLayer()->AddEntity(entity);
    // The entity goes straight into the layer instead of through the document, so its owner and
    // the next free handle are set by hand.
    entity->SetOwner(source.m_layers.GetCurrentLayer());
    source.m_nextEntityHandle = handle + 1;
    return StoreRecord(source);
  }
  // A descriptor at the start of the bytes.
  static int FileOf(const std::vector<BYTE>& bytes) {
    const int fd = NewMemoryFile();
    // Writing leaves the position at the end of the file, hence the seek back to 0, the offset
    // from which Load reads.
    EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    ::lseek(fd, 0, SEEK_SET);
    return fd;
  }
  // The chapter number is 40 plus the identifier, so 45 for document 5, and a colour of -1 leaves
  // the model its own colours. The descriptor is closed at once, so nothing can be read from it
  // later.
  bool Load(int id, const std::vector<BYTE>& record, int colour = -1) {
    const int fd = FileOf(record);
    const bool loaded = doc.LoadAssociatedDoc(id, fd, 0, 0, colour, 40 + id, "capítulo");
    ::close(fd);
    return loaded;
  }
};

TEST_F(AssociatedDocsTest, TheSameIdentifierTwiceLeavesOneDocumentWithTheSecondModel) {
  ASSERT_TRUE(Load(5, ModelRecord(2000)));
  ASSERT_TRUE(Load(5, ModelRecord(3000)));
  ASSERT_EQ(doc.m_associatedDocs.size(), 1u);
  auto* associated = dynamic_cast<CIGAssociatedDoc*>(doc.FindAssociatedDoc(5));
  ASSERT_NE(associated, nullptr);
  EXPECT_EQ(associated->m_layers.FindEntity(2000), nullptr);
  // An assertion, because the next line uses the pointer.
  ASSERT_NE(associated->m_layers.FindEntity(3000), nullptr);
  EXPECT_TRUE(associated->m_layers.FindEntity(3000)->TestFlags(0x800000));
  EXPECT_EQ(associated->GetMainDocument(), &doc);
  EXPECT_EQ(associated->m_chapterKind, 5);
  EXPECT_EQ(associated->m_chapterId, 45);
  EXPECT_EQ(associated->GetAssociatedDocName(), "capítulo");
  EXPECT_TRUE(associated->IsShown());
  // The record of the second model carries 3001 as its next handle, and the main document moves up
  // to it.
  EXPECT_EQ(doc.m_nextEntityHandle, 3001) << "new entities of the main model never take a loaded handle";
}

TEST_F(AssociatedDocsTest, LoadedTexturesTakeTheFirstFreeNumbers) {
  // The numbers expected below rest on this one: the first loaded texture gets 1100, which is 1000
  // above it.
  ASSERT_EQ(doc.m_textures.PeekNextId(), 100);
  ASSERT_TRUE(Load(5, ModelRecord(2000, true)));
  CIGDoc* first = doc.FindAssociatedDoc(5);
  const int texture = first->m_textures.GetIdByName("hierba");
  EXPECT_EQ(texture, 1100);
  // The number the entity had in its source document is replaced when the texture gets a new one.
  EXPECT_EQ(first->m_layers.FindEntity(2000)->GetTexture(), 1100) << "the entity follows its texture";

  ASSERT_TRUE(Load(6, ModelRecord(2100, true)));
  EXPECT_EQ(doc.FindAssociatedDoc(6)->m_textures.GetIdByName("hierba"), 1101) << "above the other's";
}

TEST_F(AssociatedDocsTest, ParkedDocumentsComeBackWithoutReading) {
  ASSERT_TRUE(Load(5, ModelRecord(2000)));
  ASSERT_TRUE(Load(1, ModelRecord(2100)));
  // The answer is the identifier active until now, 0 for the main document.
  EXPECT_EQ(doc.ActivateAssociatedDoc(5), 0);
  CIGDoc* parked = doc.FindAssociatedDoc(5);
  // Parks both documents: they leave the list but are kept as backups under their identifiers.
  doc.SaveSettings(1);
  EXPECT_TRUE(doc.m_associatedDocs.empty());
  EXPECT_EQ(&doc.ActiveDocument(), &doc) << "parking makes the main document the target";
  EXPECT_TRUE(doc.IsThereAssociatedDocBackup(5));
  EXPECT_TRUE(doc.IsThereAssociatedDocBackup(1));

  // A closed descriptor cannot be read, so a successful load proves that the parked document was
  // used.
  const int closed = NewMemoryFile();
  ::close(closed);
  EXPECT_TRUE(doc.LoadAssociatedDoc(5, closed, 0, 0, -1, 45, "capítulo"));
  // The same object comes back, not a copy, and its backup entry is used up while that of document
  // 1 remains.
  EXPECT_EQ(doc.FindAssociatedDoc(5), parked);
  EXPECT_NE(parked->m_layers.FindEntity(2000), nullptr);
  EXPECT_FALSE(doc.IsThereAssociatedDocBackup(5));
  EXPECT_TRUE(doc.IsThereAssociatedDocBackup(1));
  doc.RestoreSettings();
  EXPECT_FALSE(doc.IsThereAssociatedDocBackup(1)) << "the settings restored, the parked documents go";
}

TEST_F(AssociatedDocsTest, ADamagedRecordLeavesTheListAndTheDocumentAsTheyWere) {
  ASSERT_TRUE(Load(5, ModelRecord(2000)));
  CIGDoc* before = doc.FindAssociatedDoc(5);
  std::vector<BYTE> truncated = ModelRecord(3000);
  // Half a record starts well and breaks off in the middle, so the reading fails after it has
  // begun.
  truncated.resize(truncated.size() / 2);
  // 5 would replace a loaded document and 6 would add one; neither may leave a trace.
  for (int id : {5, 6}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(Load(id, truncated));
    ASSERT_EQ(doc.m_associatedDocs.size(), 1u);
    EXPECT_EQ(doc.FindAssociatedDoc(5), before);
    EXPECT_NE(before->m_layers.FindEntity(2000), nullptr);
  }
}

TEST_F(AssociatedDocsTest, TheActiveDocumentAndTheColours) {
  ASSERT_TRUE(Load(5, ModelRecord(2000), RGB(200, 0, 0)));
  auto* associated = dynamic_cast<CIGAssociatedDoc*>(doc.FindAssociatedDoc(5));
  EXPECT_EQ(doc.GetAssociatedDocColor(5), int(RGB(200, 0, 0)));
  EXPECT_EQ(associated->m_colours.GetRGB(3), RGB(200, 0, 0)) << "the model painted in its colour";
  // The setter answers the colour it replaces, and -1 takes the colour away.
  EXPECT_EQ(doc.SetAssociatedDocColor(5, -1), int(RGB(200, 0, 0)));
  EXPECT_NE(associated->m_colours.GetRGB(3), RGB(200, 0, 0)) << "its own colours back";
  // An unknown identifier answers -1, the same as a document without a colour of its own.
  EXPECT_EQ(doc.GetAssociatedDocColor(9), -1);
  EXPECT_EQ(doc.SetAssociatedDocColor(9, 0), -1);

  // Identifier 0 is the main document, which had no colour until now.
  EXPECT_EQ(doc.SetAssociatedDocColor(0, RGB(0, 0, 90)), -1);
  EXPECT_EQ(doc.GetDrawColor(), int(RGB(0, 0, 90)));
  EXPECT_EQ(associated->GetDrawColor(), -1) << "only the main document's colour";

  EXPECT_EQ(doc.ActivateAssociatedDoc(5), 0);
  EXPECT_EQ(&doc.ActiveDocument(), associated);
  // Answers 5, the document that was active, and makes the main one active again.
  EXPECT_EQ(doc.ActivateAssociatedDoc(0), 5);
  EXPECT_EQ(&doc.ActiveDocument(), &doc);
  EXPECT_EQ(doc.ActivateAssociatedDoc(7), 0) << "no such document: the main one";
  EXPECT_EQ(&doc.ActiveDocument(), &doc);

  EXPECT_TRUE(doc.RegenAssociatedDoc(5));
  EXPECT_FALSE(doc.RegenAssociatedDoc(7));
  EXPECT_TRUE(doc.RemoveAssociatedDoc(5));
  // A second removal finds nothing and says so.
  EXPECT_FALSE(doc.RemoveAssociatedDoc(5));
}

TEST_F(AssociatedDocsTest, AnAssociatedDocumentAsksTheMainOneForItsViewAndPanes) {
  // Identifier 1 makes it the site document, whose location the main document then answers with.
  ASSERT_TRUE(Load(1, ModelRecord(2000)));
  CIGDoc* site = doc.FindAssociatedDoc(1);
  EXPECT_TRUE(site->IsSiteDocument());
  EXPECT_FALSE(doc.IsSiteDocument());
  EXPECT_EQ(&doc.GetWorldLocation(), &site->m_location) << "the site document carries the site";
  EXPECT_EQ(site->GetPane(0), doc.GetPane(0));
  EXPECT_EQ(site->GetCurrentTool(), doc.GetCurrentTool());
  int handle = 2000;
  EXPECT_EQ(site->SelectEntityByHandle(&handle), 1);
  EXPECT_TRUE(doc.m_selection.IsEmpty()) << "in its own selection";
  // The flag goes on the associated document's own pane, not on the pane that GetPane answers
  // with, which is the main document's. That hides it in pane 0 alone.
  site->m_panes[0].AddFlags(0x80000000);
  EXPECT_TRUE(site->IsHiddenInPane(0));
  EXPECT_FALSE(site->IsHiddenInPane(1));
}

TEST_F(AssociatedDocsTest, TheInactiveChaptersCloseTheStatisticsTree) {
  CRecordingTree tree;
  EXPECT_EQ(doc.FillStatisticsTree(tree), kInfoTreeRoot);
  EXPECT_TRUE(tree.items.empty()) << "nothing without associated documents";
  ASSERT_TRUE(Load(2, ModelRecord(500)));
  ASSERT_TRUE(Load(3, ModelRecord(600)));
  // Something must already be at the root for the check on the last place to mean anything.
  tree.InsertItem("Capítulo actual", 2, kInfoTreeRoot);
  const InfoTreeItem chapters = doc.FillStatisticsTree(tree);
  const CRecordingTree::Item& item = tree.At(chapters);
  EXPECT_EQ(item.text, "Capítulos no activos (2)");
  EXPECT_EQ(item.parent, kInfoTreeRoot);
  EXPECT_EQ(tree.ChildrenOf(kInfoTreeRoot).back(), &item) << "last at the root";
  EXPECT_TRUE(item.bold);
  EXPECT_TRUE(item.expanded);
  const std::vector<const CRecordingTree::Item*> documents = tree.ChildrenOf(chapters);
  ASSERT_EQ(documents.size(), 2u);
  for (const CRecordingTree::Item* document : documents) {
    EXPECT_EQ(document->text.Find("capítulo ["), 0) << document->text;
    EXPECT_EQ(document->text.Right(4), " MB]") << document->text;
    // Handles in the recording tree are positions counted from 1, so the first item has handle 1.
    // The pointers stay valid because nothing is inserted after they are taken.
    const InfoTreeItem handle = InfoTreeItem(document - tree.items.data() + 1);
    EXPECT_FALSE(tree.ChildrenOf(handle).empty()) << "its tables (an empty block table adds nothing)";
  }
}

class AssociatedDocListsTest : public OffScreenViewTest {
 protected:
  AssociatedDocListsTest() : OffScreenViewTest(64, 64) {}
};

TEST_F(AssociatedDocListsTest, ReleasingTheMainDocumentsListsDeletesTheAssociatedDocumentsLists) {
  // Built directly, without a record. The raw pointer is kept because the list takes over the
  // ownership.
  auto owned = std::make_unique<CIGAssociatedDoc>(5, 0, "capítulo", &doc);
  CIGAssociatedDoc* associated = owned.get();
  doc.m_associatedDocs.push_back(std::move(owned));
  associated->SetVisible(true);
  // Drawing creates the display list that the release has to delete.
  associated->DrawAssociatedDoc(0);
  doc.ReleaseDisplayLists();
  // False means there was no list left to delete, so the main document's release had reached it.
  EXPECT_FALSE(associated->DeleteDisplayList()) << "already deleted";
  // Draws a second time to have a list again; this one must survive the associated document's own
  // release.
  associated->DrawAssociatedDoc(0);
  associated->ReleaseDisplayLists();
  EXPECT_TRUE(associated->DeleteDisplayList()) << "an associated document releases nothing itself";
}

TEST_F(AssociatedDocListsTest, TheirTexturesGoWithTheContextAndComeBackInTheNewOne) {
  auto owned = std::make_unique<CIGAssociatedDoc>(5, 0, "capítulo", &doc);
  CIGAssociatedDoc* associated = owned.get();
  doc.m_associatedDocs.push_back(std::move(owned));
  const std::filesystem::path picture = std::filesystem::temp_directory_path() / "kvassociatedgl.png";
  CImageDC image(4, 4);
  image.FillSolidRect(0, 0, 4, 4, RGB(10, 200, 10));
  ASSERT_TRUE(image.SaveAsPng(CString(picture.c_str())));
  const int texture = associated->m_textures.AddFromFile(CString(picture.c_str()), "hierba", 0);
  // The file goes before any GL texture is made, so creating and recreating them works from the
  // image in memory.
  std::filesystem::remove(picture);
  ASSERT_GT(texture, 0);
  associated->m_textures.CreateGLTextures();
  // The texture's number in the table is also its GL name, so it can be asked for directly, before
  // and after the reset.
  ASSERT_TRUE(glIsTexture(GLuint(texture)));
  EXPECT_EQ(doc.ResetAssociatedDocsTextures(), 1);
  EXPECT_FALSE(glIsTexture(GLuint(texture)));
  EXPECT_EQ(doc.RecreateAssociatedDocsTextures(), 1);
  EXPECT_TRUE(glIsTexture(GLuint(texture)));
  doc.ReleaseViewResources();
  EXPECT_FALSE(glIsTexture(GLuint(texture))) << "with the main document's";
}

}  // namespace
