// The linear element's record: the round trip through the model archive, files whose class
// record carries schema 0 (vertices as archived CVector objects), documents of version 1 (a block
// of old data skipped) and damaged counts refused before anything is allocated.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "OstrelaBIM/Model/ArchiveVersionScope.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Core/tests/RecordFuzzing.h"

using line_test::Path;
using line_test::Vertices;

namespace {

const std::vector<CVector> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 2}};

// A damaged record makes ReadObject throw straight through this helper, which is what the refusal
// tests catch. The class check uses EXPECT_NE because gtest's ASSERT macros need a void function.
// The object stays owned until the cast pointer is handed to the returned unique_ptr.
std::unique_ptr<CLine> ReadLine(const std::vector<BYTE>& bytes) {
  std::unique_ptr<CObject> object;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { object.reset(ar.ReadObject(RUNTIME_CLASS(CLine))); });
  EXPECT_NE(dynamic_cast<CLine*>(object.get()), nullptr);
  return std::unique_ptr<CLine>(static_cast<CLine*>(object.release()));
}

// The archive's tag for a class met for the first time: the word 0xFFFF, the schema, the name's
// length, then the name without a terminating zero. Writing it by hand lets a test choose any
// schema or class name.
void WriteClassRecord(CArchive& ar, const char* name, WORD schema) {
  ar << WORD(0xFFFF) << schema << WORD(std::strlen(name));
  ar.Write(name, UINT(std::strlen(name)));
}

// Three doubles and no w, so each vertex takes 24 bytes. The byte offsets patched in
// DamagedRecordsAreRefused count on that size.
void WriteDoubles(CArchive& ar, const CVector& v) { ar << v.x << v.y << v.z; }

// An entity part as documents before version 3 hold it: handle, flags, colour, label, box.
void WriteOldEntityPart(CArchive& ar) {
  ar << int(12) << DWORD(entity_flags::kClosed) << short(5) << CString("old");
  CBoundingCube().Serialize(ar);
}

// A record written before the raw layout: class schema 0, the vertices as CVector objects (the
// first with its class record, index 3 after the null, the line's class and the line itself).
std::vector<BYTE> ObjectLayoutRecord(const std::vector<CVector>& points,
                                     const CRuntimeClass* vertexClass = RUNTIME_CLASS(CVector)) {
  return kv::test::StoreBytes([&](CArchive& ar) {
    WriteClassRecord(ar, "CLine", 0);
    // The qualified call turns off virtual dispatch, so only the entity part is written and the
    // vertices that follow can take the old layout.
    CLine(CVector(), CVector()).CEntity::Serialize(ar);
    ar << int(21) << int(22);
    // With no points nothing follows the count, so the record ends in a two-byte zero. The damaged
    // object count below is made by replacing just those bytes.
    ar.WriteCount(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Only the class name and schema come from vertexClass; the three doubles follow whatever
      // the class is. Later vertices name the class by its index with the high bit set, 0x8003.
      if (i == 0) WriteClassRecord(ar, vertexClass->m_lpszClassName, WORD(vertexClass->m_wSchema));
      else ar << WORD(0x8000 | 3);
      WriteDoubles(ar, points[i]);
    }
  });
}

// A version-1 document's record after its class record: the old entity part, the end nodes, the
// old block, the raw vertices.
std::vector<BYTE> VersionOneBody(int firstCount, int secondCount, const std::vector<CVector>& points) {
  return kv::test::StoreBytes([&](CArchive& ar) {
    WriteOldEntityPart(ar);
    ar << int(31) << int(32) << firstCount << secondCount;
    // The filler is 16 bytes for each counted entry plus a fixed 10, so counts 2 and 3 give 90
    // bytes and counts of 0 still leave 10 to skip. The value 0xAB makes a wrong skip show up as a
    // wrong vertex count.
    for (int i = 0; i < 16 * (firstCount + secondCount) + 10; ++i) ar << BYTE(0xAB);
    ar << int(points.size());
    for (const CVector& p : points) WriteDoubles(ar, p);
  });
}

std::vector<BYTE> VersionOneRecord(int firstCount, int secondCount, const std::vector<CVector>& points) {
  // Schema 1 selects the raw vertex layout, so the document version alone decides whether the old
  // block is expected. The body is built apart because the fuzz seed needs it without a class
  // record.
  std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { WriteClassRecord(ar, "CLine", 1); });
  const std::vector<BYTE> body = VersionOneBody(firstCount, secondCount, points);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

