#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/tests/ArchiveBytes.h"

#include "Platform/Core/Archive.h"
#include "Platform/Core/Array.h"
#include "Platform/Core/List.h"

namespace {

// A small serialisable class standing for a drawing's layer.
class CCapa : public CObject {
  DECLARE_SERIAL(CCapa)
 public:
  static int s_live;
  CCapa() { ++s_live; }
  ~CCapa() override { --s_live; }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) ar << m_id << m_name;
    else ar >> m_id >> m_name;
  }
  DWORD m_id = 0;
  CString m_name;
};
int CCapa::s_live = 0;
IMPLEMENT_SERIAL(CCapa, CObject, 0)

class CLinea : public CCapa {
  DECLARE_SERIAL(CLinea)
};
IMPLEMENT_SERIAL(CLinea, CCapa, 0)

// Owns what a loaded list holds, as a drawing owns its layers.
struct OwnedList : CObList {
  ~OwnedList() override {
    for (POSITION pos = GetHeadPosition(); pos;) delete GetNext(pos);
  }
};

using kv::test::LoadBytes;
using kv::test::LoadBytesAfter;
using kv::test::StoreBytes;

std::vector<BYTE> Bytes(std::initializer_list<int> values) {
  std::vector<BYTE> out;
  for (int v : values) out.push_back(BYTE(v));
  return out;
}

