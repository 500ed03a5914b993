/*
 * Stores documents as records, in memory and in a host's file, and loads them back to fix the byte
 * layout, the fields each version carries and what a failure leaves behind. Most tests turn the
 * five faces of `source` into bytes, alter or cut them, and load them into a second document. A
 * failure shows as a false result and a text in CIGDoc::LastFileError, and a failed store also
 * opens a message box. The point size and the last error belong to no single document, so they are
 * shared by those in a test. The end holds a writer of fuzzer seeds and a check of the light ids a
 * record may hold.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/tests/RecordFiles.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/NodeSymbols.h"
#include "Platform/Ui/MessageBox.h"

namespace {

int EntityCount(const CIGDoc& doc) { return doc.m_layers.GetEntityCount(); }

// A reset document with `count` faces on its current layer.
void FillWithFaces(CIGDoc& doc, int count) {
  // The reset puts the next handle back to 1000, so the faces get 1000, 1001 and so on, and five
  // of them leave 1005 as the next. The tests below rely on these numbers.
  doc.ResetDocument();
  for (int i = 0; i < count; ++i) {
    const double x = i * 2.0;
    auto* face = new CFace3D(CVector(x, 0, 0), CVector(x + 1, 0, 0), CVector(x + 1, 1, 0), CVector(x, 1, 0), 0);
    face->SetHandle(doc.m_nextEntityHandle++);
    doc.m_layers.GetCurrentLayer()->AddEntity(face);
  }
}

// The preview a test stores: fixed bytes, so that two stores can be compared.
std::vector<BYTE> FixedPreview(CIGDoc&) { return {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 0xFF, 0xD9}; }

class IGDocFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only this document gets the fixed preview. Another one whose bytes are to be compared has to
    // be given it as well.
    source.m_previewMaker = FixedPreview;
    FillWithFaces(source, 5);
  }
  CIGDoc source;
};

TEST_F(IGDocFileTest, RecordStartsWithTheVersionAndReadsBackWhole) {
  // 41 and 3 differ from the 40 and 4 that a load gives when the record lacks these fields, so a
  // field that was skipped would show.
  source.m_newEntityColour = 12;
  source.m_reinforcementColour = 41;
  source.m_reinforcementLevel = 3;
  PointSize() = 2.5;
  const std::vector<BYTE> record = StoreRecord(source);
  ASSERT_GE(record.size(), 4u);
  int first = 0;
  std::memcpy(&first, record.data(), 4);
  // The record holds 1200, and the load reports it as version 12 in ModelVersionInForce.
  EXPECT_EQ(first, 1200);

  CIGDoc loaded;
  ASSERT_TRUE(LoadRecord(loaded, record)) << CIGDoc::LastFileError().GetString();
  EXPECT_TRUE(CIGDoc::LastFileError().IsEmpty());
  EXPECT_EQ(EntityCount(loaded), 5);
  EXPECT_EQ(loaded.m_nextEntityHandle, 1005);
  EXPECT_EQ(loaded.m_newEntityColour, 12);
  EXPECT_EQ(loaded.m_reinforcementColour, 41);
  EXPECT_EQ(loaded.m_reinforcementLevel, 3);
  EXPECT_DOUBLE_EQ(PointSize(), 2.5);
  EXPECT_EQ(ModelVersionInForce(), 12);
  // A load leaves the document unmodified even though it marks the results as out of date.
  EXPECT_FALSE(loaded.IsModified());
  EXPECT_TRUE(loaded.HasDocFlags(kDocResultsOutOfDate));

  // Stored again, the record has the same bytes.
  loaded.m_previewMaker = FixedPreview;
  // Comparing all the bytes also covers the fields not checked one by one above.
  EXPECT_EQ(StoreRecord(loaded), record);
}

TEST_F(IGDocFileTest, ADocumentWithoutAViewStoresNoPicture) {
  CIGDoc doc;
  const std::vector<BYTE> record = StoreRecord(doc);
  // Fields 1 to 8 take 30 bytes; then the marker's length, the marker and the picture's size.
  constexpr std::size_t kPreviewAt = 30;
  // The two reads below reach up to byte 68, so the size is checked first. The picture's size
  // starts at -1, so that the 0 must come from the record.
  ASSERT_GT(record.size(), kPreviewAt + 4 + 30 + 4);
  int length = 0, size = -1;
  std::memcpy(&length, record.data() + kPreviewAt, 4);
  std::memcpy(&size, record.data() + kPreviewAt + 4 + 30, 4);
  EXPECT_EQ(length, 30);
  EXPECT_EQ(size, 0);
}

TEST_F(IGDocFileTest, HostDataAroundTheRecordStaysIntact) {
  const int fd = NewMemoryFile();
  ASSERT_EQ(::write(fd, "HEAD", 4), 4);
  // The record starts at offset 4, where the descriptor stands. "TAIL" is written right after it
  // without a seek, so the store must leave the descriptor just past its last byte.
  ASSERT_TRUE(source.SerializeHostFile(fd, 0));
  ASSERT_EQ(::write(fd, "TAIL", 4), 4);
  ASSERT_EQ(::lseek(fd, 4, SEEK_SET), 4);

  CIGDoc loaded;
  // The load must also stop exactly at the record's end, even if its archive reads ahead in
  // blocks; otherwise the next read would miss "TAIL".
  ASSERT_TRUE(loaded.SerializeHostFile(fd, 1)) << CIGDoc::LastFileError().GetString();
  char tail[4] = {};
  ASSERT_EQ(::read(fd, tail, 4), 4);
  EXPECT_EQ(std::string(tail, 4), "TAIL");
  EXPECT_EQ(EntityCount(loaded), 5);
  ::close(fd);
}

TEST_F(IGDocFileTest, ADescriptorThatCannotSeekIsRefused) {
  std::vector<CString> boxes;
  // The hook refers to the local `boxes`, so the previous one has to be put back before the test
  // ends.
  const auto previous = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& box) {
    boxes.push_back(box.text);
    return IDOK;
  });
  int ends[2];
  // A pipe has no file position. Its reading end, ends[0], goes to the load and its writing end,
  // ends[1], to the store.
  ASSERT_EQ(::pipe(ends), 0);
  CIGDoc loaded;
  EXPECT_FALSE(loaded.SerializeHostFile(ends[0], 1));
  EXPECT_FALSE(CIGDoc::LastFileError().IsEmpty());
  EXPECT_FALSE(source.SerializeHostFile(ends[1], 0));
  kv::SetMessageBoxHook(previous);
  // The load reports only through LastFileError; the single box comes from the store.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Find("Se ha producido un error almacenando en disco el fichero."), 0);
  ::close(ends[0]);
  ::close(ends[1]);
}

// An entity whose record cannot be written, as on a full disk.
class CUnwritableEntity : public CEntity {
 public:
  void Serialize(CArchive& ar) override {
    // Throws only while storing, so the failure comes in the middle of a record that has already
    // begun.
    if (ar.IsStoring()) AfxThrowFileException(CFileException::diskFull);
    CEntity::Serialize(ar);
  }
};

TEST_F(IGDocFileTest, AFailedStoreWritesNothingIntoTheHostsFile) {
  // Far more than the archive's buffer comes before the failure.
  FillWithFaces(source, 1000);
  // It joins the layer after the thousand faces, so they are written before it fails.
  auto* entity = new CUnwritableEntity;
  entity->SetHandle(source.m_nextEntityHandle++);
  source.m_layers.GetCurrentLayer()->AddEntity(entity);
  std::vector<CString> boxes;
  const auto previous = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& box) {
    boxes.push_back(box.text);
    return IDOK;
  });
  const int fd = NewMemoryFile();
  ASSERT_EQ(::write(fd, "HEAD", 4), 4);
  EXPECT_FALSE(source.SerializeHostFile(fd, 0));
  kv::SetMessageBoxHook(previous);
  // Position 4 and a length of 4 show that not even the part produced before the failure reached
  // the file. Writing straight to the descriptor would break this as soon as the archive's buffer
  // overflowed.
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 4) << "the descriptor stays where the host left it";
  const std::vector<BYTE> bytes = ReadWholeFile(fd);
  ::close(fd);
  ASSERT_EQ(bytes.size(), 4u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "HEAD");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Find("Se ha producido un error almacenando en disco el fichero."), 0);
  EXPECT_EQ(CIGDoc::LastFileError(), boxes[0]);
}

TEST_F(IGDocFileTest, ACutRecordGivesTheMessageAndAnEmptyDocument) {
  const std::vector<BYTE> record = StoreRecord(source);
  // The cuts fall at 0, 97, 194 and so on, always short of the full size, so each part is
  // incomplete. The first is an empty record.
  for (std::size_t cut = 0; cut < record.size(); cut += 97) {
    CIGDoc loaded;
    // The document has two faces before the load, so a count of 0 shows that the old content goes
    // as well as what was read before the cut. The next handle returns to 1000, as after a reset.
    FillWithFaces(loaded, 2);
    const std::vector<BYTE> part(record.begin(), record.begin() + std::ptrdiff_t(cut));
    EXPECT_FALSE(LoadRecord(loaded, part)) << cut;
    EXPECT_TRUE(CIGDoc::LastFileError().Find("Se ha producido un error recuperando el fichero.") == 0) << cut;
    EXPECT_EQ(EntityCount(loaded), 0) << cut;
    EXPECT_EQ(loaded.m_nextEntityHandle, 1000) << cut;
    EXPECT_EQ(loaded.m_groups.GetCount(), 0) << cut;
  }
}

// Records of older versions, written field by field as those versions had them.
struct VersionCase {
  // The number at the start of the record, which decides the fields the load expects.
  int stored;
  bool preview;
  DWORD flags;       // expected after the load
  short reinforcementColour;
  short reinforcementLevel;
};

TEST_F(IGDocFileTest, OlderVersionsReadTheFieldsTheyHave) {
  // From 600 on, the record's own flags 0x4, colour 7 and level 2 come back, with 0x8000 added by
  // the load. 7, 15 and 300 lack these fields and get 0x100, 40 and 4. So does 1207: although
  // above 1200 it is not refused, but read like 7 and 15.
  const VersionCase cases[] = {
      {7, false, 0x100 | 0x8000, 40, 4},    {15, false, 0x100 | 0x8000, 40, 4},  {1207, false, 0x100 | 0x8000, 40, 4},
      {300, false, 0x100 | 0x8000, 40, 4},  {600, false, 0x4 | 0x8000, 7, 2},    {700, false, 0x4 | 0x8000, 7, 2},
      {900, false, 0x4 | 0x8000, 7, 2},     {1000, false, 0x4 | 0x8000, 7, 2},   {1000, true, 0x4 | 0x8000, 7, 2},
      {1100, true, 0x4 | 0x8000, 7, 2},
  };
  CIGDoc donor;
  donor.ResetDocument();
  for (const VersionCase& c : cases) {
    // The same values are offered for each version, so the differences in the results come from
    // the version alone.
    const std::vector<BYTE> record = OldRecord(donor, c.stored, c.preview, 0x4, 7, 2);
    CIGDoc loaded;
    FillWithFaces(loaded, 1);
    ASSERT_TRUE(LoadRecord(loaded, record)) << c.stored << " " << CIGDoc::LastFileError().GetString();
    EXPECT_EQ(loaded.m_docFlags, c.flags) << c.stored;
    EXPECT_EQ(loaded.m_reinforcementColour, c.reinforcementColour) << c.stored;
    EXPECT_EQ(loaded.m_reinforcementLevel, c.reinforcementLevel) << c.stored;
    EXPECT_EQ(EntityCount(loaded), 0) << c.stored;
    // Even an empty old record must leave a usable document: layer "0" exists, and the block and
    // texture counters stand at their first values.
    EXPECT_NE(loaded.m_layers.FindLayerByName("0"), nullptr) << c.stored;
    EXPECT_EQ(loaded.m_blocks.GetNextHandle(), 1000) << c.stored;
    EXPECT_EQ(loaded.m_textures.PeekNextId(), 100) << c.stored;
  }
}

TEST_F(IGDocFileTest, ANewerVersionIsRefused) {
  std::vector<BYTE> record = StoreRecord(source);
  const int newer = 1300;
  // Only the first four bytes change; the rest is still a valid record, so it is the version
  // number that causes the refusal.
  std::memcpy(record.data(), &newer, 4);
  CIGDoc loaded;
  EXPECT_FALSE(LoadRecord(loaded, record));
  EXPECT_EQ(CIGDoc::LastFileError().Find("Se ha producido un error recuperando el fichero."), 0);
  EXPECT_EQ(EntityCount(loaded), 0);
}

TEST_F(IGDocFileTest, ALoadKeepsOnlyTheFlagsItKnows) {
  // All 32 bits are set before storing, and those that come back add up to 0x4834F. A new flag
  // that should survive a load has to be added to this expectation.
  source.m_docFlags = 0xFFFFFFFF;
  CIGDoc loaded;
  ASSERT_TRUE(LoadRecord(loaded, StoreRecord(source)));
  EXPECT_EQ(loaded.m_docFlags, DWORD(0x1 | 0x2 | 0x4 | 0x8 | 0x40 | 0x100 | 0x200 | 0x8000 | 0x40000));
}

TEST_F(IGDocFileTest, NewHandlesStayAboveTheLoadedOnes) {
  std::vector<BYTE> record = StoreRecord(source);
  // Bytes 4 to 7 hold the next handle. With 1000 there, a new entity would repeat the handle of
  // the first face, so the load must raise it above the highest one in use, 1004.
  const int stale = 1000;
  std::memcpy(record.data() + 4, &stale, 4);
  CIGDoc loaded;
  ASSERT_TRUE(LoadRecord(loaded, record));
  EXPECT_EQ(loaded.m_nextEntityHandle, 1005);
}

TEST_F(IGDocFileTest, OnlyUsedBlocksAreStored) {
  CObArray entities;
  entities.Add(new CFace3D(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0), 0));
  auto* block = new CBlock("unused", "", 0, entities, nullptr);
  // The block enters the table, but no entity refers to it, so the record leaves it out and the
  // loaded table is empty.
  ASSERT_NE(source.m_blocks.AddBlock(block), 0);
  CIGDoc loaded;
  ASSERT_TRUE(LoadRecord(loaded, StoreRecord(source)));
  EXPECT_EQ(loaded.m_blocks.GetCount(), 0);
  EXPECT_EQ(EntityCount(loaded), 5);
}

TEST_F(IGDocFileTest, TheDecimalCommaOfTheLocaleChangesNoStoredByte) {
  const std::vector<BYTE> before = StoreRecord(source);
  const char* previous = std::getenv("LC_ALL");
  // The value is copied because the pointer from getenv may no longer hold after setenv. The name
  // of the numeric locale is copied below for the same reason, before setlocale is called again.
  const std::string saved = previous ? previous : "";
  ::setenv("LC_ALL", "es_ES.UTF-8", 1);
  const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "es_ES.UTF-8");
  {
    // A document made now confirms that the comma is in force, so the two stores are really
    // compared under different settings.
    CIGDoc spanish;
    EXPECT_TRUE(CIGDoc::UsesDecimalComma());
  }
  const std::vector<BYTE> after = StoreRecord(source);
  std::setlocale(LC_NUMERIC, numeric.c_str());
  // A variable that was not set is removed, since an empty value is not the same as none. Later
  // tests in the process then find the environment as it was.
  if (previous) ::setenv("LC_ALL", saved.c_str(), 1);
  else ::unsetenv("LC_ALL");
  EXPECT_EQ(before, after);
}

}  // namespace

namespace {

// A failed ASSERT here leaves only this function, so the calling test goes on with the next seed.
void WriteSeed(const char* name, const std::vector<BYTE>& bytes) {
  const std::string path = std::string(KV_RECORD_SEEDS_DIR) + "/" + name;
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

// Writes the record fuzzer's seeds: a model of now with faces and a group, and empty models of
// the older versions, with and without the preview block.
TEST_F(IGDocFileTest, DISABLED_WriteFuzzSeeds) {
  // GoogleTest skips tests with the DISABLED_ prefix unless asked to run them, so an ordinary run
  // does not overwrite the seeds. The group takes the first two of the five faces.
  CEntsGroup grouped;
  CPtrArray faces;
  source.m_layers.CollectAllEntities(faces);
  grouped.Add(static_cast<CEntity*>(faces[0]));
  grouped.Add(static_cast<CEntity*>(faces[1]));
  source.m_groups.CreateGroup(grouped);
  WriteSeed("Model12.seed", StoreRecord(source));
  CIGDoc donor;
  donor.ResetDocument();
  WriteSeed("Model11.seed", OldRecord(donor, 1100, true, 0x104, 40, 4));
  WriteSeed("Model10.seed", OldRecord(donor, 1000, true, 0x100, 40, 4));
  WriteSeed("Model10NoPreview.seed", OldRecord(donor, 1000, false, 0x100, 40, 4));
  WriteSeed("Model7.seed", OldRecord(donor, 700, false, 0x100, 40, 4));
  // The last two versions carry no flags, colour or level, so zeros are passed for them.
  WriteSeed("Model3.seed", OldRecord(donor, 300, false, 0, 0, 0));
  WriteSeed("Model1.seed", OldRecord(donor, 7, false, 0, 0, 0));
}

}  // namespace

namespace {

TEST(LightRecordTest, OnlyOpenGLsEightLightsLoad) {
  // The ids just below the range, at its first and last value, and just past it.
  for (const int id : {CLight::kSceneLight - 1, CLight::kSceneLight, CLight::kSceneLight + 7, CLight::kSceneLight + 8}) {
    CLight stored;
    stored.SetLightId(id);
    CMemFile memory;
    {
      CArchive ar(&memory, CArchive::store);
      stored.Serialize(ar);
      // Closing the archive flushes its buffer, so it must come before the bytes are taken from
      // the file.
      ar.Close();
    }
    const std::vector<BYTE> bytes = memory.Detach();
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CLight loaded;
    const bool valid = id >= CLight::kSceneLight && id < CLight::kSceneLight + CLight::kLightCount;
    if (valid) {
      loaded.Serialize(ar);
      EXPECT_EQ(loaded.GetLightId(), id);
    } else {
      // Storing accepts any id and the range is checked on loading, so a record with an id out of
      // range ends in an archive exception and not in a light with that id.
      EXPECT_THROW(loaded.Serialize(ar), CArchiveException) << id;
    }
  }
}

}  // namespace