// ASSERT_TRUE returns from this helper only, so after one seed fails the caller still tries the
// next ones.
void WriteSeed(const char* name, BYTE layout, const std::vector<BYTE>& body) {
  const std::filesystem::path folder = std::filesystem::path(KV_TEST_DATA_DIR).parent_path() / "fuzz" / "lines";
  ASSERT_TRUE(kv::test::WriteSeedBytes(folder, name, layout, body)) << folder;
}

}  // namespace

TEST(LineRecord, RoundTripKeepsGeometryNodesAndEntityDataOnly) {
  auto source = Path(kSquare, true);
  CVector weighted(4, 4, 4);
  // The vertex lists are later expected to be equal although w is 0.25 here and 1 after reading,
  // so CVector's equality must leave w out. That is why w is checked separately.
  weighted.w = 0.25;
  source->AddVertex(weighted);
  source->SetHandle(77);
  source->SetColor(3);
  source->SetLabel("tramo");
  source->SetEndNode(0, 5);
  source->SetEndNode(1, 6);
  // From here on the element gets what the record must not carry: hinges, node links, vertex
  // colours and render information. Each has its own check on the copy read back.
  source->SetHinges(450, 451);
  source->SetNodeLinks({8, 9});
  const short colors[] = {1, 2, 3, 4, 5};
  source->SetVertexColors(colors, 5);
  // The tube setter replaces the whole flag word. Passing the current flags keeps the closed flag,
  // which the copy is later checked for.
  source->SetTubeRenderInfo(0.1, 0.05, 150, source->GetFlags());
  // Runs after the last vertex is added so that the box reaches (4, 4, 4), the maximum expected of
  // the copy.
  source->RecalcBox();
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { ar.WriteObject(source.get()); });

  const auto back = ReadLine(bytes);
  std::vector<CVector> expected = Vertices(*source);
  EXPECT_EQ(Vertices(*back), expected);
  EXPECT_EQ(back->GetVertexAt(4)->w, 1) << "the record keeps no w";
  EXPECT_EQ(back->GetStartNode(), 5);
  EXPECT_EQ(back->GetEndNode(), 6);
  EXPECT_EQ(back->GetHandle(), 77);
  EXPECT_EQ(back->GetColor(), 3);
  EXPECT_EQ(*back->GetLabel(), "tramo");
  EXPECT_TRUE(back->IsClosed());
  EXPECT_EQ(back->GetBox().m_max, CVector(4, 4, 4));
  EXPECT_FALSE(back->HasHinges());
  EXPECT_EQ(back->GetNodeLinksCount(), 0);
  EXPECT_TRUE(back->GetVertexColors().empty());
  EXPECT_EQ(back->GetRenderInfo(), nullptr);
}

TEST(LineRecord, SchemaZeroReadsTheVerticesAsObjects) {
  const auto back = ReadLine(ObjectLayoutRecord(kSquare));
  EXPECT_EQ(Vertices(*back), kSquare);
  EXPECT_EQ(back->GetStartNode(), 21);
  EXPECT_EQ(back->GetEndNode(), 22);
}

TEST(LineRecord, VersionOneSkipsTheOldBlock) {
  // The scope has to cover the reading too: the record itself does not hold the document version,
  // and without it the old block would be taken for vertex data.
  CArchiveVersionScope version(1);
  for (const auto& [first, second] : {std::pair{0, 0}, std::pair{2, 3}}) {
    const auto back = ReadLine(VersionOneRecord(first, second, kSquare));
    EXPECT_EQ(Vertices(*back), kSquare) << first << " " << second;
    EXPECT_EQ(back->GetEndNode(), 32);
    EXPECT_EQ(*back->GetLabel(), "old");
  }
}