TEST(Archive, StringLengthPrefixes) {
  struct Case {
    int length;
    std::vector<BYTE> prefix;
  } cases[] = {
      {0, Bytes({0x00})},
      {254, Bytes({0xFE})},
      {255, Bytes({0xFF, 0xFF, 0x00})},
      {300, Bytes({0xFF, 0x2C, 0x01})},
      {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
      {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
      {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
  };
  for (const Case& c : cases) {
    CString text(std::string(std::size_t(c.length), 'a'));
    auto bytes = StoreBytes([&](CArchive& ar) { ar << text; });
    ASSERT_EQ(bytes.size(), c.prefix.size() + std::size_t(c.length)) << c.length;
    EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
    CString back;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(back, text) << c.length;
  }
}

// Short texts are taken straight from the buffer when they lie whole in it: texts that end at,
// or run past, the buffer's end read the same, and one cut short is the end-of-file error.
TEST(Archive, TextsReadWholeWhereverTheBufferEnds) {
  std::vector<CString> texts;
  for (int length = 0; length < 255; length += 7) texts.emplace_back(std::string(std::size_t(length), char('a' + length % 26)));
  const auto bytes = StoreBytes([&](CArchive& ar) {
    for (const CString& text : texts) ar << text;
  });
  for (std::size_t skip = 0; skip < 130; ++skip) {  // every place of the texts against a 128-byte buffer
    LoadBytesAfter(skip, bytes, 128, [&](CArchive& ar) {
      for (const CString& text : texts) {
        CString back = "previous";
        ar >> back;
        ASSERT_EQ(back, text) << skip;
      }
    });
  }
  const auto cut = Bytes({10, 'a', 'b', 'c'});
  CString text;
  EXPECT_THROW(LoadBytes(cut, [&](CArchive& ar) { ar >> text; }), CArchiveException);
}

TEST(Archive, WideStringReadsAsWindows1252) {
  auto bytes = Bytes({0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 0xF1, 0, 0xAC, 0x20});
  CString text;
  LoadBytes(bytes, [&](CArchive& ar) { ar >> text; });
  EXPECT_EQ(text, "a\xF1\x80");
}

TEST(Archive, ScalarsAreLittleEndianAndRaw) {
  auto bytes = StoreBytes([](CArchive& ar) { ar << BYTE(1) << WORD(0x0203) << DWORD(0x04050607) << 1.5 << true; });
  auto expected = Bytes({1, 0x03, 0x02, 0x07, 0x06, 0x05, 0x04, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 1});
  EXPECT_EQ(bytes, expected);
}

TEST(Archive, CountsUseSixteenBitsThenThirtyTwo) {
  EXPECT_EQ(StoreBytes([](CArchive& ar) { ar.WriteCount(5); }), Bytes({5, 0}));
  EXPECT_EQ(StoreBytes([](CArchive& ar) { ar.WriteCount(0xFFFF); }), Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
  ULONGLONG count = 0;
  LoadBytes(Bytes({0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}), [&](CArchive& ar) { count = ar.ReadCount(); });
  EXPECT_EQ(count, 0x10000u);
}

TEST(Archive, ObjectTagsFollowTheFrameworkLayout) {
  CCapa first, second;
  first.m_id = 7;
  first.m_name = "0";
  auto bytes = StoreBytes([&](CArchive& ar) { ar << &first << &second << &first << static_cast<CObject*>(nullptr); });
  auto head = Bytes({0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'C', 'a', 'p', 'a', 7, 0, 0, 0, 1, '0'});
  ASSERT_GE(bytes.size(), head.size());
  EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
  // Second object of a known class: class index 1 with the class bit; then a back-reference to
  // object index 2 (the first object), then the null tag.
  auto tail = Bytes({0x01, 0x80, 0, 0, 0, 0, 0, 0x02, 0x00, 0x00, 0x00});
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.begin() + long(head.size())));
}

// Back-references written after many objects (the index table grown many times, indices past
// the 16-bit tags) name the object each was written for, and the class is named once.
TEST(Archive, BackReferencesNameTheirObjectsInALargeStore) {
  std::vector<CCapa> layers(40000);
  for (size_t i = 0; i < layers.size(); ++i) layers[i].m_id = DWORD(i);
  const auto bytes = StoreBytes([&](CArchive& ar) {
    for (const CCapa& layer : layers) ar << &layer;
    for (size_t i = layers.size(); i-- > 0;) ar << &layers[i];
  });
  // The first object with its class (16 bytes), the others as a class tag, id and empty name (7);
  // references to object indices 2 to 0x7FFE take 2 bytes, the later ones 6.
  const size_t n = layers.size(), small = 0x7FFF - 2;
  ASSERT_EQ(bytes.size(), 16 + 7 * (n - 1) + 2 * small + 6 * (n - small));
  LoadBytes(bytes, [&](CArchive& ar) {
    std::vector<std::unique_ptr<CObject>> read;
    for (size_t i = 0; i < n; ++i) {
      read.emplace_back(ar.ReadObject(RUNTIME_CLASS(CCapa)));
      ASSERT_EQ(static_cast<CCapa*>(read.back().get())->m_id, DWORD(i));
    }
    for (size_t i = n; i-- > 0;) ASSERT_EQ(ar.ReadObject(RUNTIME_CLASS(CCapa)), read[i].get()) << i;
  });
}

// A record whose objects have one owner stores them without remembering them, byte for byte as
// a store that looks each up: classes named once, their tags counting past the objects' indices
// (a class first met after 0x7FFF objects is named by the long tag).
TEST(Archive, ObjectsWithOneOwnerStoreTheSameBytes) {
  std::vector<CCapa> layers(40000);
  CLinea lines[2];
  for (size_t i = 0; i < layers.size(); ++i) layers[i].m_id = DWORD(i);
  const auto store = [&](bool oneOwner) {
    return StoreBytes([&](CArchive& ar) {
      if (oneOwner) ar.RefuseObjectReferences();
      for (const CCapa& layer : layers) ar << &layer;
      ar << &lines[0] << &lines[1];
    });
  };
  const auto counted = store(true);
  EXPECT_EQ(counted, store(false));
  // The second line's class tag: the long form naming the class entry after the 40,001 entries before it.
  const auto tail = Bytes({0xFF, 0x7F, 0x42, 0x9C, 0x00, 0x80});
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), counted.end() - long(tail.size() + 5)));
}

