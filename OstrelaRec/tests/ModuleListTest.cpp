// The records, sorting, extra rows and saved text of the loaded-modules list.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "OstrelaRec/Modules/ModuleList.h"
#include "OstrelaRec/Modules/ModuleRecord.h"
#include "OstrelaRec/Modules/Toolhelp.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace {

namespace fs = std::filesystem;
using rec::ModuleRecord;

// Builds a record with fixed texts, leaving to the caller the fields that sorting and colouring
// depend on. The size is text, as in records read from files.
ModuleRecord Record(const char* name, const char* size, std::time_t modified, const char* company = "") {
  ModuleRecord record;
  record.name = name;
  record.location = "/opt/kelvora/";
  record.fileVersion = "1.0.0.0";
  record.size = size;
  record.modified = modified;
  record.date = "01/02/2026";
  record.description = "desc";
  record.productName = "prod";
  record.productVersion = "1.0";
  record.company = company;
  return record;
}

// Goes through the real snapshot calls. EXPECT is used because ASSERT cannot appear in a function
// that returns a value.
std::vector<CString> SnapshotPaths() {
  rec::PFN_CreateToolhelp32Snapshot create = nullptr;
  rec::PFN_Module32First first = nullptr;
  rec::PFN_Module32Next next = nullptr;
  EXPECT_TRUE(rec::LookUpToolhelp(create, first, next));
  std::vector<CString> paths;
  EXPECT_TRUE(rec::CargarModulos(create, first, next, paths));
  return paths;
}

TEST(ModuleList, SnapshotListsThisProcessWithOurVersionRecords) {
  std::vector<CString> paths = SnapshotPaths();
  // The program, OstrelaRec and the C library at least. This also guards the call to front()
  // below.
  ASSERT_GE(paths.size(), 3u);
  // The program itself comes first in the snapshot, which the dialog's list and its saved text
  // show as well.
  auto program = rec::MakeModuleRecord(paths.front());
  ASSERT_TRUE(program);
  EXPECT_EQ(program->name, "OstrelaRecTests");
  EXPECT_EQ(program->location, kv::PathFolder(paths.front()));
  EXPECT_EQ(program->company, "Ostrela");
  // The first dot is at index 1, so the version starts with a single digit.
  EXPECT_EQ(program->fileVersion.Find('.'), 1);
  // Ten characters with a slash at index 2, as in 01/02/2026.
  EXPECT_EQ(program->date.GetLength(), 10);
  EXPECT_EQ(program->date[2], '/');
  EXPECT_GT(std::atoll(program->size), 0);

  bool recLibrary = false, libc = false;
  for (const CString& path : paths) {
    auto record = rec::MakeModuleRecord(path);
    ASSERT_TRUE(record) << path.GetString();
    if (record->name == "libOstrelaRec.so") {
      recLibrary = true;
      EXPECT_EQ(record->description, "Recursos localizados de Ostrela");
    }
    // Finding the text at position 0 makes this a prefix check, so a name with a version after it,
    // such as libc.so.6, matches too.
    if (record->name.Find("libc.so") == 0) {
      libc = true;
      EXPECT_EQ(record->fileVersion, "??");  // no record: the version texts stay unknown
      EXPECT_NE(record->size, "??");
    }
  }
  EXPECT_TRUE(recLibrary);
  EXPECT_TRUE(libc);
}

TEST(ModuleList, MissingEntryPointsOrSnapshotGiveNoList) {
  rec::PFN_CreateToolhelp32Snapshot create = nullptr;
  rec::PFN_Module32First first = nullptr;
  rec::PFN_Module32Next next = nullptr;
  rec::LookUpToolhelp(create, first, next);
  // The vector starts with one entry to show that a failed call leaves the caller's list as it
  // was.
  std::vector<CString> paths{"kept"};
  EXPECT_FALSE(rec::CargarModulos(nullptr, first, next, paths));
  EXPECT_FALSE(rec::CargarModulos(create, nullptr, next, paths));
  // A lambda without captures converts to the function pointer type, which gives a snapshot call
  // that fails by returning null.
  EXPECT_FALSE(rec::CargarModulos([](DWORD, DWORD) -> rec::HSNAPSHOT { return nullptr; }, first, next, paths));
  EXPECT_EQ(paths, std::vector<CString>{"kept"});
}

