// The language library lookup, end to end through the exports and the real English library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OstrelaRec/Lookup/LanguageLookup.h"
#include "OstrelaRec/OstrelaRec.h"
#include "OstrelaRec/RecModule.h"
#include "OstrelaRec/res/Resources.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"

namespace {

namespace fs = std::filesystem;

const CString kSettingsKey = "Software\\Ostrela\\OstrelaRecTests\\Settings";
// Preset in the path buffer, so a lookup that writes no path can be told from one that writes
// something.
constexpr const char* kUntouched = "untouched";

// OstrelaRec's own instance handle: an address inside the shared library.
HINSTANCE RecInstance() { return static_cast<HINSTANCE>(dlsym(RTLD_DEFAULT, "locAboutBox")); }

// Arguments for one lookup, preset with recognisable values because the functions write through
// pointers. What still has its preset afterwards was not written: an unknown language, for
// instance, leaves the abbreviation at "abc".
struct Outputs {
  int result = -1;
  char path[rec::kPathBufferSize] = {};
  WORD language = rec::kSpanish;
  WORD sublanguage = rec::kDefaultSublanguage;
  char abbreviation[rec::kAbbreviationBufferSize] = "abc";
  Outputs() { std::strcpy(path, kUntouched); }
};

// Every test begins and ends without the LanguageCode setting, so its outcome depends only on what
// it writes itself. LC_ALL is put back too, as some tests change it for the whole process.
class LanguageLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::Registry::DeleteKey(kv::Hive::CurrentUser, kSettingsKey);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    const char* locale = std::getenv("LC_ALL");
    m_savedLocale = locale ? locale : "";
  }
  void TearDown() override {
    kv::Registry::DeleteKey(kv::Hive::CurrentUser, kSettingsKey);
    setenv("LC_ALL", m_savedLocale.c_str(), 1);
  }
  static void SetLanguageCode(DWORD code) {
    // ASSERT returns from this helper only, not from the test that called it, and it needs a
    // function returning void.
    ASSERT_TRUE(kv::Registry::WriteDword(kv::Hive::CurrentUser, kSettingsKey, "LanguageCode", code));
  }
  // Calls the export with a fresh set of outputs and returns them by value, so nothing written by
  // an earlier lookup can make a later check pass.
  static Outputs DllResource() {
    Outputs out;
    out.result = locGetLocDllResource(RecInstance(), "", out.path, &out.language, &out.sublanguage, out.abbreviation);
    return out;
  }
  // Same call shape as DllResource, but through the export that falls back to the user's language
  // instead of the program's version record.
  static Outputs UserResource() {
    Outputs out;
    out.result = locGetLocUserResource(RecInstance(), "", out.path, &out.language, &out.sublanguage, out.abbreviation);
    return out;
  }
  // Finds the library's file from an address inside it, whatever folder it was loaded from.
  static CString RecLibrary() { return kv::ModuleFileName(reinterpret_cast<const void*>(RecInstance())); }

  std::string m_savedLocale;
  // Takes the message boxes a lookup opens, so that tests can check their texts or that there were
  // none.
  kv::MessageBoxScript m_boxes;
};

TEST_F(LanguageLookup, EnglishSettingFindsTheEnglishLibraryOfTheCallingModule) {
  // A language code holds the primary language in its low ten bits and the sublanguage above them:
  // 1033 is 1 * 1024 + 9, which gives the 9 and 1 expected below.
  SetLanguageCode(1033);
  Outputs out = DllResource();
  EXPECT_EQ(out.result, 1);
  // The library is named after the calling module, not after the program (OstrelaRecTests).
  EXPECT_EQ(kv::FromNativePath(fs::canonical(KV_ENGLISH_LIBRARY).string()), CString(out.path));
  EXPECT_EQ(kv::PathFileName(out.path), "libOstrelaRec-ENU.so");
  EXPECT_EQ(out.language, 9);
  EXPECT_EQ(out.sublanguage, 1);
  EXPECT_STREQ(out.abbreviation, "ENU");
  EXPECT_TRUE(m_boxes.Boxes().empty());

  // The abbreviation argument may be left out. The two words start as Spanish, 10 and 1, and the
  // path must come out the same as with all the arguments.
  char path[rec::kPathBufferSize] = "";
  WORD language = 10, sublanguage = 1;
  EXPECT_EQ(locGetLocDllResource(RecInstance(), "", path, &language, &sublanguage), 1);
  EXPECT_STREQ(path, out.path);
}