// A class whose stored layout grew a field at schema 2; it records the schema each object was read with.
class CPolilinea : public CObject {
  DECLARE_SERIAL(CPolilinea)
 public:
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) return;
    m_schema = ar.GetObjectSchema();
    ar >> m_points;
    if (m_schema >= 2) ar >> m_width;
  }
  UINT m_schema = 0;
  WORD m_points = 0;
  WORD m_width = 0;
};
IMPLEMENT_SERIAL(CPolilinea, CObject, VERSIONABLE_SCHEMA | 2)

TEST(Archive, LaterObjectsOfAClassReadTheSchemaStoredWithIt) {
  // Two objects written when the class was at schema 1: the second names the class by index.
  auto bytes = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00, 'C', 'P', 'o', 'l', 'i', 'l', 'i', 'n', 'e', 'a', 3, 0,
                      0x01, 0x80, 4, 0});
  std::unique_ptr<CObject> first, second;
  LoadBytes(bytes, [&](CArchive& ar) {
    first.reset(ar.ReadObject(nullptr));
    second.reset(ar.ReadObject(nullptr));
  });
  auto* a = static_cast<CPolilinea*>(first.get());
  auto* b = static_cast<CPolilinea*>(second.get());
  EXPECT_EQ(a->m_schema, 1u);
  EXPECT_EQ(a->m_points, 3);
  EXPECT_EQ(b->m_schema, 1u);
  EXPECT_EQ(b->m_points, 4);
}

// A load that refuses references keeps no entry per object: later objects still reach their
// classes by index, each with the schema stored with it, and a tag naming an object is refused.
TEST(Archive, RefusingReferencesStillNamesClassesByIndex) {
  CCapa a, c;
  CLinea b, d;
  a.m_id = 1, b.m_id = 2, c.m_id = 3, d.m_id = 4;
  // Indices: CCapa 1, a 2, CLinea 3, b 4, c 5, d 6.
  const auto stored = StoreBytes([&](CArchive& ar) { ar << &a << &b << &c << &d; });
  const auto read = [&](std::initializer_list<int> tail) {
    auto bytes = stored;
    for (int byte : tail) bytes.push_back(BYTE(byte));
    std::vector<std::unique_ptr<CObject>> objects;
    LoadBytes(bytes, [&](CArchive& ar) {
      ar.RefuseObjectReferences();
      for (int i = 0; i < 5; ++i) objects.emplace_back(ar.ReadObject(RUNTIME_CLASS(CCapa)));
    });
    return objects;
  };
  const auto objects = read({0x03, 0x80, 9, 0, 0, 0, 0});  // one more CLinea, id 9
  const CRuntimeClass* classes[] = {RUNTIME_CLASS(CCapa), RUNTIME_CLASS(CLinea), RUNTIME_CLASS(CCapa),
                                    RUNTIME_CLASS(CLinea), RUNTIME_CLASS(CLinea)};
  const DWORD ids[] = {1, 2, 3, 4, 9};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(objects[i]->GetRuntimeClass(), classes[i]) << i;
    EXPECT_EQ(static_cast<CCapa*>(objects[i].get())->m_id, ids[i]) << i;
  }

  const int liveBefore = CCapa::s_live;
  const std::initializer_list<int> refused[] = {
      {0x02, 0x00},  // object a
      {0x06, 0x00},  // object d, past the entries kept
      {0x04, 0x80},  // object b named as a class
      {0x07, 0x80},  // a class index not given yet
      {0x07, 0x00},  // an object index not given yet
  };
  for (const auto& tail : refused) {
    try {
      read(tail);
      ADD_FAILURE() << "tag " << *tail.begin() << ": no error";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::badIndex) << *tail.begin();
    }
    EXPECT_EQ(CCapa::s_live, liveBefore);
  }

  // The schema a class was stored with reaches its later objects.
  const auto polilineas = Bytes({0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00, 'C', 'P', 'o', 'l', 'i', 'l', 'i', 'n', 'e', 'a',
                                 3, 0, 0x01, 0x80, 4, 0});
  LoadBytes(polilineas, [](CArchive& ar) {
    ar.RefuseObjectReferences();
    std::unique_ptr<CObject> first(ar.ReadObject(nullptr)), second(ar.ReadObject(nullptr));
    EXPECT_EQ(static_cast<CPolilinea*>(second.get())->m_schema, 1u);
    EXPECT_EQ(static_cast<CPolilinea*>(second.get())->m_points, 4);
  });
}

