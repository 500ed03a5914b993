// What the about box shows: versions, edition, short name, extra information.
#include <gtest/gtest.h>

#include "OstrelaRec/About/AboutTexts.h"
#include "Platform/Core/Shell.h"

namespace {

TEST(AboutTexts, CompareVersionsByFourNumericFields) {
  struct Case {
    const char* first;
    const char* second;
    int sign;
  };
  const Case cases[] = {
      {"2.1", "2.0.9", 1},         {"2.0", "2.0.0.0", 0},     {"2.0.1", "2.0.1", 0},
      {"1.9.9.9", "2.0", -1},      {"2, 0, 0, 1", "2.0.0.2", -1}, {"10.0", "9.9", 1},
      {"", "0.0.0.0", 0},          {"2.0.0.0.7", "2.0", 0},   {"3 .1", "3.1", 0},
      // An available version with a field past any integer still reads as newer.
      {"2.0", "99999999999999999999.0", -1}, {"4294967297.0", "2.0", 1}, {"2.2147483648", "2.5", 1},
  };
  for (const Case& c : cases) {
    const int result = rec::CompareVersions(c.first, c.second);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.first << " / " << c.second;
  }
  EXPECT_EQ(rec::CompareVersions("2.1", "2.0.9"), 1);
}

TEST(AboutTexts, NextVersionFieldWalksTheText) {
  const CString text = "12.3a4";
  int position = 0;
  EXPECT_EQ(rec::NextVersionField(text, position), 12);
  EXPECT_EQ(position, 3);
  EXPECT_EQ(rec::NextVersionField(text, position), 3);
  EXPECT_EQ(rec::NextVersionField(text, position), 4);
  EXPECT_EQ(position, -1);
  EXPECT_EQ(rec::NextVersionField(text, position), 0);
}

TEST(AboutTexts, AvailableVersionAndItsDisplay) {
  rec::AvailableVersion available = rec::ParseAvailableVersion(" 2.0.1#ABC ");
  EXPECT_EQ(available.version, "2.0.1");
  EXPECT_EQ(available.updateCode, "ABC");
  EXPECT_EQ(rec::SpacedVersion(available.version), "2 . 0 . 1");
  EXPECT_EQ(rec::CompareVersions("2.0.1", available.version), 0);  // the download button is disabled
  available = rec::ParseAvailableVersion("2. 1, 0");
  EXPECT_EQ(available.version, "2.1,0");
  EXPECT_EQ(available.updateCode, "");
  EXPECT_EQ(rec::SpacedVersion(available.version), "2 . 1 . 0");
}

TEST(AboutTexts, EditionFromCodeOrProgramDate) {
  const CString format = "Edici\xF3n - %s";
  EXPECT_EQ(rec::EditionCode("Kelvora #Profesional x"), "Profesional");
  EXPECT_EQ(rec::EditionCode("Kelvora"), "");
  EXPECT_EQ(rec::EditionText(format, rec::EditionCode("Kelvora #profesional x"), 0), "Edici\xF3n - Profesional");
  std::tm march{};
  march.tm_year = 119;
  march.tm_mon = 2;
  march.tm_mday = 15;
  march.tm_hour = 12;
  march.tm_isdst = -1;
  EXPECT_EQ(rec::EditionText(format, "", std::mktime(&march)), "Edici\xF3n - Marzo 2019");
  EXPECT_EQ(rec::EditionText(format, "", 0), "");
}

TEST(AboutTexts, NamesAndExtraInformation) {
  EXPECT_EQ(rec::ShortName("Kelvora : Aire comprimido"), "Kelvora");
  EXPECT_EQ(rec::ShortName("Kelvora"), "");
  EXPECT_EQ(rec::ExtraInfoText("a|b;*InfoV*Nueva versi\xF3n;c"), "Nueva versi\xF3n");
  EXPECT_EQ(rec::ExtraInfoText("a|b;c"), "");
}

TEST(AboutTexts, VersionStringsOfTheProgram) {
  rec::VersionStrings strings;
  ASSERT_TRUE(rec::ReadVersionStrings(kv::ModuleFileName(reinterpret_cast<const void*>(&rec::ShortName)), strings));
  EXPECT_EQ(strings.originalFilename, "OstrelaRecTests");
  EXPECT_EQ(strings.copyright, "(C) 2026 Ostrela");
  EXPECT_EQ(strings.editionCode, "");
  EXPECT_EQ(strings.versionWithoutBlanks, strings.fileVersion);
  EXPECT_FALSE(rec::ReadVersionStrings("/bin/sh", strings));
}

}  // namespace