TEST(ModuleList, VersionReaderOnFilesWithoutRecordOrStatus) {
  CString fileVersion, productName, description, productVersion, size, date, company;
  std::time_t modified = 0;
  const fs::path plain = fs::temp_directory_path() / "kv_rec_plain.txt";
  // Five characters and no line end, hence the size "5" expected below.
  std::ofstream(plain) << "12345";
  EXPECT_TRUE(rec::LeerInfoVersion(kv::FromNativePath(plain.string()), fileVersion, productName, description,
                                   productVersion, size, date, modified, company));
  EXPECT_EQ(size, "5");
  EXPECT_EQ(fileVersion, "??");
  EXPECT_EQ(company, "??");
  fs::remove(plain);
  EXPECT_FALSE(rec::LeerInfoVersion("/no/such/module.so", fileVersion, productName, description, productVersion,
                                    size, date, modified, company));
  EXPECT_EQ(size, "??");
}

TEST(ModuleList, SortKeysAndComparisons) {
  // Size and time point in opposite directions here: b.so is the smaller file but the later one. A
  // key that compared the wrong one of the two would get the wrong sign.
  const ModuleRecord small = Record("b.so", "900", 200);
  const ModuleRecord large = Record("A.so", "1000", 100);
  // Sizes as numbers (900 before 1000, where text would put "1000" first), dates by time, names
  // without regard to case.
  EXPECT_LT(rec::CompararModulos(&small, &large, 4), 0);
  // The sign of the key is the direction, its absolute value the column counted from 1.
  EXPECT_GT(rec::CompararModulos(&small, &large, -4), 0);
  EXPECT_GT(rec::CompararModulos(&small, &large, 5), 0);
  EXPECT_GT(rec::CompararModulos(&small, &large, 1), 0);
  // With a null record on either side the result is 0, whatever the key.
  EXPECT_EQ(rec::CompararModulos(&small, nullptr, 4), 0);
  EXPECT_EQ(rec::CompararModulos(nullptr, &large, -1), 0);

  // Keys count columns from 1 because column 0 could not carry a minus sign. Clicking column 3
  // repeatedly goes 1, 4, -4, 4.
  int key = 1;
  key = rec::NextSortKey(key, 3);  // "Tamaño" once: ascending
  EXPECT_EQ(key, 4);
  key = rec::NextSortKey(key, 3);  // twice: descending
  EXPECT_EQ(key, -4);
  key = rec::NextSortKey(key, 3);
  EXPECT_EQ(key, 4);
  // Another column starts ascending again, even though the previous sort was descending.
  EXPECT_EQ(rec::NextSortKey(-4, 0), 1);
}