// While references are refused, classes read in turn whose indices are sixteen apart each still
// name their own class, whatever base each was asked for before; a class found to derive from one
// base is still refused for a base it lacks.
TEST(Archive, ClassesReadInTurnNameTheirOwnClass) {
  // CCapa is class 1 and its first fifteen objects take 2 to 16, so CLinea is class 17.
  std::vector<CCapa> capas(18);
  CLinea lineas[3];
  for (size_t i = 0; i < capas.size(); ++i) capas[i].m_id = DWORD(i);
  for (DWORD i = 0; i < 3; ++i) lineas[i].m_id = 100 + i;
  const auto bytes = StoreBytes([&](CArchive& ar) {
    ar.RefuseObjectReferences();
    for (size_t i = 0; i < 15; ++i) ar << &capas[i];
    ar << &lineas[0] << &capas[15] << &lineas[1] << &lineas[2] << &capas[16] << &capas[17];
  });
  const auto claseLinea = Bytes({0x11, 0x80});
  ASSERT_NE(std::search(bytes.begin(), bytes.end(), claseLinea.begin(), claseLinea.end()), bytes.end());
  LoadBytes(bytes, [&](CArchive& ar) {
    ar.RefuseObjectReferences();
    std::vector<std::unique_ptr<CObject>> read;
    for (size_t i = 0; i < 15; ++i) read.emplace_back(ar.ReadObject(RUNTIME_CLASS(CCapa)));
    struct Case {
      const CRuntimeClass* requested;
      const CRuntimeClass* expected;
      DWORD id;
    };
    const Case cases[] = {{RUNTIME_CLASS(CCapa), RUNTIME_CLASS(CLinea), 100},
                          {RUNTIME_CLASS(CCapa), RUNTIME_CLASS(CCapa), 15},
                          {RUNTIME_CLASS(CLinea), RUNTIME_CLASS(CLinea), 101},
                          {RUNTIME_CLASS(CCapa), RUNTIME_CLASS(CLinea), 102},
                          {RUNTIME_CLASS(CCapa), RUNTIME_CLASS(CCapa), 16}};
    for (const Case& c : cases) {
      read.emplace_back(ar.ReadObject(c.requested));
      EXPECT_EQ(read.back()->GetRuntimeClass(), c.expected) << c.id;
      EXPECT_EQ(static_cast<CCapa*>(read.back().get())->m_id, c.id);
    }
    try {
      read.emplace_back(ar.ReadObject(RUNTIME_CLASS(CLinea)));
      ADD_FAILURE() << "a CCapa taken for a CLinea";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
  });
}

class CTexto : public CCapa {
  DECLARE_SERIAL(CTexto)
};
IMPLEMENT_SERIAL(CTexto, CCapa, 0)

// The tags of the last classes looked up are taken apart from the rest, so: a class at index
// 0x7FFF, named by the long tag, does not answer the new-class tag (0xFFFF, whose low bits are its
// index), nor an unused entry the null class (0x8000); every object read tells its class, and a
// reference none.
TEST(Archive, RecentClassesAnswerOnlyTheirOwnTags) {
  std::vector<CCapa> capas(0x7FFD);  // CCapa is class 1 and they take 2 to 0x7FFE
  CLinea lineas[2];                  // CLinea is class 0x7FFF
  CTexto texto;
  for (size_t i = 0; i < capas.size(); ++i) capas[i].m_id = DWORD(i);
  lineas[0].m_id = 100, lineas[1].m_id = 101, texto.m_id = 102;
  const auto bytes = StoreBytes([&](CArchive& ar) {
    ar.RefuseObjectReferences();
    for (const CCapa& capa : capas) ar << &capa;
    ar << &lineas[0] << &lineas[1] << &texto << &lineas[0];
  });
  LoadBytes(bytes, [&](CArchive& ar) {
    ar.RefuseObjectReferences();
    std::vector<std::unique_ptr<CObject>> read;
    const CRuntimeClass* clase = nullptr;
    for (size_t i = 0; i < capas.size(); ++i) {
      read.emplace_back(ar.ReadObject(RUNTIME_CLASS(CCapa), &clase));
      ASSERT_EQ(clase, RUNTIME_CLASS(CCapa)) << i;
      ASSERT_EQ(static_cast<CCapa*>(read.back().get())->m_id, DWORD(i));
    }
    const std::pair<const CRuntimeClass*, DWORD> after[] = {
        {RUNTIME_CLASS(CLinea), 100}, {RUNTIME_CLASS(CLinea), 101}, {RUNTIME_CLASS(CTexto), 102}, {RUNTIME_CLASS(CLinea), 100}};
    for (const auto& [expected, id] : after) {
      read.emplace_back(ar.ReadObject(RUNTIME_CLASS(CCapa), &clase));
      EXPECT_EQ(clase, expected) << id;
      EXPECT_EQ(read.back()->GetRuntimeClass(), expected) << id;
      EXPECT_EQ(static_cast<CCapa*>(read.back().get())->m_id, id);
    }
  });
  for (bool refusing : {false, true}) {
    try {
      LoadBytes(Bytes({0x00, 0x80}), [&](CArchive& ar) {
        if (refusing) ar.RefuseObjectReferences();
        delete ar.ReadObject(nullptr);
      });
      ADD_FAILURE() << "the null class read, refusing " << refusing;
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
  }
  CCapa capa;
  const auto referencia = StoreBytes([&](CArchive& ar) { ar << &capa << &capa; });
  LoadBytes(referencia, [](CArchive& ar) {
    const CRuntimeClass* clase = nullptr;
    std::unique_ptr<CObject> primera(ar.ReadObject(nullptr, &clase));
    EXPECT_EQ(clase, RUNTIME_CLASS(CCapa));
    EXPECT_EQ(ar.ReadObject(nullptr, &clase), primera.get());
    EXPECT_EQ(clase, nullptr);
  });
}

TEST(Archive, ObjectListRoundTripsByClassName) {
  CObList list;
  CCapa a;
  CLinea b;
  a.m_name = "Muros";
  b.m_name = "Tubería";
  list.AddTail(&a);
  list.AddTail(&b);
  list.AddTail(&a);
  auto bytes = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
  OwnedList loaded;
  LoadBytes(bytes, [&](CArchive& ar) {
    CObList plain;
    plain.Serialize(ar);
    ASSERT_EQ(plain.GetCount(), 3);
    POSITION pos = plain.GetHeadPosition();
    CObject* x = plain.GetNext(pos);
    CObject* y = plain.GetNext(pos);
    CObject* z = plain.GetNext(pos);
    EXPECT_TRUE(x->IsKindOf(RUNTIME_CLASS(CCapa)));
    EXPECT_FALSE(x->IsKindOf(RUNTIME_CLASS(CLinea)));
    EXPECT_TRUE(y->IsKindOf(RUNTIME_CLASS(CLinea)));
    EXPECT_EQ(static_cast<CCapa*>(y)->m_name, "Tubería");
    EXPECT_EQ(x, z);  // a back-reference gives the same object
    loaded.AddTail(x);
    loaded.AddTail(y);
  });
}

TEST(Archive, BadInputRaisesTheRightErrorAndLeaksNothing) {
  CCapa layer;
  layer.m_name = "Capa";
  auto good = StoreBytes([&](CArchive& ar) { ar << &layer; });

  auto truncated = good;
  truncated.resize(truncated.size() - 2);
  auto unknown = good;
  unknown[6] = 'X';  // "XCapa" is no registered class
  auto schema = good;
  schema[2] = 1;
  auto badIndex = Bytes({0x05, 0x80});
  auto badObjectIndex = Bytes({0x09, 0x00});

  struct Case {
    const char* name;
    std::vector<BYTE> bytes;
    CArchiveException::Cause cause;
  } cases[] = {
      {"truncated", truncated, CArchiveException::endOfFile},
      {"unknown class", unknown, CArchiveException::badClass},
      {"wrong schema", schema, CArchiveException::badSchema},
      {"bad class index", badIndex, CArchiveException::badIndex},
      {"bad object index", badObjectIndex, CArchiveException::badIndex},
  };
  int liveBefore = CCapa::s_live;
  for (const Case& c : cases) {
    try {
      LoadBytes(c.bytes, [](CArchive& ar) { delete ar.ReadObject(nullptr); });
      ADD_FAILURE() << c.name << ": no error";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, c.cause) << c.name;
    }
    EXPECT_EQ(CCapa::s_live, liveBefore) << c.name;
  }
}

// The reads taken inline from a load's buffer take nothing from a store's, whether it has
// written nothing yet or holds bytes: every read of a store is the write-only error.
TEST(Archive, AStoreRefusesEveryRead) {
  const struct {
    const char* name;
    std::function<void(CArchive&)> read;
  } reads[] = {
      {"a value", [](CArchive& ar) { DWORD value = 0; ar >> value; }},
      {"no bytes", [](CArchive& ar) { BYTE none = 0; ar.EnsureRead(&none, 0); }},
      {"a text", [](CArchive& ar) { CString text; ar >> text; }},
      {"a count", [](CArchive& ar) { ar.ReadCount(); }},
      {"an object", [](CArchive& ar) { delete ar.ReadObject(nullptr); }},
  };
  for (const int written : {0, 3}) {
    for (const auto& r : reads) {
      CMemFile file;
      CArchive ar(&file, CArchive::store);
      for (int i = 0; i < written; ++i) ar << BYTE(i);
      try {
        r.read(ar);
        ADD_FAILURE() << r.name << " after " << written << ": no error";
      } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly) << r.name << " after " << written;
      }
    }
  }
}

