/*
 * Builds small CBlock objects from CTestPiece entities and checks handles, points, archiving,
 * parameters, library XML, dialogs and the information tree. Source with BlockAt gives a block two
 * connection points and one connector; MakeBlock wraps plain pieces. The doubles keep what the
 * block passed to them, so a test acts on the block first and then reads fields such as applied,
 * asked85 or shownName. The archive version in force and the BlockDialogs pointer outlive a single
 * call, so the tests that change them check or reset them.
 */
#include <gtest/gtest.h>

#include "OstrelaBIM/Geometry/tests/TestSupport.h"
#include "OstrelaBIM/Model/ArchiveVersionScope.h"
#include "OstrelaBIM/Model/BlockDialogs.h"
#include "OstrelaBIM/Model/ReferencePointSearch.h"
#include "OstrelaBIM/Model/tests/BlockTestSupport.h"
#include "OstrelaXML/OstrelaXML.h"

namespace {

// Passed as the list of entities a reference has placed itself. Empty, it makes the block answer
// from its own connectors; a filled list takes their place.
const std::vector<CEntity*> kNone;

// A source set of two pieces, handles 7 and 3, one a connector.
struct Source {
  // The piece added first has the higher handle, so numbering by insertion order instead of by
  // handle would give 1000 to the wrong entity.
  Source() {
    auto* first = new CTestPiece({CVector(10, 0, 5), CVector(12, 1, 5)});
    first->SetHandle(7);
    auto* connector = new CTestPiece({CVector(11, 0, 5)}, connection_key::Make(2, 3, 40));
    connector->SetHandle(3);
    set.AddEntity(first);
    set.AddEntity(connector);
  }
  CEntitySet set;
};

// The connection points are the base and a point one unit further along x. With base (10, 0, 5)
// the block turns them into (0, 0, 0) and (1, 0, 0).
std::unique_ptr<CBlock> BlockAt(const CVector& base, const CEntitySet* source) {
  std::vector<std::unique_ptr<CVector>> further;
  further.push_back(std::make_unique<CVector>(base.x + 1, base.y, base.z));
  return std::make_unique<CBlock>("B", "d", 3, base, source, further, nullptr);
}

// The handle must exist in the block, since the result of Find is dereferenced directly. It is the
// block's own handle, not the source's.
CVector PointOf(const CBlock& block, int handle) {
  CVector p;
  block.Find(handle)->GetPoint(0, p);
  return p;
}

TEST(BlockTest, ABasePointMovesEverythingToTheOrigin) {
  Source source;
  const auto block = BlockAt(CVector(10, 0, 5), &source.set);
  // Handles follow the source's handle order from 1000.
  EXPECT_TRUE(PointOf(*block, 1000).IsEqual(CVector(1, 0, 0), 1e-12));
  // Handle 1000 is the connector, at 11 - 10 = 1 on x. Handle 1001 is the two-point piece, whose
  // first point was the base itself.
  EXPECT_TRUE(PointOf(*block, 1001).IsEqual(CVector(0, 0, 0), 1e-12));
  EXPECT_EQ(block->GetNextEntityHandle(), 1002);
  ASSERT_EQ(block->GetConnectionPointCount(), 2);
  EXPECT_TRUE(block->GetConnectionPointArray()[0]->IsNull());
  EXPECT_TRUE(block->GetConnectionPointArray()[1]->IsEqual(CVector(1, 0, 0), 1e-12));
  EXPECT_TRUE(block->HasConnectorEntities());
  EXPECT_EQ(block->GetConnectorEntities().size(), 1u);
  EXPECT_EQ(block->GetCategory(), 3);
  // The far corner (12, 1, 5) less the base gives (2, 1, 0), so the box follows the move too.
  EXPECT_TRUE(block->GetBoundingBox().m_max.IsEqual(CVector(2, 1, 0), 1e-12));

  // A base this close to the origin counts as no move: shifting z by 1e-9 would already miss the
  // 1e-12 tolerance.
  const auto still = BlockAt(CVector(0, 0, 1e-9), &source.set);
  EXPECT_TRUE(PointOf(*still, 1001).IsEqual(CVector(10, 0, 5), 1e-12));
}

TEST(BlockTest, AddedEntitiesTakeHandlesFrom1000) {
  CBlock block;
  for (int expected : {1000, 1001, 1002}) {
    auto* piece = new CTestPiece({CVector(0, 0, 0)});
    // The incoming handle 5 is replaced by the block's next free one.
    piece->SetHandle(5);
    EXPECT_EQ(block.AddEntity(piece), 1);
    EXPECT_EQ(piece->GetHandle(), expected);
    EXPECT_EQ(piece->GetOwner(), &block);
  }
}

TEST(BlockTest, AnOlderSchemaLoadsAtItsVersionAndRestoresTheDocumentsVersion) {
  CRecordingBlockDocument document;
  const CArchiveVersionScope versionInForce(12);
  Source source;
  const auto block = BlockAt(CVector(0, 0, 0), &source.set);
  // Written as schema 1: the class record carries the schema, the rest is the same record.
  auto bytes = StoreFor(document, [&](CArchive& ar) { ar.WriteObject(block.get()); });
  // A class new to the archive starts with a two-byte tag, then its schema as a 16-bit number, low
  // byte first. The assertion confirms that the byte holds schema 2 before it becomes 1.
  const std::size_t schemaAt = 2;  // after the new-class tag
  ASSERT_EQ(bytes[schemaAt], 2);
  bytes[schemaAt] = 1;
  std::unique_ptr<CObject> read;
  int versionAfter = 0;
  LoadFor(document, bytes, [&](CArchive& ar) {
    read.reset(ar.ReadObject(RUNTIME_CLASS(CBlock)));
    // Read inside the callback, straight after ReadObject, so it shows what loading the block
    // restored and not what LoadFor leaves behind.
    versionAfter = ModelVersionInForce();
  });
  auto* loaded = static_cast<CBlock*>(read.get());
  ASSERT_NE(loaded, nullptr);
  // Schema 1 stands for archive version 9, which the piece noted while its own record was being
  // read.
  EXPECT_EQ(static_cast<CTestPiece*>(loaded->Find(1000))->loadedVersion, 9);
  EXPECT_EQ(versionAfter, 12);
  EXPECT_EQ(loaded->GetDescription(), "d");
  EXPECT_EQ(loaded->GetParamTable().GetName(), "B");
}

TEST(BlockTest, AFailedLoadStillRestoresTheVersion) {
  CRecordingBlockDocument document;
  Source source;
  const auto block = BlockAt(CVector(0, 0, 0), &source.set);
  auto bytes = StoreFor(document, [&](CArchive& ar) { ar.WriteObject(block.get()); });
  // Cuts off the tail, so the read runs out of bytes partway through the object. Should it succeed
  // after all, the delete below frees the result.
  bytes.resize(bytes.size() - 10);
  int versionAfter = 0;
  LoadFor(document, bytes, [&](CArchive& ar) {
    EXPECT_THROW(delete ar.ReadObject(RUNTIME_CLASS(CBlock)), CArchiveException);
    versionAfter = ModelVersionInForce();
  });
  EXPECT_EQ(versionAfter, kModelArchiveVersion);
  // Together with schema 1 above, schemas 0, 1 and 2 stand for archive versions 7, 9 and 12.
  EXPECT_EQ(CBlock::ArchiveVersionOfSchema(0), 7);
  EXPECT_EQ(CBlock::ArchiveVersionOfSchema(2), 12);
}

TEST(BlockTest, AConnectorIsFreeOnlyAwayFromEveryPoint) {
  Source source;
  const auto block = BlockAt(CVector(0, 0, 0), &source.set);
  const int key = connection_key::Make(1, 1, 1);
  // Taken points are (0, 0, 0), (1, 0, 0) and the connector's (11, 0, 5). This piece is about
  // 0.0009 from the second, which counts as occupied; 0.002 away is free.
  EXPECT_EQ(block->IsConnectionPositionFree(CTestPiece({CVector(1.0005, 0.0005, 0.0005)}, key)), 0);
  EXPECT_EQ(block->IsConnectionPositionFree(CTestPiece({CVector(1.002, 0, 0)}, key)), 1);
  EXPECT_EQ(block->IsConnectionPositionFree(CTestPiece({CVector(11, 0, 5)}, key)), 0);
  // A piece without a connection key is reported free even when it sits exactly on a connection
  // point.
  EXPECT_EQ(block->IsConnectionPositionFree(CTestPiece({CVector(1, 0, 0)})), 1);
}

TEST(BlockTest, SnapPointsEndAtTheLastConnector) {
  CBlock empty;
  // An empty block counts 1 yet yields nothing at index 0, so the count alone does not prove that
  // an index can be fetched.
  EXPECT_EQ(empty.GetSnapPointCount(kNone), 1);
  CVector p;
  EXPECT_EQ(empty.GetSnapPoint(0, p, nullptr, nullptr, kNone), 0);

  Source source;
  const auto block = BlockAt(CVector(10, 0, 5), &source.set);
  EXPECT_EQ(block->GetSnapPointCount(kNone), 3);
  int key = -1;
  CMat4x4 shift;
  // Row 3 of the matrix holds the translation, here 2 along z, which takes (1, 0, 0) to (1, 0, 2).
  shift.m[3][2] = 2;
  EXPECT_EQ(block->GetSnapPoint(1, p, &key, &shift, kNone), 1);
  EXPECT_TRUE(p.IsEqual(CVector(1, 0, 2), 1e-12));
  // A plain connection point reports key 0. The connector at index 2 lies at the same place but
  // reports its own key.
  EXPECT_EQ(key, 0);
  EXPECT_EQ(block->GetSnapPoint(2, p, &key, &shift, kNone), 1);
  EXPECT_TRUE(p.IsEqual(CVector(1, 0, 2), 1e-12));
  EXPECT_EQ(key, connection_key::Make(2, 3, 40));
  EXPECT_EQ(block->GetSnapPoint(3, p, &key, nullptr, kNone), 0);
  EXPECT_EQ(block->GetSnapPoint(-1, p, &key, nullptr, kNone), 0);

  // A connector that produces no instance is left out, yet a rebuild keeps it among the connectors.
  static_cast<CTestPiece*>(block->Find(1000))->instances = 0;
  EXPECT_EQ(block->GetSnapPoint(2, p, &key, nullptr, kNone), 0);
  block->RebuildConnectors();
  EXPECT_EQ(block->GetConnectorEntities().size(), 1u);
}

TEST(BlockTest, ChapterItemsComeFromTheKeysOrTheHost) {
  CRecordingBlockDocument document;
  Source source;
  const auto block = BlockAt(CVector(0, 0, 0), &source.set);
  const int key = connection_key::Make(2, 3, 40);
  EXPECT_EQ(block->FindChapterItem(&document, 0, 1), 0);
  // The 40 comes out of the connector's key; asked85 below shows that the host was not consulted.
  EXPECT_EQ(block->FindChapterItem(&document, 1, 1), 40);
  document.items85[key] = 77;
  // The host could answer by now, but a last argument of 0 keeps the question from being put. With
  // 1 it is asked once and its 77 is passed on.
  EXPECT_EQ(block->FindChapterItem(&document, 4, 0), 0);
  EXPECT_EQ(block->FindChapterItem(&document, 4, 1), 77);
  EXPECT_EQ(document.asked85, (std::vector<std::pair<int, int>>{{4, key}}));
  EXPECT_EQ(block->IsSmartForChapter(1), 1);
  EXPECT_EQ(block->IsSmartForChapter(-1), 1);
  EXPECT_EQ(block->IsSmartForChapter(6), 0);
}

TEST(BlockTest, ParametersByIndexAndName) {
  CBlock block;
  block.GetParamTable().Add(std::make_unique<CItemParam>("largo", "L", "1"));
  // The parameter is found by its second constructor argument, L, and the number is stored as an
  // expression with eight decimals.
  EXPECT_EQ(block.SetParamValue("L", 2.5), 1);
  CString text = "untouched";
  EXPECT_EQ(block.GetParamExpression(0, text), 1);
  EXPECT_EQ(text, "2.50000000");
  // With one parameter, index 1 is out of range: the call returns 0 and leaves the caller's text
  // alone.
  EXPECT_EQ(block.GetParamExpression(1, text), 0);
  EXPECT_EQ(text, "2.50000000");
  EXPECT_EQ(block.SetParamValue("X", 1.0), 0);
  double value = 0;
  EXPECT_EQ(block.GetParamValueByName("L", value), 1);
  EXPECT_DOUBLE_EQ(value, 2.5);
  EXPECT_FALSE(block.HasHeightParameters());
  block.GetParamTable().Add(std::make_unique<CItemParam>("", "Ha", "1"));
  EXPECT_FALSE(block.HasHeightParameters());
  block.GetParamTable().Add(std::make_unique<CItemParam>("", "Hh", "1"));
  EXPECT_TRUE(block.HasHeightParameters());
}

TEST(BlockTest, ConnectionPointEdits) {
  CBlock block;
  const double points[2][3] = {{0, 0, 0}, {1, 2, 3}};
  EXPECT_EQ(block.SetConnectionPoints(points, 0), 0);
  EXPECT_EQ(block.SetConnectionPoints(points, 2), 1);
  // Within 1e-9 of (1, 2, 3) the point counts as a duplicate and is refused. The next becomes the
  // third point, hence the 4 in out[2][0].
  EXPECT_EQ(block.AddConnectionPoint(CVector(1, 2, 3 + 1e-9)), 0);
  EXPECT_EQ(block.AddConnectionPoint(CVector(4, 0, 0)), 1);
  double out[5][3] = {};
  EXPECT_EQ(block.CopyConnectionPoints(out, 0), 0);
  EXPECT_EQ(block.CopyConnectionPoints(out, 5), 1);
  EXPECT_DOUBLE_EQ(out[2][0], 4);
}

TEST(BlockTest, ACopyKeepsContentsAndAHeaderCopyOnlyTheHeader) {
  Source source;
  const auto block = BlockAt(CVector(0, 0, 0), &source.set);
  block->SetVersion(4);
  CBlock copy;
  // Assigning through the base class must still bring over the block's own connection points,
  // connectors and version.
  static_cast<CEntitySet&>(copy) = *block;
  EXPECT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.GetConnectionPointCount(), 2);
  EXPECT_EQ(copy.GetConnectorEntities().size(), 1u);
  EXPECT_EQ(copy.GetVersion(), 4);
  CBlock header;
  header.CopyHeader(*block);
  EXPECT_TRUE(header.IsEmpty());
  EXPECT_EQ(header.GetName(), "B");
  EXPECT_EQ(header.GetVersion(), 4);
}