TEST_F(LanguageLookup, OutcomesByLanguageCode) {
  struct Case {
    DWORD code;
    int result;
    WORD language, sublanguage;
    const char* abbreviation;
    const char* pathEnd;  // null: the path buffer stays untouched
  };
  // Spanish gives result 0 and leaves the path alone; a language whose library is missing also
  // gives 0, but the path then names the file and the reason. Code 3082 is 3 * 1024 + 10, yet the
  // sublanguage reported is 1. Code 2070 is 2 * 1024 + 22 and keeps both its parts, 22 and 2.
  const Case cases[] = {
      {3082, 0, 10, 1, "ESN", nullptr},                                // Spanish (modern sort)
      {1034, 0, 10, 1, "ESN", nullptr},                                // ESP is read as ESN
      {2070, 0, 22, 2, "PTB", "libOstrelaRec-PTB.so no encontrado"},   // PTG is read as PTB
      {1036, 0, 12, 1, "FRA", "libOstrelaRec-FRA.so no encontrado"},
      {0x7FF, 0, 10, 1, "abc", "Idioma indeterminado"},                // no such locale
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SetLanguageCode(c.code);
    Outputs out = DllResource();
    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(out.language, c.language);
    EXPECT_EQ(out.sublanguage, c.sublanguage);
    EXPECT_STREQ(out.abbreviation, c.abbreviation);
    const std::string path = out.path;
    // A null ending asks for the preset text. For the others only the end is compared, since the
    // folder depends on where the library was built.
    if (!c.pathEnd)
      EXPECT_EQ(path, kUntouched);
    else
      EXPECT_TRUE(path.ends_with(c.pathEnd)) << path;
  }
}

TEST_F(LanguageLookup, SettingOfAnyTypeIsReadAsFourBytes) {
  // The bytes are the little-endian form of 0x00000409, which is 1033 again, stored as binary
  // instead of as a number.
  ASSERT_TRUE(kv::Registry::WriteBinary(kv::Hive::CurrentUser, kSettingsKey, "LanguageCode", {0x09, 0x04, 0, 0}));
  EXPECT_STREQ(DllResource().abbreviation, "ENU");
  // A text setting is read as its first bytes, which name no language here.
  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::CurrentUser, kSettingsKey, "LanguageCode", "1033"));
  // The characters 1, 0, 3, 3 are the bytes 31 30 33 33 in hexadecimal, so the code read is
  // 0x33333031 and not 1033.
  EXPECT_STREQ(DllResource().path, "Idioma indeterminado");
}

TEST_F(LanguageLookup, WithoutSettingTheProgramRecordOrTheUserDefaultDecides) {
  // A stored 0 has to behave exactly like a missing setting, so both go through the same checks.
  for (bool zero : {false, true}) {
    SCOPED_TRACE(zero ? "LanguageCode 0" : "no LanguageCode");
    if (zero) SetLanguageCode(0);
    // With an English user locale the two lookups must disagree: the first follows the program's
    // Spanish record and ignores the locale, the second follows the locale.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    // The test program's own record is Spanish.
    Outputs dll = DllResource();
    EXPECT_EQ(dll.result, 0);
    EXPECT_EQ(dll.language, 10);
    EXPECT_STREQ(dll.abbreviation, "ESN");
    EXPECT_STREQ(dll.path, kUntouched);
    // The user's default language (1024): language 0, sublanguage 1, with the library path.
    Outputs user = UserResource();
    EXPECT_EQ(user.result, 1);
    EXPECT_EQ(user.language, 0);
    EXPECT_EQ(user.sublanguage, 1);
    EXPECT_STREQ(user.abbreviation, "ENU");
    EXPECT_EQ(kv::PathFileName(user.path), "libOstrelaRec-ENU.so");
  }
  // A program whose record is English follows it.
  EXPECT_EQ(rec::ChooseLanguage(kv::FromNativePath(KV_ENGLISH_LIBRARY), rec::LanguageSource::ProgramThenVersionRecord),
            0x0409);
  // The same lookup now ends in Spanish, which needs no library, so the result drops from 1 to 0.
  setenv("LC_ALL", "es_ES.UTF-8", 1);
  Outputs user = UserResource();
  EXPECT_EQ(user.result, 0);
  EXPECT_STREQ(user.abbreviation, "ESN");
}