TEST(Archive, RequestedClassIsEnforced) {
  CCapa layer;
  auto bytes = StoreBytes([&](CArchive& ar) { ar << &layer; });
  EXPECT_THROW(LoadBytes(bytes, [](CArchive& ar) {
                 CLinea* line = nullptr;
                 ar >> line;
               }),
               CArchiveException);
}

TEST(Archive, HugeCountIsRefusedBeforeAllocating) {
  auto bytes = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
  try {
    LoadBytes(bytes, [](CArchive& ar) {
      CDWordArray values;
      values.Serialize(ar);
    });
    ADD_FAILURE();
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
  }
}

TEST(Archive, ClosingALoadGivesBackTheReadAhead) {
  std::vector<BYTE> bytes = StoreBytes([](CArchive& ar) { ar << DWORD(1) << DWORD(2) << DWORD(3); });
  CMemFile file(bytes.data(), UINT(bytes.size()));
  DWORD first = 0;
  {
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete, 8192);
    ar >> first;
    ar.Close();
  }
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(file.GetPosition(), 4u);
  DWORD second = 0;
  file.Read(&second, 4);
  EXPECT_EQ(second, 2u);
}

// A memory file is read in place, a file on disk through the buffer: every cut of a record reads
// the same values up to the same error either way, and closing gives back what was not read.
TEST(Archive, MemoryFilesReadInPlaceAsFilesReadThroughTheBuffer) {
  CCapa layer;
  layer.m_id = 7;
  layer.m_name = CString(std::string(300, 'n'));
  const auto whole = StoreBytes([&](CArchive& ar) {
    ar << DWORD(1) << CString("ab") << &layer << 2.5;
    ar.WriteCount(70000);
  });
  // What a load of the bytes gives: the values read, and the error's cause or -1.
  auto load = [](CFile& file) {
    CString read;
    int cause = -1;
    try {
      CArchive ar(&file, CArchive::load, 128);
      DWORD number = 0;
      CString text;
      double real = 0;
      ar >> number >> text;
      read.Format("%u %s ", unsigned(number), text.GetString());
      std::unique_ptr<CObject> object(ar.ReadObject(RUNTIME_CLASS(CCapa)));
      const auto* loaded = static_cast<const CCapa*>(object.get());
      read += CString(std::to_string(loaded->m_id) + " " + std::to_string(loaded->m_name.GetLength()));
      ar >> real;
      read += CString(" " + std::to_string(real) + " " + std::to_string(ar.ReadCount()));
    } catch (const CArchiveException& e) {
      cause = e.m_cause;
    }
    return std::pair{read, cause};
  };
  for (std::size_t size = 0; size <= whole.size(); ++size) {
    CMemFile inPlace(whole.data(), UINT(size));
    kv::test::StreamedMemFile streamed(whole.data(), UINT(size));
    const auto expected = load(streamed);
    EXPECT_EQ(load(inPlace), expected) << size;
    EXPECT_EQ(expected.second == -1, size == whole.size()) << size;
  }
  CMemFile file(whole.data(), UINT(whole.size()));
  DWORD first = 0;
  {
    CArchive ar(&file, CArchive::load);
    ar >> first;
  }
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(file.GetPosition(), 4u);
}