TEST(BlockTest, TheLibraryDescriptionNamesConnectorsAndChapters) {
  const CString path = CString(::testing::TempDir().c_str()) + "block.xml";
  CBlock bare;
  bare.SetName("Bare");
  ASSERT_EQ(bare.WriteLibraryXml(path), 1);
  ASSERT_EQ(xmlOpenDocument(path, 0), 1);
  DWORD root = xmlGetFirstChildNode(0);
  DWORD table = xmlGetFirstChildNode(root);
  CString name;
  xmlGetNodeName(table, name);
  EXPECT_EQ(name, "ConnectorsTable");
  // Without connection points or connectors the table element is still written, but empty and with
  // no sibling after it; 0 means no such node.
  EXPECT_EQ(xmlGetFirstChildNode(table), 0u);
  EXPECT_EQ(xmlGetNextSiblingNode(table), 0u);

  CRecordingBlockDocument document;
  Source source;
  auto block = BlockAt(CVector(0, 0, 0), &source.set);
  block->SetDocument(&document);
  ASSERT_EQ(block->WriteLibraryXml(path), 1);
  ASSERT_EQ(xmlOpenDocument(path, 0), 1);
  root = xmlGetFirstChildNode(0);
  table = xmlGetFirstChildNode(root);
  DWORD connector = xmlGetFirstChildNode(table);
  int count = 0;
  DWORD last = 0;
  for (; connector; connector = xmlGetNextSiblingNode(connector)) ++count, last = connector;
  // Two connection points plus the connector, which comes last. Its key carries chapter 2 and item
  // 40, and the document supplies the item's text.
  EXPECT_EQ(count, 3);
  int chapter = 0;
  EXPECT_EQ(xmlGetIntAttribute(last, "ChapterID", chapter), 1);
  EXPECT_EQ(chapter, 2);
  CString text;
  EXPECT_EQ(xmlGetTextAttribute(last, "CategoryName", text), 1);
  EXPECT_EQ(text, "Elemento 40");
  const DWORD compatibility = xmlGetNextSiblingNode(table);
  xmlGetNodeName(compatibility, name);
  EXPECT_EQ(name, "ChaptersCompatibility");
}