// A folder with a module and its English library made of the given files.
class LibraryFolder {
 public:
  // Each argument is either the path of an existing file, which is copied, or plain text, which
  // becomes the content of a new file.
  LibraryFolder(const std::string& module, const std::string& library) {
    // The process id keeps test programs running at the same time apart. A folder left by an
    // earlier process with the same id is emptied first, because copy_file fails when its target
    // exists.
    m_folder = fs::temp_directory_path() / ("kv_rec_lookup_" + std::to_string(::getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    Place(module, m_folder / "Mod.so");
    // The lookup builds the library name from the module's name plus the language abbreviation, so
    // this name has to match Mod.so.
    Place(library, m_folder / "Mod-ENU.so");
  }
  ~LibraryFolder() { fs::remove_all(m_folder); }
  CString Module() const { return kv::FromNativePath((m_folder / "Mod.so").string()); }
  std::string Library() const { return (m_folder / "Mod-ENU.so").string(); }

 private:
  static void Place(const std::string& source, const fs::path& target) {
    if (fs::exists(source))
      fs::copy_file(source, target);
    else
      std::ofstream(target) << source;  // a file without a version record
  }
  fs::path m_folder;
};

TEST_F(LanguageLookup, LibraryOfAnotherVersionIsRefusedWithOneWarning) {
  // The module is a copy of the real library with its version record, while the language library
  // beside it carries 9.8.7.6.
  LibraryFolder folder(RecLibrary().ToUtf8(), KV_OTHER_VERSION_LIBRARY);
  Outputs out;
  // Holds pointers into out, so out must live as long as the buffers are used.
  rec::LookupOutput buffers{out.path, &out.language, &out.sublanguage, out.abbreviation};
  m_boxes.Answer(IDOK);
  EXPECT_EQ(rec::GetLocDllPath(folder.Module(), 0x0409, buffers), 0);
  // On refusal the path buffer carries the file name followed by the reason, so it must not be
  // used as a path unless the result is 1.
  EXPECT_EQ(std::string(out.path), folder.Library() + " diferente versi\xF3n");
  ASSERT_EQ(m_boxes.Boxes().size(), 1u);
  EXPECT_EQ(m_boxes.Boxes()[0].type, MB_ICONEXCLAMATION | MB_OK);
  EXPECT_EQ(m_boxes.Texts()[0], CString("Language component " + folder.Library() + " has an unsupported version 9.8.7.6."));
}

TEST_F(LanguageLookup, TwoFilesWithoutVersionRecordsMatch) {
  // Neither text is the path of an existing file, so both files are created with plain content and
  // have no version to compare. Two missing versions count as equal.
  LibraryFolder folder("plain module", "plain library");
  Outputs out;
  rec::LookupOutput buffers{out.path, &out.language, &out.sublanguage, out.abbreviation};
  EXPECT_EQ(rec::GetLocDllPath(folder.Module(), 0x0409, buffers), 1);
  EXPECT_EQ(std::string(out.path), folder.Library());
  EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(LanguageLookup, EnglishLibraryReplacesTheStrings) {
  SetLanguageCode(1033);
  Outputs out = DllResource();
  ASSERT_EQ(out.result, 1);
  // A module of the test's own with the built-in strings, so that switching its language does not
  // touch the one OstrelaRec uses in this process.
  kv::Module module("OstrelaRec", rec::BuiltinResources());
  kv::ModuleScope scope(module);
  CString text;
  ASSERT_TRUE(text.LoadString(rec::IDS_ACERCA_DE));
  // The built-in Spanish text, read first to show that the change below comes from the language
  // library.
  EXPECT_EQ(text, "Acerca de %s");
  // Later LoadString calls take their text from this library. The module scope stays as it is;
  // only the module's strings change.
  ASSERT_TRUE(module.SetLanguageLibrary(kv::NativePath(out.path)));
  ASSERT_TRUE(text.LoadString(rec::IDS_ACERCA_DE));
  EXPECT_EQ(text, "About %s");
  ASSERT_TRUE(text.LoadString(rec::IDS_NO_LISTA_COMPONENTES));
  EXPECT_EQ(text, "The list of components loaded by the application could not be shown.");
}

}  // namespace

namespace {

// Runs in a child process started by the test below: OstrelaRec was loaded with the English
// setting in place, so its own strings are English.
TEST(LanguageAtLoad, ChildSeesEnglishStrings) {
  // In an ordinary run the variable is not set and the test is skipped, because this process
  // loaded OstrelaRec without the English setting.
  if (!std::getenv("KV_REC_LANGUAGE_CHILD")) GTEST_SKIP() << "runs only as the child of LibraryLoadsItsEnglishLibrary";
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  locAboutBox();
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "OstrelaRec: Ostrela localised resources library.");
}

TEST_F(LanguageLookup, LibraryLoadsItsEnglishLibraryAtStart) {
  // Spanish in this process, which loaded OstrelaRec before the setting existed.
  {
    // This script takes the box in an inner block, so it is gone again before the child process is
    // started.
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    locAboutBox();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "OstrelaRec: biblioteca de recursos localizados de Ostrela.");
  }
  // OstrelaRec picks its language when it is loaded, so writing the setting now affects the child
  // and not this process.
  SetLanguageCode(1033);
  // The child inherits the environment. The variable has to reach it, because a skipped test also
  // ends with exit code 0.
  setenv("KV_REC_LANGUAGE_CHILD", "1", 1);
  const CString program = rec::ProgramFilePath();
  const kv::ProcessResult child =
      kv::RunProcess({program, "--gtest_filter=LanguageAtLoad.ChildSeesEnglishStrings", "--gtest_brief=1"}, true);
  // Removed before the assertions, so that a failing one cannot leave the child's test enabled in
  // this process.
  unsetenv("KV_REC_LANGUAGE_CHILD");
  ASSERT_TRUE(child.started);
  EXPECT_EQ(child.exitCode, 0);
}

}  // namespace
