/*
 * Checks how item bases are written to and read from archives, and how items change inside an
 * array. Store produces a version header in memory for the header test, while ItemBaseTest saves a
 * base to a temporary folder, loads it again and then loads damaged copies of it. CItemPrueba
 * stands for a class derived outside the library, so a round trip covers both the base record and
 * the fields added after it. Items are allocated with new and handed to ucLimpiarBase once a test
 * is done with the array.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "OstrelaItem/OstrelaItem.h"

namespace {

// An item of a calling module, with a field of its own after the base record.
class CItemPrueba : public CItem {
  // The serial macros register the class by name, so that an archive can create objects of it
  // while loading.
  DECLARE_SERIAL(CItemPrueba)

 public:
  int m_caudal = 0;
  // Base record first, then this class's own header and field. Storing and loading share the one
  // path, which keeps the order the same in both directions.
  void Serialize(CArchive& ar) override {
    CItem::Serialize(ar);
    SHORT version = 2;
    // The 2 is the version this class writes and the newest it accepts. When the header is
    // refused, m_caudal keeps the value it had.
    if (!ucSerializeVerObject(ar, 2, version)) return;
    if (ar.IsStoring()) ar << m_caudal;
    else ar >> m_caudal;
  }
};
IMPLEMENT_SERIAL(CItemPrueba, CItem, 1)

std::vector<BYTE> Store(SHORT version) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    SHORT written = 0;
    EXPECT_TRUE(ucSerializeVerObject(ar, version, written));
    EXPECT_EQ(written, version);
    ar << 1234;
    // Close flushes what the archive still buffers into the file; it has to come before Detach
    // takes the bytes.
    ar.Close();
  }
  return file.Detach();
}

TEST(VersionedHeader, ReadsBackTheStoredVersion) {
  struct Case {
    SHORT stored;
    SHORT current;
    bool accepted;
  } cases[] = {{1, 1, true}, {3, 11, true}, {11, 11, true}, {4, 3, false}, {0, 0, true}};
  for (const Case& c : cases) {
    std::vector<BYTE> bytes = Store(c.stored);
    ASSERT_EQ(bytes.size(), 4u + 4u) << "tag, version, then the caller's fields";
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    // -7 is no version used in the cases, so finding it afterwards shows that a refused header
    // leaves the variable untouched.
    SHORT version = -7;
    EXPECT_EQ(ucSerializeVerObject(ar, c.current, version), c.accepted) << c.stored << " " << c.current;
    EXPECT_EQ(version, c.accepted ? c.stored : -7);
  }
}

TEST(VersionedHeader, RefusesBytesThatAreNoHeader) {
  const BYTE bytes[] = {0x01, 0x02, 0x01, 0x00};
  CMemFile file(bytes, sizeof bytes);
  CArchive ar(&file, CArchive::load);
  SHORT version = 0;
  EXPECT_FALSE(ucSerializeVerObject(ar, 5, version));
}

class ItemBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number in the folder name keeps test programs running at the same time out of
    // each other's files.
    m_folder = std::filesystem::temp_directory_path() / ("kvitem" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    m_path = (m_folder / "Usuario.bdi").string();
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }

  void WriteSample() {
    CObArray items;
    for (int i = 0; i < 3; ++i) {
      auto* item = new CItemPrueba;
      item->AsignaReferencia(CString("K-10") + char('0' + i));
      item->AsignaDescripcion("Compresor de tornillo ñ");
      item->m_caudal = 100 * (i + 1);
      items.Add(item);
    }
    ASSERT_TRUE(ucSalvarBase(m_path.c_str(), items, 0));
    ucLimpiarBase(items);
    EXPECT_EQ(items.GetSize(), 0);
  }

  std::filesystem::path m_folder;
  std::string m_path;
};

TEST_F(ItemBaseTest, RoundTripsItemsOfTheCallersClasses) {
  WriteSample();
  CObArray items;
  ASSERT_TRUE(ucCargarBase(m_path.c_str(), items, 0));
  ASSERT_EQ(items.GetSize(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* item = static_cast<CItemPrueba*>(items[i]);
    // The class is asserted before m_caudal is read, because the static_cast above checks nothing
    // at run time.
    ASSERT_TRUE(item->IsKindOf(RUNTIME_CLASS(CItemPrueba)));
    EXPECT_EQ(item->DameReferencia(), CString("K-10") + char('0' + i));
    EXPECT_EQ(item->DameDescripcion(), "Compresor de tornillo ñ");
    EXPECT_EQ(item->m_caudal, 100 * (i + 1));
  }
  ucLimpiarBase(items);
}

TEST_F(ItemBaseTest, DamagedFilesLeaveTheListAsItWas) {
  WriteSample();
  std::ifstream in(m_path, std::ios::binary);
  std::vector<char> good((std::istreambuf_iterator<char>(in)), {});
  struct Damage {
    const char* what;
    std::vector<char> bytes;
  } cases[] = {
      {"truncated", std::vector<char>(good.begin(), good.end() - 5)},
      {"empty", {}},
      {"not a base", std::vector<char>(16, 'x')},
      {"huge count", [&] {
         std::string b(good.begin(), good.begin() + 8);
         b += "\xFF\xFF\xFF\xFF\x7F";  // a count of 2^31 - 1 items
         return std::vector<char>(b.begin(), b.end());
       }()},
  };
  for (const Damage& d : cases) {
    std::ofstream(m_path, std::ios::binary | std::ios::trunc).write(d.bytes.data(), std::streamsize(d.bytes.size()));
    CObArray items;
    // The list is not empty before the load, so the test can tell a list left alone from one that
    // was emptied or partly filled.
    auto* kept = new CItemPrueba;
    items.Add(kept);
    EXPECT_FALSE(ucCargarBase(m_path.c_str(), items, 0)) << d.what;
    ASSERT_EQ(items.GetSize(), 1) << d.what;
    EXPECT_EQ(items[0], kept);
    ucLimpiarBase(items);
  }
  CObArray items;
  EXPECT_FALSE(ucCargarBase((m_folder / "missing.bdi").c_str(), items, 0));
}

// Column 1 is the description; column 5 does not exist and the change is refused.
TEST(Item, UpdateDataAndRemovalFromTheBase) {
  CObArray items;
  auto* a = new CItem("A", "uno");
  auto* b = new CItem("B", "dos");
  items.Add(a);
  items.Add(b);
  EXPECT_TRUE(a->UpdateData("otro", 1, items));
  EXPECT_EQ(a->DameDescripcion(), "otro");
  EXPECT_FALSE(a->UpdateData("x", 5, items));
  // Removal takes the pointer out of the array but does not free the item. That is why a can be
  // asked again, now answering FALSE, and is deleted by hand below, while b is still in the array
  // for ucLimpiarBase.
  EXPECT_TRUE(a->EliminarEnBase(items));
  EXPECT_FALSE(a->EliminarEnBase(items));
  EXPECT_EQ(items.GetSize(), 1);
  CItem copy;
  copy = *b;
  EXPECT_EQ(copy.DameReferencia(), "B");
  delete a;
  ucLimpiarBase(items);
}

}  // namespace