// Files of the given sizes in a temporary folder, listed as modules.
class SizedFiles {
 public:
  // Creates the files at once and lists their paths in the order given, which the tests use as the
  // reading order.
  explicit SizedFiles(std::initializer_list<std::pair<const char*, std::size_t>> files) {
    m_folder = fs::temp_directory_path() / ("kv_rec_sizes_" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
    for (const auto& [name, size] : files) {
      // Writes exactly size bytes, so the size column can be predicted.
      std::ofstream(m_folder / name) << std::string(size, 'x');
      paths.push_back(kv::FromNativePath((m_folder / name).string()));
    }
  }
  ~SizedFiles() { fs::remove_all(m_folder); }
  std::vector<CString> paths;

 private:
  fs::path m_folder;
};

// The rows of a list in the order the key gives them, as the dialog sorts them.
std::vector<CString> SortedColumn(const rec::ModuleList& list, int key, int column) {
  // Sorts a copy, so the list keeps its reading order for the next call.
  std::vector<rec::ModuleRow> rows = list.Rows();
  // A stable sort keeps rows that compare equal in the order they were read.
  std::stable_sort(rows.begin(), rows.end(), [key](const rec::ModuleRow& a, const rec::ModuleRow& b) {
    return rec::CompareModuleRows(a.record, b.record, key) < 0;
  });
  std::vector<CString> texts;
  // Texts are indexed by column from 0, unlike the sort key: size is key 4 but column 3.
  for (const rec::ModuleRow& row : rows) texts.push_back(row.texts[std::size_t(column)]);
  return texts;
}

TEST(ModuleList, SortingBySizeComparesNumbersAndKeepsExtraRowsLast) {
  SizedFiles files({{"b.so", 1000}, {"a.so", 900}, {"c.so", 95}});
  rec::ModuleList list;
  // Three modules plus two extra rows; the *InfoV* entry between them adds none.
  EXPECT_EQ(list.Fill(files.paths, "Extra|x;*InfoV*skip;Otra|y"), 5);
  EXPECT_EQ(SortedColumn(list, 1, 0), (std::vector<CString>{"a.so", "b.so", "c.so", "Extra", "Otra"}));
  // Compared as text the order would be 1000, 900, 95.
  EXPECT_EQ(SortedColumn(list, 4, 3), (std::vector<CString>{"95", "900", "1000", "", ""}));
  // The negative key turns the modules round but not the extra rows, which stay at the end.
  EXPECT_EQ(SortedColumn(list, -4, 3), (std::vector<CString>{"1000", "900", "95", "", ""}));
  // The extra rows also keep their own order: Otra was read after Extra and is still last.
  EXPECT_EQ(SortedColumn(list, -4, 0).back(), "Otra");
  // A null record is what marks a row as extra, so code walking the rows has to check it before
  // use.
  EXPECT_EQ(list.Rows().back().record, nullptr);
  // Saved in reading order, whatever the display order.
  ASSERT_EQ(list.Records().size(), 3u);
  EXPECT_EQ(list.Records()[0]->name, "b.so");
}

TEST(ModuleList, ExtraRows) {
  struct Case {
    const char* text;
    std::vector<std::vector<const char*>> rows;  // the first columns of each row
  };
  // An entry that starts with an empty name is dropped, so only x remains of the second text.
  // Parts after the eighth are cut off: the third text ends at 7. An empty part in the middle
  // keeps its place, so the 2 of the fourth text stays in the third column.
  const Case cases[] = {
      {"a|b|c;*InfoV*Nueva versi\xF3n", {{"a", "b", "c"}}},
      {"|b|c;x", {{"x"}}},
      {"n|1|2|3|4|5|6|7|8|9", {{"n", "1", "2", "3", "4", "5", "6", "7"}}},
      {"n||2", {{"n", "", "2"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto rows = rec::ParseExtraRows(c.text);
    // Has to stop the test on a mismatch, because the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // Goes through every column, so those the table does not list are checked to be empty.
      for (std::size_t i = 0; i < rec::kModuleColumns; ++i)
        EXPECT_EQ(rows[r][i], i < c.rows[r].size() ? c.rows[r][i] : "") << i;
    }
  }
}

TEST(ModuleList, RowColoursByCompany) {
  // The records are alike except for the company, so the colour can only come from that. The
  // function takes a pointer, and null stands for an extra row.
  const ModuleRecord orvandel = Record("a", "1", 1, "Orvandel S.L.");
  const ModuleRecord ostrela = Record("b", "1", 1, "Ostrela");
  const ModuleRecord other = Record("c", "1", 1, "GNU");
  EXPECT_EQ(rec::ModuleRowColours(&orvandel).text, RGB(255, 0, 0));
  EXPECT_EQ(rec::ModuleRowColours(&ostrela).text, RGB(0, 127, 0));
  // Our own modules share this background with the extra rows, as the check with null shows.
  EXPECT_EQ(rec::ModuleRowColours(&ostrela).background, RGB(255, 255, 221));
  EXPECT_EQ(rec::ModuleRowColours(nullptr).background, RGB(255, 255, 221));
  EXPECT_EQ(rec::ModuleRowColours(&other).text, RGB(0, 0, 0));
  EXPECT_EQ(rec::ModuleRowColours(&other).background, rec::kWindowBackground);
}

TEST(ModuleList, SavedTextLayoutAndReadOnlyFile) {
  const ModuleRecord first = Record("a.so", "900", 1);
  const ModuleRecord second = Record("b.so", "1000", 2);
  const fs::path path = fs::temp_directory_path() / "kv_rec_modules.txt";
  fs::remove(path);
  // Rows are written in the order of the pointers passed in, without sorting.
  ASSERT_TRUE(rec::SaveModuleList(kv::FromNativePath(path.string()), {&first, &second}));
  std::ifstream in(path, std::ios::binary);
  std::stringstream saved;
  saved << in.rdbuf();
  // The number of tabs depends on the column: three after name and location, two after version and
  // size, four after the date, three after the description and product name. The company does not
  // appear in the text.
  EXPECT_EQ(saved.str(),
            "Componentes cargados en el sistema: \r\n"
            "a.so\t\t\t/opt/kelvora/\t\t\t1.0.0.0\t\t900\t\t01/02/2026\t\t\t\tdesc\t\t\tprod\t\t\t1.0\r\n"
            "b.so\t\t\t/opt/kelvora/\t\t\t1.0.0.0\t\t1000\t\t01/02/2026\t\t\t\tdesc\t\t\tprod\t\t\t1.0\r\n");
  // Without write permission the existing file cannot be opened for saving, and the function
  // reports that by returning false.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(rec::SaveModuleList(kv::FromNativePath(path.string()), {&first}));
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  fs::remove(path);
}

}  // namespace