// A store into the room of a caller's vector writes there, without its old bytes, and gives it back.
TEST(Archive, StoresIntoTheRoomOfACallersVector) {
  std::vector<BYTE> room = Bytes({1, 2, 3});
  room.reserve(1 << 16);
  const BYTE* const storage = room.data();
  CMemFile file(std::move(room));
  {
    CArchive ar(&file, CArchive::store);
    ar << DWORD(7) << CString("ab");
    ar.Close();
  }
  const std::vector<BYTE> stored = file.Detach();
  EXPECT_EQ(stored, Bytes({7, 0, 0, 0, 2, 'a', 'b'}));
  EXPECT_EQ(stored.data(), storage);
}

TEST(Archive, StoresThroughARealFile) {
  char path[] = "/tmp/kvarchiveXXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    for (int i = 0; i < 5000; ++i) ar << DWORD(i);
    ar.Close();
  }
  CFile file(path, CFile::modeRead);
  EXPECT_EQ(file.GetLength(), 20000u);
  CArchive ar(&file, CArchive::load);
  DWORD value = 0;
  for (int i = 0; i < 5000; ++i) ar >> value;
  EXPECT_EQ(value, 4999u);
  EXPECT_THROW(ar >> value, CArchiveException);
  CFile::Remove(path);
}

}  // namespace