TEST(LineRecord, DamagedRecordsAreRefused) {
  std::vector<BYTE> hugeRaw = kv::test::StoreBytes([&](CArchive& ar) { ar.WriteObject(Path(kSquare).get()); });
  const int huge = 0x7FFFFFFF;
  // A raw record ends with a four-byte count and 24 bytes a vertex. For four vertices the count
  // therefore starts 4 + 96 = 100 bytes before the end.
  std::memcpy(hugeRaw.data() + hugeRaw.size() - 4 - 24 * kSquare.size(), &huge, sizeof huge);

  std::vector<BYTE> hugeObjects = ObjectLayoutRecord({});
  // The two-byte zero count gives way to the long form: the word 0xFFFF, then 0x7FFFFFFF as four
  // little-endian bytes.
  hugeObjects.resize(hugeObjects.size() - 2);
  for (const BYTE b : {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}) hugeObjects.push_back(b);

  std::vector<BYTE> hugeLegacy;
  {
    // This scope covers the writing only; each case sets its own version again before reading.
    CArchiveVersionScope version(1);
    hugeLegacy = VersionOneRecord(0, 0, kSquare);
  }
  // Counting back from the end: 96 bytes of vertices, 4 of their count, 10 of filler and 8 for the
  // two block counts, 118 in all. This hits the first block count. Sixteen times 0x7FFFFFFF does
  // not fit in 32 bits, so a size worked out in int would overflow.
  std::memcpy(hugeLegacy.data() + hugeLegacy.size() - 4 - 24 * kSquare.size() - 10 - 8, &huge, sizeof huge);

  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
    int version;
    CArchiveException::Cause cause;
  };
  const Case cases[] = {
      {"vertex count past the bytes", hugeRaw, kModelArchiveVersion, CArchiveException::endOfFile},
      {"object count past the bytes", hugeObjects, kModelArchiveVersion, CArchiveException::endOfFile},
      {"old block count past the bytes", hugeLegacy, 1, CArchiveException::endOfFile},
      {"a vertex of another class", ObjectLayoutRecord(kSquare, RUNTIME_CLASS(CPlane)), kModelArchiveVersion,
       CArchiveException::badClass},
  };
  for (const Case& c : cases) {
    CArchiveVersionScope version(c.version);
    try {
      ReadLine(c.bytes);
      ADD_FAILURE() << c.what << ": read";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, c.cause) << c.what;
    }
  }
}

TEST(LineRecord, AVertexObjectTwiceIsRefused) {
  // The second vertex refers back to the first object: one vertex would have two owners.
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) {
    WriteClassRecord(ar, "CLine", 0);
    CLine().CEntity::Serialize(ar);
    ar << int(0) << int(0);
    ar.WriteCount(2);
    WriteClassRecord(ar, "CVector", WORD(RUNTIME_CLASS(CVector)->m_wSchema));
    WriteDoubles(ar, CVector(1, 2, 3));
    // Archive indices run 0 for null, 1 for the line's class, 2 for the line, 3 for the vertex
    // class and 4 for the first vertex. A bare 4 therefore names that vertex again. The cause must
    // be badClass, not endOfFile.
    ar << WORD(4);
    WriteDoubles(ar, CVector());  // bytes enough for a second vertex
  });
  try {
    ReadLine(bytes);
    ADD_FAILURE() << "read";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::badClass);
  }
}

TEST(LineRecord, AnEmptyElementStoresACountOfNothing) {
  CLine empty;
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { ar.WriteObject(&empty); });
  EXPECT_EQ(ReadLine(bytes)->CountVertices(), 0);
}

TEST(LineRecord, NoRawVerticesLeaveThePathAsItWas) {
  CLine line(CVector(1, 1, 1), CVector(2, 2, 2));
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) {
    CLine().CEntity::Serialize(ar);
    // A negative count with no vertices after it must read as none, neither refused nor turned
    // into a huge unsigned size.
    ar << int(0) << int(0) << int(-3);
  });
  kv::test::LoadBytes(bytes, [&](CArchive& ar) {
    // Serialize is called directly, without ReadObject and its class record, so the schema it asks
    // for has to be set by hand.
    ar.SetObjectSchema(1);
    line.Serialize(ar);
  });
  EXPECT_EQ(line.CountVertices(), 2);
}

// The seeds of the line record's fuzzer (tests/fuzz/lines), the first byte choosing the layout.
// Disabled: run by hand when the record changes.
TEST(LineRecord, DISABLED_WriteFuzzSeeds) {
  const auto polyline = Path(kSquare, true);
  polyline->SetEndNode(0, 3);
  // The seeds hold bare Serialize data with no class record for the line, as the line is not
  // written through WriteObject.
  WriteSeed("raw", 0, kv::test::StoreBytes([&](CArchive& ar) { polyline->Serialize(ar); }));
  WriteSeed("objects", 1, kv::test::StoreBytes([&](CArchive& ar) {
              CLine().CEntity::Serialize(ar);
              ar << int(3) << int(4);
              ar.WriteCount(kSquare.size());
              // WriteObject writes the vertex class record at the first point and refers back to
              // it afterwards. Its indices are lower than in ObjectLayoutRecord because no line
              // stands before them.
              for (const CVector& p : kSquare) ar.WriteObject(&p);
            }));
  WriteSeed("version1", 2, VersionOneBody(1, 2, kSquare));
}
