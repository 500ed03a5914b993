// Version records, the loaded-modules snapshot and language abbreviations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Platform/Core/LoadedModules.h"
#include "Platform/Core/LocaleInfo.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Core/VersionInfo.h"

namespace {

using kv::VersionInfo;

// The function's own address identifies the file that holds this code, the test program.
CString OwnExecutable() { return kv::ModuleFileName(reinterpret_cast<const void*>(&OwnExecutable)); }

std::string TempFile(const char* name, const std::string& bytes) {
  auto path = std::filesystem::temp_directory_path() / name;
  // The unnamed stream closes at the end of the statement, so the file is complete before its path
  // is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

TEST(VersionInfo, BuildWritesARecordIntoEveryBinary) {
  std::optional<VersionInfo> info = VersionInfo::ReadFile(OwnExecutable());
  ASSERT_TRUE(info);
  DWORD translation = 0;
  ASSERT_TRUE(info->FirstTranslation(translation));
  // The high half, 0x0C0A, is the language (3082, Spanish of Spain) and the low half, 0x04E4, is
  // code page 1252. BlockName writes the same number as eight lowercase hexadecimal digits.
  EXPECT_EQ(translation, 0x0C0A04E4u);
  const CString block = VersionInfo::BlockName(translation);
  EXPECT_EQ(block, "0c0a04e4");
  CString value;
  ASSERT_TRUE(info->QueryString(block, "FileVersion", value));
  EXPECT_EQ(value.Find('.'), 1) << value.GetString();
  ASSERT_TRUE(info->QueryString(block, "OriginalFilename", value));
  EXPECT_EQ(value, "PlatformCoreTests");
  ASSERT_TRUE(info->QueryString(block, "CompanyName", value));
  EXPECT_EQ(value, "Ostrela");
  EXPECT_FALSE(info->QueryString(block, "NoSuchString", value));
  EXPECT_FALSE(info->QueryString("040904e4", "FileVersion", value)) << "another translation's table";
}

TEST(VersionInfo, FilesWithoutARecordHaveNone) {
  const std::string garbage = TempFile("kv_version_garbage", "not an ELF file at all");
  // The literal is split because E is a hexadecimal digit and would join the \x7f escape. Seven
  // bytes pass for the start of an ELF file but are far short of its header.
  const std::string truncated = TempFile("kv_version_truncated", std::string("\x7f" "ELF\x02\x01\x01", 7));
  // A header whose program table points far beyond the end of the file.
  std::string hostile(64, '\0');
  hostile.replace(0, 7, "\x7f" "ELF\x02\x01\x01");
  // The table is said to start at 64, just where the file ends, with 65535 entries of 56 bytes,
  // 3669960 bytes in all.
  hostile[32] = '\x40';
  hostile[54] = 56;          // e_phentsize
  hostile[56] = '\xff';      // e_phnum
  hostile[57] = '\xff';
  const std::string lying = TempFile("kv_version_lying", hostile);
  for (const std::string& path : {garbage, truncated, lying, std::string("/no/such/file")})
    EXPECT_FALSE(VersionInfo::ReadFile(kv::FromNativePath(path))) << path;
  // A system library is an ELF file with notes, but none of ours.
  EXPECT_FALSE(VersionInfo::ReadFile(kv::FromNativePath("/bin/sh")));
}

TEST(VersionInfo, ParseIgnoresABadTranslation) {
  // The split before 2.0 keeps \0 from being read as the octal escape \02. "zz" is no hexadecimal
  // number, so the record parses but has no translation.
  const char bytes[] = "Translation\0zz\0FileVersion\0" "2.0\0";
  auto info = VersionInfo::Parse({reinterpret_cast<const BYTE*>(bytes), sizeof bytes});
  ASSERT_TRUE(info);
  DWORD translation = 0;
  EXPECT_FALSE(info->FirstTranslation(translation));
}

TEST(LoadedModules, ListsTheProgramFirstAndItsLibraries) {
  std::vector<CString> paths = kv::LoadedModulePaths();
  ASSERT_GE(paths.size(), 3u);
  EXPECT_EQ(paths.front(), OwnExecutable());
  bool libc = false;
  for (const CString& path : paths) {
    // A path must be absolute, so an entry with no file behind it, such as linux-vdso.so.1, would
    // fail here.
    EXPECT_EQ(path[0], '/') << path.GetString();
    if (kv::PathFileName(path).Find("libc.so") == 0) libc = true;
  }
  EXPECT_TRUE(libc);
}

TEST(LocaleInfo, AbbreviationsOfLanguageIdentifiers) {
  struct Case {
    kv::LANGID id;
    const char* abbreviation;
  };
  // 3082 is 3 * 1024 + 10 and 1034 is 1 * 1024 + 10: the same primary language, 10, told apart
  // only by the sublanguage above it. The two Portuguese identifiers differ in the same way.
  const Case cases[] = {{1033, "ENU"}, {2057, "ENG"}, {3082, "ESN"}, {1034, "ESP"},
                        {2070, "PTG"}, {1046, "PTB"}, {1036, "FRA"}, {1031, "DEU"}};
  for (const Case& c : cases) {
    CString abbreviation;
    ASSERT_TRUE(kv::GetLanguageAbbreviation(c.id, abbreviation)) << c.id;
    EXPECT_EQ(abbreviation, c.abbreviation) << c.id;
  }
  CString untouched("X");
  EXPECT_FALSE(kv::GetLanguageAbbreviation(0x7FF, untouched));
  EXPECT_EQ(untouched, "X");
}

TEST(LocaleInfo, UserDefaultFollowsTheEnvironment) {
  const char* saved = std::getenv("LC_ALL");
  // Copied because the setenv calls below may invalidate the pointer getenv gave.
  const std::string restore = saved ? saved : "";
  struct Case {
    const char* locale;
    kv::LANGID id;
  };
  // A language without a country gets its usual one, and C or an unknown name falls back to
  // 0x0409, English of the United States.
  const Case cases[] = {{"es_ES.UTF-8", 0x0C0A}, {"pt_BR.UTF-8", 0x0416}, {"de", 0x0407},
                        {"C.UTF-8", 0x0409}, {"xx_YY", 0x0409}};
  // The variable changes on each turn, so the language must be worked out at each call and not
  // remembered.
  for (const Case& c : cases) {
    setenv("LC_ALL", c.locale, 1);
    EXPECT_EQ(kv::UserDefaultLanguage(), c.id) << c.locale;
  }
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  CString abbreviation;
  ASSERT_TRUE(kv::GetLanguageAbbreviation(kv::LANG_USER_DEFAULT, abbreviation));
  EXPECT_EQ(abbreviation, "FRA");
  // A variable that was not set is removed again, since an empty one is not the same to later
  // readers.
  if (saved)
    setenv("LC_ALL", restore.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

}  // namespace