// Where references are refused, a record whose parts name one another reads inside a scope of
// shared objects: its later parts name the objects it read before, whether the store refused
// references or not; once the scope ends a tag naming one of them is refused again.
TEST(Archive, ObjectsSharedInsideAScopeAreNamedAgainOnlyWithinIt) {
  CCapa shared, other;
  shared.m_id = 7;
  other.m_id = 8;
  for (const bool storeRefusing : {false, true}) {
    const auto bytes = StoreBytes([&](CArchive& ar) {
      if (storeRefusing) ar.RefuseObjectReferences();
      {
        CArchive::SharedObjectsScope scope(ar);
        ar << &shared << &shared;
      }
      ar << &other << &shared;
    });
    LoadBytes(bytes, [&](CArchive& ar) {
      ar.RefuseObjectReferences();
      std::unique_ptr<CObject> first, next;
      {
        CArchive::SharedObjectsScope scope(ar);
        first.reset(ar.ReadObject(RUNTIME_CLASS(CCapa)));
        EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(CCapa)), first.get()) << storeRefusing;
      }
      next.reset(ar.ReadObject(RUNTIME_CLASS(CCapa)));
      EXPECT_EQ(static_cast<CCapa*>(next.get())->m_id, 8u);
      if (!storeRefusing) {
        // The store named the shared object again after the scope: that tag is refused.
        try {
          ar.ReadObject(RUNTIME_CLASS(CCapa));
          ADD_FAILURE() << "a reference past the scope was taken";
        } catch (const CArchiveException& e) {
          EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        }
      }
    });
  }
}