TEST(BlockTest, AParametricConnectorAddsThePointsItGenerates) {
  CObArray entities;
  auto* connector = new CTestPiece({CVector(1, 0, 0)}, connection_key::Make(3, 2, 10001));
  // A non-zero table key is what makes the piece report itself as parametric.
  connector->tableKey = 100;
  connector->generated = {std::make_shared<CTestPiece>(std::vector<CVector>{CVector(2, 0, 0)}),
                          std::make_shared<CTestPiece>(std::vector<CVector>{CVector(3, 0, 0)})};
  entities.Add(connector);
  CBlock block("P", "", 0, entities, nullptr);
  block.AddConnectionPoint(CVector(0, 0, 0));
  block.RebuildConnectors();
  CMat4x4 shift;
  shift.m[3][1] = 5;
  CSharedVectors points;
  // The connector's own point and the two generated ones make three, moved 5 along y. The
  // connection point at the origin is not among them.
  EXPECT_EQ(block.GetConnectorPoints(points, &shift, kNone), 1);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_TRUE(points[2]->IsEqual(CVector(3, 5, 0), 1e-12));
  // Entities a reference placed itself stand as they are, without what they generate.
  std::vector<CEntity*> given{connector};
  points.clear();
  block.GetConnectorPoints(points, &shift, given);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_TRUE(points[0]->IsEqual(CVector(1, 0, 0), 1e-12));

  CRecordingBlockDocument document;
  points.clear();
  int chapterPoint = -1;
  // Here the connection point does count: 1 + 3 = 4.
  EXPECT_EQ(block.GetSnapPointsForDocument(&document, points, chapterPoint), 4);
  EXPECT_EQ(chapterPoint, 1);
  RecordingTree tree;
  block.AddSnapPointsToTree(tree, 0, nullptr, kNone);
  EXPECT_EQ(tree.items.front().text, "4 Puntos de conexión");
  EXPECT_EQ(tree.items.back().text.find("Conexión paramétrica 3"), 0u);
}

