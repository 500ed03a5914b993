// The shared helpers: paths, temporary names, the trash, number texts, text matching and
// replacing, string-table fields, the drawing font and fitting a size.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "OstrelaBIM/UiKit/Helpers.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder tree under the system's temporary folder, holding p/q/doc.x, and
// the whole tree is removed afterwards, along with whatever the test added to it.
class HelpersFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps two test programs running at once from sharing, and
    // deleting, each other's files.
    root = fs::temp_directory_path() / ("helpers-" + std::to_string(::getpid()));
    fs::create_directories(root / "p" / "q");
    // The unnamed stream closes at the end of the statement, so the three bytes are on disk before
    // a test reads them. The file size test counts on exactly 3.
    std::ofstream(root / "p" / "q" / "doc.x") << "doc";
  }
  void TearDown() override { fs::remove_all(root); }
  // Converts the native path to the kit's own form, so that expected and returned paths are
  // compared in the same notation.
  CString Path(const std::string& relative) const { return kv::FromNativePath((root / relative).string()); }
  fs::path root;
};

TEST_F(HelpersFiles, AbsolutePathsAreTakenFromTheBaseFilesFolder) {
  // From p/q the two dots lead to p, then down to data. The fixture makes no p/data, so the answer
  // comes from the texts and not from finding the target on disk.
  EXPECT_EQ(GetAbsolutePath("../data/f.txt", Path("p/q/doc.x")), Path("p/data/f.txt"));
  EXPECT_EQ(GetAbsolutePath("./f.txt", Path("p/q/doc.x")), Path("p/q/f.txt"));
  // A base not on disk still gives its own folder, never a path from the root.
  EXPECT_EQ(GetAbsolutePath("f.txt", Path("p/nada/doc.x")), Path("p/nada/f.txt"));
  // A path that is already absolute ignores the base, and with an empty base a relative one comes
  // back unchanged, dots included.
  EXPECT_EQ(GetAbsolutePath("/etc/x", Path("p/q/doc.x")), "/etc/x");
  EXPECT_EQ(GetAbsolutePath("../f.txt", ""), "../f.txt");
}

TEST_F(HelpersFiles, RelativePathsStartWithADotComponent) {
  EXPECT_EQ(GetRelativePath(Path("p/data/f.txt"), Path("p/q/doc.x")), "../data/f.txt");
  EXPECT_EQ(GetRelativePath(Path("p/q/f.txt"), Path("p/q/doc.x")), "./f.txt");
  // Without a base there is nothing to be relative to, so the full path is returned as it was.
  EXPECT_EQ(GetRelativePath(Path("p/q/f.txt"), ""), Path("p/q/f.txt"));
  // Both ways give the file back.
  EXPECT_EQ(GetAbsolutePath(GetRelativePath(Path("p/data/f.txt"), Path("p/q/doc.x")), Path("p/q/doc.x")),
            Path("p/data/f.txt"));
}