TEST(BlockTest, RecalculatedParametersReachEveryEntity) {
  const auto block = MakeBlock("R", {{CVector(0, 0, 0)}, {CVector(1, 0, 0)}});
  CParamTable& table = block->GetParamTable();
  table.Add(std::make_unique<CItemParam>("ancho", "A", "2"));
  table.Add(std::make_unique<CItemParam>("largo", "L", "A*3"));
  table.Add(std::make_unique<CItemParam>("roto", "R", "(("));
  // Set by hand, so that the 7 seen after recalculation shows a kept value and not a default.
  table.GetAt(2)->value = 7;
  table.MarkForRecalculation();
  block->RecalculateParameters();
  // A is 2, so A*3 gives 6. The recalculation mark is cleared even though one formula failed.
  EXPECT_DOUBLE_EQ(table.GetAt(1)->value, 6.0);
  EXPECT_DOUBLE_EQ(table.GetAt(2)->value, 7.0) << "a formula that fails keeps its value";
  EXPECT_FALSE(table.NeedsRecalculation());
  block->VisitEntities([&](CEntity* entity) {
    EXPECT_EQ(static_cast<CTestPiece*>(entity)->applied, &table);
    return true;
  });
}

TEST(BlockTest, AReferencePointSearchRunsOverTheEntitiesWithTheParameters) {
  struct Search : IReferencePointSearch {
    void Begin(const CMat4x4* m) override { calls.push_back(m ? "begin with matrix" : "begin"); }
    void End() override { calls.push_back("end"); }
    std::vector<std::string> calls;
  } search;
  const auto block = MakeBlock("S", {{CVector(0, 0, 0)}, {CVector(1, 0, 0)}});
  CParamTable parameters;
  block->FindReferencePoint(search, &CMat4x4::Identity, &parameters);
  EXPECT_EQ(search.calls, (std::vector<std::string>{"begin with matrix", "end"}));
  block->VisitEntities([&](CEntity* entity) {
    EXPECT_EQ(static_cast<CTestPiece*>(entity)->searched, &search);
    // The table handed to the search reaches the entities, not the block's own one.
    EXPECT_EQ(static_cast<CTestPiece*>(entity)->applied, &parameters);
    return true;
  });
  EXPECT_TRUE(block->AreEntitiesRenderReady());
  // One entity that is not ready is enough to make the block not ready.
  static_cast<CTestPiece*>(block->Find(1001))->renderReady = false;
  EXPECT_FALSE(block->AreEntitiesRenderReady());
}