TEST(HelpersTemp, AFixedNameIsTheSameEveryTimeAndMakesNoFile) {
  // A second argument of 0 asks for a fixed name: the prefix is cut to three letters in lower case
  // and followed by 1, so "RIdiz" with "png" gives rid1.png.
  const CString first = MakeTempFileName("RIdiz", 0, "png");
  ASSERT_FALSE(first.IsEmpty());
  EXPECT_EQ(MakeTempFileName("RIdiz", 0, "png"), first);
  EXPECT_EQ(kv::PathFileName(first), "rid1.png");
  EXPECT_FALSE(fs::exists(kv::NativePath(first)));
  // The folder is the user's alone.
  struct stat info {};
  // lstat describes the entry itself, so a symbolic link in the folder's place would not pass as
  // the folder it points to. The mask 0777 drops the file type bits and leaves the permissions.
  ASSERT_EQ(::lstat(kv::NativePath(kv::PathFolder(first)).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, ::getuid());
}

TEST(HelpersTemp, CreatedNamesAreNewFilesWithTheirExtension) {
  struct Case {
    const char* extension;
    const char* ending;
  };
  // An empty extension falls back to .tmp, as the last case shows. Both names are made before
  // either file is deleted, so they must differ while both exist.
  for (const Case& c : {Case{"png", ".png"}, Case{"tmp", ".tmp"}, Case{"", ".tmp"}}) {
    const CString first = MakeTempFileName("VEzez", 1, c.extension);
    const CString second = MakeTempFileName("VEzez", 1, c.extension);
    ASSERT_FALSE(first.IsEmpty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(kv::PathFileName(first).Left(3) == "vez") << first;
    EXPECT_EQ(first.Right(4), c.ending);
    EXPECT_TRUE(fs::is_regular_file(kv::NativePath(first)));
    // An empty file has size 0, while a missing one throws, so this also shows that the name was
    // really created.
    EXPECT_EQ(GetFileSize64(first), 0u);
    DeleteFileIfExists(first);
    DeleteFileIfExists(second);
    EXPECT_FALSE(fs::exists(kv::NativePath(first)));
  }
  DeleteFileIfExists("/no/such/file");  // nothing to report
}

TEST_F(HelpersFiles, FileSizesAreReadAndAMissingFileThrows) {
  EXPECT_EQ(GetFileSize64(Path("p/q/doc.x")), 3u);
  EXPECT_THROW(GetFileSize64(Path("p/q/none")), CFileException);
}

TEST_F(HelpersFiles, TheTrashKeepsTheFileAndWhereItWas) {
  // Pointing the data home into the fixture's tree keeps the user's own trash out of the test and
  // lets TearDown remove the trashed files.
  const std::string data = (root / "data").string();
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  std::ofstream(root / "p" / "a b.txt") << "x";
  std::ofstream(root / "p" / "q" / "a b.txt") << "y";
  MoveFileToRecycleBin(Path("p/a b.txt"));
  // This file has the same name as the first but comes from another folder. The trash keeps both
  // by putting a number before the extension: "a b.2.txt".
  MoveFileToRecycleBin(Path("p/q/a b.txt"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_FALSE(fs::exists(root / "p" / "a b.txt"));
  EXPECT_TRUE(fs::exists(root / "data/Trash/files/a b.txt"));
  EXPECT_TRUE(fs::exists(root / "data/Trash/files/a b.2.txt"));
  std::ifstream info(root / "data/Trash/info/a b.txt.trashinfo");
  std::string header, path;
  std::getline(info, header);
  std::getline(info, path);
  EXPECT_EQ(header, "[Trash Info]");
  // The record holds the full original path with the space written as %20 and the slashes left
  // alone. The root is compared unescaped, so the temporary folder's path must need no escaping
  // itself.
  EXPECT_EQ(path, "Path=" + (root / "p").string() + "/a%20b.txt");
}

TEST(HelpersRegistry, TheCommonComponentsFolderIsTheMachinesValue) {
  // A value left from an earlier run would make the first check fail, so it is deleted before the
  // folder is asked for.
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes");
  EXPECT_EQ(GetCommonComponentsFolder(), "");
  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes",
                                        "/opt/ostrela/comunes/"));
  EXPECT_EQ(GetCommonComponentsFolder(), "/opt/ostrela/comunes/");
}

TEST(HelpersText, NumberZerosGoOnlyAfterTheSeparator) {
  // The suite also runs under a Spanish locale, where the separator is a comma.
  const CString sep = nuGetSDecimal();
  // With a point as separator, 2.50 becomes 2.5 and 7.0 becomes 7, losing the separator with its
  // last decimal. 100 has no separator, so its zeros are part of the value and stay.
  EXPECT_EQ(TrimNumberZeros("2" + sep + "50"), "2" + sep + "5");
  EXPECT_EQ(TrimNumberZeros("7" + sep + "0"), "7");
  EXPECT_EQ(TrimNumberZeros("12" + sep + "500"), "12" + sep + "5");
  EXPECT_EQ(TrimNumberZeros("100"), "100");
}

TEST(HelpersText, MatchingAndReplacing) {
  // The third argument asks for the whole text to match rather than a part of it, the fourth for
  // the same case.
  EXPECT_TRUE(TextMatches("Muro exterior", "muro exterior", true, false));
  EXPECT_FALSE(TextMatches("Muro exterior", "muro exterior", true, true));
  EXPECT_TRUE(TextMatches("Muro exterior", "EXT", false, false));
  EXPECT_FALSE(TextMatches("Muro exterior", "EXT", false, true));
  EXPECT_TRUE(TextMatches("Muro exterior", "ext", false, true));

  struct Case {
    const char* text;
    const char* find;
    const char* replacement;
    bool whole, matchCase, replaced;
    const char* result;
  };
  const Case cases[] = {
      {"aXbxcx", "x", "-", false, true, true, "aXb-c-"},  // every occurrence
      {"aXbxcx", "x", "-", false, false, true, "a-bxcx"},  // the first one, in any case
      {"aXbxcx", "y", "-", false, false, false, "aXbxcx"},
      {"aXbxcx", "y", "-", false, true, false, "aXbxcx"},
      {"Planta", "PLANTA", "Alzado", true, false, true, "Alzado"},
      {"Planta", "PLANTA", "Alzado", true, true, false, "Planta"},
      {"Planta", "", "-", false, true, false, "Planta"},  // an empty find text changes nothing
      {"Planta", "", "-", false, false, false, "Planta"},
  };
  for (const Case& c : cases) {
    // ReplaceInString edits its first argument, so every case starts from a fresh copy. When it
    // returns false the text must be unchanged.
    CString text = c.text;
    EXPECT_EQ(ReplaceInString(text, c.find, c.replacement, c.whole, c.matchCase), c.replaced) << c.text << c.find;
    EXPECT_EQ(text, c.result) << c.text << " " << c.find;
  }
}

TEST(HelpersText, StringTableFields) {
  EXPECT_EQ(YesNoText(1), "Si");
  // A negative number counts as yes too: only 0 gives "No".
  EXPECT_EQ(YesNoText(-3), "Si");
  EXPECT_EQ(YesNoText(0), "No");
  EXPECT_EQ(GetResourceStringField(10257, 2, '\n'), "");
  EXPECT_EQ(LoadResourceString(1), "");
}

TEST(HelpersText, TheDrawingFontIsAnInstalledScalableFace) {
  const CString face = GetDrawingFontName();
  EXPECT_FALSE(face.IsEmpty());
  EXPECT_EQ(GetDrawingFontName(), face);
  LOGFONT font{};
  // Needs the Liberation Sans family installed on the machine that runs the test.
  EXPECT_TRUE(FindTrueTypeFont("Liberation Sans", font));
  EXPECT_STREQ(font.lfFaceName, "Liberation Sans");
  EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
  EXPECT_FALSE(FindTrueTypeFont("Liberation", font));  // only an exact family
  // A leading @ names the vertical variant of a face on Windows, and is not accepted as the family
  // itself.
  EXPECT_FALSE(FindTrueTypeFont("@Liberation Sans", font));
}

TEST(HelpersGeometry, SizesFitASquareKeepingTheirAspect) {
  // The larger side becomes 100 and the other is scaled by the same factor: 400 x 200 is divided
  // by 4 and gives 100 x 50.
  EXPECT_EQ(FitSizeKeepingAspect(CSize(400, 200), 100), CSize(100, 50));
  EXPECT_EQ(FitSizeKeepingAspect(CSize(200, 400), 100), CSize(50, 100));
  EXPECT_EQ(FitSizeKeepingAspect(CSize(300, 300), 100), CSize(100, 100));
  // A size with an empty side has no aspect to keep and gives 0 x 0, with no division by zero.
  EXPECT_EQ(FitSizeKeepingAspect(CSize(3, 0), 100), CSize(0, 0));
}

TEST(HelpersGeometry, PointArraysAreCopiedInPlaceOrAnew) {
  // Points are stored flat as x, y pairs, so four points take eight numbers and points[5] is the y
  // of the third.
  const double square[] = {0, 0, 1, 0, 1, 1, 0, 1};
  std::unique_ptr<double[]> points;
  int count = 0;
  AssignPoint2DArray(points, count, square, 4);
  ASSERT_EQ(count, 4);
  const double* block = points.get();
  EXPECT_EQ(points[5], 1);
  const double moved[] = {5, 5, 6, 5, 6, 6, 5, 6};
  AssignPoint2DArray(points, count, moved, 4);
  EXPECT_EQ(points.get(), block);  // same count: in place
  EXPECT_EQ(points[0], 5);
  // A different count replaces the array: two points are four numbers, and points[3] is the y of
  // the second, 5.
  AssignPoint2DArray(points, count, moved, 2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(points[3], 5);
  // No points at all releases the array, leaving the pointer null and not an empty block.
  AssignPoint2DArray(points, count, nullptr, 0);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(points);
}

TEST(HelpersCollections, ValuesAreAddedOnce) {
  std::vector<int> values;
  // The second 3 and the second 1 are skipped, and the values stay in the order they first came.
  for (int v : {3, 1, 3, 2, 1}) AddUniqueValue(values, v);
  EXPECT_EQ(values, (std::vector<int>{3, 1, 2}));
}

}  // namespace