// Answers the block-definition dialog with edited fields, or Cancel.
class CRecordingDialogs : public IBlockDialogs {
 public:
  // Notes its arguments before looking at ok, so a cancelled dialog leaves its trace too, while
  // fields stays as it was passed in.
  bool EditDefinition(CWnd*, CBlockTable* categories, CBlock& shown, BlockDefinitionFields& fields) override {
    shownName = shown.GetName();
    table = categories;
    if (!ok) return false;
    fields = edited;
    return true;
  }
  bool ShowLibrary(CWnd*, BlockLibraryRequest&) override { return false; }
  bool ok = true;
  BlockDefinitionFields edited{"Nuevo", "otra", 1005, 3};
  CString shownName;
  CBlockTable* table = nullptr;
};

TEST(BlockTest, TheDefinitionDialogWritesBackOnlyOnOk) {
  const auto block = MakeBlock("Viejo");
  EXPECT_EQ(block->EditDefinition(nullptr, nullptr, nullptr), 0) << "no dialogs: cancelled";
  CRecordingDialogs dialogs;
  // BlockDialogs gives a reference to a shared pointer variable, so this installs the double. It
  // must be set back to null before dialogs goes out of scope, or it would dangle.
  BlockDialogs() = &dialogs;
  CBlockTable table;
  const auto other = MakeBlock("Mostrado");
  dialogs.ok = false;
  // The dialog shows the other block when one is given; with null there, as further down, it shows
  // the block being edited.
  EXPECT_EQ(block->EditDefinition(&table, other.get(), nullptr), 0);
  EXPECT_EQ(block->GetName(), "Viejo");
  EXPECT_EQ(dialogs.shownName, "Mostrado");
  dialogs.ok = true;
  EXPECT_EQ(block->EditDefinition(&table, nullptr, nullptr), 1);
  BlockDialogs() = nullptr;
  EXPECT_EQ(dialogs.shownName, "Viejo");
  EXPECT_EQ(dialogs.table, &table);
  EXPECT_EQ(block->GetName(), "Nuevo");
  EXPECT_EQ(block->GetDescription(), "otra");
  EXPECT_EQ(block->GetCategory(), 1005);
  EXPECT_EQ(block->GetVersion(), 3);
  // The parameter table carries the block's name, so a rename has to reach it too.
  EXPECT_EQ(block->GetParamTable().GetName(), "Nuevo");
}

TEST(BlockTest, TheInformationTreeFilesTheBlockInOrder) {
  CBlock unnamed;
  RecordingTree tree;
  unnamed.AddInfoToTree(tree, 0, 0);
  EXPECT_EQ(tree.items.front().text, "Bloque");
  EXPECT_TRUE(tree.items.front().sorted);
  for (const auto& item : tree.items) EXPECT_EQ(item.text.find("Descripción: "), std::string::npos);
}

}  // namespace
